// The headless kit's record of what the game played, turned into the sound
// track the SDL kit would have played, sample for sample in step with the
// pictures: picture n (from 1) ends at sample n * kFrameMs * rate / 1000.
#pragma once
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/offscreen/offscreen_sound.h"

// The samples before picture `pictures` ends: a running count, never summed
// frame by frame, so the sound cannot drift from the pictures.
int64_t SamplesThrough(int64_t pictures);

class RunSounds {
 public:
  using Sink = std::function<bool(const int16_t* samples, int frames)>;
  explicit RunSounds(Sink sink) : sink_(std::move(sink)) {}

  // What the game has played since the last call, on or after `pictures`
  // pictures were shown.
  void Take(int64_t pictures);
  // The end of a frame of the run, shown or not.
  void FrameEnded(bool shown) { track_.FrameEnded(shown); }
  // The sound up to the end of picture `pictures`; false when the sink fails.
  bool RenderThrough(int64_t pictures);
  // Why the music stays silent, once; "" while it plays.
  const std::string& MusicTrouble() const { return musicTrouble_; }

 private:
  bool RenderTo(int64_t sample);

  Sink sink_;
  offscreen::SoundTrack track_;
  size_t playsTaken_ = 0, musicTaken_ = 0;
  std::set<int> loaded_;  // handles played since the sounds were last freed
  int musicLevel_ = -1, effectsLevel_ = -1;
  int64_t rendered_ = 0;
  bool failed_ = false;
  std::string musicTrouble_;
  std::vector<int16_t> buffer_;
};
