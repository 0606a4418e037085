/*
 * Plays the replay twice: first headless for its length in frames, then again with the off-screen
 * picture followed and a hook on every flip. Each flip's picture, enlarged when the scale exceeds
 * 1, goes to the encoding thread, with the sound mixed up to that flip. Sound is also taken at
 * each frame's end. Any failure presses Space so the run stops early, and Finish then supplies the
 * encoder's reason.
 */
#include "video/video_export.h"

#include <algorithm>

#include "frame/frame.h"
#include "platform/headless/headless.h"
#include "platform/offscreen/offscreen_painter.h"
#include "platform/offscreen/offscreen_sound.h"
#include "platform/platform.h"
#include "video/encoding_thread.h"
#include "video/progress_bar.h"
#include "video/run_pictures.h"
#include "video/run_sounds.h"
#include "video/video_encoder.h"

namespace {

// Each pixel as a scale x scale square.
void Enlarge(const uint32_t* from, int scale, std::vector<uint32_t>& to) {
  // Width of the enlarged picture. For a scale of 2, each source pixel becomes a 2 x 2 block.
  const int w = offscreen::kPictureW * scale;
  to.resize(static_cast<size_t>(w) * offscreen::kPictureH * scale);
  uint32_t* out = to.data();
  for (int y = 0; y < offscreen::kPictureH; y++) {
    const uint32_t* row = from + static_cast<size_t>(y) * offscreen::kPictureW;
    uint32_t* first = out;
    for (int x = 0; x < offscreen::kPictureW; x++)
      for (int i = 0; i < scale; i++) *out++ = row[x];
    // The widened row just written at `first` is copied scale - 1 more times below it, so every
    // source row fills `scale` output rows.
    for (int i = 1; i < scale; i++) out = std::copy(first, first + w, out);
  }
}

}  // namespace

VideoResult ExportVideo(const std::vector<unsigned char>& replay, const ReplaySetup& setup,
                        const VideoOptions& options) {
  VideoResult result;
  // Played once first, headless and fast, for the progress bar's length.
  const int32_t length = PlayReplay(replay, setup, {}).frames;

  RunPictures pictures;
  VideoEncoder encoder;
  VideoFormat format;
  format.width = offscreen::kPictureW * options.scale;
  format.height = offscreen::kPictureH * options.scale;
  format.frameMs = kFrameMs;
  format.sampleRate = offscreen::kSampleRate;
  format.lossless = options.lossless;
  if (!pictures.Open(result.why) || !encoder.Open(options.path, format, result.why)) return result;

  EncodingThread encoding(encoder);
  bool failed = false;
  RunSounds sounds(
      [&](const int16_t* samples, int frames) { return encoding.AddSound(samples, frames); });
  ProgressBar bar(length);
  std::vector<uint32_t> large;
  long shownEnds = 0;
  // A failure stops the run at once, as Space would.
  auto fail = [&failed](bool ok) {
    // Only the first failure presses Space. Later calls, or successful ones, change nothing.
    if (ok || failed) return;
    failed = true;
    headless::SetKey(kKeySpace, true);
  };
  const ReplayOutcome out = PlayReplay(
      replay, setup, {},
      [&](int32_t frame) {
        sounds.Take(headless::FlipCount());
        const long ends = headless::FrameEnds(true);
        // Tells the sound whether at least one frame has ended since the last callback.
        sounds.FrameEnded(ends > shownEnds);
        shownEnds = ends;
        if (options.progress) bar.Show(frame);
      },
      [&]() {
        pictures.Follow();
        headless::OnFlip([&](long flips) {
          // After a failure, further flips are ignored while the run winds down.
          if (failed) return;
          sounds.Take(flips - 1);
          const uint32_t* picture = pictures.Pixels();
          int stride = offscreen::kPictureW;
          if (options.scale > 1) {
            Enlarge(picture, options.scale, large);
            picture = large.data();
            stride *= options.scale;
          }
          fail(encoding.AddPicture(picture, stride, format.height) && sounds.RenderThrough(flips));
          result.pictures = flips;
        });
      });
  // Removes the hook before `pictures`, `encoding` and `sounds`, which it refers to, go out of
  // scope.
  headless::OnFlip(nullptr);
  pictures.StopFollowing();
  // After a failure Finish gives the encoder's reason.
  if (!encoding.Finish(result.why) || failed) return result;
  if (options.progress) bar.Finish();
  result.frames = out.frames;
  result.musicTrouble = sounds.MusicTrouble();
  result.ok = true;
  return result;
}
