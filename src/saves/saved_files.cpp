#include "saves/saved_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/game_folders.h"
#include "frame/replay.h"
#include "saves/fresh_file.h"
#include "saves/regular_file.h"
#include "world/game_state.h"
#include "world/stage_data.h"

namespace {

std::string SlotPath(const char* stem, int slot) {
  return SavePath(stem + std::to_string(slot) + ".dat");
}

// A file that is there but cannot be used reads as missing; the player is
// told once which file and why.
void Read(const std::string& path, const std::function<void(std::istream&)>& read) {
  std::string why;
  if (ReadRegularFile(path, read, why) == ReadOutcome::kRefused)
    std::fprintf(stderr, "morvane: could not read %s: %s\n", path.c_str(), why.c_str());
}

// A negative number can only come from an edited file; it reads as 0.
void ReadNumber(const std::string& path, int32_t& value) {
  Read(path, [&value](std::istream& in) {
    int32_t read = 0;
    if (in >> read) value = read < 0 ? 0 : read;
  });
}

// The game plays on after a failed save with the value in memory; the player
// is told once which file was lost and why.
void SaveFailed(const FreshFile& file) {
  std::fprintf(stderr, "morvane: could not save %s: %s\n", file.path().c_str(), file.why().c_str());
}

std::string NumberText(int32_t value) { return std::to_string(value) + "\n"; }

bool WriteAlone(const std::string& path, const void* bytes, size_t size) {
  FreshFile file(path);
  if (!file.Write(bytes, size) || !file.CanReplace() || !file.Replace()) {
    SaveFailed(file);
    return false;
  }
  SyncFolderOf(path);
  return true;
}

// The stored score and its replay must belong together. Both new files are
// written and synced before either old one goes; a failure until then keeps
// the old pair. The replay is renamed first, so at any instant the stored
// replay is the stored score's own or a newer run that scored more, and the
// folder is synced after each rename so a power cut keeps that order.
// Returns the file whose step failed, if one did.
const FreshFile* ReplacePair(FreshFile& replay, FreshFile& score, const std::string& scoreText) {
  const std::vector<unsigned char> bytes = ReplayFileBytes();
  if (!replay.Write(bytes.data(), bytes.size())) return &replay;
  if (!score.Write(scoreText.data(), scoreText.size())) return &score;
  if (!replay.CanReplace()) return &replay;
  if (!score.CanReplace()) return &score;
  if (!replay.Replace()) return &replay;
  SyncFolderOf(replay.path());
  if (!score.Replace()) return &score;
  SyncFolderOf(score.path());
  return nullptr;
}

bool UsableSlot(int slot) { return SavesKept() && slot >= 0 && slot < 4; }

}  // namespace

void LoadScores() {
  if (!SavesKept()) return;
  for (int d = 0; d < kDifficultyCount; d++) ReadNumber(SlotPath("score", d), gs.hiScore[d]);
  for (int d = 0; d < kDifficultyCount; d++) {
    int32_t& reached = gs.reachedStage[d];
    ReadNumber(SlotPath("start", d), reached);
    // Only kStageCount stages exist, whatever an edited file says.
    if (reached > kStageCount) reached = kStageCount;
  }
}

void SaveReachedStage(int slot) {
  if (!UsableSlot(slot)) return;
  const std::string text = NumberText(gs.reachedStage[slot]);
  WriteAlone(SlotPath("start", slot), text.data(), text.size());
}

void SaveHiScoreAndReplay(int slot) {
  if (!UsableSlot(slot)) return;
  FreshFile replay(SlotPath("replay", slot));
  FreshFile score(SlotPath("score", slot));
  if (const FreshFile* failed = ReplacePair(replay, score, NumberText(gs.hiScore[slot])))
    SaveFailed(*failed);
}

void LoadReplay(int slot) {
  if (UsableSlot(slot)) Read(SlotPath("replay", slot), ReadReplay);
}

bool AnySavedFiles() {
  if (!SavesKept()) return false;
  for (const char* stem : {"score", "start", "replay"})
    for (int d = 0; d < kDifficultyCount; d++) {
      // Whatever stands at the name counts, even what LoadScores would refuse.
      std::error_code error;
      if (std::filesystem::exists(std::filesystem::symlink_status(SlotPath(stem, d), error)))
        return true;
    }
  return false;
}

bool LoadReplayFrom(const char* path, std::string* why) {
  std::string reason;
  const ReadOutcome outcome = ReadRegularFile(path, ReadReplay, reason);
  if (outcome == ReadOutcome::kMissing) reason = std::strerror(ENOENT);
  if (why) *why = reason;
  return outcome == ReadOutcome::kRead;
}

bool SaveReplayTo(const char* path) {
  const std::vector<unsigned char> bytes = ReplayFileBytes();
  return WriteAlone(path, bytes.data(), bytes.size());
}
