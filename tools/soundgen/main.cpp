// morvane-soundgen FOLDER: writes the game's sound effects and music into
// FOLDER, byte for byte the same on every run.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "effects.h"
#include "pieces.h"
#include "synth.h"
#include "wav_writer.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: morvane-soundgen FOLDER\n");
    return 2;
  }
  const std::string folder = argv[1];
  std::error_code error;
  std::filesystem::create_directories(folder, error);

  bool ok = true;
  for (const EffectRecipe& effect : EffectRecipes()) {
    if (!WriteWav(folder + "/" + effect.file, effect.make(), kSampleRate)) {
      std::fprintf(stderr, "morvane-soundgen: cannot write %s/%s\n", folder.c_str(), effect.file);
      ok = false;
    }
  }
  const struct {
    const char* file;
    Piece (*compose)();
  } pieces[] = {{"titl.mid", TitlePiece},
                {"bgm01.mid", StageOnePiece},
                {"bgm02.mid", StageTwoPiece},
                {"end.mid", EndingPiece}};
  for (const auto& piece : pieces) {
    try {
      if (!WritePiece(piece.compose(), folder + "/" + piece.file)) {
        std::fprintf(stderr, "morvane-soundgen: cannot write %s/%s\n", folder.c_str(), piece.file);
        ok = false;
      }
    } catch (const std::exception& e) {
      // A score that does not parse or leaves its bars is a build error.
      std::fprintf(stderr, "morvane-soundgen: %s: %s\n", piece.file, e.what());
      ok = false;
    }
  }
  return ok ? 0 : 1;
}
