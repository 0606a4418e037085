// Watching a replayed run: the watcher's controls (pause, a frame at a time,
// slow motion, fast forward, seeks) and the bar that shows them. The run
// loop asks the theatre what each frame end of a replay does; the theatre
// only chooses which frame is shown when, and never changes one.
#pragma once
#include <cstdint>
#include <vector>

// What the run loop does with one frame end of a replay being watched.
struct TheatreTick {
  enum Kind { kPlay, kStill, kSeek, kQuit };
  Kind kind = kPlay;
  int32_t cycle = 1;   // kPlay: one frame in this many is drawn and paced
  int32_t target = 0;  // kSeek: the run frame (from 1) to land on
};

// Where a stage begins in the run: its first frame (from 1).
struct StageEntry {
  int32_t frame, stage, music;
};

// A theatre for the replayed run about to be watched: playing at full
// speed, the bar down, the keys already held no press.
void OpenTheatre();
// The run's shape, from a pass played unseen through the whole run.
void NoteStageStart(const StageEntry& start);
void NoteRunEnd(int32_t lastFrame);
// The watcher's keys read once a frame end; `frame` is the run frames
// played so far.
TheatreTick NextTheatreTick(int32_t frame);
// The bar over a shown frame (`frame` played so far), while it is up; every
// call counts a shown frame towards hiding it.
void DrawTheatre(int32_t frame);
// The sound going on if a pause held it, as the run ends.
void CloseTheatre();
// The music heard at `frame` (after it was played), and the run frames
// played when that piece began; piece -1 before the first stage.
struct MusicPlace {
  int music = -1;
  int32_t beganAfter = 0;
};
MusicPlace MusicAt(int32_t frame);

// The next frame end lands on `frame`, as a seek key would: for tools and
// tests that seek without keys.
void RequestSeek(int32_t frame);
// The stage starts found, and the run's last frame.
const std::vector<StageEntry>& TheatreStageStarts();
int32_t TheatreLastFrame();
