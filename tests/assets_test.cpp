// The picture catalogue against the generated data folder: every cut where
// the catalogue puts it, in load order, holding its own picture and nothing
// of its neighbours'.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "assets/assets.h"
#include "assets/bonus_layout.h"
#include "assets/font_sheet.h"
#include "assets/hud_layout.h"
#include "assets/result_layout.h"
#include "assets/sprites.h"
#include "assets/theatre_layout.h"
#include "platform/common/bmp.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"

namespace {

// A cut's place in its sheet, in sheet pixels, in the same order that headless::ImageRect fills
// it.
struct Rect {
  int x, y, w, h;
};

// Each test starts from a reset headless platform with every asset loaded, and decodes each sheet
// file at most once.
class AssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Reset();
    LoadAssets();
    // A fatal failure in SetUp skips the test body. This first handle is the cheapest sign that
    // the relative data/ folder was found.
    ASSERT_TRUE(headless::ImageValid(playerSprites[0]))
        << "no data/ here: run the tests in the build folder";
  }

  // The pixels of the file a handle was cut from.
  const Bitmap& SheetOf(int handle) {
    const std::string path = headless::ImagePath(handle);
    // The cache is keyed by file path, so every cut of one sheet shares one decoded Bitmap.
    auto it = sheets_.find(path);
    if (it == sheets_.end()) {
      Bitmap bmp;
      // A failed read is reported once, and whatever bmp holds is cached, so the failure is not
      // reported again.
      EXPECT_TRUE(ReadBmp(path, bmp)) << path;
      // std::map nodes never move on insertion, so references returned earlier stay valid while
      // more sheets are added.
      it = sheets_.emplace(path, bmp).first;
    }
    return it->second;
  }

  static Rect RectOf(int handle) {
    Rect r{};
    // When the rectangle cannot be read, a failure is recorded and the zeroed Rect is returned,
    // which makes the callers' loops empty.
    EXPECT_TRUE(headless::ImageRect(handle, r.x, r.y, r.w, r.h)) << "handle " << handle;
    return r;
  }

  void ExpectCut(int handle, const std::string& path, Rect want, const std::string& what) {
    // An ASSERT inside a helper returns only from ExpectCut, so the test goes on to the next cut.
    ASSERT_TRUE(headless::ImageValid(handle)) << what;
    EXPECT_EQ(headless::ImagePath(handle), path) << what;
    const Rect r = RectOf(handle);
    EXPECT_EQ(r.x, want.x) << what;
    EXPECT_EQ(r.y, want.y) << what;
    EXPECT_EQ(r.w, want.w) << what;
    EXPECT_EQ(r.h, want.h) << what;
  }

  // Counts the pixels in the handle's rectangle whose value is not exactly 0. Pure 0 is the only
  // value treated as empty.
  int NonBlack(int handle) {
    const Bitmap& bmp = SheetOf(handle);
    const Rect r = RectOf(handle);
    int n = 0;
    for (int y = r.y; y < r.y + r.h; y++)
      for (int x = r.x; x < r.x + r.w; x++) n += bmp.at(x, y) != 0;
    return n;
  }

  std::map<std::string, Bitmap> sheets_;
};

// Every sprite handle of the tables with a name for messages.
std::vector<std::pair<int, std::string>> SpriteHandles() {
  // Zero slots are skipped because 0 marks an unfilled table entry. Names such as
  // "enemySprites[17]" make failures point at the slot.
  std::vector<std::pair<int, std::string>> out;
  auto add = [&](const int* table, int n, const char* name) {
    for (int i = 0; i < n; i++)
      if (table[i] != 0)
        out.push_back({table[i], std::string(name) + "[" + std::to_string(i) + "]"});
  };
  add(playerSprites, 2, "playerSprites");
  add(itemSprites, 32, "itemSprites");
  // Unit tables are kind*16+frame: 64 kinds with 16 frame slots each.
  add(enemySprites, 64 * 16, "enemySprites");
  add(turretSprites, 64 * 16, "turretSprites");
  add(shotSprites, 4 * 16, "shotSprites");
  add(bulletSprites, 8 * 16, "bulletSprites");
  add(grenadeSprites, 6, "grenadeSprites");
  add(grenadeBlastSprites, 4, "grenadeBlastSprites");
  add(explosionSprites, 4 * 16, "explosionSprites");
  add(floorTiles, 100, "floorTiles");
  add(topTiles, 100, "topTiles");
  return out;
}

TEST_F(AssetsTest, TablesAreFilledExactlyWhereTheCatalogueSays) {
  int filled = 0;
  // Checks every enemy and turret slot. For example, i = 83 is kind 5 frame 3, which must be
  // filled because kind 5 has 4 frames. i = 84 (frame 4) must be 0.
  for (int i = 0; i < 64 * 16; i++) {
    const int kind = i / 16, frame = i % 16;
    const int frames = (kind == 5 || kind == 13 || kind == 14) ? 4
                       : kind == 16                            ? 2
                       : (kind >= 1 && kind <= 15)             ? 1
                                                               : 0;
    EXPECT_EQ(enemySprites[i] != 0, frame < frames) << "enemySprites[" << i << "]";
    // Turrets have a single picture, in frame slot 0 of kinds 1 to 12.
    EXPECT_EQ(turretSprites[i] != 0, kind >= 1 && kind <= 12 && frame == 0)
        << "turretSprites[" << i << "]";
  }
  for (int i = 0; i < 100; i++) {
    // Slot 0 of both tile tables stays empty, so 0 can mean no picture, as TileFloor and TileTop
    // return.
    EXPECT_EQ(floorTiles[i] != 0, i >= 1 && i <= 36) << "floorTiles[" << i << "]";
    EXPECT_EQ(topTiles[i] != 0, i >= 1 && i <= 37) << "topTiles[" << i << "]";
  }
  // Frames per row of 16 shot slots: row 0 is filled at 0..7, row 1 at 16, row 2 at 32..37 and row
  // 3 at 48..51.
  const int shotFrames[4] = {8, 1, 6, 4};
  for (int i = 0; i < 64; i++)
    EXPECT_EQ(shotSprites[i] != 0, i % 16 < shotFrames[i / 16]) << "shotSprites[" << i << "]";
  const int explosionFrames[4] = {6, 6, 8, 5};
  for (int i = 0; i < 64; i++)
    EXPECT_EQ(explosionSprites[i] != 0, i % 16 < explosionFrames[i / 16])
        << "explosionSprites[" << i << "]";
  for (int i = 0; i < 128; i++)
    EXPECT_EQ(bulletSprites[i] != 0, i % 16 < 8) << "bulletSprites[" << i << "]";
  for (const auto& [handle, name] : SpriteHandles()) {
    EXPECT_TRUE(headless::ImageValid(handle)) << name;
    filled++;
  }
  // Without this check, tables that were all zero would make the validity loop pass without
  // testing anything.
  EXPECT_GT(filled, 0);
  for (int h :
       {tileSheets[0], tileSheets[1], tileSheets[2], tileSheets[3], tileSheets[4], enemySheet,
        bossSheet, shotSheet, bulletSheet, explosionSheet, framePicture, fontSheet, titleLogo,
        titleBackground, gameOverBackground, endingBackground, stageClearBackground})
    EXPECT_TRUE(headless::ImageValid(h));
}

TEST_F(AssetsTest, PicturesComeFromTheirFiles) {
  const std::pair<int, const char*> wholes[] = {
      {tileSheets[0], "data/haikei1.bmp"},
      {tileSheets[1], "data/haikei2.bmp"},
      {tileSheets[2], "data/haikei3.bmp"},
      {tileSheets[3], "data/haikei4.bmp"},
      {tileSheets[4], "data/haikei5.bmp"},
      {enemySheet, "data/teki.bmp"},
      {bossSheet, "data/boss.bmp"},
      {shotSheet, "data/tama_01.bmp"},
      {bulletSheet, "data/tama_02.bmp"},
      {explosionSheet, "data/baku.BMP"},
      {framePicture, "data/waku.bmp"},
      {fontSheet, "data/font.bmp"},
      {titleBackground, "data/titleback.bmp"},
      {gameOverBackground, "data/overback.bmp"},
      {endingBackground, "data/endback.bmp"},
      {stageClearBackground, "data/clearback.bmp"},
  };
  for (const auto& [h, path] : wholes) {
    // Paths are compared as exact strings, so the upper-case extension of baku.BMP must match as
    // written.
    EXPECT_EQ(headless::ImagePath(h), path);
    const Rect r = RectOf(h);
    EXPECT_EQ(r.x, 0);
    EXPECT_EQ(r.y, 0);
  }
  // Sizes are checked only for the panel and the four full-screen backdrops. Every other whole
  // sheet is checked only for its origin.
  EXPECT_EQ(RectOf(framePicture).w, 160);
  EXPECT_EQ(RectOf(framePicture).h, 480);
  for (int h : {titleBackground, gameOverBackground, endingBackground, stageClearBackground}) {
    EXPECT_EQ(RectOf(h).w, 640);
    EXPECT_EQ(RectOf(h).h, 480);
  }
  ExpectCut(titleLogo, "data/font.bmp", {1, 76, 345, 85}, "title logo");
  ExpectCut(playerSprites[0], "data/jiki.bmp", {0, 0, 64, 64}, "hull");
  ExpectCut(playerSprites[1], "data/jiki.bmp", {64, 0, 64, 64}, "turret");
  ExpectCut(itemSprites[17], "data/bonus.bmp", {16, 16, 16, 16}, "item 17");
  // Glyph tables are indexed by character code.
  ExpectCut(fontGlyphs['A'], "data/font.bmp", {12, 48, 12, 12}, "glyph A");
  ExpectCut(font2Glyphs['0'], "data/font2.bmp", {0, 36, 12, 12}, "glyph2 0");
}

TEST_F(AssetsTest, UnitCutsMatchTheCatalogue) {
  struct Cut {
    int kind, frame;
    const char* file;
    Rect r;
  };
  // One or two frames are sampled per kind. Kind 16 is the only kind cut from boss.bmp.
  const Cut enemies[] = {
      {1, 0, "teki", {8, 13, 42, 37}},       {2, 0, "teki", {345, 6, 75, 51}},
      {3, 0, "teki", {1, 69, 64, 55}},       {4, 0, "teki", {77, 1, 126, 91}},
      {5, 0, "teki", {275, 1, 68, 81}},      {5, 3, "teki", {275, 250, 68, 81}},
      {6, 0, "teki", {205, 22, 53, 50}},     {7, 0, "teki", {76, 108, 131, 94}},
      {8, 0, "teki", {210, 77, 54, 45}},     {9, 0, "teki", {210, 152, 48, 52}},
      {10, 0, "teki", {202, 204, 67, 78}},   {11, 0, "teki", {2, 250, 95, 79}},
      {12, 0, "teki", {106, 288, 124, 92}},  {13, 0, "teki", {106, 416, 48, 56}},
      {13, 3, "teki", {253, 416, 48, 56}},   {14, 1, "teki", {442, 84, 68, 81}},
      {15, 0, "teki", {311, 409, 108, 102}}, {16, 0, "boss", {1, 1, 158, 238}},
      {16, 1, "boss", {160, 1, 158, 238}},
  };
  for (const Cut& c : enemies)
    ExpectCut(enemySprites[c.kind * 16 + c.frame], std::string("data/") + c.file + ".bmp", c.r,
              "enemy " + std::to_string(c.kind) + "/" + std::to_string(c.frame));
  // Turrets 3 and 4 name the same rectangle, as do 7 and 8. Turrets 10 and 11 come from boss.bmp.
  const Cut turrets[] = {
      {1, 0, "teki", {4, 142, 59, 35}},   {2, 0, "teki", {205, 1, 21, 19}},
      {3, 0, "teki", {76, 234, 15, 15}},  {4, 0, "teki", {76, 234, 15, 15}},
      {5, 0, "teki", {76, 203, 62, 30}},  {6, 0, "teki", {210, 121, 48, 32}},
      {7, 0, "teki", {2, 228, 34, 21}},   {8, 0, "teki", {2, 228, 34, 21}},
      {9, 0, "teki", {59, 381, 140, 34}}, {10, 0, "boss", {319, 60, 95, 58}},
      {11, 0, "boss", {319, 1, 95, 58}},  {12, 0, "teki", {201, 381, 20, 16}},
  };
  for (const Cut& c : turrets)
    ExpectCut(turretSprites[c.kind * 16], std::string("data/") + c.file + ".bmp", c.r,
              "turret " + std::to_string(c.kind));
}

TEST_F(AssetsTest, ShotBulletAndExplosionCuts) {
  const std::string shots = "data/tama_01.bmp";
  // The gun shot frames are 32 px cells along the top row, so frame 3 starts at x 96.
  for (int f = 0; f < 8; f++) ExpectCut(shotSprites[f], shots, {32 * f, 0, 32, 32}, "gun shot");
  ExpectCut(shotSprites[16], shots, {100, 46, 30, 30}, "target mark");
  // The shell and grenade launch pictures are the same cell as gun shot frame 0.
  ExpectCut(shotSprites[32], shots, {0, 0, 32, 32}, "shell launch");
  ExpectCut(grenadeSprites[0], shots, {0, 0, 32, 32}, "grenade launch");
  for (int f = 1; f <= 5; f++) {
    // Shells and grenades are 9 px wide on an 11 px step: f = 1 starts at x 100 and f = 5 at x
    // 144. The grenades use the same columns at y 194.
    ExpectCut(shotSprites[32 + f], shots, {89 + 11 * f, 34, 9, 10}, "shell");
    ExpectCut(grenadeSprites[f], shots, {89 + 11 * f, 194, 9, 10}, "grenade");
  }
  for (int f = 0; f < 4; f++) {
    // Blasts are 103 px square on a 105 px step, so frame 3 spans x 316 to 418.
    ExpectCut(shotSprites[48 + f], shots, {1 + 105 * f, 88, 103, 103}, "bomb blast");
    ExpectCut(grenadeBlastSprites[f], shots, {1 + 105 * f, 248, 103, 103}, "grenade blast");
  }
  const std::string bullets = "data/tama_02.bmp";
  for (int t = 0; t < 8; t++)
    for (int f = 0; f < 8; f++) {
      // These slots hold the 31 px pictures checked below, not grid cells.
      if ((t == 5 || t == 6) && f >= 1 && f <= 4) continue;
      // The bullet grid has kind t as the row and frame f as the column, in 16 px cells. Kind 2
      // frame 3 is at (48, 32).
      ExpectCut(bulletSprites[t * 16 + f], bullets, {16 * f, 16 * t, 16, 16}, "bullet cell");
    }
  // The large kinds fly with 31-pixel pictures; frames 3 and 4 repeat 1 and 2.
  const Rect five[4] = {{15, 81, 31, 31}, {47, 81, 31, 31}, {15, 81, 31, 31}, {47, 81, 31, 31}};
  const Rect six[4] = {{96, 1, 31, 31}, {96, 33, 31, 31}, {96, 1, 31, 31}, {96, 33, 31, 31}};
  for (int f = 1; f <= 4; f++) {
    ExpectCut(bulletSprites[5 * 16 + f], bullets, five[f - 1],
              "bullet 5 frame " + std::to_string(f));
    ExpectCut(bulletSprites[6 * 16 + f], bullets, six[f - 1],
              "bullet 6 frame " + std::to_string(f));
  }
  // Each explosion row starts where the one above ends: 0, then 0+60, 60+40 and 100+30. Kind 2
  // frame 7 is at x 210, 30 px square.
  const int size[4] = {60, 40, 30, 20}, rowY[4] = {0, 60, 100, 130}, frames[4] = {6, 6, 8, 5};
  for (int t = 0; t < 4; t++)
    for (int f = 0; f < frames[t]; f++)
      ExpectCut(explosionSprites[t * 16 + f], "data/baku.BMP",
                {size[t] * f, rowY[t], size[t], size[t]}, "explosion");
}

// Every tile is a 120 px square. t[1] picks the haikeiN.bmp file it is cut from.
TEST_F(AssetsTest, TileCutsMatchTheCatalogue) {
  // index, sheet, x, y
  const int floors[][4] = {
      {1, 2, 0, 0},      {2, 2, 120, 0},    {3, 2, 0, 120},    {4, 2, 120, 120},  {5, 2, 0, 240},
      {6, 1, 0, 0},      {7, 1, 120, 0},    {8, 1, 240, 0},    {9, 1, 0, 120},    {10, 1, 120, 120},
      {11, 1, 0, 240},   {12, 1, 120, 240}, {13, 1, 240, 120}, {14, 1, 360, 120}, {15, 1, 240, 240},
      {16, 1, 360, 240}, {17, 1, 360, 0},   {18, 1, 480, 0},   {19, 1, 480, 120}, {20, 1, 480, 240},
      {21, 1, 600, 0},   {22, 4, 0, 0},     {23, 4, 120, 0},   {24, 4, 480, 0},   {25, 4, 480, 120},
      {26, 4, 480, 240}, {27, 4, 360, 360}, {28, 4, 480, 360}, {29, 4, 600, 240}, {30, 4, 600, 360},
      {31, 5, 0, 0},     {32, 5, 120, 0},   {33, 5, 0, 120},   {34, 5, 120, 120}, {35, 5, 240, 0},
      {36, 5, 240, 120},
  };
  const int tops[][4] = {
      {1, 2, 240, 0},    {2, 2, 360, 0},    {3, 2, 120, 240},  {4, 2, 240, 240},  {5, 2, 360, 120},
      {6, 2, 360, 240},  {7, 3, 0, 0},      {8, 3, 120, 0},    {9, 3, 240, 0},    {10, 3, 0, 120},
      {11, 3, 120, 120}, {12, 3, 240, 120}, {13, 4, 240, 120}, {14, 4, 240, 0},   {15, 4, 360, 0},
      {16, 4, 360, 120}, {17, 4, 360, 240}, {18, 4, 240, 240}, {19, 4, 240, 360}, {20, 4, 120, 120},
      {21, 4, 120, 240}, {22, 4, 0, 120},   {23, 4, 0, 240},   {24, 4, 0, 360},   {25, 4, 120, 360},
      {26, 4, 600, 0},   {27, 4, 600, 120}, {28, 4, 720, 0},   {29, 5, 0, 240},   {30, 5, 120, 240},
      {31, 5, 120, 360}, {32, 5, 240, 360}, {33, 5, 360, 360}, {34, 5, 360, 0},   {35, 5, 360, 120},
      {36, 5, 240, 240}, {37, 5, 360, 240},
  };
  for (const auto& t : floors)
    ExpectCut(floorTiles[t[0]], "data/haikei" + std::to_string(t[1]) + ".bmp",
              {t[2], t[3], 120, 120}, "floor " + std::to_string(t[0]));
  for (const auto& t : tops)
    ExpectCut(topTiles[t[0]], "data/haikei" + std::to_string(t[1]) + ".bmp", {t[2], t[3], 120, 120},
              "top " + std::to_string(t[0]));
}

// Handles are numbered in creation order once the four grid loads are done,
// so the catalogue's load order shows in the handle numbers.
TEST_F(AssetsTest, LoadsFollowTheCatalogueOrder) {
  // The handles are listed in the order the catalogue loads them. The ascending check below then
  // fails at the first slot out of place.
  std::vector<int> order;
  // Whole tables are walked here, so every slot of these tables must hold a handle: a 0 after
  // larger numbers breaks the ascending order.
  for (int h : playerSprites) order.push_back(h);
  for (int h : itemSprites) order.push_back(h);
  for (int h : fontGlyphs) order.push_back(h);
  for (int h : font2Glyphs) order.push_back(h);
  // The loop starts at 1 because sheet 0 is checked apart at the end.
  for (int i = 1; i < 5; i++) order.push_back(tileSheets[i]);
  for (int i = 1; i <= 36; i++) order.push_back(floorTiles[i]);
  for (int i = 1; i <= 37; i++) order.push_back(topTiles[i]);
  order.push_back(enemySheet);
  // Slots 16 to 255 are kinds 1 to 15, the cuts of teki.bmp. Kind 16 follows bossSheet.
  for (int i = 16; i < 16 * 16; i++)
    if (enemySprites[i]) order.push_back(enemySprites[i]);
  order.push_back(bossSheet);
  order.push_back(enemySprites[16 * 16]);
  order.push_back(enemySprites[16 * 16 + 1]);
  // All twelve turrets are listed, so the strict order needs separate handles even for the pairs
  // that share a rectangle.
  for (int k = 1; k <= 12; k++) order.push_back(turretSprites[k * 16]);
  order.push_back(shotSheet);
  // These are exactly the filled shot slots that shotFrames allows.
  for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 16, 32, 33, 34, 35, 36, 37, 48, 49, 50, 51})
    order.push_back(shotSprites[i]);
  order.push_back(bulletSheet);
  for (int t = 0; t < 8; t++)
    for (int f = 0; f < 8; f++)
      if (!((t == 5 || t == 6) && f >= 1 && f <= 4)) order.push_back(bulletSprites[t * 16 + f]);
  // The 31 px pictures of kinds 5 and 6 come after every grid cell.
  for (int f = 1; f <= 4; f++) order.push_back(bulletSprites[5 * 16 + f]);
  for (int f = 1; f <= 4; f++) order.push_back(bulletSprites[6 * 16 + f]);
  for (int h : grenadeSprites) order.push_back(h);
  for (int h : grenadeBlastSprites) order.push_back(h);
  order.push_back(explosionSheet);
  for (int i = 0; i < 64; i++)
    if (explosionSprites[i]) order.push_back(explosionSprites[i]);
  for (int h : {framePicture, fontSheet, titleLogo, titleBackground, gameOverBackground,
                endingBackground, stageClearBackground})
    order.push_back(h);
  // The comparison is strict, so a handle that appears twice also fails.
  for (size_t i = 1; i < order.size(); i++) ASSERT_LT(order[i - 1], order[i]) << "position " << i;
  // The first tile sheet takes the slot the grid loads gave back.
  EXPECT_LT(tileSheets[0], tileSheets[1]);
}

TEST_F(AssetsTest, SharedPicturesAreOneCut) {
  // The turret pairs 3/4 and 7/8 must come from the same file with equal rectangles.
  for (auto [a, b] : {std::pair{3, 4}, std::pair{7, 8}}) {
    const Rect ra = RectOf(turretSprites[a * 16]), rb = RectOf(turretSprites[b * 16]);
    EXPECT_EQ(headless::ImagePath(turretSprites[a * 16]),
              headless::ImagePath(turretSprites[b * 16]));
    EXPECT_EQ(ra.x, rb.x);
    EXPECT_EQ(ra.y, rb.y);
    EXPECT_EQ(ra.w, rb.w);
    EXPECT_EQ(ra.h, rb.h);
  }
}

TEST_F(AssetsTest, EverySpriteHoldsAPictureInsideItsSheet) {
  for (const auto& [handle, name] : SpriteHandles()) {
    const Bitmap& bmp = SheetOf(handle);
    const Rect r = RectOf(handle);
    // The rectangle must lie wholly inside its sheet before NonBlack reads it.
    ASSERT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= bmp.width && r.y + r.h <= bmp.height) << name;
    // More than a fiftieth of the area must be drawn. A 16x16 cell needs at least 6 pixels (256/50
    // = 5).
    EXPECT_GT(NonBlack(handle), r.w * r.h / 50) << name << " is (nearly) empty";
  }
  // The logo must cover over a quarter of its 345x85 cut, that is more than 7331 pixels.
  EXPECT_GT(NonBlack(titleLogo), 345 * 85 / 4);
}

// Each floor must count 14400 non-zero pixels, its full 120x120.
TEST_F(AssetsTest, FloorsCoverTheirWholeTile) {
  // Floors lie under everything: a black pixel would be a hole in the ground.
  for (int i = 1; i <= 36; i++) EXPECT_EQ(NonBlack(floorTiles[i]), 120 * 120) << "floor " << i;
}

// Pixels just outside a sprite's rectangle stay black unless they belong to
// another rectangle of the same sheet, so turning or scaling a sprite never
// drags in a piece of its neighbour.
TEST_F(AssetsTest, NothingSpillsOutOfItsRectangle) {
  // Rectangles are grouped per file. Font glyphs, the logo and the gauge strips are added because
  // SpriteHandles does not list them.
  std::map<std::string, std::vector<Rect>> bySheet;
  for (const auto& [handle, name] : SpriteHandles())
    bySheet[headless::ImagePath(handle)].push_back(RectOf(handle));
  for (int h : fontGlyphs) bySheet["data/font.bmp"].push_back(RectOf(h));
  bySheet["data/font.bmp"].push_back(RectOf(titleLogo));
  for (const SheetRect& r : {kEmptyGauge, kFullGauge})
    bySheet["data/font.bmp"].push_back({r.x, r.y, r.w, r.h});
  for (const auto& [path, rects] : bySheet) {
    if (path.find("haikei") != std::string::npos) continue;  // tiles fill their sheets edge to edge
    Bitmap bmp;
    ASSERT_TRUE(ReadBmp(path, bmp)) << path;
    // The init-capture is needed because a structured binding cannot be named in a lambda capture
    // in C++17.
    auto inAny = [&rects = rects](int x, int y) {
      for (const Rect& r : rects)
        if (x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h) return true;
      return false;
    };
    int outside = 0;
    // Every sheet pixel is scanned. One pixel that is drawn but lies in no rectangle of its file
    // counts as a spill.
    for (int y = 0; y < bmp.height; y++)
      for (int x = 0; x < bmp.width; x++)
        if (bmp.at(x, y) != 0 && !inAny(x, y)) outside++;
    EXPECT_EQ(outside, 0) << path << ": pixels drawn outside every rectangle";
  }
}

TEST_F(AssetsTest, OverlappingRectanglesKeepTheirSharedPixelsBlack) {
  // Where two different cuts of a sheet overlap, neither sprite may paint.
  std::vector<std::pair<int, Rect>> units;
  for (const auto& [handle, name] : SpriteHandles()) {
    const std::string path = headless::ImagePath(handle);
    // Only the two unit sheets are compared, and the pairs below must come from the same one of
    // them.
    if (path == "data/teki.bmp" || path == "data/boss.bmp")
      units.push_back({handle, RectOf(handle)});
  }
  int overlaps = 0;
  for (size_t i = 0; i < units.size(); i++)
    for (size_t j = i + 1; j < units.size(); j++) {
      const Rect a = units[i].second, b = units[j].second;
      if (headless::ImagePath(units[i].first) != headless::ImagePath(units[j].first)) continue;
      // An identical rectangle is one shared picture, as with turrets 3 and 4, and so is not an
      // overlap.
      if (a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h) continue;
      const Bitmap& bmp = SheetOf(units[i].first);
      // The intersection runs from the larger start to the smaller end. Disjoint rectangles give
      // an empty range, so their loops never run.
      for (int y = std::max(a.y, b.y); y < std::min(a.y + a.h, b.y + b.h); y++)
        for (int x = std::max(a.x, b.x); x < std::min(a.x + a.w, b.x + b.w); x++) {
          overlaps++;
          EXPECT_EQ(bmp.at(x, y), 0u) << "shared pixel " << x << "," << y;
        }
    }
  EXPECT_GT(overlaps, 0);  // the enemy sheet's turret 6 touches kinds 8 and 9
}

TEST_F(AssetsTest, GlyphsOfTheGamesTextsAreDrawn) {
  const char* texts[] = {"ENERGY AND LIFE",
                         "LEVEL AND STAGE",
                         "BONUS",
                         "*",
                         "=",
                         "CLEAR",
                         "ENERGY EMPTY",
                         "START",
                         "REPLAY",
                         "STAGE SELECT",
                         "END",
                         "LANK",
                         "RETURN",
                         ">",
                         "EASY",
                         "NORMAL",
                         "HARD",
                         "INSANE",
                         "HI-SCORE",
                         "SCORE",
                         "GAME OVER",
                         "COMPLETED!",
                         "PRESENTED BY",
                         "ZEPHRANEL 2006",
                         "THE END",
                         "0123456789"};
  // Each non-space character of every text must have more than 8 drawn pixels in both fonts.
  for (const char* text : texts)
    for (const char* c = text; *c; c++) {
      if (*c == ' ') continue;
      // The cast keeps a char from 128 upward from becoming a negative index.
      EXPECT_GT(NonBlack(fontGlyphs[static_cast<unsigned char>(*c)]), 8) << "font '" << *c << "'";
      EXPECT_GT(NonBlack(font2Glyphs[static_cast<unsigned char>(*c)]), 8) << "font2 '" << *c << "'";
    }
  // The space glyph must be blank, which is why spaces are skipped above.
  EXPECT_EQ(NonBlack(fontGlyphs[' ']), 0);
}

// The replay bar's backing, cut from the panel side by side, is bare metal
// all over: nothing of the field shows through it.
TEST_F(AssetsTest, TheReplayBarsBackingIsSolidPanel) {
  // This makes a fresh cut of the panel at the backing's rectangle, the same way the renderer cuts
  // it.
  const int cut =
      CutImage(kBarBacking.x, kBarBacking.y, kBarBacking.w, kBarBacking.h, framePicture);
  ASSERT_TRUE(headless::ImageValid(cut));
  // Every pixel of the cut must be drawn.
  EXPECT_EQ(NonBlack(cut), kBarBacking.w * kBarBacking.h);
  // The bar is covered by whole copies of the backing, so its width must be an exact multiple of
  // the backing's width.
  EXPECT_EQ(kBarScreenWidth % kBarBacking.w, 0) << "the cuts do not fill the bar";
  // The backing's top must sit below the lower half of the gauge strip.
  EXPECT_GT(kBarBacking.y, kGaugeMidY + kEmptyGauge.h / 2) << "the gauge's slot is in it";
  EXPECT_LT(kBarBacking.y + kBarBacking.h, kRadarTop) << "the radar is in it";
}

TEST_F(AssetsTest, GaugeStripsAreWhereTheRendererCutsThem) {
  // Both strips are solid, so nothing of the field shows through the gauge.
  for (const SheetRect& r : {kEmptyGauge, kFullGauge}) {
    // Each strip is cut from the font sheet and must be drawn over its whole area.
    const int cut = CutImage(r.x, r.y, r.w, r.h, fontSheet);
    ASSERT_TRUE(headless::ImageValid(cut));
    EXPECT_EQ(NonBlack(cut), r.w * r.h);
    // The strips lie right of the glyph cells.
    EXPECT_GE(r.x, 16 * kGlyphSize);
  }
  // The panel is drawn after the gauge: it stays see-through over it.
  const Bitmap& frame = SheetOf(framePicture);
  // Screen x becomes panel x by subtracting kPanel.x. Rows are used as they are, so the panel's
  // rows match screen rows.
  const int x0 = kGaugeLeft - kPanel.x, x1 = x0 + kEmptyGauge.w;
  const int y0 = kGaugeMidY - kEmptyGauge.h / 2, y1 = y0 + kEmptyGauge.h;
  int solid = 0;
  for (int y = y0; y < y1; y++)
    for (int x = x0; x < x1; x++) solid += frame.at(x, y) != 0;
  EXPECT_EQ(solid, 0);
  // Around the gauge and the radar the panel is opaque.
  const int radarX = kRadarLeft - kPanel.x, radarY = kRadarTop;
  // The opaque samples are 5 px either side of the gauge, x 3 at mid height, and on both sides of
  // the radar.
  for (auto [x, y] :
       {std::pair{x0 - 5, kGaugeMidY}, std::pair{x1 + 5, kGaugeMidY}, std::pair{3, 240},
        std::pair{radarX - 4, radarY + 26}, std::pair{radarX + 148, radarY + 26}})
    EXPECT_NE(frame.at(x, y), 0u) << x << "," << y;
}

// Each HUD display (a number's window, the gauge's slot, the radar) is the
// sunken part of the panel round the place the game draws into; its label is
// amber lettering that stands above it with bare panel between them.
TEST_F(AssetsTest, HudLabelsStandClearAboveTheirDisplays) {
  const Bitmap& panel = SheetOf(framePicture);
  // The test reads shift 16 as red, 8 as green and 0 as blue.
  auto channel = [](uint32_t c, int shift) { return static_cast<int>((c >> shift) & 0xFF); };
  auto label = [&](uint32_t c) {
    // Amber means red above 120 and more than 60 above blue. For example, (200, 150, 60) counts as
    // a label pixel.
    return channel(c, 16) > 120 && channel(c, 16) > channel(c, 0) + 60;
  };
  // Dark glass and bezel, or the light lower bezel; the metal lies between.
  auto sunken = [&](uint32_t c) {
    const int r = channel(c, 16), g = channel(c, 8), b = channel(c, 0);
    // lum weighs red 0.2, green 0.7 and blue 0.1. (30,30,30) is sunken at 30, (100,100,110) is
    // sunken at 101 because b >= r, and (70,70,70) is metal.
    const int lum = (2 * r + 7 * g + b) / 10;
    return lum < 45 || (lum > 85 && b >= r);
  };
  auto labelPixelsInRows = [&](int y0, int y1) {
    int n = 0;
    // Row bounds are clamped so that windows near the panel's edges stay inside the bitmap.
    for (int y = std::max(y0, 0); y < std::min(y1, panel.height); y++)
      for (int x = 0; x < panel.width; x++) n += label(panel.at(x, y));
    return n;
  };
  struct Display {
    const char* name;
    int x, y;  // a screen point the game draws on inside it
  };
  const Display displays[] = {
      {"hi-score", kHiScoreSlot.x + kGlyphSize / 2, kHiScoreSlot.y + kGlyphSize / 2},
      {"score", kScoreSlot.x + kGlyphSize / 2, kScoreSlot.y + kGlyphSize / 2},
      {"stage", kStageSlot.x + kGlyphSize / 2, kStageSlot.y + kGlyphSize / 2},
      {"tanks", kTanksSlot.x + kGlyphSize / 2, kTanksSlot.y + kGlyphSize / 2},
      {"gauge", kGaugeLeft + 5, kGaugeMidY},
      {"radar", kRadarLeft + 5, kRadarTop + 5},
  };
  for (const Display& d : displays) {
    // Starting from the point the game draws on, the display is grown up and down while the pixels
    // stay sunken.
    const int x = d.x - kPanel.x;
    int top = d.y, bottom = d.y;
    while (top > 0 && sunken(panel.at(x, top - 1))) top--;
    while (bottom + 1 < panel.height && sunken(panel.at(x, bottom + 1))) bottom++;
    ASSERT_LT(top, d.y) << d.name << " has no display round it";
    // The label check spans the whole panel width, from 3 rows above the display to 3 rows below
    // it.
    EXPECT_EQ(labelPixelsInRows(top - 3, bottom + 4), 0)
        << d.name << ": a label touches its display's rows";
    // The 13 rows just above that margin must hold more than 20 amber pixels.
    EXPECT_GT(labelPixelsInRows(top - 16, top - 3), 20) << d.name << " has no label right above it";
  }
  // The numbers' cells lie inside their windows.
  for (const NumberSlot& s : {kHiScoreSlot, kScoreSlot, kStageSlot, kTanksSlot})
    for (int y = s.y; y < s.y + kGlyphSize; y++)
      for (int x = s.x; x < s.x + kGlyphSize * (s.last + 1); x++)
        EXPECT_TRUE(sunken(panel.at(x - kPanel.x, y))) << "number cell pixel " << x << "," << y;
}

// Every flying bullet picture over the average colour of every floor and
// every hull keeps many pixels much darker or lighter than that ground.
TEST_F(AssetsTest, BulletsStandOutOnEveryFloorAndHull) {
  auto lum = [](uint32_t c) {
    return static_cast<int>((2 * ((c >> 16) & 0xFF) + 7 * ((c >> 8) & 0xFF) + (c & 0xFF)) / 10);
  };
  // The mean covers drawn pixels only. A sprite with none scores 0.
  auto meanLum = [&](int handle) {
    const Bitmap& bmp = SheetOf(handle);
    const Rect r = RectOf(handle);
    long sum = 0, n = 0;
    for (int y = r.y; y < r.y + r.h; y++)
      for (int x = r.x; x < r.x + r.w; x++)
        if (bmp.at(x, y) != 0) {
          sum += lum(bmp.at(x, y));
          n++;
        }
    return n ? static_cast<int>(sum / n) : 0;
  };
  std::vector<std::pair<int, std::string>> grounds;
  for (int i = 1; i <= 36; i++)
    grounds.push_back({meanLum(floorTiles[i]), "floor " + std::to_string(i)});
  // Frame 0 of kinds 1 to 16 serves as each hull.
  for (int k = 1; k <= 16; k++)
    grounds.push_back({meanLum(enemySprites[k * 16]), "hull " + std::to_string(k)});
  // Frames 1 to 4 are the flying pictures. Each needs at least 30 pixels whose luminance differs
  // by 64 or more from every ground mean.
  for (int t = 0; t < 8; t++)
    for (int f = 1; f <= 4; f++) {
      const int h = bulletSprites[t * 16 + f];
      const Bitmap& bmp = SheetOf(h);
      const Rect r = RectOf(h);
      for (const auto& [ground, name] : grounds) {
        int standOut = 0;
        for (int y = r.y; y < r.y + r.h; y++)
          for (int x = r.x; x < r.x + r.w; x++)
            if (bmp.at(x, y) != 0 && std::abs(lum(bmp.at(x, y)) - ground) >= 64) standOut++;
        EXPECT_GE(standOut, 30) << "bullet " << t << " frame " << f << " on " << name << " ("
                                << ground << ")";
      }
    }
}

TEST_F(AssetsTest, TitleBackgroundLetsTheMenuRowsShow) {
  // The menu rows and cursor are drawn before the background (x 164 on, rows
  // at y 336..384, twelve-pixel glyphs): it must be see-through there.
  const Bitmap& back = SheetOf(titleBackground);
  int solid = 0;
  // The menu area is x 164 to 339, y 336 to 395. Every pixel there must be 0.
  for (int y = 336; y < 396; y++)
    for (int x = 164; x < 340; x++) solid += back.at(x, y) != 0;
  EXPECT_EQ(solid, 0);
  // It is a picture, not a hole: the rest frames the logo and the menu.
  EXPECT_GT(NonBlack(titleBackground), 640 * 480 / 2);
}

TEST_F(AssetsTest, ResultBackdropsStayDarkUnderTheirTexts) {
  // Every row a result screen writes on, from the labels to the end of NEW
  // HI-SCORE: the font is light, so no channel may come near it there.
  const std::vector<int> scoreRows = {kResultHiScoreY, kResultScoreY, kNewRecordY, kResultCaptionY};
  std::vector<int> endingRows = scoreRows;
  endingRows.insert(endingRows.end(),
                    {kEndingCompletedY, kEndingCreditY, kEndingCreditY + kEndingCreditStep});
  // The checked band ends twelve glyphs past the start of NEW HI-SCORE.
  const int x1 = kNewRecordX + 12 * kGlyphSize;
  for (const auto& [h, rows] :
       {std::pair{gameOverBackground, scoreRows}, std::pair{endingBackground, endingRows}}) {
    const Bitmap& back = SheetOf(h);
    int brightest = 0;
    for (int y0 : rows)
      for (int y = y0; y < y0 + kGlyphSize; y++)
        for (int x = kResultLabelX; x < x1; x++) {
          const uint32_t c = back.at(x, y);
          // The brightest single channel in each glyph-height band is kept, and it must stay at 60
          // or less.
          brightest = std::max({brightest, int(c >> 16 & 255), int(c >> 8 & 255), int(c & 255)});
        }
    EXPECT_LE(brightest, 60) << headless::ImagePath(h);
    // A whole picture, not a black screen with plates.
    EXPECT_EQ(NonBlack(h), 640 * 480) << headless::ImagePath(h);
  }
  // Keeps the game-over and ending backdrops distinct.
  EXPECT_NE(SheetOf(gameOverBackground).pixels, SheetOf(endingBackground).pixels);
}

TEST_F(AssetsTest, StageClearBackdropStaysDarkUnderItsTexts) {
  struct Row {
    int y, x0, x1;
  };
  // Both ends are start + (last + 1) glyph cells, so the last digit slot is included.
  const int figuresEnd = kBonusLeftX + (kBonusFigureLast + 1) * kGlyphSize;
  const int sumEnd = kBonusProductX + (kBonusProductLast + 1) * kGlyphSize;
  const Row rows[] = {
      {kBonusEnergyLabelY, kBonusLeftX, figuresEnd},
      {kBonusEnergyY, kBonusLeftX, figuresEnd},
      {kBonusMultiplierLabelY, kBonusLeftX, figuresEnd},
      {kBonusMultiplierY, kBonusLeftX, figuresEnd},
      {kBonusSumLabelY, kBonusLeftX, figuresEnd},
      {kBonusSumY, kBonusLeftX, sumEnd},
      {kBonusClearY, kBonusLeftX, kBonusLeftX + 60},
  };
  const Bitmap& back = SheetOf(stageClearBackground);
  for (const Row& r : rows) {
    int brightest = 0;
    for (int y = r.y; y < r.y + kGlyphSize; y++)
      for (int x = r.x0; x < r.x1; x++) {
        const uint32_t c = back.at(x, y);
        brightest = std::max({brightest, int(c >> 16 & 255), int(c >> 8 & 255), int(c & 255)});
      }
    EXPECT_LE(brightest, 60) << "row at y " << r.y;
  }
  // The backdrop must be drawn over its whole 640x480.
  EXPECT_EQ(NonBlack(stageClearBackground), 640 * 480);
  for (int other : {titleBackground, gameOverBackground, endingBackground})
    EXPECT_NE(back.pixels, SheetOf(other).pixels);
}

TEST_F(AssetsTest, MissingDataLeavesEmptyHandles) {
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  // An empty temporary folder makes the relative data/ paths find nothing.
  char pattern[] = "/tmp/morvane-nodata-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  ASSERT_EQ(chdir(pattern), 0);
  headless::Reset();
  LoadAssets();
  EXPECT_FALSE(headless::ImageValid(playerSprites[0]));
  EXPECT_FALSE(headless::ImageValid(enemySprites[16]));
  EXPECT_FALSE(headless::ImageValid(titleLogo));
  // No handle may stay alive from a partial load.
  EXPECT_EQ(headless::LiveImageCount(), 0);
  // The working folder is restored so that later tests find data/ again.
  ASSERT_EQ(chdir(cwd), 0);
  rmdir(pattern);
}

#ifdef MORVANE_ARTGEN
std::string ReadAll(const std::string& path) {
  // Reads the whole file as bytes. A missing file gives an empty string.
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The generator runs twice into fresh temporary folders. Each file must be identical between the
// runs and to the copy in data/.
TEST(ArtGenerator, WritesTheSameFilesEveryRun) {
  const char* files[] = {"jiki.bmp",     "bonus.bmp",   "font.bmp",     "font2.bmp",
                         "haikei1.bmp",  "haikei2.bmp", "haikei3.bmp",  "haikei4.bmp",
                         "haikei5.bmp",  "teki.bmp",    "boss.bmp",     "tama_01.bmp",
                         "tama_02.bmp",  "baku.BMP",    "waku.bmp",     "titleback.bmp",
                         "overback.bmp", "endback.bmp", "clearback.bmp"};
  std::string dirs[2];
  for (std::string& dir : dirs) {
    char pattern[] = "/tmp/morvane-artgen-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    // The generator's path is quoted so that a path with spaces reaches the shell as one word.
    ASSERT_EQ(std::system((std::string("\"") + MORVANE_ARTGEN + "\" " + dir).c_str()), 0);
  }
  for (const char* f : files) {
    const std::string a = ReadAll(dirs[0] + "/" + f), b = ReadAll(dirs[1] + "/" + f);
    // Each file must be longer than 54 bytes, the size of a BMP's file and info headers together.
    EXPECT_GT(a.size(), 54u) << f;
    EXPECT_TRUE(a == b) << f << " differs between runs";
    EXPECT_TRUE(a == ReadAll(std::string("data/") + f))
        << f << " differs from the build's data folder";
  }
  // The temporary folders are removed afterwards.
  for (const std::string& dir : dirs) std::system(("rm -rf " + dir).c_str());
}

TEST(ArtGenerator, RefusesAMissingFolderArgument) {
  // Both a missing argument and a folder that does not exist must give a non-zero exit status.
  // Their output is discarded.
  EXPECT_NE(std::system((std::string("\"") + MORVANE_ARTGEN + "\" > /dev/null 2>&1").c_str()), 0);
  EXPECT_NE(
      std::system(
          (std::string("\"") + MORVANE_ARTGEN + "\" /nonexistent/folder > /dev/null 2>&1").c_str()),
      0);
}
#endif

}  // namespace
