/*
 * One input byte a frame in a fixed buffer. Recording and live play both go through StoredByte, so
 * what is played is what is stored. Frames outside the buffer are dropped when written and read as
 * 0.
 */
#include "frame/replay.h"

#include <algorithm>
#include <istream>

namespace {

unsigned char ReplayBuffer[kReplayBytes];
int32_t replayEnd = 0;

bool InBuffer(int32_t frame) { return frame >= 0 && frame < kReplayBytes; }

}  // namespace

// 0xFF gives 255 % 255 = 0; any other low byte, such as 0xFE, is kept as 254.
int32_t StoredByte(int32_t bits) { return (bits & 0xFF) % 255; }

int32_t LiveInput(int32_t bits) { return (bits & ~0xFF) | StoredByte(bits); }

void RecordReplayByte(int32_t frame, int32_t bits) {
  if (InBuffer(frame)) ReplayBuffer[frame] = static_cast<unsigned char>(StoredByte(bits));
}

int32_t ReplayedInput(int32_t frame) {
  // Read as signed char, so stored bytes 128 to 254 come back negative: 200 gives -56.
  return InBuffer(frame) ? static_cast<signed char>(ReplayBuffer[frame]) : 0;
}

void SetReplayEnd(int32_t lastFrame) { replayEnd = lastFrame; }

bool PastReplayEnd(int32_t replayFrame) {
  // replayEnd 0 never ends a replay; with replayEnd 100, replayFrame 132 is the first that counts
  // as past.
  return replayEnd > 0 && replayFrame - kReplayStart >= replayEnd;
}

// Resets replayEnd as well, so a caller setting a last frame must do it after this.
void ClearReplay() {
  std::fill(std::begin(ReplayBuffer), std::end(ReplayBuffer), 0);
  replayEnd = 0;
}

void ReadReplay(std::istream& in) { in.read(reinterpret_cast<char*>(ReplayBuffer), kReplayBytes); }

void PutReplay(const std::vector<unsigned char>& bytes) {
  std::copy_n(bytes.begin(), std::min<size_t>(bytes.size(), kReplayBytes), ReplayBuffer);
}

std::vector<unsigned char> ReplayFileBytes() {
  return std::vector<unsigned char>(std::begin(ReplayBuffer), std::end(ReplayBuffer));
}
