/*
 * Turns compact music text into MIDI note lists and writes them out as a file. Melody reads pitch
 * tokens into notes at a running tick. Chords reads chord names into ChordSpans, which Bass, Comp
 * and Arpeggio walk a sixteenth at a time through the shared Walk helper; Walk turns pattern
 * characters into notes and lengthens held ones. Harmonise adds a lower voice from a melody Part
 * and those spans, and Drums lays percussion patterns on a bar grid. WritePiece runs last: it
 * trims overlapping same-key notes and anything past the loop end, then passes one track per Part,
 * plus a tempo track, to WriteMidi.
 */
#include "score.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "midi_writer.h"

namespace {

// Makes every '|' a token of its own, even when written against notes, so "C5|D5" gives "C5", "|",
// "D5". The search resumes three characters past each replacement, beyond the inserted " | ", so
// the same bar is not found again.
std::vector<std::string> Tokens(std::string text) {
  // A bar line needs no spaces around it.
  for (size_t at = text.find('|'); at != std::string::npos; at = text.find('|', at + 3))
    text.replace(at, 1, " | ");
  std::istringstream in(text);
  std::vector<std::string> out;
  std::string token;
  while (in >> token) out.push_back(token);
  return out;
}

// The note letter and its accidentals in semitones above the octave's C
// (may fall outside 0..11: "Cb" is -1).
int Semitones(const std::string& text, size_t& pos) {
  // Indexed by letter minus 'A', so C is 0 and A is 9.
  static const int kNatural[7] = {9, 11, 0, 2, 4, 5, 7};  // A..G
  if (pos >= text.size() || text[pos] < 'A' || text[pos] > 'G')
    throw std::runtime_error("bad note name in '" + text + "'");
  int semitones = kNatural[text[pos++] - 'A'];
  // Any run of '#' and 'b' is summed, so "Bb" gives 10 and "B#" gives 12. `pos` is left just past
  // the accidentals for the caller.
  while (pos < text.size() && (text[pos] == '#' || text[pos] == 'b'))
    semitones += text[pos++] == '#' ? 1 : -1;
  return semitones;
}

// Adding 24 keeps the sum positive before the modulo, so "Cb" becomes (-1 + 24) % 12 = 11.
int PitchClass(const std::string& text, size_t& pos) { return (Semitones(text, pos) + 24) % 12; }

int Key(const std::string& text) {
  size_t pos = 0;
  const int semitones = Semitones(text, pos);
  if (pos >= text.size() || text[pos] < '0' || text[pos] > '9')
    throw std::runtime_error("note without octave: '" + text + "'");
  // Only one octave digit is read, with C4 = 12 * 5 = 60. Because semitones may fall outside
  // 0..11, "Cb4" gives 59 and "B#4" gives 72.
  return 12 * (text[pos] - '0' + 1) + semitones;
}

// The lowest key at or above `low` with pitch class `pc`.
int KeyAbove(int low, int pc) { return low + ((pc - low % 12) % 12 + 12) % 12; }

// Places each chord tone at its lowest key at or above `low`, then adds octave copies of those
// base keys, cycling through them, until there are `voices` keys. For C major from 60 with 4
// voices: 60, 64, 67, then 72. With fewer voices than tones, the highest keys are dropped by the
// resize.
std::vector<int> Voicing(const ChordSpan& chord, int low, int voices) {
  std::vector<int> keys;
  for (int pc : chord.tones) keys.push_back(KeyAbove(low, pc));
  std::sort(keys.begin(), keys.end());
  const size_t base = keys.size();
  for (size_t i = 0; keys.size() < static_cast<size_t>(voices); i++)
    keys.push_back(keys[i % base] + 12 * (1 + static_cast<int>(i / base)));
  std::sort(keys.begin(), keys.end());
  keys.resize(static_cast<size_t>(voices));
  return keys;
}

// Walks every sixteenth of the chord spans and asks `play` for the keys of
// each pattern character; '-' holds what sounds, '.' silences it.
template <typename Play>
void Walk(Part& part, const std::vector<ChordSpan>& chords, const std::string& pattern,
          int velocity, Play play) {
  if (pattern.empty()) throw std::runtime_error("empty pattern");
  // Holds indices into part.notes, not references, because push_back may reallocate. These are the
  // notes of the most recent strike, and they carry across chord boundaries.
  std::vector<size_t> sounding;
  for (const ChordSpan& chord : chords) {
    for (int tick = chord.tick; tick < chord.tick + chord.length; tick += kStep) {
      // The position comes from the absolute tick, not the chord's start, so a 16-character
      // pattern lines up with bars. Tick 2160 is step 18, which is index 2.
      size_t at = static_cast<size_t>(tick / kStep) % pattern.size();
      // A hold never carries one chord into the next: the new chord is struck
      // the way the held one was.
      if (tick == chord.tick) {
        // Walks back to the nearest non-hold character, at most one lap. If every character is
        // '-', the step stays a hold.
        for (size_t back = 0; back < pattern.size() && pattern[at] == '-'; back++)
          at = (at + pattern.size() - 1) % pattern.size();
      }
      const char c = pattern[at];
      if (c == '-') {
        // Each hold adds a sixteenth to every note of the last strike. A struck note of 114 ticks
        // held once becomes 234, keeping its 6-tick gap only at the end.
        for (size_t i : sounding) part.notes[i].length += kStep;
        continue;
      }
      // Any non-hold character ends the previous strike's hold, whether it is a rest or a new
      // strike.
      sounding.clear();
      if (c == '.') continue;
      for (const auto& [key, vel] : play(chord, c, velocity)) {
        sounding.push_back(part.notes.size());
        // Each strike is 6 ticks short of a sixteenth, so repeated strikes of one key do not
        // touch.
        part.notes.push_back({tick, kStep - 6, key, vel});
      }
    }
  }
}

using Played = std::vector<std::pair<int, int>>;

}  // namespace

// The tick starts at the bar's first tick. `steps` starts at a quarter (4 sixteenths) and carries
// from token to token until another ":n" changes it.
int Melody(Part& part, int bar, const std::string& text, int velocity, int transpose) {
  int tick = bar * kBar;
  int steps = 4;
  bool haveNote = false;
  for (const std::string& token : Tokens(text)) {
    if (token == "|") {
      if (tick % kBar != 0) throw std::runtime_error("bar line off the bar in: " + text);
      continue;
    }
    // The head is everything before the first ':', '!' or '.', and suffixes may come in any order.
    // With none present, `end` is npos, the head is the whole token and the suffix loop does not
    // run.
    size_t end = token.find_first_of(":!.");
    const std::string head = token.substr(0, end);
    bool accent = false, staccato = false;
    for (size_t i = end; i < token.size(); i++) {
      if (token[i] == ':') {
        size_t used = 0;
        // `used` counts the digits read, so the loop skips past them. "C5:8" sets 8 sixteenths
        // (960 ticks). A non-number makes std::stoi throw.
        steps = std::stoi(token.substr(i + 1), &used);
        i += used;
      } else if (token[i] == '!') {
        accent = true;
      } else if (token[i] == '.') {
        staccato = true;
      }
    }
    const int length = steps * kStep;
    if (head == "-") {
      if (!haveNote) throw std::runtime_error("hold without a note in: " + text);
      // Lengthens the last note pushed. haveNote ensures that note came from this call and that no
      // rest came in between.
      part.notes.back().length += length;
    } else if (head != "r") {
      // A staccato quarter sounds 240 ticks, an ordinary quarter 470; the 10-tick gap keeps
      // consecutive notes apart.
      const int sounding = staccato ? length / 2 : length - 10;
      // Downbeats lean a little harder than offbeats, as a player phrases.
      const int metre = tick % kBar == 0 ? 8 : (tick % kTicksPerQuarter == 0 ? 4 : 0);
      part.notes.push_back(
          {tick, sounding, Key(head) + transpose, velocity + metre + (accent ? 18 : 0)});
      haveNote = true;
    } else {
      // A rest clears haveNote, so a '-' straight after it throws.
      haveNote = false;
    }
    tick += length;
  }
  return tick;
}

std::vector<ChordSpan> Chords(int bar, const std::string& text) {
  static const std::pair<const char*, std::vector<int>> kQualities[] = {
      {"maj7", {0, 4, 7, 11}},  {"madd9", {0, 3, 7, 2}},
      {"m7", {0, 3, 7, 10}},    {"m6", {0, 3, 7, 9}},
      {"7sus4", {0, 5, 7, 10}}, {"sus4", {0, 5, 7}},
      {"sus2", {0, 2, 7}},      {"add9", {0, 4, 7, 2}},
      {"dim", {0, 3, 6}},       {"aug", {0, 4, 8}},
      {"m", {0, 3, 7}},         {"7", {0, 4, 7, 10}},
      {"6", {0, 4, 7, 9}},      {"5", {0, 7}},
      {"", {0, 4, 7}}};
  std::vector<ChordSpan> out;
  int tick = bar * kBar;
  for (const std::string& token : Tokens(text)) {
    if (token == "|") continue;
    size_t pos = 0;
    const int root = PitchClass(token, pos);
    const size_t colon = token.find(':');
    const size_t slash = token.find('/');
    // The quality lies between the root (with its accidentals) and the first ':' or '/'. With
    // neither present, std::min gives npos and substr takes the rest. In "F/A" the quality is "",
    // so the chord is major.
    const std::string quality = token.substr(pos, std::min(colon, slash) - pos);
    const std::vector<int>* intervals = nullptr;
    for (const auto& [name, tones] : kQualities)
      if (quality == name) intervals = &tones;
    if (!intervals) throw std::runtime_error("unknown chord '" + token + "'");
    // Defaults to one bar (four quarters), with the bass on the root.
    ChordSpan span{tick, 4 * kTicksPerQuarter, root, {}};
    // Tones keep interval order: tones[0] is the root and tones[1] the second interval. Bass's '5'
    // and '3' depend on this order.
    for (int i : *intervals) span.tones.push_back((root + i) % 12);
    if (slash != std::string::npos) {
      size_t bassPos = slash + 1;
      span.bass = PitchClass(token, bassPos);
    }
    if (colon != std::string::npos)
      span.length = std::stoi(token.substr(colon + 1)) * kTicksPerQuarter;
    out.push_back(span);
    tick += span.length;
  }
  return out;
}

void Bass(Part& part, const std::vector<ChordSpan>& chords, const std::string& pattern, int low,
          int velocity) {
  Walk(part, chords, pattern, velocity, [low](const ChordSpan& chord, char c, int vel) {
    // For "F/A" with low 40, the base is A at 45. The fifth is C above it at 48, because it comes
    // from the root, not the bass.
    const int base = KeyAbove(low, chord.bass);
    const int fifth = KeyAbove(base, chord.tones[0] + 7);
    switch (c) {
      case 'R': return Played{{base, vel}};
      case 'r': return Played{{base, vel - 20}};
      case 'O': return Played{{base + 12, vel}};
      case '5': return Played{{fifth, vel - 8}};
      // Drops the fifth an octave when that stays no more than 7 below `low`. With low 40, 48
      // becomes 36, since 36 >= 33.
      case 'L': return Played{{fifth - 12 >= low - 7 ? fifth - 12 : fifth, vel - 8}};
      case '3': return Played{{KeyAbove(base, chord.tones[1]), vel - 8}};
    }
    throw std::runtime_error(std::string("bad bass pattern character ") + c);
  });
}

void Comp(Part& part, const std::vector<ChordSpan>& chords, const std::string& pattern, int low,
          int voices, int velocity) {
  Walk(part, chords, pattern, velocity, [low, voices](const ChordSpan& chord, char c, int vel) {
    // The level is worked out before the character is checked. Anything other than X, x or o
    // throws on the next line.
    const int level = c == 'X' ? vel + 16 : (c == 'o' ? vel - 25 : vel);
    if (c != 'X' && c != 'x' && c != 'o')
      throw std::runtime_error(std::string("bad comp pattern character ") + c);
    Played played;
    for (int key : Voicing(chord, low, voices)) played.push_back({key, level});
    return played;
  });
}

void Arpeggio(Part& part, const std::vector<ChordSpan>& chords, const std::string& pattern, int low,
              int velocity) {
  Walk(part, chords, pattern, velocity, [low](const ChordSpan& chord, char c, int vel) {
    if (c < '1' || c > '6') throw std::runtime_error(std::string("bad arpeggio character ") + c);
    // Indexes a six-key voicing. For a C triad from 60 that is 60, 64, 67, 72, 76, 79, so '4'
    // plays 72.
    return Played{{Voicing(chord, low, 6)[static_cast<size_t>(c - '1')], vel}};
  });
}

// Unlike Walk, the step count starts at `bar`, not tick 0, and velocities are fixed per character,
// not taken from a parameter. Each hit lasts half a sixteenth.
void Drums(Part& part, int bar, int bars, const std::vector<DrumLine>& lines) {
  for (const DrumLine& line : lines) {
    const std::string pattern = line.pattern;
    for (int step = 0; step < bars * 16; step++) {
      const char c = pattern[static_cast<size_t>(step) % pattern.size()];
      if (c == '.') continue;
      const int vel = c == 'X' ? 118 : (c == 'x' ? 92 : 52);
      if (c != 'X' && c != 'x' && c != 'o')
        throw std::runtime_error(std::string("bad drum pattern character ") + c);
      part.notes.push_back({bar * kBar + step * kStep, kStep / 2, line.key, vel});
    }
  }
}

void Harmonise(Part& out, const Part& melody, int fromTick, int toTick,
               const std::vector<ChordSpan>& chords, int minGap, int velocity) {
  for (const Note& n : melody.notes) {
    if (n.tick < fromTick || n.tick >= toTick) continue;
    const ChordSpan* chord = nullptr;
    for (const ChordSpan& c : chords)
      if (n.tick >= c.tick && n.tick < c.tick + c.length) chord = &c;
    if (!chord) throw std::runtime_error("harmony outside the chords");
    int best = -1;
    for (int pc : chord->tones) {
      // Searches the 12-key window that ends at n.key - minGap. For E5 (76) over C major with
      // minGap 3, the window is 62..73 and yields C 72, E 64 and G 67, so 72 is picked.
      const int key = KeyAbove(n.key - minGap - 11, pc);  // highest with this class <= key - minGap
      if (key > best) best = key;
    }
    // The harmony note copies the melody note's tick and length and uses one velocity for all.
    out.notes.push_back({n.tick, n.length, best, velocity});
  }
}

void Append(std::vector<ChordSpan>& all, const std::vector<ChordSpan>& more) {
  all.insert(all.end(), more.begin(), more.end());
}

bool WritePiece(const Piece& piece, const std::string& path) {
  const int end = piece.bars * kBar;
  std::vector<MidiTrack> tracks(1);
  // Track 0 carries only the title, time signature and tempo; each Part gets its own track after
  // it.
  tracks[0].Name(piece.title);
  tracks[0].TimeSignature(0, 4, 2);
  tracks[0].Tempo(0, piece.bpm);
  for (const Part& part : piece.parts) {
    MidiTrack track;
    track.Name(part.name);
    track.Control(0, part.channel, 121, 0);  // a loop restarts from clean controllers
    // The drum channel gets no program change.
    if (part.channel != kDrumChannel) track.Program(0, part.channel, part.program);
    // Scales the part's controller 7 volume by the piece's percentage, so 100 at level 80 sends
    // 80. Controllers 10, 91 and 93 follow: pan, reverb and chorus.
    track.Control(0, part.channel, 7, part.volume * piece.level / 100);
    track.Control(0, part.channel, 10, part.pan);
    track.Control(0, part.channel, 91, part.reverb);
    track.Control(0, part.channel, 93, part.chorus);

    // Repeated keys must not overlap, or one note's end would cut the next.
    std::vector<Note> notes = part.notes;
    // Works on a copy, so the Part is unchanged. Sorting by key, then tick, puts each note's next
    // same-key note right after it.
    std::stable_sort(notes.begin(), notes.end(), [](const Note& a, const Note& b) {
      return a.key != b.key ? a.key < b.key : a.tick < b.tick;
    });
    for (size_t i = 0; i < notes.size(); i++) {
      Note n = notes[i];
      if (i + 1 < notes.size() && notes[i + 1].key == n.key)
        n.length = std::min(n.length, notes[i + 1].tick - n.tick);
      // A note starting at or after the loop end gets a length of 0 or less and is skipped.
      n.length = std::min(n.length, end - n.tick);
      if (n.length > 0)
        track.Note(static_cast<uint32_t>(n.tick), static_cast<uint32_t>(n.length), part.channel,
                   n.key, n.velocity);
    }
    tracks.push_back(track);
  }
  return WriteMidi(path, kTicksPerQuarter, tracks, static_cast<uint32_t>(end));
}
