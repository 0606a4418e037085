/*
 * Tests the frame renderer and the stage-clear counter against the headless backend's recorded
 * draw calls. Prepare rebuilds the shared globals and gives each sprite-table entry the tests use
 * a handle of its own, mapped to a name. A test then places records, calls DrawFrame once, and
 * reads back the pending draws: Layers for order and blend, Find for position, angle and scale,
 * pixel draws for the radar, and ReadTexts for the HUD and bonus screen. Globals persist between
 * cases, so every table-driven case calls Prepare first; AdvanceStageClear and RunGame cover the
 * counting side.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "assets/sprites.h"
#include "common/screen_text.h"
#include "frame/replay.h"
#include "game_fixture.h"
#include "render/draw_frame.h"
#include "run/run_game.h"
#include "world/fixed10.h"
#include "world/stage_clear.h"

namespace {

using headless::DrawCall;
using headless::Op;

// Each sprite table entry the renderer may use gets a picture of its own, so
// the draw record tells which layer drew what.
class DrawFrameTest : public GameTest {
 protected:
  // The base fixture runs first, so every test begins with the named pictures and the tank placed.
  void SetUp() override {
    GameTest::SetUp();
    Prepare();
  }
  // A fresh game with the named pictures and the tank at stage 1's start.
  void Prepare() {
    // Sprite tables and game state are globals, so they are reset before naming; names_ is cleared
    // so a handle named in an earlier case is not still read as a layer.
    ResetGlobals();
    names_.clear();
    // Every named entry is a 4x4 cut of this grey dot; the pictures look alike, but the test
    // relies on each cut having its own handle.
    Bitmap dot;
    dot.width = dot.height = 4;
    dot.pixels.assign(16, 0x808080);
    ASSERT_TRUE(WriteBmp("dot.bmp", dot));
    // The 400x80 sheet only serves as fontSheet.
    Bitmap sheet;
    sheet.width = 400;
    sheet.height = 80;
    sheet.pixels.assign(400 * 80, 0x808080);
    ASSERT_TRUE(WriteBmp("sheet.bmp", sheet));
    source_ = LoadImage("dot.bmp");
    fontSheet = LoadImage("sheet.bmp");
    // Indices match what the tests add: for enemies, turrets, explosions and bullets the entry is
    // type * 16 + frame, so Add(enemyList, 1, 0, ...) draws enemySprites[16].
    Name(playerSprites[0], "hull");
    Name(playerSprites[1], "turret");
    Name(enemySprites[1 * 16], "enemy");
    Name(turretSprites[2 * 16], "turretSprite");
    Name(explosionSprites[1 * 16 + 2], "explosion");
    Name(itemSprites[3], "item");
    Name(shotSprites[0 * 16 + 1], "shot");
    Name(bulletSprites[2 * 16 + 1], "bullet");
    Name(grenadeSprites[2], "grenade");
    Name(grenadeBlastSprites[1], "grenadeBlast");
    Name(shotSprites[16], "mark");
    Name(shotSprites[32 + 3], "shell");
    Name(floorTiles[6], "floor");
    Name(topTiles[5], "top");
    Name(framePicture, "frame");
    Name(stageClearBackground, "clearBackdrop");
    // Glyphs are read back as text, not as layers.
    for (int c = ' '; c <= '~'; c++) fontGlyphs[c] = CutImage(0, 0, 4, 4, source_);

    // The camera is the tank's position less 240 px on each axis, which puts the tank at the
    // centre of the 480-px play field, where the hull is drawn at (240, 240).
    gs.worldWidth = 1440;
    gs.worldHeight = 1920;
    gs.energy = kFullEnergy;
    gs.stage = 1;
    player.rec.lives() = 3;
    player.rec.x = 720 * kFixed10;
    player.rec.y = 1320 * kFixed10;
    player.rec.charge() = 45;
    gs.cameraX = player.rec.x - 240 * kFixed10;
    gs.cameraY = player.rec.y - 240 * kFixed10;
  }
  // Cutting a new image replaces the entry's handle, so a later Name on the same entry drops the
  // earlier handle from the draws found.
  void Name(int& entry, const std::string& name) {
    entry = CutImage(0, 0, 4, 4, source_);
    names_[entry] = name;
  }
  // The named draws of the frame, with the blend each was drawn in.
  std::vector<std::string> Layers() {
    // Draws that are not images, or whose handles have no name, such as glyphs and the gauge, are
    // skipped.
    std::vector<std::string> out;
    for (const DrawCall& c : headless::PendingDraws()) {
      if (c.op != Op::Image || !names_.count(c.handle)) continue;
      std::string entry = names_[c.handle];
      // Mode 2 is the blend the tests treat as additive; its parameter becomes part of the entry,
      // as in "explosion+125".
      if (c.mode == 2) entry += "+" + std::to_string(c.parameter);
      // Repeats in a row collapse, so a layer drawn several times appears once and only order
      // between layers is checked.
      if (out.empty() || out.back() != entry) out.push_back(entry);
    }
    return out;
  }
  // Positions are given in pixels and stored in fixed point through kFixed10; the node is active
  // so the renderer draws it.
  static CharaNode* Add(cChara& list, int type, int frame, int32_t x, int32_t y) {
    CharaNode* n = new CharaNode{};
    n->type = type;
    n->frame = frame;
    n->state = kStateActive;
    n->x = x * kFixed10;
    n->y = y * kFixed10;
    list.Append(n);
    return n;
  }
  std::vector<DrawCall> Find(int handle) {
    std::vector<DrawCall> out;
    for (const DrawCall& c : headless::PendingDraws())
      if (c.op == Op::Image && c.handle == handle) out.push_back(c);
    return out;
  }

  int source_ = 0;
  std::map<int, std::string> names_;
};

TEST_F(DrawFrameTest, LayersComeInOrderWithTheirBlends) {
  // The existing comment gives this tile's meaning; it is one value that yields both a floor and a
  // top layer.
  gs.stageTiles[11][6] = 10506;  // floor 6 under top 5, on screen
  Add(enemyList, 1, 0, 700, 1300);
  Add(turretList, 2, 0, 700, 1300);
  Add(effectList, 1, 2, 700, 1300);
  Add(itemList, 0, 3, 700, 1300);
  // Shot slot 0 flying with frame 1 is the "shot" layer; the bomb slot below with frame 3 is the
  // "shell".
  shots.state[0] = kShotFlying;
  shots.frame[0] = 1;
  shots.x[0] = 700 * kFixed10;
  shots.y[0] = 1300 * kFixed10;
  Add(bulletList, 2, 1, 700, 1300);
  Add(grenadeList, 1, 2, 700, 1300);
  CharaNode* blast = Add(grenadeList, 2, 1, 700, 1300);
  // An even timer makes the blast visible, and blastStep 15 gives the 1.5 scale checked below.
  blast->timer = 4;
  blast->blastStep() = 15;
  shots.state[kBombEntry] = kShotFlying;
  shots.frame[kBombEntry] = 3;
  DrawFrame();
  // The layers run floor, tank, ground enemies and turrets, additive explosions at 125, items,
  // additive shots, bullets, top tiles, then grenades, blasts and the bomb shell above the tops,
  // with the frame last.
  const std::vector<std::string> expected = {
      "floor",    "hull",   "turret", "enemy",       "turretSprite",     "explosion+125", "item",
      "shot+200", "bullet", "top",    "grenade+200", "grenadeBlast+200", "shell",         "frame"};
  EXPECT_EQ(Layers(), expected);
  const DrawCall blastDraw = Find(grenadeBlastSprites[1])[0];
  EXPECT_DOUBLE_EQ(blastDraw.scale, 1.5);
  // The tank sits at the play field's centre.
  const DrawCall hull = Find(playerSprites[0])[0];
  EXPECT_EQ(hull.x, 240);
  EXPECT_EQ(hull.y, 240);
}

// Tiles are 120 px, so with camera x 120 tile (0, 0)'s centre sits at screen x -60 and is culled,
// while at 119 it sits at -59 and is drawn; with camera x -480 it sits at 540, 60 px past the
// 480-px field, and is culled.
TEST_F(DrawFrameTest, TilesExactly60PixelsOutsideAreNotDrawn) {
  struct Case {
    int32_t camX, camY;
    bool drawn;
  };
  // Tile (0, 0) has its centre at (60, 60) px in the world.
  const Case cases[] = {{120, 0, false}, {119, 0, true},  {-480, 0, false},
                        {-479, 0, true}, {0, 120, false}, {0, -479, true}};
  for (const Case& c : cases) {
    Prepare();
    gs.stageTiles[0][0] = 6;
    gs.cameraX = c.camX * kFixed10;
    gs.cameraY = c.camY * kFixed10;
    DrawFrame();
    EXPECT_EQ(Find(floorTiles[6]).size(), c.drawn ? 1u : 0u) << c.camX << "," << c.camY;
  }
}

TEST_F(DrawFrameTest, GaugeGrowsFromItsLeftEdge) {
  struct Case {
    int32_t energy;
    int barCentre;
  };
  // The empty gauge is drawn at 571 in every case. The bar's centres fit a left edge fixed at 521:
  // full at 5000 centred on 571, half at 2500 centred 25 px left at 546, and nothing at 49 or 0.
  const Case cases[] = {{5000, 571}, {2500, 546}, {49, -1}, {0, -1}};
  for (const Case& c : cases) {
    Prepare();
    gs.energy = c.energy;
    const int images = headless::LiveImageCount();
    DrawFrame();
    std::vector<int> gaugeXs;
    for (const DrawCall& d : headless::PendingDraws())
      if (d.op == Op::Image && d.y == 221) gaugeXs.push_back(d.x);
    ASSERT_GE(gaugeXs.size(), 1u);
    EXPECT_EQ(gaugeXs[0], 571);  // the empty gauge
    if (c.barCentre < 0)
      EXPECT_EQ(gaugeXs.size(), 1u) << c.energy;
    else
      EXPECT_EQ(gaugeXs, (std::vector<int>{571, c.barCentre})) << c.energy;
    // The gauge cuts images for the frame; an unchanged live count shows they were released within
    // DrawFrame.
    EXPECT_EQ(headless::LiveImageCount(), images);  // both cuts were freed again
  }
}

TEST_F(DrawFrameTest, RadarMarksEnemiesThenTheTank) {
  Add(enemyList, 1, 0, 1000, 500);
  Add(enemyList, 16, 1, 100, 1900)->state = kStateWreck;
  DrawFrame();
  std::vector<std::vector<int>> pixels;
  for (const DrawCall& d : headless::PendingDraws())
    if (d.op == Op::Pixel) pixels.push_back({d.x, d.y, static_cast<int>(d.colour)});
  // The radar scales the world by one tenth from an origin at (488, 274): the enemy at (1000, 500)
  // lands on (588, 324), the wreck at (100, 1900) on (498, 464), and the tank at (720, 1320) on
  // (560, 406). Each mark is a five-pixel plus, centre then left, right, up and down, red for
  // enemies and cyan for the tank drawn last.
  const std::vector<std::vector<int>> expected = {
      {588, 324, 0xFF0000}, {587, 324, 0xFF0000}, {589, 324, 0xFF0000}, {588, 323, 0xFF0000},
      {588, 325, 0xFF0000}, {498, 464, 0xFF0000}, {497, 464, 0xFF0000}, {499, 464, 0xFF0000},
      {498, 463, 0xFF0000}, {498, 465, 0xFF0000}, {560, 406, 0x00FFFF}, {559, 406, 0x00FFFF},
      {561, 406, 0x00FFFF}, {560, 405, 0x00FFFF}, {560, 407, 0x00FFFF}};
  EXPECT_EQ(pixels, expected);
  // The wreck is marked but not counted.
  AdvanceStageClear();
  EXPECT_EQ(gs.enemyCount, 1);
}

TEST_F(DrawFrameTest, ClearCountStartsWhenOnlyWrecksAreLeft) {
  Add(enemyList, 16, 1, 100, 100)->state = kStateWreck;
  AdvanceStageClear();
  // With only a wreck left the count is 0, so the clear counter starts on this first call.
  EXPECT_EQ(gs.enemyCount, 0);
  EXPECT_EQ(gs.clearCounter, 1);
  // A nonzero deathTimer holds the counter where it is.
  gs.deathTimer = 5;  // paused during a death sequence
  AdvanceStageClear();
  EXPECT_EQ(gs.clearCounter, 1);
}

TEST_F(DrawFrameTest, ATankHitByFireVanishesOneRunDryStays) {
  struct Case {
    int32_t deathTimer, energyOut;
    bool shown;
  };
  // The tank still shows while deathTimer is 0 or 1; from 2 on it is hidden unless energyOut marks
  // a tank that ran out of energy.
  const Case cases[] = {{0, 0, true}, {1, 0, true}, {2, 0, false}, {100, 0, false}, {100, 1, true}};
  for (const Case& c : cases) {
    Prepare();
    gs.deathTimer = c.deathTimer;
    gs.energyOut = c.energyOut;
    DrawFrame();
    EXPECT_EQ(Find(playerSprites[0]).empty(), !c.shown) << c.deathTimer << " " << c.energyOut;
  }
}

TEST_F(DrawFrameTest, TheBonusIsPaidOnceOnFrame201) {
  struct Case {
    int32_t energy, lives, difficulty, stage, rankBefore, rankAfter, bonus;
  };
  // The bonus is (energy + lives x 5000) x (difficulty + stage + 10): (3000 + 10000) x (1 + 3 +
  // 10) = 182000 for the first case.
  const Case cases[] = {
      {3000, 2, 1, 3, 10, 12, 13000 * 14},  // (182000 - 163324) / 10000 = 1
      {1000, 1, 0, 1, 10, 0, 6000 * 11},    // below 11666 a unit: rank falls, not below 0
      {5000, 5, 3, 13, 0, 94, 30000 * 26},  // (780000 - 303316) / 10000 = 47
  };
  for (const Case& c : cases) {
    Prepare();
    gs.energy = c.energy;
    player.rec.lives() = c.lives;
    gs.difficulty = c.difficulty;
    gs.stage = c.stage;
    gs.rank = c.rankBefore;
    gs.clearCounter = kClearBonusFrame;
    // Two frames from kClearBonusFrame pass the payment frame and one after it, so a score equal
    // to one bonus shows it was paid once.
    for (int frame = 0; frame < 2; frame++) {
      DrawFrame();
      AdvanceStageClear();
    }
    EXPECT_EQ(gs.clearCounter, kClearBonusFrame + 2);
    EXPECT_EQ(gs.score, c.bonus);
    EXPECT_EQ(gs.rank, c.rankAfter);
    EXPECT_TRUE(Find(playerSprites[0]).empty());  // no play field behind the bonus
  }
}

// Fast forward skips drawing only: every frame counts toward the stage clear.
TEST_F(DrawFrameTest, ClearCounterCountsEveryFrameUnderFastForward) {
  // A default GameState replaces the fixture's prepared state, so the run starts from stage 1 as a
  // new game would.
  gs = GameState();
  gs.stage = 1;
  gs.playMode = kPlayNormal;
  enemyList.Clear();
  headless::SetKey(kKeyQ, true);
  long frames = 0;
  headless::OnFlip([&](long flips) {
    frames = gs.replayFrame - kReplayStart;
    if (flips == 1) {  // shown on frame 8; the stage is empty from frame 9 on
      turretList.Clear();
      enemyList.Clear();
    }
    if (flips == 10) headless::SetKey(kKeySpace, true);
  });
  RunGame();
  // Ten shown frames cover 80 game frames, consistent with drawing every eighth frame under Q
  // while each frame still runs.
  EXPECT_EQ(frames, 80);
  EXPECT_EQ(gs.clearCounter, 72);  // frames 9 to 80
}

// The HUD's numbers: the difficulty's high score, the score, the stage and
// the reserve tanks, never below 0; its two messages only when due.
TEST_F(DrawFrameTest, TheHudShowsItsNumbersAndMessagesInPlace) {
  struct Case {
    int32_t lives, energy, startDelay, reserve;
    std::vector<ScreenText> messages;
  };
  const Case cases[] = {
      {3, 5000, 0, 2, {}},
      {6, 5000, 0, 5, {}},
      {1, 5000, 0, 0, {}},
      {0, 5000, 0, 0, {}},
      {2, 0, 0, 1, {{168, 240, "ENERGY EMPTY"}}},
      {2, 4000, 60, 1, {{216, 240, "START"}}},
  };
  for (const Case& c : cases) {
    Prepare();
    gs.difficulty = kHard;
    gs.hiScore[1] = 111;
    gs.hiScore[2] = 987654;
    gs.score = 4321;
    gs.stage = 12;
    player.rec.lives() = c.lives;
    gs.energy = c.energy;
    gs.startDelay = c.startDelay;
    DrawFrame();
    // The reserve shown is lives less one, floored at 0: 6 lives show 5, and 1 or 0 show 0; the
    // high score shown is hiScore[2], not hiScore[1].
    std::vector<ScreenText> expected = {NumberText(495, 90, 987654, 10),
                                        NumberText(495, 120, 4321, 10), NumberText(591, 150, 12, 2),
                                        NumberText(603, 180, c.reserve, 1)};
    expected.insert(expected.end(), c.messages.begin(), c.messages.end());
    EXPECT_EQ(ReadTexts(headless::PendingDraws()), Sorted(expected)) << c.lives << " tanks";
  }
}

TEST_F(DrawFrameTest, TheBonusScreenSetsOutTheSum) {
  gs.energy = 3000;
  player.rec.lives() = 2;
  gs.difficulty = kNormal;
  gs.stage = 3;
  // A counter of 250 lies past the bonus frame, so the bonus screen is drawn in place of the play
  // field.
  gs.clearCounter = 250;
  DrawFrame();
  // (3000 + 2 x 5000) x (1 + 3 + 10)
  const std::vector<ScreenText> expected = {{100, 80, "ENERGY AND LIFE"},
                                            NumberText(100, 96, 13000, 10),
                                            {100, 128, "LEVEL AND STAGE"},
                                            NumberText(100, 160, 14, 10),
                                            {100, 192, "BONUS"},
                                            NumberText(172, 208, 13000, 5),
                                            {256, 208, "*"},
                                            NumberText(268, 208, 14, 3),
                                            {328, 208, "="},
                                            NumberText(352, 208, 182000, 10),
                                            {100, 400, "CLEAR"}};
  EXPECT_EQ(ReadTexts(headless::PendingDraws()), Sorted(expected));
  // Its picture fills the screen under the texts.
  const std::vector<DrawCall> backdrop = Find(stageClearBackground);
  ASSERT_EQ(backdrop.size(), 1u);
  // The backdrop is drawn at (320, 240) and first of the named layers, so the texts lie over it.
  EXPECT_EQ(backdrop[0].x, 320);
  EXPECT_EQ(backdrop[0].y, 240);
  EXPECT_EQ(Layers().front(), "clearBackdrop");
}

// Headings reach the kit as radians by the factor 0.006135, a hair under
// pi / 512.
TEST_F(DrawFrameTest, HeadingsTurnByTheGamesOwnAngleFactor) {
  player.rec.angle = 512;
  player.rec.turretAngle() = 256;
  Add(enemyList, 1, 0, 700, 1300)->angle = 768;
  DrawFrame();
  // 512 x 0.006135 = 3.14112, 256 gives 1.57056 and 768 gives 4.71168.
  EXPECT_DOUBLE_EQ(Find(playerSprites[0])[0].angle, 3.14112);
  EXPECT_DOUBLE_EQ(Find(playerSprites[1])[0].angle, 1.57056);
  EXPECT_DOUBLE_EQ(Find(enemySprites[16])[0].angle, 4.71168);
}

// An explosion shrinks by half a percent for every frame of its age.
TEST_F(DrawFrameTest, ExplosionsShrinkWithAge) {
  struct Case {
    int32_t age;
    double scale;
  };
  // The scale is 1 - 0.005 x age: age 40 gives 0.8 and age 150 gives 0.25.
  const Case cases[] = {{0, 1.0}, {1, 0.995}, {40, 0.8}, {150, 0.25}};
  for (const Case& c : cases) {
    Prepare();
    Add(effectList, 1, 2, 700, 1300)->age = c.age;
    DrawFrame();
    ASSERT_EQ(Find(explosionSprites[1 * 16 + 2]).size(), 1u);
    EXPECT_DOUBLE_EQ(Find(explosionSprites[1 * 16 + 2])[0].scale, c.scale) << "age " << c.age;
  }
}

// The bomb's target mark shows only while the bomb is at rest and charged
// above 90, where the tank aims it.
TEST_F(DrawFrameTest, TheTargetMarkShowsOnlyAboveCharge90) {
  struct Case {
    int32_t charge, bombState;
    bool shown;
  };
  // The mark needs both a charge above 90 and a free bomb slot; a flying or blasting bomb hides it
  // at any charge.
  const Case cases[] = {{45, kShotFree, false},    {90, kShotFree, false},
                        {91, kShotFree, true},     {210, kShotFree, true},
                        {210, kShotFlying, false}, {210, kShotBlast, false}};
  for (const Case& c : cases) {
    Prepare();
    player.rec.charge() = c.charge;
    player.rec.reticleX() = 700 * kFixed10;
    player.rec.reticleY() = 1200 * kFixed10;
    shots.state[kBombEntry] = c.bombState;
    shots.timer[kBombEntry] = 1;  // an odd blast frame draws nothing of its own
    DrawFrame();
    const std::vector<DrawCall> marks = Find(shotSprites[16]);
    SCOPED_TRACE(testing::Message() << "charge " << c.charge << " state " << c.bombState);
    ASSERT_EQ(marks.size(), c.shown ? 1u : 0u);
    if (c.shown) {
      // The reticle at (700, 1200) less the camera at (480, 1080) puts the mark at (220, 120).
      EXPECT_EQ(marks[0].x, 220);
      EXPECT_EQ(marks[0].y, 120);
    }
  }
}

// Blasts, the grenade's and the bomb's, flicker: drawn additively on even
// timer values only, at a tenth of their size value.
TEST_F(DrawFrameTest, BlastsShowOnEvenFramesOnly) {
  struct Case {
    bool bomb;
    int32_t timer;
    bool shown;
  };
  const Case cases[] = {{false, 4, true}, {false, 5, false}, {true, 6, true}, {true, 7, false}};
  for (const Case& c : cases) {
    Prepare();
    int handle = grenadeBlastSprites[1];
    if (c.bomb) {
      // The bomb blast entry is named only in its own cases; it lies at index 48 + frame of the
      // shot table.
      Name(shotSprites[48 + 2], "bombBlast");
      handle = shotSprites[48 + 2];
      shots.state[kBombEntry] = kShotBlast;
      shots.frame[kBombEntry] = 2;
      shots.timer[kBombEntry] = c.timer;
      shots.range[kBombEntry] = 12;
      shots.x[kBombEntry] = 700 * kFixed10;
      shots.y[kBombEntry] = 1300 * kFixed10;
    } else {
      CharaNode* blast = Add(grenadeList, 2, 1, 700, 1300);
      blast->timer = c.timer;
      blast->blastStep() = 12;
    }
    DrawFrame();
    const std::vector<DrawCall> drawn = Find(handle);
    SCOPED_TRACE(testing::Message() << (c.bomb ? "bomb" : "grenade") << " timer " << c.timer);
    ASSERT_EQ(drawn.size(), c.shown ? 1u : 0u);
    if (c.shown) {
      // A size value of 12 gives scale 1.2 for both blast kinds, drawn in blend mode 2 at
      // parameter 200.
      EXPECT_DOUBLE_EQ(drawn[0].scale, 1.2);
      EXPECT_EQ(drawn[0].mode, 2);
      EXPECT_EQ(drawn[0].parameter, 200);
    }
  }
}

}  // namespace
