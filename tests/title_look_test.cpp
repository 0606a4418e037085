// The title screen as drawn with the generated pictures: the chosen
// difficulty reads as chosen and the cursor keeps off the item it points at.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "assets/assets.h"
#include "assets/how_to_play_layout.h"
#include "assets/sprites.h"
#include "game_fixture.h"
#include "keep_shot.h"
#include "render/text.h"
#include "shell/screens.h"

namespace {

int Luminance(uint32_t c) {
  return (2 * ((c >> 16) & 0xFF) + 7 * ((c >> 8) & 0xFF) + (c & 0xFF)) / 10;
}

class TitleLookTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    headless::EnableRaster(true);
    LoadAssets();
    ASSERT_TRUE(headless::ImageValid(fontGlyphs['A']))
        << "no data/ here: run the tests in the build folder";
  }
  // The shown frames of one call of the menu, with the cursor on START and
  // then on REPLAY.
  void Run(int difficulty) {
    gs = GameState();
    gs.difficulty = difficulty;
    headless::SetKey(kKeyEsc, false);
    frames_.clear();
    headless::SetPad(0);
    headless::OnFlip([this](long) {
      frames_.push_back(headless::ShownScreen());
      headless::SetPad(frames_.size() == 1 ? kPadDown : 0);
      if (frames_.size() == 2) headless::SetKey(kKeyEsc, true);
    });
    TitleMenu();
    ASSERT_EQ(frames_.size(), 2u);
    KeepShot(frames_[0], "title-" + std::to_string(difficulty));
  }
  std::vector<Bitmap> frames_;
};

// Mean luminance of the brightest half of the drawn pixels in a box: the
// letters' faces, whatever ring or shadow they have.
int FaceLuminance(const Bitmap& b, int x0, int y0, int w, int h) {
  std::vector<int> lum;
  for (int y = y0; y < y0 + h; y++)
    for (int x = x0; x < x0 + w; x++)
      if (b.at(x, y) != 0) lum.push_back(Luminance(b.at(x, y)));
  if (lum.empty()) return 0;
  std::sort(lum.rbegin(), lum.rend());
  long sum = 0;
  const size_t half = (lum.size() + 1) / 2;
  for (size_t i = 0; i < half; i++) sum += lum[i];
  return static_cast<int>(sum / static_cast<long>(half));
}

TEST_F(TitleLookTest, TheChosenDifficultyIsTheBrightName) {
  const int x[4] = {172, 244, 340, 412}, letters[4] = {4, 6, 4, 6};
  for (int chosen = 0; chosen < kDifficultyCount; chosen++) {
    SCOPED_TRACE("difficulty " + std::to_string(chosen));
    Run(chosen);
    const Bitmap& f = frames_[0];
    const int bright = FaceLuminance(f, x[chosen], 272, 12 * letters[chosen], 12);
    for (int d = 0; d < kDifficultyCount; d++) {
      if (d == chosen) continue;
      const int dim = FaceLuminance(f, x[d], 272, 12 * letters[d], 12);
      EXPECT_GT(dim, 0) << "name " << d << " is not drawn";
      EXPECT_GT(bright, dim * 3 / 2) << "name " << d << " looks as chosen as the chosen one";
    }
  }
}

TEST_F(TitleLookTest, TheCursorLeavesAGapBeforeTheItem) {
  Run(1);
  // The cursor is what leaves row 0 when it moves to row 1.
  const Bitmap &onStart = frames_[0], &onReplay = frames_[1];
  int cursorRight = -1, letterLeft = 640;
  for (int y = 336; y < 348; y++)
    for (int x = 160; x < 200; x++) {  // inside the menu plate
      if (onStart.at(x, y) != onReplay.at(x, y)) cursorRight = std::max(cursorRight, x);
      if (onReplay.at(x, y) != 0) letterLeft = std::min(letterLeft, x);
    }
  ASSERT_GE(cursorRight, 164) << "no cursor drawn";
  ASSERT_LT(letterLeft, 640) << "no START drawn";
  EXPECT_GE(letterLeft - cursorRight - 1, 2)
      << "cursor ends at x " << cursorRight << ", START begins at x " << letterLeft;
}

// The HOW TO PLAY page over the title picture, dimmed: its letters stand out
// well above the brightest of the backdrop left between its lines.
TEST_F(TitleLookTest, TheHowToPlayTextStandsOutOfItsDimmedBackdrop) {
  headless::SetPad(0);
  Bitmap page;
  headless::OnFlip([&page](long) {
    page = headless::ShownScreen();
    headless::SetPad(kPadFire);
  });
  HowToPlayPage();
  ASSERT_EQ(page.width, 640);
  KeepShot(page, "how-to-play");
  // A band between the action table and the heading under it, with no text.
  const int tableEnd = kActionRowsY + 10 * kActionRowStep + kTextCellPx;
  ASSERT_LT(tableEnd, kWatchHeadingY);
  int backdrop = 0;
  for (int y = tableEnd; y < kWatchHeadingY; y++)
    for (int x = 0; x < 640; x++) backdrop = std::max(backdrop, Luminance(page.at(x, y)));
  const int heading = FaceLuminance(page, 254, 16, 12 * 11, 12);
  const int note = FaceLuminance(page, kNotesX, kNotesY, 12 * 6, 12);  // "ENERGY"
  EXPECT_GT(heading, backdrop * 2) << "the backdrop is too bright behind the heading";
  EXPECT_GT(note, backdrop * 2) << "the backdrop is too bright behind the notes";
}

}  // namespace
