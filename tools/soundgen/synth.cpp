/*
 * Renders sound effects into a buffer of doubles at kSampleRate. AddTone mixes an oscillator voice
 * with glide, vibrato, envelope and an optional low-pass; AddNoise mixes filtered noise;
 * AddCrackle scatters short AddNoise grains. Each one adds into the buffer from its start time and
 * stops at the buffer's end. So a caller sizes the buffer first (Silence), layers voices, may
 * apply Saturate, and then calls Finish to get 16-bit samples.
 */
#include "synth.h"

#include <cmath>

#include "dsp_math.h"

namespace {

// Chamberlin state-variable filter; stable while the cutoff stays below a
// sixth of the sample rate, so it is clamped there.
struct StateVariable {
  // Filter state kept across samples, so each voice needs its own instance, starting at rest.
  double low = 0, band = 0;
  double Run(double in, double cutoff, double damping, Filter kind) {
    if (cutoff > kSampleRate / 6.0) cutoff = kSampleRate / 6.0;
    if (cutoff < 10.0) cutoff = 10.0;
    // Sine takes a fraction of a cycle, as Oscillate uses it, so this is the usual 2·sin(π·fc/fs)
    // tuning.
    const double f = 2.0 * Sine(cutoff / (2.0 * kSampleRate));
    low += f * band;
    const double high = in - low - damping * band;
    band += f * high;
    switch (kind) {
      case Filter::LowPass: return low;
      case Filter::BandPass: return band;
      case Filter::HighPass: return high;
    }
    return low;
  }
};

// Smooths a waveform's jump over one sample each side (polyBLEP), so high
// notes do not fold back as inharmonic whistles.
double Blep(double c, double dt) {
  // `c` is the phase in [0,1) and `dt` the phase step per sample. The correction is nonzero only
  // within one step after or before the wrap: -1 at c = 0, rising towards +1 just before 1.
  if (c < dt) {
    c /= dt;
    return c + c - c * c - 1.0;
  }
  if (c > 1.0 - dt) {
    c = (c - 1.0) / dt;
    return c * c + c + c + 1.0;
  }
  return 0.0;
}

double Oscillate(Wave wave, double phase, double duty, double dt) {
  const double c = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine: return Sine(c);
    case Wave::Triangle: return c < 0.5 ? 4.0 * c - 1.0 : 3.0 - 4.0 * c;
    case Wave::Saw: return 2.0 * c - 1.0 - Blep(c, dt);
    case Wave::Square: {
      // Shifting the phase by 1 - duty moves the falling edge at `duty` onto the wrap, so Blep can
      // smooth it with the opposite sign.
      const double falling = c + 1.0 - duty;
      return (c < duty ? 1.0 : -1.0) + Blep(c, dt) - Blep(falling - std::floor(falling), dt);
    }
  }
  return 0.0;
}

double Glide(double from, double to, double glide, double t) {
  if (glide <= 0.0 || t >= glide) return to;
  // Moves exponentially: halfway through a glide from 200 to 800 Hz gives 200 * 2^(0.5 * 2) = 400
  // Hz.
  return from * Pow2((t / glide) * Log2(to / from));
}

// 3 ms ramp at a voice's end so a cut-off voice does not click.
double Tail(double t, double length) {
  const double left = length - t;
  return left >= 0.003 ? 1.0 : (left <= 0.0 ? 0.0 : left / 0.003);
}

}  // namespace

// NOLINTNEXTLINE(bugprone-incorrect-roundings): durations are never negative
int ToSamples(double seconds) { return static_cast<int>(seconds * kSampleRate + 0.5); }
// Zero-filled, so voices can be added straight into it.
Buffer Silence(double seconds) { return Buffer(static_cast<size_t>(ToSamples(seconds)), 0.0); }

double NoiseSource::Next() { return Uniform() * 2.0 - 1.0; }

double NoiseSource::Uniform() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // Keeps the top 24 of 32 bits and divides by 2^24, giving [0,1).
  return (state_ >> 8) * (1.0 / 16777216.0);
}

double Envelope::Level(double t) const {
  if (t < 0.0) return 0.0;
  // Reaches full level at `attack`, then decays. A zero attack skips the rise.
  if (t < attack) return t / attack;
  if (decay <= 0.0) return 1.0;
  return Exp(-(t - attack) / decay);
}

void AddTone(Buffer& out, const Tone& tone) {
  const int first = ToSamples(tone.start);
  const int count = ToSamples(tone.length);
  double phase = 0.0;
  StateVariable filter;
  for (int i = 0; i < count && first + i < static_cast<int>(out.size()); i++) {
    const double t = static_cast<double>(i) / kSampleRate;
    double freq = Glide(tone.from, tone.to, tone.glide, t);
    // Turns the cents swing into a frequency ratio: 100 cents at the sine's peak multiplies by
    // 2^(1/12).
    if (tone.vibratoHz > 0.0) freq *= Pow2(tone.vibratoCents / 1200.0 * Sine(tone.vibratoHz * t));
    const double env = tone.env.Level(t) * Tail(t, tone.length);
    double s = Oscillate(tone.wave, phase, tone.duty, freq / kSampleRate);
    if (tone.cutoff > 0.0)
      s = filter.Run(s, tone.cutoff * (0.25 + 0.75 * env), 1.2, Filter::LowPass);
    out[first + i] += tone.level * env * s;
    // The phase advances after sampling, so the first sample is at phase 0. Wrapping it keeps it
    // small.
    phase += freq / kSampleRate;
    phase -= std::floor(phase);
  }
}

void AddNoise(Buffer& out, const NoiseBurst& burst) {
  const int first = ToSamples(burst.start);
  const int count = ToSamples(burst.length);
  NoiseSource noise(burst.seed);
  StateVariable filter;
  for (int i = 0; i < count && first + i < static_cast<int>(out.size()); i++) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double cutoff = Glide(burst.from, burst.to, burst.glide, t);
    const double s = filter.Run(noise.Next(), cutoff, burst.damping, burst.filter);
    out[first + i] += burst.level * burst.env.Level(t) * Tail(t, burst.length) * s;
  }
}

void AddCrackle(Buffer& out, const Crackle& crackle) {
  NoiseSource chance(crackle.seed);
  const int count = ToSamples(crackle.length);
  // Chance is tested every 32 samples. At 60 grains per second the first test passes with
  // probability 60 * 32 / 44100 ≈ 0.044, falling with the square of the remaining span.
  for (int i = 0; i < count; i += 32) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double thinning = 1.0 - t / crackle.length;
    const double p = crackle.grainsPerSecond * thinning * thinning * 32.0 / kSampleRate;
    if (chance.Uniform() >= p) continue;
    NoiseBurst grain;
    grain.start = crackle.start + t;
    grain.length = 0.004 + 0.012 * chance.Uniform();
    grain.filter = Filter::BandPass;
    grain.from = grain.to = crackle.centre * (0.6 + 0.8 * chance.Uniform());
    grain.damping = 0.5;
    grain.env = {0.0015, grain.length * 0.35};
    // Later grains are quieter as well as rarer, like the blast they follow.
    grain.level = crackle.level * (0.5 + 0.5 * chance.Uniform()) * thinning * thinning;
    // Each grain gets its own seed from its position, so grains differ yet come out the same on
    // every run.
    grain.seed = static_cast<uint32_t>(i + 1) * 2654435761u ^ crackle.seed;
    AddNoise(out, grain);
  }
}

void Saturate(Buffer& buffer, double drive) {
  for (double& s : buffer) {
    double x = s * drive;
    if (x > 3.0) x = 3.0;
    if (x < -3.0) x = -3.0;
    // A rational curve near tanh. At the ±3 clamp it gives exactly ±1: 3 * 36 / 108.
    s = x * (27.0 + x * x) / (27.0 + 9.0 * x * x);
  }
}

std::vector<int16_t> Finish(Buffer buffer, double peak) {
  double prevIn = 0.0, prevOut = 0.0;
  for (double& s : buffer) {
    // A one-pole DC blocker, with its pole at 0.998.
    const double y = s - prevIn + 0.998 * prevOut;
    prevIn = s;
    prevOut = y;
    s = y;
  }
  const int n = static_cast<int>(buffer.size());
  const int fadeIn = ToSamples(0.0015), fadeOut = ToSamples(0.010);
  for (int i = 0; i < fadeIn && i < n; i++) buffer[i] *= static_cast<double>(i) / fadeIn;
  // The last sample is scaled by 0, so the file ends in silence.
  for (int i = 0; i < fadeOut && i < n; i++) buffer[n - 1 - i] *= static_cast<double>(i) / fadeOut;

  double loudest = 0.0;
  for (double s : buffer) loudest = std::fmax(loudest, std::fabs(s));
  // Scales the loudest sample to `peak` of full scale; an all-silent buffer gets gain 0.
  const double gain = loudest > 0.0 ? peak * 32767.0 / loudest : 0.0;
  std::vector<int16_t> samples;
  samples.reserve(buffer.size());
  for (double s : buffer) {
    long v = std::lround(s * gain);
    if (v > 32767) v = 32767;
    // Clamps symmetrically, leaving -32768 unused.
    if (v < -32767) v = -32767;
    samples.push_back(static_cast<int16_t>(v));
  }
  return samples;
}
