/*
 * Composes the first stage's piece. Five eight-bar melody sections start at bar 4, with an octave
 * doubling of the lead. A shared chord list drives brass, guitar, bass and strings, under drum
 * grooves with fills. The section starts at bars 4, 12, 20, 28 and 36 recur in the melody, chord
 * and drum calls, so moving a section means moving it in all three.
 */
#include "pieces.h"

// Driving D minor: a guitar riff, the theme, its answer, a broad bridge, a
// running second theme and the theme once more.
Piece StageOnePiece() {
  Part lead{"Lead", 0, 62, 116, 64, 40};
  Part sheen{"Lead octave", 1, 80, 52, 72, 40};
  Part brass{"Brass", 2, 61, 96, 44, 45};
  Part guitar{"Guitar", 3, 29, 106, 90, 20};
  Part bass{"Bass", 4, 34, 114, 64, 10};
  Part strings{"Strings", 5, 49, 70, 30, 60};
  Part drums{"Drums", kDrumChannel, 0, 108, 64, 25};

  // Each bar's lengths add to 16, the same as the sixteen steps of the pattern strings, and the
  // marks after a length add nothing: 2+2+4+2+2+2+2 = 16. The trailing bar mark lets a four-bar
  // ending be appended straight on.
  const char* themeStart =
      "D5:2. D5:2. A5:4! G5:2 F5:2 E5:2 F5:2 | E5:6 C5:2 G4:8 | F5:2. F5:2. D5:2 F5:2 Bb5:6! A5:2 "
      "| "
      "A5:8 r:4 F5:2 G5:2 |";
  const char* themeEndA =
      "Bb5:4 A5:2 G5:2 D5:4 G5:4 | F5:4 D5:2 Bb4:2 F5:4 D5:4 | E5:4 C#5:2 E5:2 A5:4 G5:4 | "
      "E5:12 r:4";
  const char* themeEndB =
      "Bb5:4 A5:2 G5:2 D6:4 Bb5:4 | A5:4 G5:2 F5:2 E5:4 C#5:4 | D5:4 F5:2 A5:2 D6:8 | D6:8 r:8";
  const char* bridge =
      "D5:6 F5:2 Bb5:8 | A5:4 G5:4 E5:8 | C5:6 E5:2 A5:8 | F5:6 E5:2 D5:8 | "
      "D5:6 G5:2 Bb5:8 | C6:4 Bb5:4 G5:8 | F5:4 D5:4 Bb4:4 D5:4 | E5:4 G5:4 C#5:8";
  const char* second =
      "A5:2 A5:1 A5:1 G5:2 A5:2 r:2 D5:2 F5:2 G5:2 | A5:3 C6:3 A5:2 G5:4 F5:4 | "
      "F5:2 F5:1 F5:1 E5:2 F5:2 r:2 Bb4:2 D5:2 E5:2 | F5:3 A5:3 F5:2 D5:8 | "
      "G5:2 G5:1 G5:1 F5:2 G5:2 r:2 C5:2 E5:2 F5:2 | G5:3 Bb5:3 G5:2 E5:4 C5:4 | "
      "C#5:2 E5:2 A5:2 C#6:2 E6:4 C#6:4 | D6:2 C#6:2 Bb5:2 A5:2 G5:2 F5:2 E5:2 C#5:2";
  Melody(lead, 4, std::string(themeStart) + themeEndA, 96);
  Melody(lead, 12, std::string(themeStart) + themeEndB, 100);
  Melody(lead, 20, bridge, 92);
  Melody(lead, 28, second, 100);
  Melody(lead, 36, std::string(themeStart) + themeEndB, 104);
  // Copies the lead's notes as they stand, so this must follow the last Melody call on lead.
  // Adding 12 to each key puts it an octave up.
  for (const Note& n : lead.notes)
    sheen.notes.push_back({n.tick, n.length, n.key + 12, n.velocity});

  const std::vector<ChordSpan> bridgeChords = Chords(20, "Bb C Am Dm Gm C7 Bb A7");
  const std::vector<ChordSpan> secondChords = Chords(28, "Dm Dm Bb Bb C C7 A A7");
  std::vector<ChordSpan> chords;
  // Bb5:2 and C5:2 share bar 2, so the intro still fills bars 0-3 before the section chords at bar
  // 4.
  Append(chords, Chords(0, "D5 D5 Bb5:2 C5:2 D5"));
  Append(chords, Chords(4, "Dm C Bb F Gm Bb A A7"));
  Append(chords, Chords(12, "Dm C Bb F Gm A Dm Dm"));
  Append(chords, bridgeChords);
  Append(chords, secondChords);
  Append(chords, Chords(36, "Dm C Bb F Gm A Dm Dm"));

  // The two harmony spans cover bars 12-20 and 36-44, leaving bars 20-36 to the brass stabs that
  // follow.
  Harmonise(brass, lead, 12 * kBar, 20 * kBar, chords, 3, 84);
  Harmonise(brass, lead, 36 * kBar, 44 * kBar, chords, 3, 88);
  // Brass stabs push the bridge and the second theme.
  Comp(brass, bridgeChords, "X-----..x-..x-..", 50, 4, 84);
  Comp(brass, secondChords, "x-..x-.....x-...", 50, 3, 76);
  // This list starts at the bridge, so the strings comping from it sit out bars 0-19.
  std::vector<ChordSpan> late = bridgeChords;
  Append(late, secondChords);
  Append(late, Chords(36, "Dm C Bb F Gm A Dm Dm"));

  // The riff: palm-muted eighths with a push before beat three.
  Comp(guitar, chords, "x.xox.xoX-.xo.x.", 38, 3, 82);
  Bass(bass, chords, "R.RrR.rOR-.rR.5.", 28, 104);
  Comp(strings, late, "x---------------", 57, 4, 60);

  const DrumLine crash{49, "X..............."};
  const std::vector<DrumLine> rock = {
      {36, "x.....x.x.....x."}, {38, "....x.......x..o"}, {42, "x.x.x.x.x.x.x.x."}};
  const std::vector<DrumLine> fill = {
      {36, "x.....x.x......."}, {38, "....x...xoxoXXXX"}, {42, "x.x.x.x........."}};
  const std::vector<DrumLine> halfTime = {
      {36, "x.........x....."}, {38, "........x......."}, {51, "x.x.x.x.x.x.x.x."}};
  Drums(drums, 0, 3, {{36, "x.....x.x.....x."}, {42, "x.x.x.x.x.x.x.x."}});
  Drums(drums, 3, 1, fill);
  // Each section has seven bars of groove and a fill in its eighth. With the intro and bars 20-27,
  // every bar from 0 to 43 gets one main groove.
  for (int section : {4, 12, 28, 36}) {
    Drums(drums, section, 7, rock);
    Drums(drums, section + 7, 1, fill);
  }
  Drums(drums, 20, 7, halfTime);
  Drums(drums, 27, 1, fill);
  for (int section : {0, 4, 12, 20, 28, 36}) Drums(drums, section, 1, {crash});

  Piece piece;
  piece.title = "MORVANE stage 1";
  piece.bpm = 150;
  piece.bars = 44;
  piece.level = 86;
  piece.parts = {lead, sheen, brass, guitar, bass, strings, drums};
  return piece;
}
