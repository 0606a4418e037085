// A strict reader of Standard MIDI Files, for the music tests and the loop
// fold: every chunk length must add up and every track must close with
// end-of-track.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

// One note-on matched to its note-off on the same channel and key. Ticks are absolute from the
// track's start.
struct SmfNote {
  int channel, key;
  uint32_t on, off;
};

struct SmfTrack {
  // The tick of the last event read, which is the end-of-track event.
  uint32_t endTick = 0;
  std::vector<SmfNote> notes;
  std::vector<std::pair<uint32_t, int>> programs;  // (tick, channel * 256 + program)
  // Counts note-ons still unmatched when the track's end is reached.
  int hangingNotes = 0;                            // note-ons never switched off
};

struct SmfFile {
  std::string error;  // empty when the file is well formed
  // Format stays -1 until the header is read. Division is ticks per quarter, and only values from
  // 1 to 0x7FFF are accepted.
  int format = -1, division = 0;
  std::vector<SmfTrack> tracks;
  std::vector<std::pair<uint32_t, int>> tempos;  // (tick, microseconds per quarter)
  // These mean 4/4 until a time-signature event is read; a later event in any track overwrites
  // them.
  int beatsPerBar = 4, beatUnitPower = 2;
};

// Stops at the first problem and returns the file with `error` set. Whatever was read before the
// failure stays in the returned value.
inline SmfFile ReadSmf(const std::string& bytes) {
  SmfFile file;
  size_t pos = 0;
  auto need = [&](size_t n) { return pos + n <= bytes.size(); };
  // Does no bounds check of its own; each caller checks need() or `end` first.
  auto u8 = [&]() { return static_cast<uint32_t>(static_cast<uint8_t>(bytes[pos++])); };
  auto big = [&](int n) {
    uint32_t v = 0;
    while (n-- > 0) v = (v << 8) | u8();
    return v;
  };
  auto fail = [&](const std::string& why) {
    file.error = why + " at byte " + std::to_string(pos);
    return file;
  };

  if (!need(14) || bytes.compare(0, 4, "MThd") != 0) return fail("no MThd");
  pos = 4;
  // Header numbers are big-endian.
  if (big(4) != 6) return fail("header length");
  file.format = static_cast<int>(big(2));
  const uint32_t trackCount = big(2);
  file.division = static_cast<int>(big(2));
  if (file.division <= 0 || file.division >= 0x8000) return fail("division");

  for (uint32_t t = 0; t < trackCount; t++) {
    if (!need(8) || bytes.compare(pos, 4, "MTrk") != 0) return fail("no MTrk");
    pos += 4;
    const uint32_t length = big(4);
    if (!need(length)) return fail("track runs past the file");
    const size_t end = pos + length;
    SmfTrack track;
    // Maps (channel, key) to the start ticks of open note-ons, oldest first, so each note-off
    // closes the oldest one.
    std::map<std::pair<int, int>, std::vector<uint32_t>> open;
    uint32_t tick = 0, status = 0;
    bool ended = false;
    while (pos < end && !ended) {
      uint32_t delta = 0;
      // A variable-length delta of at most four 7-bit bytes. 0x81 0x40 gives 1 << 7 | 0x40 = 192.
      for (int i = 0;; i++) {
        if (pos >= end || i == 4) return fail("bad delta time");
        const uint32_t b = u8();
        delta = (delta << 7) | (b & 0x7F);
        if (!(b & 0x80)) break;
      }
      tick += delta;
      if (pos >= end) return fail("event missing");
      // A status byte has its high bit set and replaces `status`. A data byte in that place reuses
      // the previous status (running status).
      if (static_cast<uint8_t>(bytes[pos]) & 0x80) status = u8();
      if (status == 0xFF) {
        if (pos + 2 > end) return fail("short meta event");
        const uint32_t type = u8(), len = u8();
        // The length is one byte, so meta events of 128 bytes or more are rejected.
        if (len & 0x80 || pos + len > end) return fail("meta length");
        if (type == 0x2F) {
          ended = true;
        } else if (type == 0x51 && len == 3) {
          // Tempos from all tracks are gathered into one list, in the order read.
          file.tempos.push_back({tick, static_cast<int>(big(3))});
          continue;
        } else if (type == 0x58 && len == 4) {
          file.beatsPerBar = static_cast<int>(u8());
          file.beatUnitPower = static_cast<int>(u8());
          // Skips the last two of the four time-signature bytes.
          pos += 2;
          continue;
        }
        pos += len;
      } else if (status == 0xF0 || status == 0xF7) {
        const uint32_t len = u8();
        if (len & 0x80 || pos + len > end) return fail("sysex length");
        pos += len;
      } else if (status >= 0x80 && status < 0xF0) {
        const int kind = static_cast<int>(status >> 4), channel = static_cast<int>(status & 15);
        // Program change and channel pressure carry one data byte; the other channel messages
        // carry two.
        const int dataBytes = (kind == 0xC || kind == 0xD) ? 1 : 2;
        if (pos + dataBytes > end) return fail("short channel event");
        const int a = static_cast<int>(u8()), b = dataBytes == 2 ? static_cast<int>(u8()) : 0;
        if (a > 127 || b > 127) return fail("data byte above 127");
        auto& starts = open[{channel, a}];
        // A note-on with velocity 0 is treated as a note-off, as the MIDI standard allows.
        if (kind == 0x9 && b > 0) {
          starts.push_back(tick);
        } else if (kind == 0x8 || kind == 0x9) {
          // A note-off with no open note-on is ignored.
          if (!starts.empty()) {
            track.notes.push_back({channel, a, starts.front(), tick});
            // cppcheck-suppress mismatchingContainerIterator ; `starts` is one map entry
            starts.erase(starts.begin());
          }
        } else if (kind == 0xC) {
          track.programs.push_back({tick, channel * 256 + a});
        }
      } else {
        return fail("no running status");
      }
    }
    if (!ended) return fail("track without end-of-track");
    if (pos != end) return fail("bytes after end-of-track");
    for (const auto& entry : open) track.hangingNotes += static_cast<int>(entry.second.size());
    track.endTick = tick;
    file.tracks.push_back(track);
  }
  if (pos != bytes.size()) return fail("bytes after the last track");
  return file;
}

// Playing time up to `tick` under the file's tempo changes.
inline double SmfSeconds(const SmfFile& file, uint32_t tick) {
  // Adds up each stretch between tempo changes at the tempo in force, starting from 500000 µs per
  // quarter. With division 480 and no tempo events, tick 960 gives 960 * 0.5 / 480 = 1.0 s.
  double seconds = 0;
  uint32_t at = 0;
  int tempo = 500000;
  for (const auto& [when, micros] : file.tempos) {
    if (when >= tick) break;
    seconds += (when - at) * 1e-6 * tempo / file.division;
    at = when;
    tempo = micros;
  }
  return seconds + (tick - at) * 1e-6 * tempo / file.division;
}
