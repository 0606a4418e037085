/*
 * Composes the second stage's piece. The lead states an eight-bar theme at bars 4, 12 and 36, with
 * a bridge at 20 and a climb at 28. Strings and bass follow a shared chord list, while guitar,
 * brass, orchestra hits and timpani take calls limited to their sections. Drums follow the same
 * section grid, with a tom groove in the bridge.
 */
#include "pieces.h"

// E minor under pressure: a string ostinato against a half-step shadow
// (F over E), a tresillo theme, a menacing bridge and a running climax.
Piece StageTwoPiece() {
  Part lead{"Lead", 0, 81, 100, 60, 35};
  Part guitar{"Guitar", 1, 30, 84, 84, 30};
  Part strings{"Strings", 2, 48, 66, 40, 45};
  Part brass{"Brass", 3, 61, 88, 76, 45};
  Part bass{"Bass", 4, 38, 106, 64, 10};
  Part timpani{"Timpani", 5, 47, 100, 64, 40};
  Part hits{"Orchestra hits", 6, 55, 84, 64, 50};
  Part drums{"Drums", kDrumChannel, 0, 100, 64, 25};

  // Eight bars of 16 each, for example 3+3+2+4+2+2 in the first. A theme placed at bars 4, 12 and
  // 36 therefore ends at 12, 20 and 44.
  const char* theme =
      "E5:3. E5:3. G5:2 B5:4! A5:2 G5:2 | F#5:3 G5:3 F#5:2 E5:8 | E5:3. E5:3. G5:2 C6:4! B5:2 A5:2 "
      "| "
      "G5:3 A5:3 G5:2 E5:8 | A5:3. A5:3. C6:2 E6:4! D6:2 C6:2 | B5:3 C6:3 B5:2 A5:8 | "
      "F#5:3. F#5:3. B5:2 D#6:8! | C6:2 B5:2 A5:2 G5:2 F#5:2 E5:2 D#5:4";
  const char* bridge =
      "A5:8 C6:4 B5:4 | A5:8 F5:8 | G5:8 B5:4 A5:4 | G5:8 E5:8 | F5:4 A5:4 C6:4 E6:4 | "
      "D6:8 B5:4 G5:4 | C6:4 B5:4 A5:4 E5:4 | D#5:4 F#5:4 B5:8";
  const char* climb =
      "B5:2 G5:2 E5:2 G5:2 B5:2 E6:2 D6:2 B5:2 | A5:2 F#5:2 D5:2 F#5:2 A5:2 D6:2 C6:2 A5:2 | "
      "G5:2 E5:2 C5:2 E5:2 G5:2 C6:2 B5:2 G5:2 | F#5:4 D#5:4 F#5:4 B5:4 | E6:6 D6:2 B5:4 G5:4 | "
      "F#5:6 E5:2 D5:4 F#5:4 | E5:6 G5:2 C6:4 B5:2 A5:2 | B5:8 A5:4 D#5:4";
  for (int bar : {4, 12, 36}) Melody(lead, bar, theme, bar == 4 ? 92 : 100);
  Melody(lead, 20, bridge, 96);
  Melody(lead, 28, climb, 100);

  const char* themeChords = "Em Em C C Am Am B B7";
  const std::vector<ChordSpan> bridgeChords = Chords(20, "F F Em Em Fmaj7 G Am B");
  std::vector<ChordSpan> chords;
  Append(chords, Chords(0, "Em F/E Em F/E"));
  Append(chords, Chords(4, themeChords));
  Append(chords, Chords(12, themeChords));
  Append(chords, bridgeChords);
  Append(chords, Chords(28, "Em D C B Em D C B7"));
  Append(chords, Chords(36, themeChords));

  // Guitar harmony covers bars 12-20 and 28-44, leaving the first theme statement and the bridge
  // without it. The intro gets its own comping two lines down.
  Harmonise(guitar, lead, 12 * kBar, 20 * kBar, chords, 3, 80);
  Harmonise(guitar, lead, 28 * kBar, 44 * kBar, chords, 3, 84);
  Comp(guitar, Chords(0, "E5 F5/E E5 F5/E"), "x.x.x.x.x.x.X-X-", 40, 3, 78);

  Arpeggio(strings, chords, "1.1.1.2.1.1.1.3.", 52, 84);
  Comp(brass, Chords(0, "Em F/E Em F/E"), "x-------x-------", 52, 3, 70);
  Comp(brass, bridgeChords, "X-----X-----x-..", 52, 4, 86);
  Comp(hits, bridgeChords, "X...............", 60, 3, 96);
  // The hits repeat the bar-28 chord string rather than using the shared list, so they play only
  // in bars 28-35.
  Comp(hits, Chords(28, "Em D C B Em D C B7"), "X.....X.........", 60, 3, 80);
  Bass(bass, chords, "R.R.O.R.R.R.O.5.", 28, 104);
  // One timpani bar at each section start, then a roll in the second half of bar 43, the last bar.
  for (int bar : {0, 4, 12, 20, 28, 36})
    Bass(timpani, Chords(bar, "E"), "R...............", 40, 110);
  Bass(timpani, Chords(43, "B"), "........RRRRRRRR", 40, 80);

  const DrumLine crash{49, "X..............."};
  const std::vector<DrumLine> drive = {
      {36, "x..x..x.x.xx..x."}, {38, "....X.......X..."}, {42, "xoxoxoxoxoxoxoxo"}};
  const std::vector<DrumLine> toms = {{36, "x.....x.x.....x."},
                                      {38, "....x.......x..."},
                                      {47, "..x.......x....."},
                                      {45, "...........x..x."},
                                      {42, "x.x.x.x.x.x.x.x."}};
  const std::vector<DrumLine> fill = {{36, "x.......x......."},
                                      {50, "....xxx........."},
                                      {47, ".......xxx......"},
                                      {43, "..........xxxXXX"}};
  Drums(drums, 0, 3, {{42, "xoxoxoxoxoxoxoxo"}, {36, "x.......x......."}});
  Drums(drums, 3, 1, fill);
  // Seven groove bars and a fill per section put the fills at bars 11, 19, 35 and 43. With the
  // intro and bars 20-27, bars 0-43 each get one main groove.
  for (int section : {4, 12, 28, 36}) {
    Drums(drums, section, 7, drive);
    Drums(drums, section + 7, 1, fill);
  }
  Drums(drums, 20, 7, toms);
  Drums(drums, 27, 1, fill);
  for (int section : {0, 4, 12, 20, 28, 36}) Drums(drums, section, 1, {crash});

  Piece piece;
  piece.title = "MORVANE stage 2";
  piece.bpm = 152;
  piece.bars = 44;
  piece.level = 72;
  piece.parts = {lead, guitar, strings, brass, bass, timpani, hits, drums};
  return piece;
}
