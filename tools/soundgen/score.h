// A compact way to write the music: melodies as note text, chords by name,
// accompaniment and drums as sixteen-step patterns per bar. 4/4 throughout.
#pragma once
#include <string>
#include <utility>
#include <vector>

constexpr int kTicksPerQuarter = 480;
constexpr int kStep = kTicksPerQuarter / 4;  // a sixteenth
constexpr int kBar = 16 * kStep;
constexpr int kDrumChannel = 9;  // General MIDI channel 10

struct Note {
  int tick, length, key, velocity;
};

struct Part {
  Part(std::string name, int channel, int program, int volume, int pan, int reverb)
      : name(std::move(name)),
        channel(channel),
        program(program),
        volume(volume),
        pan(pan),
        reverb(reverb) {}
  std::string name;
  int channel = 0;
  int program = 0;  // General MIDI, 0-based
  int volume = 100, pan = 64, reverb = 40, chorus = 0;
  std::vector<Note> notes;
};

struct Piece {
  std::string title;
  int bpm = 120;
  int bars = 0;  // the loop: the file ends exactly after this many bars
  // Percent applied to every part's volume, to even out the pieces (the mixer
  // plays music near full gain, so peaks must stay low).
  int level = 100;
  std::vector<Part> parts;
};

// Writes the piece; a note still sounding at the loop point is cut there.
bool WritePiece(const Piece& piece, const std::string& path);

// Melody text, whitespace-separated: a pitch ("C5", "F#4", "Bb3") or "r" for a
// rest, or "-" to hold the previous note longer; then optionally ":n" for n
// sixteenths (kept for following tokens), "!" accent, "." staccato. "|" marks
// a bar line and must fall on one. Returns the tick after the last token.
int Melody(Part& part, int bar, const std::string& text, int velocity, int transpose = 0);

// A chord held from `tick` for `length` ticks: bass pitch class and the chord
// tones as pitch classes, root first.
struct ChordSpan {
  int tick, length;
  int bass;
  std::vector<int> tones;
};

// Chord names ("Dm", "Bb", "A7", "Csus4", "F/A", "E5"), one per bar unless
// followed by ":n" quarter beats. "|" is allowed as a separator.
std::vector<ChordSpan> Chords(int bar, const std::string& text);

// Patterns: one character per sixteenth, repeated over the span.
// Bass: 'R' bass note, 'r' softer bass note, 'O' octave up, '5' fifth, '3'
//   third, 'L' fifth below, '-' hold, '.' rest. `low` is the lowest key.
void Bass(Part& part, const std::vector<ChordSpan>& chords, const std::string& pattern, int low,
          int velocity);
// Block chords in close position from `low` up, `voices` notes:
//   'X' accent, 'x' normal, 'o' soft, '-' hold, '.' rest.
void Comp(Part& part, const std::vector<ChordSpan>& chords, const std::string& pattern, int low,
          int voices, int velocity);
// Broken chords: '1'..'6' the n-th chord tone upwards from `low`, '-' hold,
// '.' rest.
void Arpeggio(Part& part, const std::vector<ChordSpan>& chords, const std::string& pattern, int low,
              int velocity);

struct DrumLine {
  int key;              // General MIDI percussion key
  const char* pattern;  // 'X' accent, 'x' normal, 'o' ghost, '.' rest
};
void Drums(Part& part, int bar, int bars, const std::vector<DrumLine>& lines);

// A second voice under the melody notes that start in [fromTick, toTick): for
// each, the highest tone of the chord sounding then that lies at least
// `minGap` semitones below it (3: thirds and fourths, 7: fifths and sixths).
void Harmonise(Part& out, const Part& melody, int fromTick, int toTick,
               const std::vector<ChordSpan>& chords, int minGap, int velocity);

// Appends `more` to `all` (for collecting a piece's chord spans).
void Append(std::vector<ChordSpan>& all, const std::vector<ChordSpan>& more);
