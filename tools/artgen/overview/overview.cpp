// morvane-artsheet <out.bmp>: one picture of every sprite table entry with
// its table and index, for reviewing the art. Run it in the build folder
// (it loads the pictures from data/ exactly as the game does).
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "assets/assets.h"
#include "assets/sprites.h"
#include "platform/common/bmp.h"
#include "platform/headless/headless.h"

namespace {

// One entry on the board: the caption drawn above it and the image handle used to find its
// rectangle and sheet.
struct Item {
  std::string label;
  int handle;
};

struct Section {
  std::string title;
  std::vector<Item> items;
};

// The board's width is fixed. Its height comes from a measuring pass of Layout.
constexpr int kWidth = 1280;

class Board {
 public:
  explicit Board(int height) {
    out.width = kWidth;
    out.height = height;
    out.pixels.assign(static_cast<size_t>(kWidth) * height, 0x1C2026);
  }
  // Every pixel is clipped to the board, so sprites and text that run past an edge are cut off
  // rather than written out of range.
  void Rect(int x0, int y0, int w, int h, uint32_t c) {
    for (int y = y0; y < y0 + h; y++)
      for (int x = x0; x < x0 + w; x++)
        if (x >= 0 && y >= 0 && x < out.width && y < out.height) out.at(x, y) = c;
  }
  // A picture over a checkerboard, so its transparent black shows as such.
  void Sprite(int handle, int x0, int y0) {
    int sx, sy, w, h;
    // Handles that have no image rectangle are skipped without drawing anything.
    if (!headless::ImageRect(handle, sx, sy, w, h)) return;
    const Bitmap& src = Sheet(headless::ImagePath(handle));
    for (int y = 0; y < h; y++)
      for (int x = 0; x < w; x++) {
        const uint32_t c = src.at(sx + x, sy + y);
        // Source pixels equal to 0 are treated as transparent and shown as a checker of 4 x 4
        // blocks in two greys.
        Rect(x0 + x, y0 + y, 1, 1, c != 0 ? c : (((x / 4) + (y / 4)) % 2 ? 0x30343C : 0x282C34));
      }
  }
  // Each character is drawn from its font glyph at a 12-pixel step. Zero font pixels are left out,
  // so the background shows through.
  void Text(const std::string& s, int x0, int y0) {
    for (size_t i = 0; i < s.size(); i++) {
      const int code = static_cast<unsigned char>(s[i]);
      if (code > 254) continue;
      int gx, gy, w, h;
      if (!headless::ImageRect(fontGlyphs[code], gx, gy, w, h)) continue;
      const Bitmap& font = Sheet("data/font.bmp");
      for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
          if (font.at(gx + x, gy + y) != 0)
            Rect(x0 + 12 * static_cast<int>(i) + x, y0 + y, 1, 1, font.at(gx + x, gy + y));
    }
  }
  // Loaded sheets are cached by path, so each file is read at most once, whatever ReadBmp returns.
  // Map references stay valid when later entries are added, so references handed out earlier
  // remain usable.
  const Bitmap& Sheet(const std::string& path) {
    auto it = sheets.find(path);
    if (it == sheets.end()) {
      Bitmap b;
      ReadBmp(path, b);
      it = sheets.emplace(path, b).first;
    }
    return it->second;
  }
  Bitmap out;
  std::map<std::string, Bitmap> sheets;
};

std::vector<Section> Sections() {
  std::vector<Section> out;
  // Only entries above 0 become items. With kinds set, an entry is labelled by kind and frame, 16
  // frames per kind; for example, index 35 becomes "2.3".
  auto table = [&](const char* name, const int* t, int n, bool kinds) {
    Section s{name, {}};
    for (int i = 0; i < n; i++)
      if (t[i] > 0)
        s.items.push_back(
            {kinds ? std::to_string(i / 16) + "." + std::to_string(i % 16) : std::to_string(i),
             t[i]});
    out.push_back(s);
  };
  table("PLAYERSPRITES", playerSprites, 2, false);
  table("ENEMYSPRITES (KIND.FRAME)", enemySprites, 64 * 16, true);
  table("TURRETSPRITES", turretSprites, 64 * 16, true);
  table("SHOTSPRITES", shotSprites, 4 * 16, true);
  table("GRENADESPRITES", grenadeSprites, 6, false);
  table("GRENADEBLASTSPRITES", grenadeBlastSprites, 4, false);
  table("BULLETSPRITES", bulletSprites, 8 * 16, true);
  table("EXPLOSIONSPRITES", explosionSprites, 4 * 16, true);
  table("ITEMSPRITES", itemSprites, 32, false);
  table("FLOORTILES", floorTiles, 100, false);
  table("TOPTILES", topTiles, 100, false);
  out.push_back({"HUD, LOGO", {{"FRAME", framePicture}, {"LOGO", titleLogo}}});
  return out;
}

// Lays the sections out; with a board, also draws them. Returns the height.
int Layout(const std::vector<Section>& sections, Board* board) {
  // Each title takes an 18-pixel row. Cells then flow left to right and wrap when the next one
  // would pass 8 pixels short of the width. A row is as tall as its tallest cell, and a cell is as
  // wide as its sprite or its label (12 pixels per character), plus 8.
  int y = 8;
  for (const Section& s : sections) {
    if (board) board->Text(s.title, 8, y);
    y += 18;
    int x = 8, rowH = 0;
    for (const Item& it : s.items) {
      int sx, sy, w, h;
      headless::ImageRect(it.handle, sx, sy, w, h);
      // Cell height is the sprite height plus 22: the sprite starts 14 below the label, which
      // leaves 8 pixels under it.
      const int cellW = std::max(w, 12 * static_cast<int>(it.label.size())) + 8, cellH = h + 22;
      if (x + cellW > kWidth - 8) {
        x = 8;
        y += rowH;
        rowH = 0;
      }
      if (board) {
        board->Text(it.label, x, y);
        board->Sprite(it.handle, x, y + 14);
      }
      x += cellW;
      rowH = std::max(rowH, cellH);
    }
    // A 10-pixel gap separates sections.
    y += rowH + 10;
  }
  return y;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: morvane-artsheet <out.bmp>   (run in the build folder)\n");
    return 2;
  }
  headless::Reset();
  LoadAssets();
  // If the glyph for 'A' did not load, the pictures are taken to be missing from ./data.
  if (!headless::ImageValid(fontGlyphs['A'])) {
    std::fprintf(stderr, "morvane-artsheet: no pictures in ./data\n");
    return 1;
  }
  const std::vector<Section> sections = Sections();
  // Layout runs twice: first without a board to measure the height, then to draw on a board of
  // that height. Both passes must place every item the same way.
  Board board(Layout(sections, nullptr));
  Layout(sections, &board);
  if (!WriteBmp(argv[1], board.out)) {
    std::fprintf(stderr, "morvane-artsheet: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
