/*
 * Turns the headless platform's sound and music logs into a rendered track, fed to the sink in
 * chunks of at most 4096 sample frames. Take first renders up to the current picture. It then
 * applies new volume levels, halts effects when any played handle has been freed, and restarts the
 * music from the last new log entry. Each new sound is played after rendering up to the sample of
 * the frame it was played on. playsTaken_ and musicTaken_ remember how far each log has been read,
 * so each entry is handled once.
 */
#include "video/run_sounds.h"

#include <algorithm>
#include <sstream>

#include "frame/frame.h"
#include "platform/headless/headless.h"

namespace {

constexpr int kRenderChunk = 4096;  // sample frames rendered at once
constexpr int kLoopingMusic = 3;    // PlayMusic's mode that loops

}  // namespace

int64_t SamplesThrough(int64_t pictures) {
  // The product is formed before dividing, so rounding happens once for the whole run rather than
  // once per frame.
  return pictures * kFrameMs * offscreen::kSampleRate / 1000;
}

void RunSounds::Take(int64_t pictures) {
  RenderTo(SamplesThrough(pictures));
  if (headless::MusicLevel() != musicLevel_ || headless::EffectsLevel() != effectsLevel_) {
    musicLevel_ = headless::MusicLevel();
    effectsLevel_ = headless::EffectsLevel();
    track_.SetLevels(musicLevel_, effectsLevel_);
  }
  // The game frees every sound to load them again: what was playing stops.
  for (int handle : loaded_) {
    if (headless::SoundValid(handle)) continue;
    track_.HaltEffects();
    loaded_.clear();
    break;
  }
  // A music change stops the piece and starts the last one asked for.
  const std::vector<std::string>& music = headless::MusicLog();
  bool changed = false;
  std::string piece;
  bool loop = false;
  for (; musicTaken_ < music.size(); musicTaken_++) {
    std::istringstream words(music[musicTaken_]);
    std::string verb, path;
    int mode = 0;
    words >> verb;
    if (verb == "stop") {
      changed = true;
      piece.clear();
    } else if (verb == "play" && words >> path >> mode) {
      changed = true;
      piece = path;
      loop = mode == kLoopingMusic;
    }
  }
  if (changed) {
    track_.StopMusic();
    if (!piece.empty()) {
      const std::string trouble = track_.PlayMusic(piece, loop);
      if (!trouble.empty() && musicTrouble_.empty()) musicTrouble_ = trouble;
    }
  }
  const std::vector<headless::SoundCall>& plays = headless::SoundLog();
  for (; playsTaken_ < plays.size(); playsTaken_++) {
    const headless::SoundCall& play = plays[playsTaken_];
    RenderTo(SamplesThrough(play.frame));
    track_.Play(play.handle, headless::SoundPath(play.handle), headless::SoundVoices(play.handle),
                headless::SoundVolume(play.handle));
    loaded_.insert(play.handle);
  }
}

bool RunSounds::RenderThrough(int64_t pictures) { return RenderTo(SamplesThrough(pictures)); }

bool RunSounds::RenderTo(int64_t sample) {
  buffer_.resize(static_cast<size_t>(kRenderChunk) * offscreen::kSoundChannels);
  while (!failed_ && rendered_ < sample) {
    const int n = static_cast<int>(std::min<int64_t>(kRenderChunk, sample - rendered_));
    track_.Render(buffer_.data(), n);
    failed_ = !sink_(buffer_.data(), n);
    rendered_ += n;
  }
  return !failed_;
}
