/*
 * Folds a render back onto the length of one loop, and works out that length from a MIDI file's
 * tick span. LoopFrames gives the frame count that FoldLoop then takes; the two share no state.
 */
#include "soundgen/loop_fold.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "soundgen/smf_reader.h"

namespace {

constexpr int kChannels = 2;

}  // namespace

std::vector<int16_t> FoldLoop(const std::vector<int16_t>& render, int64_t loopFrames) {
  // A negative frame count becomes zero and gives an empty round. Doubling the count keeps every
  // slot on a whole stereo frame.
  const size_t loopSamples = static_cast<size_t>(std::max<int64_t>(loopFrames, 0)) * kChannels;
  std::vector<int32_t> sum(loopSamples, 0);
  if (loopSamples > 0)
    for (size_t i = 0; i < render.size(); i++) sum[i % loopSamples] += render[i];
  std::vector<int16_t> round(loopSamples);
  for (size_t i = 0; i < loopSamples; i++)
    round[i] = static_cast<int16_t>(std::clamp<int32_t>(sum[i], std::numeric_limits<int16_t>::min(),
                                                        std::numeric_limits<int16_t>::max()));
  return round;
}

int64_t LoopFrames(const std::string& midiBytes, int sampleRate, std::string& error) {
  const SmfFile smf = ReadSmf(midiBytes);
  if (!smf.error.empty()) {
    error = smf.error;
    return -1;
  }
  uint32_t end = 0;
  for (const SmfTrack& track : smf.tracks) end = std::max(end, track.endTick);
  // The result is rounded to the nearest frame, so 30 s at 44100 gives 1323000. With no tracks,
  // end stays 0.
  return std::llround(SmfSeconds(smf, end) * sampleRate);
}
