// Rebound keys in a real window: X key events reach the game's actions
// through the bindings, and the keys given up do nothing.
#include <gtest/gtest.h>

#include "platform/common/bindings.h"
#include "platform/platform.h"
#include "rebind.h"
#include "window_fixture.h"
#include "x_keys.h"

// Xlib's macros clash with GoogleTest's names: include last.
#include <X11/keysym.h>

namespace window_test {
namespace {

class ReboundKeysTest : public WindowTest {
 protected:
  void TearDown() override {
    UseBindings(DefaultBindings());
    WindowTest::TearDown();
  }
};

TEST_F(ReboundKeysTest, AReboundKeyDoesItsActionAndTheOldKeyNothing) {
  XKey j(XK_j), right(XK_Right), f(XK_f), q(XK_q);
  OpenWindow();
  ASSERT_TRUE(RebindKey(kActionRight, ScanCodeNamed("J")));
  ASSERT_TRUE(RebindKey(kActionFastForward, ScanCodeNamed("F")));
  if (!j.Press()) GTEST_SKIP() << "the display has no XTEST extension";
  EXPECT_TRUE(PumpUntil([] { return ReadPad(0x1001) == kPadRight; })) << ReadPad(0x1001);
  j.Release();
  ASSERT_TRUE(right.Press());
  ASSERT_TRUE(f.Press());
  EXPECT_TRUE(PumpUntil([] { return FastForwardKeyDown() == 1; }));
  EXPECT_EQ(ReadPad(0x1001), 0) << "the arrow was given up";
  right.Release();
  f.Release();
  // Q no longer fast forwards but stays a bomb key, as designed.
  ASSERT_TRUE(q.Press());
  EXPECT_TRUE(PumpUntil([] { return ReadPad(0x1001) == kPadQ; })) << ReadPad(0x1001);
  EXPECT_EQ(FastForwardKeyDown(), 0);
  q.Release();
  EXPECT_TRUE(PumpUntil([] { return ReadPad(0x1001) == 0; }));
}

}  // namespace
}  // namespace window_test
