// Voices for the sound effects: oscillators with pitch glides, filtered noise,
// crackle, envelopes, and the finishing pass that makes 16-bit samples.
#pragma once
#include <cstdint>
#include <vector>

constexpr int kSampleRate = 44100;
using Buffer = std::vector<double>;

int ToSamples(double seconds);
Buffer Silence(double seconds);

// xorshift32 with a fixed seed: the same noise on every run.
class NoiseSource {
 public:
  explicit NoiseSource(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
  double Next();     // white, in [-1, 1)
  double Uniform();  // [0, 1)

 private:
  uint32_t state_;
};

// Linear rise over `attack`, then an exponential fall that loses 1/e every
// `decay` seconds (decay 0: hold).
struct Envelope {
  double attack = 0.002;
  double decay = 0.1;
  double Level(double t) const;
};

enum class Wave { Sine, Triangle, Saw, Square };
enum class Filter { LowPass, BandPass, HighPass };

// A pitched voice whose frequency glides exponentially from `from` to `to`
// over `glide` seconds.
struct Tone {
  Wave wave = Wave::Sine;
  double start = 0, length = 0.1;
  double from = 440, to = 440, glide = 0;
  Envelope env;
  double level = 1;
  double duty = 0.5;  // Square only
  double vibratoHz = 0, vibratoCents = 0;
  double cutoff = 0;  // > 0: low-pass that closes as the envelope falls
};
void AddTone(Buffer& out, const Tone& tone);

// Filtered white noise with a gliding cutoff.
struct NoiseBurst {
  double start = 0, length = 0.1;
  Filter filter = Filter::LowPass;
  double from = 4000, to = 4000, glide = 0;
  double damping = 1.0;  // lower rings more
  Envelope env;
  double level = 1;
  uint32_t seed = 1;
};
void AddNoise(Buffer& out, const NoiseBurst& burst);

// Short grains of band-passed noise at random moments, thinning out over the
// span: debris and crackle after a blast.
struct Crackle {
  double start = 0, length = 0.5;
  double grainsPerSecond = 60;
  double centre = 2000;
  double level = 0.5;
  uint32_t seed = 7;
};
void AddCrackle(Buffer& out, const Crackle& crackle);

// Soft saturation: stacked layers round off instead of clipping.
void Saturate(Buffer& buffer, double drive);

// Removes DC, fades both ends so nothing clicks, scales to `peak` (0..1 of
// full scale) and rounds to 16-bit.
std::vector<int16_t> Finish(Buffer buffer, double peak);
