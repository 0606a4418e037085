/*
 * Reads and writes run files and moves a run's frames to and from the replay buffer's layout.
 * ParseRunFile checks magic, version, name, header fields and exact length in turn. It fills a
 * local RunFile and copies it out only when every check passes. RunFileBytes writes the current
 * version with a cleaned name. ReplayOfRun puts kReplayStart + 1 zero bytes before the frames and
 * RunInputOfReplay reads frames from that same offset, so the two agree on where frame 1 sits.
 */
#include "frame/run_file.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "world/game_state.h"
#include "world/stage_data.h"

namespace {

// These offsets follow the table in run_file.h; the name's length byte comes straight after the
// 20-byte header.
constexpr int32_t kVersionAt = 8, kDifficultyAt = 12, kModeAt = 13, kStageAt = 14, kLankAt = 15,
                  kFramesAt = 16, kNameLengthAt = kRunHeaderBytes;
// StoredByte never makes it: a byte no run can have recorded.
constexpr unsigned char kNeverStored = 255;

// Little-endian: bytes 1, 0, 0, 0 give 1. It reads at through at + 3 unchecked, so callers first
// make sure the vector is long enough, as ParseRunFile does before any read.
uint32_t Word(const std::vector<unsigned char>& bytes, int32_t at) {
  return uint32_t{bytes[at]} | uint32_t{bytes[at + 1]} << 8 | uint32_t{bytes[at + 2]} << 16 |
         uint32_t{bytes[at + 3]} << 24;
}

void PutWord(std::vector<unsigned char>& bytes, int32_t at, uint32_t word) {
  for (int32_t i = 0; i < 4; i++) bytes[at + i] = static_cast<unsigned char>(word >> (8 * i));
}

bool Refuse(std::string& why, const std::string& reason) {
  why = reason;
  return false;
}

}  // namespace

bool LooksLikeRunFile(const std::vector<unsigned char>& bytes) {
  return bytes.size() >= sizeof kRunFileMagic &&
         std::equal(std::begin(kRunFileMagic), std::end(kRunFileMagic), bytes.begin());
}

bool ParseRunFile(const std::vector<unsigned char>& bytes, RunFile& run, std::string& why) {
  if (!LooksLikeRunFile(bytes)) return Refuse(why, "not a run file");
  if (bytes.size() < static_cast<size_t>(kRunHeaderBytes))
    return Refuse(why, "truncated: the header is cut short");
  const uint32_t version = Word(bytes, kVersionAt);
  if (version != kRunFileVersion && version != kRunFileNamelessVersion)
    return Refuse(why, "version " + std::to_string(version) + ", this game reads versions " +
                           std::to_string(kRunFileNamelessVersion) + " to " +
                           std::to_string(kRunFileVersion));
  // Filled here, so `run` is left untouched by any refusal.
  RunFile read;
  size_t inputAt = kRunHeaderBytes;
  if (version == kRunFileVersion) {
    if (bytes.size() < size_t{kRunHeaderBytes} + kRunNameLengthBytes)
      return Refuse(why, "truncated: the header is cut short");
    // One byte, so a name is at most 255 bytes here. A version 1 file skips this and its frames
    // start at 20.
    const size_t length = bytes[kNameLengthAt];
    inputAt = kRunHeaderBytes + kRunNameLengthBytes + length;
    if (bytes.size() < inputAt) return Refuse(why, "truncated: the name is cut short");
    read.name.assign(bytes.begin() + kRunHeaderBytes + kRunNameLengthBytes,
                     bytes.begin() + static_cast<std::ptrdiff_t>(inputAt));
    // `why` is handed to the name check, which gives the reason for this refusal.
    if (!IsCleanRunName(read.name, why)) return false;
  }
  read.difficulty = bytes[kDifficultyAt];
  read.mode = bytes[kModeAt];
  read.stage = bytes[kStageAt];
  read.lank = bytes[kLankAt];
  const uint32_t frames = Word(bytes, kFramesAt);
  // Fields come from single bytes, so none is negative; only the ranges' other ends need testing.
  if (read.difficulty >= kDifficultyCount) return Refuse(why, "no such difficulty");
  if (read.mode == kRunFromStart) {
    if (read.stage != 1 || read.lank != 0)
      return Refuse(why, "a run from the start begins on stage 1 with LANK 0");
  } else if (read.mode == kRunStageSelect) {
    if (read.stage < 1 || read.stage > kStageCount) return Refuse(why, "no such start stage");
    if (read.lank > kMaxSelectRank) return Refuse(why, "LANK above its highest");
  } else {
    return Refuse(why, "no such mode");
  }
  if (frames < 1 || frames > static_cast<uint32_t>(kRunFileMaxFrames))
    return Refuse(why, "frame count outside 1 to " + std::to_string(kRunFileMaxFrames));
  // At most 21 + 255 + kRunFileMaxFrames, well within size_t.
  const size_t size = inputAt + static_cast<size_t>(frames);
  // With inputAt 25 and 100 frames but 120 bytes, the reason reads "truncated: 95 of 100 frames".
  if (bytes.size() < size)
    return Refuse(why, "truncated: " + std::to_string(bytes.size() - inputAt) + " of " +
                           std::to_string(frames) + " frames");
  if (bytes.size() > size) return Refuse(why, "bytes past the last frame");
  read.input.assign(bytes.begin() + static_cast<std::ptrdiff_t>(inputAt), bytes.end());
  // StoredByte never makes 255, so a file holding one was not recorded by a run; the frame is
  // reported from 1.
  const auto never = std::find(read.input.begin(), read.input.end(), kNeverStored);
  if (never != read.input.end())
    return Refuse(why, "frame " + std::to_string(never - read.input.begin() + 1) +
                           " holds a byte no run records");
  run = std::move(read);
  return true;
}

std::vector<unsigned char> RunFileBytes(const RunFile& run) {
  // Twenty zero bytes, filled in below: magic at 0, version at 8, the four single-byte fields at
  // 12 to 15, frames at 16.
  std::vector<unsigned char> bytes(kRunHeaderBytes);
  std::copy(std::begin(kRunFileMagic), std::end(kRunFileMagic), bytes.begin());
  PutWord(bytes, kVersionAt, kRunFileVersion);
  bytes[kDifficultyAt] = static_cast<unsigned char>(run.difficulty);
  bytes[kModeAt] = static_cast<unsigned char>(run.mode);
  bytes[kStageAt] = static_cast<unsigned char>(run.stage);
  bytes[kLankAt] = static_cast<unsigned char>(run.lank);
  // The frame count is the input's size, so input, not a field, decides the run's length.
  PutWord(bytes, kFramesAt, static_cast<uint32_t>(run.input.size()));
  // A name that breaks the rules is written cleaned: what is written reads.
  const std::string name = CleanRunName(run.name);
  bytes.push_back(static_cast<unsigned char>(name.size()));
  bytes.insert(bytes.end(), name.begin(), name.end());
  bytes.insert(bytes.end(), run.input.begin(), run.input.end());
  return bytes;
}

std::vector<unsigned char> RunInputOfReplay(const std::vector<unsigned char>& replay,
                                            int32_t frames) {
  // A negative count gives an empty result; frames past the replay's end stay 0.
  std::vector<unsigned char> input(std::max(frames, 0), 0);
  for (int32_t f = 0; f < frames; f++) {
    // Frame f, counted from 0, is at byte kReplayStart + 1 + f: frame 0 is byte 33.
    const size_t at = static_cast<size_t>(kReplayStart) + 1 + f;
    if (at < replay.size()) input[f] = replay[at];
  }
  return input;
}

std::vector<unsigned char> ReplayOfRun(const RunFile& run) {
  // The kReplayStart + 1 leading bytes are no frame's; they are written as 0.
  std::vector<unsigned char> replay(kReplayStart + 1, 0);
  replay.insert(replay.end(), run.input.begin(), run.input.end());
  return replay;
}

void PutRunInput(const RunFile& run) {
  // Clearing first leaves every byte past the run at 0 and replayEnd at 0; PutReplay keeps at most
  // kReplayBytes of the run.
  ClearReplay();
  PutReplay(ReplayOfRun(run));
}
