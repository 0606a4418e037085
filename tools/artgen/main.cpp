// morvane-artgen <folder>: draws every picture of the game into the folder.
// morvane-artgen --icon <size> <file.png|file.bmp>: draws the icon, for the
// desktop (PNG) or the window (BMP, which the game reads without a decoder).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "alpha_bmp_writer.h"
#include "icon_art.h"
#include "platform/common/bmp.h"
#include "png_writer.h"
#include "sheets.h"

int main(int argc, char** argv) {
  // In icon mode the writer is chosen by a lower-case ".bmp" ending; any other name is written as
  // PNG. A size that atoi cannot read gives 0, which fails the size check and reports a write
  // error.
  if (argc == 4 && std::string(argv[1]) == "--icon") {
    const int size = std::atoi(argv[2]);
    const std::string out = argv[3];
    const bool bmp = out.size() > 4 && out.compare(out.size() - 4, 4, ".bmp") == 0;
    const auto write = bmp ? WriteAlphaBmp : WritePng;
    if (size > 0 && write(out, size, size, DrawIcon(size))) return 0;
    std::fprintf(stderr, "morvane-artgen: cannot write the icon %s\n", argv[3]);
    return 1;
  }
  // Exit codes: 2 for wrong usage, 1 when a file cannot be written, 0 on success.
  if (argc != 2) {
    std::fprintf(stderr,
                 "usage: morvane-artgen <output folder> | --icon <size> <file.png|file.bmp>\n");
    return 2;
  }
  const std::string dir = std::string(argv[1]) + "/";
  struct Out {
    const char* name;
    Bitmap (*draw)();
  };
  // Each file name is paired with its drawing function. The tile sheets are wrapped in lambdas
  // without captures, which convert to the plain function pointer that Out holds.
  const Out outs[] = {
      {"jiki.bmp", DrawPlayerSheet},
      {"bonus.bmp", DrawItemSheet},
      {"font.bmp", DrawFontSheet},
      {"font2.bmp", DrawFont2Sheet},
      {"haikei1.bmp", [] { return DrawTileSheet(1); }},
      {"haikei2.bmp", [] { return DrawTileSheet(2); }},
      {"haikei3.bmp", [] { return DrawTileSheet(3); }},
      {"haikei4.bmp", [] { return DrawTileSheet(4); }},
      {"haikei5.bmp", [] { return DrawTileSheet(5); }},
      {"teki.bmp", DrawEnemySheet},
      {"boss.bmp", DrawBossSheet},
      {"tama_01.bmp", DrawShotSheet},
      {"tama_02.bmp", DrawBulletSheet},
      {"baku.BMP", DrawExplosionSheet},
      {"waku.bmp", DrawFramePicture},
      {"titleback.bmp", DrawTitleBackground},
      {"overback.bmp", DrawGameOverBackground},
      {"endback.bmp", DrawEndingBackground},
      {"clearback.bmp", DrawStageClearBackground},
  };
  int failures = 0;
  // A failed write does not stop the loop: the remaining files are still written, and the failures
  // are counted for the exit code.
  for (const Out& o : outs) {
    if (!WriteBmp(dir + o.name, o.draw())) {
      std::fprintf(stderr, "morvane-artgen: cannot write %s%s\n", dir.c_str(), o.name);
      failures++;
    }
  }
  return failures == 0 ? 0 : 1;
}
