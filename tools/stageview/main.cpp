// Level-design viewer: prints a stage's tables and can draw the whole stage.
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include "stage_view.h"
#include "world/stage_data.h"

namespace {

// Returns 2 for bad arguments, apart from the 1 that main returns when a file cannot be entered or
// written.
int Usage() {
  std::cerr << "usage: morvane-stage N [--picture out.bmp] [--blocks] [--data DIR]\n"
               "  N is a stage 1.."
            << kStageCount
            << "\n"
               "  --picture  also write the whole stage as a 1440 x 1920 BMP\n"
               "  --blocks   outline the collision blocks and enemy centres in the picture\n"
               "  --data DIR the folder that holds data/ (default: the working folder)\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int stage = 0;
  std::string picture, dataDir;
  bool blocks = false;
  // Options may come in any order. A flag without a following value, a second number or anything
  // unknown ends in usage.
  for (int i = 1; i < argc; i++) {
    std::string arg = argv[i];
    if (arg == "--picture" && i + 1 < argc) {
      picture = argv[++i];
    } else if (arg == "--data" && i + 1 < argc) {
      dataDir = argv[++i];
    } else if (arg == "--blocks") {
      blocks = true;
    } else if (stage == 0 && !arg.empty() &&
               arg.find_first_not_of("0123456789") == std::string::npos && arg.size() <= 3) {
      // At most three digits, so the value stays within 0..999 before the range check.
      stage = std::atoi(arg.c_str());
    } else {
      return Usage();
    }
  }
  // A stage of 0 means none was given.
  if (stage < 1 || stage > kStageCount) return Usage();

  // The tables are printed before the picture is attempted, so they appear even if writing the
  // picture fails.
  PrintStage(stage, std::cout);
  if (picture.empty()) return 0;
  // The pictures load from "data/..." relative to the working folder.
  std::string out = std::filesystem::absolute(picture).string();
  // The output path was made absolute before this chdir, so a relative --picture still names a
  // place under the original working folder.
  if (!dataDir.empty() && chdir(dataDir.c_str()) != 0) {
    std::cerr << "morvane-stage: cannot enter " << dataDir << "\n";
    return 1;
  }
  if (!WriteStagePicture(stage, out, blocks)) {
    std::cerr << "morvane-stage: cannot write " << out << "\n";
    return 1;
  }
  return 0;
}
