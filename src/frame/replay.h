// A run's input, one byte a frame: the replay buffer, the rule that makes a
// frame's byte and gives it back, and the bytes of a replay file, which are
// the whole buffer as it stands.
#pragma once
#include <cstdint>
#include <iosfwd>
#include <vector>

// The buffer's size, and so a replay file's.
constexpr int kReplayBytes = 216000;
// replayFrame before a run's first frame: that frame's input is byte
// kReplayStart + 1, and the bytes before it are no frame's.
constexpr int32_t kReplayStart = 32;

// The byte kept for the pad bits: their low eight, with all eight held
// stored as none, so no byte is ever 255.
int32_t StoredByte(int32_t bits);
// What live play takes for `bits`: their stored byte in the low eight, so
// a run plays exactly what its replay will.
int32_t LiveInput(int32_t bits);
// Keeps the byte of `bits` as frame `frame`'s; past the buffer nothing is kept.
void RecordReplayByte(int32_t frame, int32_t bits);
// The input a replayed frame gives: its byte, sign and all; 0 past the buffer.
int32_t ReplayedInput(int32_t frame);

// The last frame (from 1) of the run the buffer holds, when a run file says
// it; 0, as after ClearReplay, for a replay that runs until its run ends.
void SetReplayEnd(int32_t lastFrame);
// Whether `replayFrame` is past that frame.
bool PastReplayEnd(int32_t replayFrame);

// Every byte 0 and no last frame, as a newly started program has them.
void ClearReplay();
// Puts a replay's bytes at the buffer's start: at most the buffer's size, and
// a short replay leaves the rest of the buffer as it was.
void ReadReplay(std::istream& in);
void PutReplay(const std::vector<unsigned char>& bytes);
// What a replay file holds: the whole buffer, a copy of it as it is now.
std::vector<unsigned char> ReplayFileBytes();
