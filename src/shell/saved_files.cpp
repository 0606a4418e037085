/*
 * Keeps the high scores, reached stages and replays of four slots in files named like score0.dat,
 * start2.dat and replay3.dat, relative to the current folder. Numbers are stored as text and a
 * replay as the raw bytes of gs.ReplayBuffer. Every read goes through the one savedInput stream
 * and every write through savedOutput, so calls must not overlap. SetSaving(false) stops the slot
 * saves, but SaveReplayTo still writes.
 */
#include "shell/saved_files.h"

#include <cstdio>
#include <fstream>
#include <string>

#include "run/game_state.h"

// One stream of each direction serves every file.
extern std::ifstream savedInput;
extern std::ofstream savedOutput;

namespace {

std::string SlotName(const char* stem, int slot) {
  return stem + std::to_string(slot) + ".dat";
}

bool ReadNumber(const std::string& path, int32_t& value) {
  savedInput.clear();
  savedInput.open(path, std::ios::in | std::ios::binary);
  int32_t read = 0;
  // If the file is missing or does not start with a number, value is left as it was, so the value
  // already in gs stands.
  const bool ok = savedInput.is_open() && static_cast<bool>(savedInput >> read);
  savedInput.close();
  if (ok) value = read;
  return ok;
}

// Writes beside the old file and renames over it, so a failed write never
// costs the previous good copy.
template <class Write>
bool WriteReplacing(const std::string& path, std::ios::openmode mode, Write write) {
  const std::string temporary = path + ".tmp";
  savedOutput.clear();
  savedOutput.open(temporary, std::ios::out | std::ios::trunc | mode);
  if (!savedOutput.is_open()) return false;
  write(savedOutput);
  savedOutput.flush();
  const bool ok = static_cast<bool>(savedOutput);
  savedOutput.close();
  // Checking fail() after close() catches a close that failed. On any failure the .tmp file is
  // removed and the old file stays.
  if (!ok || savedOutput.fail() || std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

bool WriteNumber(const std::string& path, int32_t value) {
  return WriteReplacing(path, std::ios::openmode(), [value](std::ostream& out) { out << value << '\n'; });
}

bool ValidSlot(int slot) { return slot >= 0 && slot < 4; }

bool saving = true;

bool WriteReplay(const std::string& path) {
  return WriteReplacing(path, std::ios::binary, [](std::ostream& out) {
    out.write(reinterpret_cast<const char*>(gs.ReplayBuffer), kReplayBytes);
  });
}

}  // namespace

void LoadScores() {
  // Each slot d is one difficulty, 0 to 3.
  for (int d = 0; d < 4; d++) ReadNumber(SlotName("score", d), gs.hiScore[d]);
  for (int d = 0; d < 4; d++) {
    int32_t& reached = gs.reachedStage[d];
    ReadNumber(SlotName("start", d), reached);
    // Only 13 stages exist, whatever an edited file says.
    if (reached < 0) reached = 0;
    if (reached > 13) reached = 13;
  }
}

void SaveReachedStage(int slot) {
  // A slot outside 0 to 3 writes nothing.
  if (!ValidSlot(slot) || !saving) return;
  WriteNumber(SlotName("start", slot), gs.reachedStage[slot]);
}

void SaveHiScoreAndReplay(int slot) {
  if (!ValidSlot(slot) || !saving) return;
  WriteNumber(SlotName("score", slot), gs.hiScore[slot]);
  WriteReplay(SlotName("replay", slot));
}

void LoadReplay(int slot) {
  if (ValidSlot(slot)) LoadReplayFrom(SlotName("replay", slot).c_str());
}

bool LoadReplayFrom(const char* path) {
  savedInput.clear();
  savedInput.open(path, std::ios::in | std::ios::binary);
  const bool opened = savedInput.is_open();
  // A short file fills only the start of the buffer; true means only that the file opened.
  if (opened) savedInput.read(reinterpret_cast<char*>(gs.ReplayBuffer), kReplayBytes);
  savedInput.close();
  return opened;
}

bool SaveReplayTo(const char* path) { return WriteReplay(path); }

void SetSaving(bool on) { saving = on; }
