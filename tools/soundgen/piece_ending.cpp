/*
 * Composes the ending piece over 24 bars. The horn plays the theme from bar 2 and the violins
 * repeat it from bar 10, then violins and trumpet share a six-bar coda from bar 18. One chord list
 * also drives pad, harp and cello, and timpani and drums mark the coda's build and final chord.
 */
#include "pieces.h"

// D major, broad and warm: the horn sings the theme, the strings take it up an
// octave, and a rising coda comes home to a long tonic chord.
Piece EndingPiece() {
  Part horn{"Horn", 0, 60, 100, 54, 60};
  Part violins{"Violins", 1, 48, 84, 44, 70};
  Part pad{"Pad", 2, 49, 70, 84, 70};
  Part harp{"Harp", 3, 46, 82, 96, 60};
  Part cello{"Cello", 4, 42, 96, 60, 55};
  Part trumpet{"Trumpet", 5, 56, 92, 74, 60};
  Part timpani{"Timpani", 6, 47, 96, 64, 60};
  Part drums{"Drums", kDrumChannel, 0, 80, 64, 60};

  // These seven bars end in a bar mark, so each caller appends its own eighth bar. From bar 2 the
  // horn's copy ends at bar 10, where the violins start.
  const char* themeHead =
      "F#4:4 A4:4 D5:6 C#5:2 | B4:4 A4:4 E4:8 | D5:4 C#5:4 B4:6 A4:2 | A4:4 F#4:4 C#5:8 | "
      "B4:4 D5:4 G5:6 F#5:2 | F#5:4 E5:4 D5:8 | E5:4 G5:4 B4:4 E5:4 |";
  // Six bars from bar 18 end at bar 24, the piece's length.
  const char* coda =
      "D6:6 B5:2 G5:8 | E6:6 C#6:2 A5:8 | F#6:6 D6:2 B5:8 | B5:4 G6:4 E6:4 C#6:4 | D6:16 | -:12 "
      "r:4";
  Melody(horn, 2, std::string(themeHead) + "E5:8 C#5:4 A4:4", 92);
  Melody(violins, 10, std::string(themeHead) + "A4:8 C#5:4 E5:4", 90, 12);
  Melody(violins, 18, coda, 100);
  Melody(trumpet, 18, coda, 90, -12);

  const char* theme = "D A/C# Bm F#m/A G D/F# Em7";
  std::vector<ChordSpan> chords;
  Append(chords, Chords(0, "D G/D"));
  Append(chords, Chords(2, std::string(theme) + " A7"));
  // A7sus4:2 and A7:2 share bar 17, so the chords reach bar 18, where the coda's list begins.
  Append(chords, Chords(10, std::string(theme) + " A7sus4:2 A7:2"));
  Append(chords, Chords(18, "G A Bm G:2 A:2 D D"));

  Harmonise(horn, violins, 10 * kBar, 18 * kBar, chords, 7, 78);
  Harmonise(horn, trumpet, 18 * kBar, 24 * kBar, chords, 3, 84);

  Comp(pad, chords, "x---------------", 54, 4, 64);
  Arpeggio(harp, chords, "1.2.3.4.5.4.3.2.", 50, 72);
  Bass(cello, chords, "R-------5-------", 36, 90);
  // The timpani hit bars 18-20, roll through bar 21 and land once on bar 22. This matches the
  // snare roll in bar 21 and the crash and kick in bar 22.
  Bass(timpani, Chords(18, "G A Bm"), "R.......R.......", 38, 88);
  Bass(timpani, Chords(21, "A"), "R...R...RRRRRRRR", 38, 72);
  Bass(timpani, Chords(22, "D"), "R...............", 38, 110);

  const DrumLine crash{57, "X..............."};
  Drums(drums, 2, 8, {{36, "o.......o......."}, {51, "o...o...o...o..."}});
  Drums(drums, 10, 8, {{36, "x.......x......."}, {38, "o..o..o.o.o.o.o."}});
  Drums(drums, 18, 4, {{36, "x.......x......."}, {38, "x..o..o.x.oox.x."}});
  Drums(drums, 21, 1, {{38, "oooooooooooooooo"}});
  for (int bar : {10, 18, 22}) Drums(drums, bar, 1, {crash});
  Drums(drums, 22, 1, {{36, "X..............."}});

  Piece piece;
  piece.title = "MORVANE ending";
  piece.bpm = 88;
  piece.bars = 24;
  piece.level = 84;
  piece.parts = {horn, violins, pad, harp, cello, trumpet, timpani, drums};
  return piece;
}
