#include "saves/saved_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "frame/replay.h"
#include "platform/common/program_name.h"
#include "platform/file_system.h"
#include "saves/fresh_file.h"
#include "saves/record_pair.h"
#include "saves/save_folder.h"
#include "saves/save_notice.h"
#include "saves/save_writer.h"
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
  if (file_system::ReadRegularFile(path, read, why) == file_system::ReadOutcome::kRefused)
    SayLine("could not read %s: %s", path.c_str(), why.c_str());
}

// A negative number can only come from an edited file; it reads as 0.
void ReadNumber(const std::string& path, int32_t& value) {
  Read(path, [&value](std::istream& in) {
    int32_t read = 0;
    if (in >> read) value = read < 0 ? 0 : read;
  });
}

// The game plays on after a failed save with the value in memory; the player
// is told once which file was lost and why, on stderr and on the screen.
void SaveFailed(const std::string& path, const std::string& why) {
  SayLine("could not save %s: %s", path.c_str(), why.c_str());
  ShowSaveFailure(std::filesystem::u8path(path).filename().u8string(), why);
}

std::string NumberText(int32_t value) { return std::to_string(value) + "\n"; }

bool WriteAlone(const std::string& path, const void* bytes, size_t size) {
  FreshFile file(path);
  if (!file.Write(bytes, size) || !file.CanReplace() || !file.Replace()) {
    SaveFailed(path, file.why());
    return false;
  }
  file_system::SyncFolderOf(path);
  return true;
}

bool UsableSlot(int slot) { return SavesKept() && slot >= 0 && slot < kDifficultyCount; }

}  // namespace

void LoadScores() {
  // A record cut short by a crash is settled before its score is read.
  if (SavesKept())
    for (int d = 0; d < kDifficultyCount; d++)
      HandOverSave([scorePath = SlotPath("score", d), replayPath = SlotPath("replay", d)] {
        std::string why;
        SettleRecordPair(scorePath, replayPath, why);
      });
  WaitForSaves();
  if (!SavesKept()) return;
  for (int d = 0; d < kDifficultyCount; d++) ReadNumber(SlotPath("score", d), gs.hiScore[d]);
  for (int d = 0; d < kDifficultyCount; d++) {
    int32_t& reached = gs.reachedStage[d];
    ReadNumber(SlotPath("start", d), reached);
    // Only kStageCount stages exist, whatever an edited file says.
    if (reached > kStageCount) reached = kStageCount;
  }
}

// The jobs hold their paths and bytes as they are now: the worker reads
// nothing of the game's, which goes on changing gs, the replay buffer and
// the save folder.
void SaveReachedStage(int slot) {
  if (!UsableSlot(slot)) return;
  HandOverSave([path = SlotPath("start", slot), text = NumberText(gs.reachedStage[slot])] {
    WriteAlone(path, text.data(), text.size());
  });
}

void SaveHiScoreAndReplay(int slot) {
  if (!UsableSlot(slot)) return;
  HandOverSave([replayPath = SlotPath("replay", slot), scorePath = SlotPath("score", slot),
                bytes = ReplayFileBytes(), text = NumberText(gs.hiScore[slot])] {
    SaveFailure failure;
    if (!ReplaceRecordPair(scorePath, replayPath, text, bytes, failure))
      SaveFailed(failure.path, failure.why);
  });
}

void LoadReplay(int slot) {
  WaitForSaves();
  if (UsableSlot(slot)) Read(SlotPath("replay", slot), ReadReplay);
}

bool AnySavedFiles() {
  WaitForSaves();
  if (!SavesKept()) return false;
  for (const char* stem : {"score", "start", "replay"})
    for (int d = 0; d < kDifficultyCount; d++) {
      // Whatever stands at the name counts, even what LoadScores would refuse.
      std::error_code error;
      if (std::filesystem::exists(
              std::filesystem::symlink_status(std::filesystem::u8path(SlotPath(stem, d)), error)))
        return true;
    }
  return false;
}

bool LoadReplayFrom(const char* path, std::string* why) {
  WaitForSaves();
  std::string reason;
  const file_system::ReadOutcome outcome = file_system::ReadRegularFile(path, ReadReplay, reason);
  if (outcome == file_system::ReadOutcome::kMissing) reason = std::strerror(ENOENT);
  if (why) *why = reason;
  return outcome == file_system::ReadOutcome::kRead;
}

// On this thread, after the saves before it, so that it can say how it went.
bool SaveReplayTo(const char* path) {
  WaitForSaves();
  const std::vector<unsigned char> bytes = ReplayFileBytes();
  return WriteAlone(path, bytes.data(), bytes.size());
}
