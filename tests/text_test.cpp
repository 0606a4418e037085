// Bitmap text: which glyph lands in which cell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/assets.h"
#include "assets/sprites.h"
#include "platform/headless/headless.h"
#include "render/text.h"

namespace {

// One recorded image draw, reduced to the glyph handle and the position it was drawn at.
struct Drawn {
  int handle, x, y;
};

class TextTest : public ::testing::Test {
 protected:
  // Every test starts from an empty draw list with the fonts loaded, and stops early if glyph '0'
  // has no valid image, since an invalid handle would make the handle comparisons below
  // meaningless.
  void SetUp() override {
    headless::Reset();
    LoadAssets();
    ASSERT_TRUE(headless::ImageValid(fontGlyphs['0']));
  }
  // Returns the pending draws in the order they were made, and flags any that is not a plain image
  // drawn at scale 1 and angle 0.
  static std::vector<Drawn> Draws() {
    std::vector<Drawn> out;
    for (const headless::DrawCall& c : headless::PendingDraws()) {
      EXPECT_EQ(c.op, headless::Op::Image);
      EXPECT_EQ(c.scale, 1.0);
      EXPECT_EQ(c.angle, 0.0);
      out.push_back({c.handle, c.x, c.y});
    }
    return out;
  }
  // The expected draws of a right-aligned number: `shown` is what the cells
  // 0..last show, spaces for empty cells.
  static std::vector<Drawn> NumberDraws(int x, int y, const std::string& shown) {
    std::vector<Drawn> out;
    // Builds the expected draws from the last cell back to cell 0, so it matches a number drawn
    // from its lowest digit first. Each glyph sits 6 px into its 12 px cell: with x=495, cell 2
    // lands at 525, 96.
    for (int i = static_cast<int>(shown.size()) - 1; i >= 0; i--)
      if (shown[i] != ' ')
        out.push_back({fontGlyphs[static_cast<unsigned char>(shown[i])], x + 12 * i + 6, y + 6});
    return out;
  }
};

void ExpectSame(const std::vector<Drawn>& got, const std::vector<Drawn>& want,
                const std::string& what) {
  // Asserts the counts match before the loop reads both vectors. The comparison is by position, so
  // draw order counts.
  ASSERT_EQ(got.size(), want.size()) << what;
  for (size_t i = 0; i < got.size(); i++) {
    EXPECT_EQ(got[i].handle, want[i].handle) << what << " draw " << i;
    EXPECT_EQ(got[i].x, want[i].x) << what << " draw " << i;
    EXPECT_EQ(got[i].y, want[i].y) << what << " draw " << i;
  }
}

TEST_F(TextTest, NumbersAreRightAlignedAndTruncated) {
  struct Case {
    int32_t value;
    int last;
    std::string shown;  // cells 0..last
  };
  const Case cases[] = {
      {0, 0, "0"},
      {0, 3, "   0"},
      {7, 2, "  7"},
      {123, 1, "23"},
      {123, 2, "123"},
      {100, 4, "  100"},
      {1234560, 10, "    1234560"},
      {1500000, 5, "500000"},
      {2147483647, 10, "2147483647"},
  };
  for (const Case& c : cases) {
    // Clears the previous case's draws, so each case is checked alone.
    headless::Reset();
    LoadAssets();
    DrawNumber(495, 90, c.value, c.last);
    std::string shown = c.shown;
    // Pads on the left to last+1 cells: 2147483647 with last 10 has ten digits, so one empty cell
    // is added before it.
    if (shown.size() < static_cast<size_t>(c.last) + 1)
      shown = std::string(c.last + 1 - shown.size(), ' ') + shown;
    ExpectSame(Draws(), NumberDraws(495, 90, shown),
               std::to_string(c.value) + " last " + std::to_string(c.last));
  }
}

TEST_F(TextTest, TextCellsAreTwelvePixelsApart) {
  DrawText(100, 80, "HI-SCORE");
  std::vector<Drawn> want;
  const std::string text = "HI-SCORE";
  for (size_t i = 0; i < text.size(); i++)
    want.push_back(
        {fontGlyphs[static_cast<unsigned char>(text[i])], 100 + 12 * static_cast<int>(i) + 6, 86});
  ExpectSame(Draws(), want, "DrawText");
}

TEST_F(TextTest, SecondFontUsesItsOwnGlyphs) {
  DrawText2(172, 272, "EASY");
  const std::vector<Drawn> want = {{font2Glyphs['E'], 178, 278},
                                   {font2Glyphs['A'], 190, 278},
                                   {font2Glyphs['S'], 202, 278},
                                   {font2Glyphs['Y'], 214, 278}};
  ExpectSame(Draws(), want, "DrawText2");
  // Checks that the second font really has its own handles, so its draws above could not pass with
  // the first font's glyphs.
  EXPECT_NE(font2Glyphs['E'], fontGlyphs['E']);
}

TEST_F(TextTest, EmptyTextDrawsNothing) {
  DrawText(10, 10, "");
  DrawText2(10, 10, "");
  // A null string is treated like an empty one.
  DrawText(10, 10, nullptr);
  EXPECT_TRUE(headless::PendingDraws().empty());
}

TEST_F(TextTest, HighCodesDrawGlyphZero) {
  // Bytes 0x80 and 0xff still use up a cell each and draw glyph 0.
  DrawText(0, 0, "A\x80\xff!");
  const std::vector<Drawn> want = {{fontGlyphs['A'], 6, 6},
                                   {fontGlyphs[0], 18, 6},
                                   {fontGlyphs[0], 30, 6},
                                   {fontGlyphs['!'], 42, 6}};
  ExpectSame(Draws(), want, "high codes");
  // Reset and reload, so the second font's draw is checked alone.
  headless::Reset();
  LoadAssets();
  DrawText2(0, 0, "\xc8");
  ExpectSame(Draws(), {{font2Glyphs[0], 6, 6}}, "high code, second font");
}

}  // namespace
