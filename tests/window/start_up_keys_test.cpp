// Keys already held when the game starts: the title menu reads the pad once
// right after start-up, before any frame has pumped messages, so that its
// latches keep a held fire key from starting a run at once.
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "window_fixture.h"
#include "x_keys.h"

// Xlib's macros clash with GoogleTest's names: include last.
#include <X11/keysym.h>

namespace window_test {
namespace {

class StartUpKeysTest : public WindowTest {};

TEST_F(StartUpKeysTest, KeysHeldBeforeTheWindowOpensAreReadAtOnce) {
  XKey fire(XK_z), down(XK_Down), esc(XK_Escape);
  if (!fire.Press()) GTEST_SKIP() << "the display has no XTEST extension";
  ASSERT_TRUE(down.Press());
  ASSERT_TRUE(esc.Press());
  OpenWindow();
  // No message pumped since the window opened, as at the game's start.
  EXPECT_EQ(ReadPad(0x1001), kPadFire | kPadDown);
  EXPECT_EQ(IsKeyDown(kKeyEsc), 1);
  EXPECT_EQ(IsKeyDown(kKeySpace), 0);

  fire.Release();
  EXPECT_TRUE(PumpUntil([] { return ReadPad(0x1001) == kPadDown; })) << ReadPad(0x1001);
  down.Release();
  esc.Release();
  EXPECT_TRUE(PumpUntil([] { return ReadPad(0x1001) == 0 && IsKeyDown(kKeyEsc) == 0; }));
}

}  // namespace
}  // namespace window_test
