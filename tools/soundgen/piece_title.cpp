/*
 * Composes the title piece over 36 bars. The trumpet plays a four-bar fanfare, then the theme at
 * bars 4, 12 and 28, with a middle section at 20. The horns either harmonise with it or play their
 * own line. Chord-driven tuba, brass, strings and timpani, plus march drums, fill out the piece.
 */
#include "pieces.h"

// A brass march in B flat: fanfare, theme twice, a G minor middle, theme.
Piece TitlePiece() {
  Part trumpet{"Trumpet", 0, 56, 124, 70, 45};
  Part horns{"Horns", 1, 60, 82, 50, 50};
  Part brass{"Brass", 2, 61, 100, 80, 45};
  Part strings{"Strings", 3, 48, 52, 40, 60};
  Part tuba{"Tuba", 4, 58, 118, 64, 35};
  Part timpani{"Timpani", 5, 47, 100, 64, 40};
  Part drums{"Drums", kDrumChannel, 0, 100, 64, 35};

  // Four bars of 16 each, for example 3+1+4+8 in the first, so the theme at bar 4 follows straight
  // on.
  const char* fanfare =
      "Bb4:3. Bb4:1 Bb4:4 F5:8! | G5:3 F5:1 Eb5:4 G5:8 | F5:3 D5:1 Bb4:4 D5:4 F5:4 | "
      "C5:4 A4:4 F4:8";
  const char* themeStart =
      "F4:3 F4:1 Bb4:4 D5:4 F5:4 | Eb5:3 D5:1 C5:4 D5:8 | G5:3 F5:1 Eb5:4 Bb4:4 G4:4 | "
      "F5:6 Eb5:2 D5:4 C5:4 |";
  const char* themeEndA =
      "D5:3 D5:1 G5:4 F5:4 D5:4 | Eb5:3 D5:1 C5:4 Bb4:4 G4:4 | C5:4 Eb5:4 D5:4 C5:4 | "
      "Bb4:12 r:4";
  const char* themeEndB =
      "D5:3 D5:1 G5:4 A5:4 Bb5:4 | G5:6 F5:2 Eb5:4 G5:4 | G5:4 Eb5:4 F5:4 A4:4 | "
      "Bb4:12 r:4";
  const char* middle =
      "G4:4 Bb4:4 D5:8 | C5:3 Bb4:1 A4:4 G4:8 | Eb5:4 D5:4 C5:4 Bb4:4 | C5:3 D5:1 Eb5:4 G5:8 | "
      "G5:4 F5:4 Eb5:4 D5:4 | Eb5:3 D5:1 C5:4 G4:8 | F#4:4 A4:4 D5:4 F#5:4 | A5:8 F#5:4 C5:4";

  Melody(trumpet, 0, fanfare, 96);
  Melody(trumpet, 4, std::string(themeStart) + themeEndA, 90);
  Melody(trumpet, 12, std::string(themeStart) + themeEndB, 94);
  Melody(trumpet, 20, middle, 88);
  Melody(trumpet, 28, std::string(themeStart) + themeEndB, 100);

  std::vector<ChordSpan> chords;
  Append(chords, Chords(0, "Bb Eb/Bb Bb F"));
  // Cm:2 and F:2 share one bar, so the string covers eight bars for each of the three sections
  // that use it.
  const char* theme = "Bb Bb Eb F Gm Eb Cm:2 F:2 Bb";
  Append(chords, Chords(4, theme));
  Append(chords, Chords(12, theme));
  Append(chords, Chords(20, "Gm Gm Eb Eb Cm Cm D D7"));
  Append(chords, Chords(28, theme));

  // The harmony spans skip bars 4-12, the first theme statement, and bars 20-28, where the horns
  // play their own melody.
  Harmonise(horns, trumpet, 0, 4 * kBar, chords, 3, 84);
  Harmonise(horns, trumpet, 12 * kBar, 20 * kBar, chords, 3, 80);
  Harmonise(horns, trumpet, 28 * kBar, 36 * kBar, chords, 3, 88);
  // In the middle the horns answer in long notes instead.
  Melody(horns, 20, "D4:16 | D4:8 C4:8 | Bb3:16 | Bb3:8 C4:8 | C4:16 | G3:16 | A3:16 | C4:8 A3:8",
         78);

  // Oom-pah: tuba on the strong beats, brass on the weak ones.
  Bass(tuba, chords, "R--.....5--.....", 34, 112);
  Comp(brass, chords, "....x-......x-..", 53, 3, 88);
  Comp(strings, chords, "x---------------", 55, 4, 62);
  // The timpani roll on every step of bars 0-3 under the fanfare, play single bars at the section
  // starts, and close with a roll in bar 35.
  Bass(timpani, Chords(0, "Bb Eb Bb F"), "RRRRRRRRRRRRRRRR", 41, 60);
  for (int bar : {4, 12, 20, 28}) Bass(timpani, Chords(bar, "Bb"), "R.......R.......", 41, 100);
  Bass(timpani, Chords(35, "F"), "R.R.R.R.RRRRRRRR", 41, 84);

  const char* march = "x..o..x.x.oox.x.";
  const char* fill = "x.x.x.x.xxxxXxXx";
  const DrumLine crash{57, "X..............."};
  const DrumLine kick{36, "x.......x......."};
  Drums(drums, 0, 4, {{38, "oooooooooooooooo"}});
  for (int section : {0, 4, 12, 20, 28}) Drums(drums, section, 1, {crash});
  // March bars 4-10, 12-18 and 28-34 with fills at 11, 19 and 35. The middle section takes bars
  // 20-27 below.
  for (int section : {4, 12, 28}) {
    Drums(drums, section, 7, {{38, march}, kick});
    Drums(drums, section + 7, 1, {{38, fill}, kick});
  }
  Drums(drums, 20, 7, {{37, "....x.......x..."}, kick, {51, "x.x.x.x.x.x.x.x."}});
  Drums(drums, 27, 1, {{38, fill}, kick});

  Piece piece;
  piece.title = "MORVANE title";
  piece.bpm = 116;
  piece.bars = 36;
  piece.level = 88;
  piece.parts = {trumpet, horns, brass, strings, tuba, timpani, drums};
  return piece;
}
