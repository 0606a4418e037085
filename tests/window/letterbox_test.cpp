// Placement of the 640 x 480 picture in windows of any shape.
#include "platform/sdl/letterbox.h"

#include <gtest/gtest.h>

namespace sdl_backend {
namespace {

TEST(LetterboxTest, LargestCentredFourByThreeBox) {
  struct Case {
    int w, h;
    Box box;
  };
  // Each size gets the largest 4:3 box that fits, centred. For example, 1280 x 720 is held by its
  // height: 720 * 4 / 3 = 960 wide, offset (1280 - 960) / 2 = 160. Tiny sizes round down (3 x 2
  // gives 2 x 2), and zero or negative sizes give an empty box.
  const Case cases[] = {
      {640, 480, {0, 0, 640, 480}},
      {1024, 768, {0, 0, 1024, 768}},
      {1280, 720, {160, 0, 960, 720}},
      {1920, 1080, {240, 0, 1440, 1080}},
      {1366, 768, {171, 0, 1024, 768}},
      {1280, 1024, {0, 32, 1280, 960}},
      {480, 640, {0, 140, 480, 360}},
      {3, 2, {0, 0, 2, 2}},
      {0, 0, {0, 0, 0, 0}},
      {-5, 100, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const Box b = Letterbox(c.w, c.h);
    EXPECT_EQ(b.x, c.box.x) << c.w << "x" << c.h;
    EXPECT_EQ(b.y, c.box.y) << c.w << "x" << c.h;
    EXPECT_EQ(b.w, c.box.w) << c.w << "x" << c.h;
    EXPECT_EQ(b.h, c.box.h) << c.w << "x" << c.h;
  }
}

}  // namespace
}  // namespace sdl_backend
