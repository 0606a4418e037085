#include "frame/frame.h"

#include "frame/notice.h"
#include "frame/replay.h"
#include "platform/platform.h"
#include "world/game_state.h"

void EndFrame() {
  if (PumpMessages() == -1) gs.windowClosing = 1;
  DrawNotice();
  FlipScreen();
  FrameEnded(1);
  SetDrawTarget(-2);
  ClearScreen();
  // The kit's sleep ends on the deadline itself, so the wait costs almost no
  // CPU; the clock is still read until it says the time has come.
  while (NowMs() - gs.lastFrameMs < kFrameMs) SleepUntilMs(gs.lastFrameMs + kFrameMs);
  gs.lastFrameMs = NowMs();
}

void EndUnshownFrame() { FrameEnded(0); }

int32_t PollPad() { return ReadPad(0x1001); }

int32_t RecordPad() {
  int32_t bits = ReadPad(0x1001);
  if (bits & (kPadSpecial | kPadOtherKeys)) bits |= kPadSpecial;
  RecordReplayByte(gs.replayFrame, bits);
  return bits;
}

int32_t TakeRunInput() {
  if (!IsReplayMode(gs.playMode)) return LiveInput(RecordPad());
  return ReplayedInput(gs.replayFrame);
}

bool EscHeld() { return IsKeyDown(kKeyEsc) || gs.windowClosing; }
