#include "run/theatre.h"

#include <algorithm>
#include <iterator>

#include "frame/frame.h"
#include "frame/held_repeat.h"
#include "frame/theatre_keys.h"
#include "platform/common/bindings.h"
#include "platform/platform.h"
#include "render/theatre_bar.h"
#include "run/run_game.h"

namespace {

// The bar stays up this many shown frames after the last key.
constexpr int32_t kBarShownFrames = 2000 / kFrameMs;
constexpr int32_t kShortSeekFrames = kShortSeekSeconds * 1000 / kFrameMs;
constexpr int32_t kLongSeekFrames = kLongSeekSeconds * 1000 / kFrameMs;
// Back to a stage's start within this long of it goes to the stage before,
// so that pressing again goes on back.
constexpr int32_t kStageBackGraceFrames = 1000 / kFrameMs;
constexpr int32_t kQuickCycle = 4;

struct Speed {
  const char* label;
  int32_t repeats;  // each frame shown this many more times
  int32_t cycle;    // one frame in this many shown
};
constexpr Speed kSpeeds[] = {
    {"1/4", 3, 1},
    {"1/2", 1, 1},
    {"1X", 0, 1},
    {"4X", 0, kQuickCycle},
    {"8X", 0, kFastForwardCycle},
};
constexpr int kSpeedCount = static_cast<int>(std::size(kSpeeds));
constexpr int kFullSpeed = 2;
// Fast forward held plays as the fastest speed does.
constexpr const Speed& kFastForwardSpeed = kSpeeds[kSpeedCount - 1];

// The fixed keys, in this order.
enum Control {
  kBack,
  kOn,
  kLongBack,
  kLongOn,
  kStageBack,
  kStageOn,
  kFirst,
  kLast,
  kSlower,
  kFaster,
  kControlCount
};
constexpr int kControlKeys[kControlCount] = {
    kTheatreKeyBack,      kTheatreKeyOn,      kTheatreKeyLongBack, kTheatreKeyLongOn,
    kTheatreKeyStageBack, kTheatreKeyStageOn, kTheatreKeyFirst,    kTheatreKeyLast,
    kTheatreKeySlower,    kTheatreKeyFaster,
};

struct Key {
  bool down = false, pressed = false;
  HeldStep held;
};

struct Theatre {
  bool paused = false, pauseDown = false;
  int speed = kFullSpeed;
  int32_t repeatsLeft = 0;
  int32_t barFrames = 0;
  int32_t requested = 0;
  Key keys[kControlCount];
  std::vector<StageEntry> starts;
  int32_t lastFrame = 0;
};

Theatre theatre;

// A fixed key the pause or fast forward is bound to does that alone.
bool FixedKeyDown(int code) {
  const Bindings& bound = BindingsInUse();
  if (code == bound.keys[kActionPause] || code == bound.keys[kActionFastForward]) return false;
  return IsKeyDown(code) != 0;
}

void ReadKeys() {
  for (int c = 0; c < kControlCount; c++) {
    Key& key = theatre.keys[c];
    const bool down = FixedKeyDown(kControlKeys[c]);
    key.pressed = down && !key.down;
    key.down = down;
  }
}

bool Pressed(Control c) { return theatre.keys[c].pressed; }

bool Steps(Control c) {
  Key& key = theatre.keys[c];
  return StepsNow(key.pressed, key.down, key.held);
}

int32_t StageStartBefore(int32_t frame) {
  int32_t target = 1;
  for (const StageEntry& s : theatre.starts)
    if (s.frame < frame - kStageBackGraceFrames) target = s.frame;
  return target;
}

// Past the last stage's start, `frame` itself: no seek.
int32_t StageStartAfter(int32_t frame) {
  for (const StageEntry& s : theatre.starts)
    if (s.frame > frame) return s.frame;
  return frame;
}

// The frame the keys seek to this frame end; -1 for none.
int32_t SeekTarget(int32_t frame, bool stepBack) {
  bool seek = true;
  int32_t target = frame;
  if (theatre.requested > 0) {
    target = theatre.requested;
  } else if (Pressed(kFirst)) {
    target = 1;
  } else if (Pressed(kLast)) {
    target = theatre.lastFrame;
  } else if (Pressed(kStageBack)) {
    target = StageStartBefore(frame);
  } else if (Pressed(kStageOn)) {
    target = StageStartAfter(frame);
  } else if (Pressed(kLongBack)) {
    target = frame - kLongSeekFrames;
  } else if (Pressed(kLongOn)) {
    target = frame + kLongSeekFrames;
  } else if (theatre.paused) {
    seek = stepBack;
    target = frame - 1;
  } else if (Pressed(kBack) || Pressed(kOn)) {
    target = frame + (Pressed(kOn) ? kShortSeekFrames : -kShortSeekFrames);
  } else {
    seek = false;
  }
  theatre.requested = 0;
  if (!seek) return -1;
  return std::clamp(target, 1, std::max(theatre.lastFrame, 1));
}

bool AnyInput(bool pausePressed) {
  if (pausePressed) return true;
  for (const Key& key : theatre.keys)
    if (key.down) return true;
  return false;
}

}  // namespace

void OpenTheatre() {
  theatre = Theatre();
  theatre.pauseDown = PauseKeyDown() != 0;
  ReadKeys();
}

void NoteStageStart(const StageEntry& start) { theatre.starts.push_back(start); }

void NoteRunEnd(int32_t lastFrame) { theatre.lastFrame = lastFrame; }

TheatreTick NextTheatreTick(int32_t frame) {
  ReadKeys();
  const bool pauseDown = PauseKeyDown() != 0;
  const bool pausePressed = pauseDown && !theatre.pauseDown;
  theatre.pauseDown = pauseDown;
  if (AnyInput(pausePressed)) theatre.barFrames = kBarShownFrames;
  if (pausePressed && theatre.paused) HoldSound(0);
  if (pausePressed) theatre.paused = !theatre.paused;
  // Again on every paused frame end: the focus coming back lets go of it.
  if (theatre.paused) HoldSound(1);
  // Esc while paused leaves at once, as in play.
  if (theatre.paused && EscHeld()) {
    CloseTheatre();
    return {TheatreTick::kQuit};
  }
  if (Pressed(kSlower)) theatre.speed = std::max(theatre.speed - 1, 0);
  if (Pressed(kFaster)) theatre.speed = std::min(theatre.speed + 1, kSpeedCount - 1);

  // Counted on every frame end, so a hold begun in play repeats on when paused.
  const bool stepBack = Steps(kBack), stepOn = Steps(kOn);
  const int32_t target = SeekTarget(frame, stepBack);
  if (target >= 0) {
    theatre.repeatsLeft = 0;
    if (target != frame) return {TheatreTick::kSeek, 1, target};
    return {TheatreTick::kStill};
  }
  if (theatre.paused) return {stepOn ? TheatreTick::kPlay : TheatreTick::kStill};
  if (theatre.repeatsLeft > 0) {
    theatre.repeatsLeft -= 1;
    return {TheatreTick::kStill};
  }
  if (FastForwardKeyDown()) return {TheatreTick::kPlay, kFastForwardSpeed.cycle};
  const Speed& speed = kSpeeds[theatre.speed];
  theatre.repeatsLeft = speed.repeats;
  return {TheatreTick::kPlay, speed.cycle};
}

void DrawTheatre(int32_t frame) {
  if (theatre.barFrames <= 0) return;
  theatre.barFrames -= 1;
  std::vector<int32_t> starts;
  TheatreBarView view;
  for (const StageEntry& s : theatre.starts) {
    starts.push_back(s.frame);
    if (s.frame <= frame) view.stage = s.stage;
  }
  view.frame = frame;
  view.lastFrame = theatre.lastFrame;
  view.stageStarts = &starts;
  view.paused = theatre.paused;
  view.speed = (FastForwardKeyDown() ? kFastForwardSpeed : kSpeeds[theatre.speed]).label;
  DrawTheatreBar(view);
}

void CloseTheatre() {
  if (theatre.paused) HoldSound(0);
  theatre.paused = false;
}

MusicPlace MusicAt(int32_t frame) {
  MusicPlace place;
  for (const StageEntry& s : theatre.starts) {
    if (s.frame > frame) break;
    if (s.music != place.music) place = {s.music, s.frame - 1};
  }
  return place;
}

void RequestSeek(int32_t frame) { theatre.requested = frame; }

const std::vector<StageEntry>& TheatreStageStarts() { return theatre.starts; }

int32_t TheatreLastFrame() { return theatre.lastFrame; }
