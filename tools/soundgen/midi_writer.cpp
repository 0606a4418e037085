/*
 * Queues timed MIDI events per track and turns them into a format-1 Standard MIDI File. Each
 * setter builds raw event bytes and queues them through Add with a rank. Encode sorts by tick,
 * rank and insertion order and writes delta times. WriteMidi wraps each track in a chunk behind
 * one header, so tracks can be filled in any order.
 */
#include "midi_writer.h"

#include <algorithm>
#include <cstdio>

namespace {

// Writes a variable-length quantity: 7-bit groups, most significant first, with the top bit set on
// all but the last. For example, 200 splits into 0x48 and 0x01 and goes out as 0x81 0x48. Zero
// still gives one 0x00 byte because of the do-while.
void PutVarLen(std::vector<uint8_t>& out, uint32_t v) {
  uint8_t groups[5];
  int n = 0;
  do {
    groups[n++] = static_cast<uint8_t>(v & 0x7F);
    v >>= 7;
  } while (v != 0);
  while (n-- > 0) out.push_back(static_cast<uint8_t>(groups[n] | (n > 0 ? 0x80 : 0)));
}

void PutBig(std::vector<uint8_t>& out, uint32_t v, int bytes) {
  for (int i = bytes - 1; i >= 0; i--) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

uint8_t Clamp7(int v) { return static_cast<uint8_t>(v < 0 ? 0 : (v > 127 ? 127 : v)); }

}  // namespace

void MidiTrack::Add(uint32_t tick, int rank, std::vector<uint8_t> bytes) {
  // The queue size at insertion becomes the event's order, which keeps events at the same tick and
  // rank in the order they were added.
  events_.push_back({tick, rank, events_.size(), std::move(bytes)});
}

void MidiTrack::Name(const std::string& name) {
  std::vector<uint8_t> bytes = {0xFF, 0x03};
  PutVarLen(bytes, static_cast<uint32_t>(name.size()));
  bytes.insert(bytes.end(), name.begin(), name.end());
  Add(0, 0, bytes);
}

void MidiTrack::Tempo(uint32_t tick, int bpm) {
  std::vector<uint8_t> bytes = {0xFF, 0x51, 0x03};
  // Microseconds per quarter note, truncated, so 150 bpm gives 400000.
  PutBig(bytes, static_cast<uint32_t>(60000000 / bpm), 3);
  Add(tick, 0, bytes);
}

void MidiTrack::TimeSignature(uint32_t tick, int beats, int denominatorPower) {
  // These are the standard trailing fields of meta event 0x58: 24 MIDI clocks per metronome click
  // and 8 thirty-second notes per quarter.
  Add(tick, 0,
      {0xFF, 0x58, 0x04, static_cast<uint8_t>(beats), static_cast<uint8_t>(denominatorPower), 24,
       8});
}

void MidiTrack::Program(uint32_t tick, int channel, int program) {
  Add(tick, 0, {static_cast<uint8_t>(0xC0 | channel), Clamp7(program)});
}

void MidiTrack::Control(uint32_t tick, int channel, int controller, int value) {
  Add(tick, 0, {static_cast<uint8_t>(0xB0 | channel), Clamp7(controller), Clamp7(value)});
}

void MidiTrack::Note(uint32_t tick, uint32_t length, int channel, int key, int velocity) {
  // Velocity is raised to at least 1 because a note-on with velocity 0 means note-off. The
  // note-off gets rank 1, so at one tick a note ending sorts before a note of the same key
  // starting.
  Add(tick, 2,
      {static_cast<uint8_t>(0x90 | channel), Clamp7(key), Clamp7(velocity < 1 ? 1 : velocity)});
  Add(tick + length, 1, {static_cast<uint8_t>(0x80 | channel), Clamp7(key), 64});
}

std::vector<uint8_t> MidiTrack::Encode(uint32_t endTick) const {
  std::vector<Event> sorted = events_;
  std::sort(sorted.begin(), sorted.end(), [](const Event& a, const Event& b) {
    if (a.tick != b.tick) return a.tick < b.tick;
    if (a.rank != b.rank) return a.rank < b.rank;
    return a.order < b.order;
  });
  std::vector<uint8_t> out;
  uint32_t now = 0;
  for (const Event& e : sorted) {
    // Events past endTick, such as note-offs of notes running beyond the end, are dropped. An
    // event at exactly endTick stays, so the final delta never goes negative.
    if (e.tick > endTick) continue;
    PutVarLen(out, e.tick - now);
    now = e.tick;
    out.insert(out.end(), e.bytes.begin(), e.bytes.end());
  }
  PutVarLen(out, endTick - now);
  out.insert(out.end(), {0xFF, 0x2F, 0x00});
  return out;
}

bool WriteMidi(const std::string& path, int ticksPerQuarter, const std::vector<MidiTrack>& tracks,
               uint32_t endTick) {
  std::vector<uint8_t> out = {'M', 'T', 'h', 'd'};
  PutBig(out, 6, 4);
  PutBig(out, 1, 2);
  PutBig(out, static_cast<uint32_t>(tracks.size()), 2);
  PutBig(out, static_cast<uint32_t>(ticksPerQuarter), 2);
  for (const MidiTrack& track : tracks) {
    const std::vector<uint8_t> body = track.Encode(endTick);
    out.insert(out.end(), {'M', 'T', 'r', 'k'});
    PutBig(out, static_cast<uint32_t>(body.size()), 4);
    out.insert(out.end(), body.begin(), body.end());
  }
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
  return std::fclose(f) == 0 && ok;
}
