// morvane-loopfold MIDI RATE RENDER.raw ROUND.raw: a piece's render (raw
// 16-bit stereo, as fluidsynth writes it) folded into one round of its loop.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "soundgen/loop_fold.h"

namespace {

// Reads the whole file in binary. An empty file succeeds with no bytes, while a missing one fails
// because the stream never opened.
bool Read(const char* path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  bytes.assign(std::istreambuf_iterator<char>(in), {});
  return !in.bad() && in.is_open();
}

int Fail(const char* what, const char* path) {
  std::fprintf(stderr, "morvane-loopfold: %s %s\n", what, path);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: morvane-loopfold MIDI RATE RENDER.raw ROUND.raw\n");
    return 2;
  }
  std::string midi, raw, error;
  if (!Read(argv[1], midi)) return Fail("cannot read", argv[1]);
  // atoi gives 0 for text that is not a number. The rate check then turns that into -1 without
  // reading the MIDI, leaving error empty.
  const int rate = std::atoi(argv[2]);
  const int64_t frames = rate > 0 ? LoopFrames(midi, rate, error) : -1;
  if (frames <= 0) return Fail(("no loop: " + error).c_str(), argv[1]);
  if (!Read(argv[3], raw)) return Fail("cannot read", argv[3]);
  // Integer division drops an odd trailing byte. The bytes are copied as they are, so the samples
  // keep the machine's byte order.
  std::vector<int16_t> render(raw.size() / sizeof(int16_t));
  raw.copy(reinterpret_cast<char*>(render.data()), render.size() * sizeof(int16_t));
  const std::vector<int16_t> round = FoldLoop(render, frames);
  std::ofstream out(argv[4], std::ios::binary);
  out.write(reinterpret_cast<const char*>(round.data()),
            static_cast<std::streamsize>(round.size() * sizeof(int16_t)));
  out.close();
  // The check comes after close, so a failed open, a failed write and a failed flush all end here.
  if (!out) return Fail("cannot write", argv[4]);
  return 0;
}
