// Standard MIDI Files, format 1: one track of tempo and metre, then one track
// per instrument.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class MidiTrack {
 public:
  void Name(const std::string& name);
  void Tempo(uint32_t tick, int bpm);
  void TimeSignature(uint32_t tick, int beats, int denominatorPower);
  void Program(uint32_t tick, int channel, int program);
  void Control(uint32_t tick, int channel, int controller, int value);
  void Note(uint32_t tick, uint32_t length, int channel, int key, int velocity);

  // Delta-timed bytes with the end-of-track event at `endTick`.
  std::vector<uint8_t> Encode(uint32_t endTick) const;

 private:
  struct Event {
    uint32_t tick;
    int rank;  // at one tick: settings, then note-offs, then note-ons
    size_t order;
    std::vector<uint8_t> bytes;
  };
  void Add(uint32_t tick, int rank, std::vector<uint8_t> bytes);
  std::vector<Event> events_;
};

// False when the file cannot be written.
bool WriteMidi(const std::string& path, int ticksPerQuarter, const std::vector<MidiTrack>& tracks,
               uint32_t endTick);
