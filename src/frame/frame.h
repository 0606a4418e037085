// The end of every frame, and the per-frame input of a run.
#pragma once
#include <cstdint>

// Frames are held at least this many milliseconds apart.
constexpr int32_t kFrameMs = 17;

// Presents the frame, with any notice drawn over it, and holds frames
// kFrameMs apart.
void EndFrame();
// A frame of play fast forward leaves unshown: no picture and no wait.
void EndUnshownFrame();

int32_t PollPad();
// Folds the special-weapon buttons into 0x20 and records this frame's byte.
int32_t RecordPad();
// The input of this frame of a run: live and recorded, or read back in a
// replay. Live input plays as its byte is stored, so a replay is its run.
int32_t TakeRunInput();
// Esc, or the window being closed, which counts as Esc.
bool EscHeld();
