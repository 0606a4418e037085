// morvane-mathpins: checks this build's maths results against the pinned
// table (--check), or writes a fresh table (--write) once, on a trusted build.
// The game's trig tables are compiled in: --write-sines writes them from the
// C library once, --check-library checks them against it (on glibc).
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "mathpins/pins.h"

namespace {

const char kUsage[] =
    "usage: morvane-mathpins --check TABLE | --write TABLE | --write-sines FILE | "
    "--check-library\n";

// Returns 2 for an unreadable or malformed table or an unknown row, 1 when any result differs, 0
// when all agree. Only the first ten differences are printed, but the count covers all of them.
int Check(const char* path) {
  std::ifstream file(path);
  if (!file) {
    std::fprintf(stderr, "morvane-mathpins: cannot read %s\n", path);
    return 2;
  }
  std::stringstream text;
  text << file.rdbuf();
  std::vector<Pin> pins;
  std::string why;
  if (!ParsePins(text.str(), pins, why)) {
    std::fprintf(stderr, "morvane-mathpins: %s: %s\n", path, why.c_str());
    return 2;
  }
  int parted = 0;
  for (const Pin& p : pins) {
    int64_t value = 0;
    if (!Evaluate(p.kind, p.a, p.b, value)) {
      std::fprintf(stderr, "morvane-mathpins: %s: unknown row %s %lld %lld\n", path, p.kind.c_str(),
                   static_cast<long long>(p.a), static_cast<long long>(p.b));
      return 2;
    }
    if (value == p.value) continue;
    if (++parted <= 10)
      std::printf("PARTS %s %lld %lld: table %lld, this build %lld\n", p.kind.c_str(),
                  static_cast<long long>(p.a), static_cast<long long>(p.b),
                  static_cast<long long>(p.value), static_cast<long long>(value));
  }
  if (parted) {
    std::printf("%d of %zu pinned results differ on this build\n", parted, pins.size());
    return 1;
  }
  std::printf("ok: all %zu pinned results agree\n", pins.size());
  return 0;
}

// The stream is checked after close, so a failure to open the file or to flush it both return 1.
int Write(const char* path, const std::string& text) {
  std::ofstream file(path);
  file << text;
  file.close();
  if (!file) {
    std::fprintf(stderr, "morvane-mathpins: cannot write %s\n", path);
    return 1;
  }
  return 0;
}

// Compares the game's tables, after BuildTrigTables, entry by entry with the library's. It prints
// at most ten differences and returns 1 if there are any, 0 if none.
int CheckLibrary() {
  int32_t sines[kFullTurn], cosines[kFullTurn];
  LibraryTrigTables(sines, cosines);
  BuildTrigTables();
  int parted = 0;
  for (int i = 0; i < kFullTurn; i++) {
    if (SinTable[i] == sines[i] && CosTable[i] == cosines[i]) continue;
    if (++parted <= 10)
      std::printf("PARTS %d: the game's sin %d cos %d, the library's %d %d\n", i, SinTable[i],
                  CosTable[i], sines[i], cosines[i]);
  }
  if (parted) {
    std::printf("%d of %d table entries differ from this build's library\n", parted, kFullTurn);
    return 1;
  }
  std::printf("ok: the trig tables are this build's library's\n");
  return 0;
}

}  // namespace

// Each option needs its exact argument count. Anything else prints the usage and returns 2, the
// code Check also uses for bad input.
int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--check") return Check(argv[2]);
  if (argc == 3 && std::string(argv[1]) == "--write")
    return Write(argv[2], FormatPins(GeneratePins()));
  if (argc == 3 && std::string(argv[1]) == "--write-sines")
    return Write(argv[2], FormatSineTable());
  if (argc == 2 && std::string(argv[1]) == "--check-library") return CheckLibrary();
  std::fputs(kUsage, stderr);
  return 2;
}
