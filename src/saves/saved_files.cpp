#include "saves/saved_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "world/game_state.h"
#include "assets/game_folders.h"

// One stream of each direction serves every file.
extern std::ifstream savedInput;
extern std::ofstream savedOutput;

namespace {

std::string SlotPath(const char* stem, int slot) {
  return SavePath(stem + std::to_string(slot) + ".dat");
}

// A negative number can only come from an edited file; it reads as 0.
bool ReadNumber(const std::string& path, int32_t& value) {
  savedInput.clear();
  savedInput.open(path, std::ios::in | std::ios::binary);
  int32_t read = 0;
  const bool ok = savedInput.is_open() && static_cast<bool>(savedInput >> read);
  savedInput.close();
  if (ok) value = read < 0 ? 0 : read;
  return ok;
}

// The game plays on after a failed save with the value in memory; the player
// is told once which file was lost and why.
bool SaveFailed(const std::string& path, int error) {
  std::fprintf(stderr, "morvane: could not save %s: %s\n", path.c_str(),
               error ? std::strerror(error) : "the write did not complete");
  return false;
}

// Writes beside the old file and renames over it, so a failed write never
// costs the previous good copy.
template <class Write>
bool WriteReplacing(const std::string& path, std::ios::openmode mode, Write write) {
  const std::string temporary = path + ".tmp";
  errno = 0;
  savedOutput.clear();
  savedOutput.open(temporary, std::ios::out | std::ios::trunc | mode);
  if (!savedOutput.is_open()) return SaveFailed(path, errno);
  write(savedOutput);
  savedOutput.flush();
  const bool written = static_cast<bool>(savedOutput);
  savedOutput.close();
  if (written && !savedOutput.fail() && std::rename(temporary.c_str(), path.c_str()) == 0)
    return true;
  const int error = errno;  // of the step that failed, the last one tried
  std::remove(temporary.c_str());
  return SaveFailed(path, error);
}

bool WriteNumber(const std::string& path, int32_t value) {
  return WriteReplacing(path, std::ios::openmode(), [value](std::ostream& out) { out << value << '\n'; });
}

bool UsableSlot(int slot) { return SavesKept() && slot >= 0 && slot < 4; }

bool WriteReplay(const std::string& path) {
  return WriteReplacing(path, std::ios::binary, [](std::ostream& out) {
    out.write(reinterpret_cast<const char*>(gs.ReplayBuffer), kReplayBytes);
  });
}

}  // namespace

void LoadScores() {
  if (!SavesKept()) return;
  for (int d = 0; d < kDifficultyCount; d++) ReadNumber(SlotPath("score", d), gs.hiScore[d]);
  for (int d = 0; d < kDifficultyCount; d++) {
    int32_t& reached = gs.reachedStage[d];
    ReadNumber(SlotPath("start", d), reached);
    // Only 13 stages exist, whatever an edited file says.
    if (reached > 13) reached = 13;
  }
}

void SaveReachedStage(int slot) {
  if (!UsableSlot(slot)) return;
  WriteNumber(SlotPath("start", slot), gs.reachedStage[slot]);
}

// A replay is kept only with the score it belongs to: when the score file
// cannot be written, the stored pair stays as it was.
void SaveHiScoreAndReplay(int slot) {
  if (!UsableSlot(slot)) return;
  if (!WriteNumber(SlotPath("score", slot), gs.hiScore[slot])) return;
  WriteReplay(SlotPath("replay", slot));
}

void LoadReplay(int slot) {
  if (UsableSlot(slot)) LoadReplayFrom(SlotPath("replay", slot).c_str());
}

bool LoadReplayFrom(const char* path) {
  savedInput.clear();
  savedInput.open(path, std::ios::in | std::ios::binary);
  const bool opened = savedInput.is_open();
  if (opened) savedInput.read(reinterpret_cast<char*>(gs.ReplayBuffer), kReplayBytes);
  savedInput.close();
  return opened;
}

bool SaveReplayTo(const char* path) { return WriteReplay(path); }
