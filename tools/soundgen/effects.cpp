#include "effects.h"

#include "synth.h"

namespace {

Tone Sine(double start, double length, double from, double to, double glide, Envelope env,
          double level) {
  Tone t;
  t.start = start;
  t.length = length;
  t.from = from;
  t.to = to;
  t.glide = glide;
  t.env = env;
  t.level = level;
  return t;
}

NoiseBurst Noise(Filter filter, double start, double length, double from, double to, double glide,
                 Envelope env, double level, uint32_t seed) {
  NoiseBurst n;
  n.filter = filter;
  n.start = start;
  n.length = length;
  n.from = from;
  n.to = to;
  n.glide = glide;
  n.env = env;
  n.level = level;
  n.seed = seed;
  return n;
}

// Short metallic tick: inharmonic partials that die in tens of milliseconds.
std::vector<int16_t> Hit() {
  Buffer b = Silence(0.14);
  const double freq[] = {1870, 2730, 3910, 5270, 6690};
  const double level[] = {1.0, 0.7, 0.5, 0.35, 0.25};
  const double decay[] = {0.035, 0.027, 0.02, 0.015, 0.011};
  for (int i = 0; i < 5; i++)
    AddTone(b, Sine(0, 0.14, freq[i], freq[i], 0, {0.0005, decay[i]}, level[i]));
  AddNoise(b, Noise(Filter::HighPass, 0, 0.02, 3000, 3000, 0, {0.0003, 0.004}, 0.9, 11));
  return Finish(b, 0.75);
}

// The player's tank going up: a double boom over a long resonant rumble.
std::vector<int16_t> Bak1() {
  Buffer b = Silence(1.8);
  AddNoise(b, Noise(Filter::HighPass, 0, 0.06, 1500, 1500, 0, {0.0005, 0.015}, 0.8, 21));
  NoiseBurst rumble = Noise(Filter::LowPass, 0, 1.8, 3000, 120, 1.4, {0.003, 0.45}, 1.5, 22);
  rumble.damping = 0.7;
  AddNoise(b, rumble);
  AddNoise(b, Noise(Filter::LowPass, 0.12, 1.5, 2000, 150, 1.0, {0.004, 0.35}, 0.9, 23));
  AddTone(b, Sine(0, 1.5, 70, 28, 0.8, {0.003, 0.4}, 1.0));
  AddTone(b, Sine(0.12, 1.2, 60, 30, 0.6, {0.004, 0.3}, 0.6));
  Crackle debris;
  debris.start = 0.05;
  debris.length = 1.3;
  debris.grainsPerSecond = 70;
  debris.centre = 1800;
  debris.level = 0.3;
  debris.seed = 24;
  AddCrackle(b, debris);
  Saturate(b, 1.8);
  return Finish(b, 0.89);
}

// Enemy cannon: a lighter bark with a falling whine, distinct from the player's.
std::vector<int16_t> Tekitama() {
  Buffer b = Silence(0.22);
  Tone whine = Sine(0, 0.2, 1100, 300, 0.12, {0.001, 0.05}, 0.5);
  whine.wave = Wave::Square;
  whine.duty = 0.3;
  whine.cutoff = 3000;
  AddTone(b, whine);
  AddNoise(b, Noise(Filter::BandPass, 0, 0.15, 1800, 600, 0.1, {0.0008, 0.03}, 0.6, 31));
  AddTone(b, Sine(0, 0.2, 160, 70, 0.08, {0.001, 0.04}, 0.6));
  Saturate(b, 1.2);
  return Finish(b, 0.89);
}

// Second gun and bomb launch: a low whoomp with a short hiss of propellant.
std::vector<int16_t> Jikitama() {
  Buffer b = Silence(0.4);
  AddTone(b, Sine(0, 0.4, 130, 45, 0.15, {0.002, 0.12}, 1.0));
  AddNoise(b, Noise(Filter::LowPass, 0, 0.4, 1200, 200, 0.2, {0.002, 0.08}, 0.8, 41));
  AddNoise(b, Noise(Filter::BandPass, 0, 0.35, 5000, 1500, 0.3, {0.01, 0.1}, 0.15, 42));
  Saturate(b, 1.3);
  return Finish(b, 0.85);
}

// An enemy destroyed: medium explosion with debris.
std::vector<int16_t> Bak2() {
  Buffer b = Silence(0.9);
  AddNoise(b, Noise(Filter::HighPass, 0, 0.05, 2000, 2000, 0, {0.0005, 0.01}, 0.7, 51));
  NoiseBurst body = Noise(Filter::LowPass, 0, 0.9, 4500, 250, 0.6, {0.002, 0.22}, 1.3, 52);
  body.damping = 0.9;
  AddNoise(b, body);
  AddTone(b, Sine(0, 0.8, 95, 35, 0.3, {0.002, 0.15}, 0.9));
  Crackle debris;
  debris.start = 0.05;
  debris.length = 0.6;
  debris.grainsPerSecond = 80;
  debris.centre = 2500;
  debris.level = 0.5;
  debris.seed = 53;
  AddCrackle(b, debris);
  Saturate(b, 1.6);
  return Finish(b, 0.89);
}

// A run starts: a boom, then the engine roars up.
std::vector<int16_t> Bak3() {
  Buffer b = Silence(1.3);
  AddTone(b, Sine(0, 0.6, 110, 40, 0.25, {0.002, 0.12}, 0.9));
  AddNoise(b, Noise(Filter::LowPass, 0, 0.5, 2500, 200, 0.3, {0.002, 0.1}, 1.0, 61));
  for (int i = 0; i < 2; i++) {
    Tone engine =
        Sine(0.05, 1.25, 38 * (1 + 0.012 * i), 64 * (1 + 0.012 * i), 0.9, {0.25, 0.0}, 0.45);
    engine.wave = Wave::Saw;
    engine.cutoff = 800;
    engine.vibratoHz = 11;
    engine.vibratoCents = 60;
    AddTone(b, engine);
  }
  // The roar fades out over its last half second.
  const int n = static_cast<int>(b.size()), fade = ToSamples(0.5);
  for (int i = 0; i < fade; i++) b[n - 1 - i] *= static_cast<double>(i) / fade;
  Saturate(b, 1.5);
  return Finish(b, 0.89);
}

// Menu confirmation: a rising two-note blip.
std::vector<int16_t> Cursol() {
  Buffer b = Silence(0.22);
  const double notes[][3] = {{0.0, 0.065, 987.77}, {0.06, 0.16, 1318.51}};
  for (const auto& n : notes) {
    Tone blip = Sine(n[0], n[1], n[2], n[2], 0, {0.002, 0.06}, 0.6);
    blip.wave = Wave::Square;
    blip.duty = 0.25;
    blip.cutoff = 6000;
    AddTone(b, blip);
  }
  return Finish(b, 0.7);
}

// The main gun: sharp crack, a burst of smoke and a thump.
std::vector<int16_t> Shot() {
  Buffer b = Silence(0.3);
  AddNoise(b, Noise(Filter::HighPass, 0, 0.04, 2500, 2500, 0, {0.0003, 0.006}, 1.0, 81));
  AddNoise(b, Noise(Filter::LowPass, 0, 0.3, 3500, 400, 0.15, {0.001, 0.06}, 1.2, 82));
  AddTone(b, Sine(0, 0.25, 220, 55, 0.08, {0.001, 0.07}, 0.9));
  Saturate(b, 1.5);
  return Finish(b, 0.85);
}

// A blast: brighter and sharper than an enemy going up, with a hollow wham.
std::vector<int16_t> Gure() {
  Buffer b = Silence(0.75);
  AddNoise(b, Noise(Filter::HighPass, 0, 0.04, 3000, 3000, 0, {0.0003, 0.008}, 1.0, 91));
  AddNoise(b, Noise(Filter::LowPass, 0, 0.75, 6000, 400, 0.4, {0.001, 0.15}, 1.2, 92));
  NoiseBurst wham = Noise(Filter::BandPass, 0, 0.6, 900, 300, 0.3, {0.002, 0.12}, 0.7, 93);
  wham.damping = 0.5;
  AddNoise(b, wham);
  AddTone(b, Sine(0, 0.6, 140, 45, 0.2, {0.001, 0.1}, 0.8));
  Crackle debris;
  debris.start = 0.02;
  debris.length = 0.5;
  debris.grainsPerSecond = 120;
  debris.centre = 3500;
  debris.level = 0.4;
  debris.seed = 94;
  AddCrackle(b, debris);
  Saturate(b, 2.0);
  return Finish(b, 0.89);
}

// Extra tank: a short brass-like fanfare rising to a held C major chord.
std::vector<int16_t> Ext() {
  Buffer b = Silence(1.2);
  const double C5 = 523.25, E5 = 659.26, G5 = 783.99, C6 = 1046.5, G4 = 392.0;
  const double notes[][4] = {
      // start, length, frequency, level
      {0.00, 0.075, C5, 0.5}, {0.08, 0.075, E5, 0.5}, {0.16, 0.075, G5, 0.5},
      {0.24, 0.11, C6, 0.55}, {0.36, 0.11, G5, 0.5},  {0.48, 0.72, C6, 0.55},
      {0.48, 0.72, G5, 0.3},  {0.48, 0.72, E5, 0.3},  {0.48, 0.72, G4, 0.25}};
  for (const auto& n : notes) {
    const bool held = n[1] > 0.5;
    Tone brass = Sine(n[0], n[1], n[2], n[2], 0, {0.012, held ? 0.5 : 0.12}, n[3]);
    brass.wave = Wave::Saw;
    brass.cutoff = 4200;
    if (held) {
      brass.vibratoHz = 6;
      brass.vibratoCents = 12;
    }
    AddTone(b, brass);
    Tone edge = brass;  // a thin square an octave up gives the bite of a trumpet
    edge.wave = Wave::Square;
    edge.duty = 0.2;
    edge.from = edge.to = n[2] * 2;
    edge.level = n[3] * 0.12;
    AddTone(b, edge);
  }
  return Finish(b, 0.8);
}

}  // namespace

const std::vector<EffectRecipe>& EffectRecipes() {
  static const std::vector<EffectRecipe> recipes = {
      {"hit.wav", Hit},           {"bak1.wav", Bak1},
      {"tekitama.wav", Tekitama}, {"jikitama.wav", Jikitama},
      {"bak2.wav", Bak2},         {"bak3.wav", Bak3},
      {"cursol.wav", Cursol},     {"shot.wav", Shot},
      {"gure.wav", Gure},         {"ext.wav", Ext}};
  return recipes;
}
