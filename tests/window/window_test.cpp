// Start-up, the shown picture, window closing and keys, on the real display.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "child_process.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"
#include "test_files.h"
#include "window_fixture.h"
#include "xvfb_session.h"

// Xlib's macros (None, Bool, ...) clash with GoogleTest's names: include last.
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include "real_window.h"

namespace window_test {
namespace {

// The checks use SDL's own queries rather than the backend's: the x11 driver, the title and the
// desktop full-screen flag. It then waits for the window to span the whole screen, and expects a
// plain message pump and a 640 x 480, 32-bit, 60 Hz mode request each to return 0.
TEST_F(RealWindowTest, OpensFullScreenOnTheX11Display) {
  EXPECT_STREQ(SDL_GetCurrentVideoDriver(), "x11");
  EXPECT_STREQ(SDL_GetWindowTitle(sdl_backend::TheVideo().window), "MORVANE");
  EXPECT_TRUE(SDL_GetWindowFlags(sdl_backend::TheVideo().window) & SDL_WINDOW_FULLSCREEN_DESKTOP);
  EXPECT_TRUE(PumpUntil([this] { return CoversTheScreen(); }))
      << "the window never got the whole " << kScreenW << " x " << kScreenH << " screen";
  EXPECT_EQ(PumpMessages(), 0);
  EXPECT_EQ(SetScreenMode(640, 480, 32, 60), 0);
}

// The picture's neighbouring pixels all differ. Any filtering during scaling would therefore show
// mixed colours on the root window that no back-buffer pixel holds.
TEST_F(RealWindowTest, FlipShowsTheBackBufferLetterboxedWithoutSmoothing) {
  // Every pixel a different colour, so any blend of neighbours shows.
  Bitmap pattern = SolidSprite(640, 480, 0);
  // 0x808080 sets the top bit of each channel, and the low 7 bits vary: red by x*37, green by
  // y*23, blue by x+y. For example, x=1, y=2 gives 0xA5AE83. No picture pixel is black, so a
  // picture pixel can never pass for the letterbox bars.
  for (int y = 0; y < 480; y++)
    for (int x = 0; x < 640; x++)
      pattern.at(x, y) =
          0x808080 | ((x * 37) & 0x7F) << 16 | ((y * 23) & 0x7F) << 8 | ((x + y) & 0x7F);
  const int picture = LoadPicture(pattern, "pattern.bmp");
  ASSERT_GT(picture, 0);
  ASSERT_TRUE(PumpUntil([this] { return CoversTheScreen(); }));

  // 1280 x 720 holds 960 x 720 at scale 1.5, 160 px of black either side.
  const int left = 160;
  // The scale is 720 / 480, and left is (1280 - 640 * 1.5) / 2.
  const double scale = 1.5;
  XImage* shown = nullptr;
  int bad = 0;
  // There are up to 20 draw, flip and read rounds, 20 ms apart, because the server may not yet
  // show the latest flip. The loop stops at the first round with nothing wrong, and the last
  // round's `bad` decides the test.
  for (int attempt = 0; attempt < 20; attempt++) {
    DrawImageRotated(320, 240, 1, 0, picture, 1, 0);
    FlipScreen();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // The previous round's image is freed before a new one is fetched; the last one is freed after
    // the loop.
    if (shown) XDestroyImage(shown);
    shown = XGetImage(x_.get(), DefaultRootWindow(x_.get()), 0, 0, kScreenW, kScreenH, AllPlanes,
                      ZPixmap);
    ASSERT_TRUE(shown);
    bad = 0;
    // The row loop stops once a row has found anything wrong. The inner loop breaks at the first
    // picture mismatch, but it keeps counting non-black bar pixels to the row's end.
    for (int sy = 0; sy < kScreenH && bad == 0; sy++) {
      for (int sx = 0; sx < kScreenW; sx++) {
        const uint32_t got = XGetPixel(shown, sx, sy) & 0xFFFFFF;
        if (sx < left || sx >= kScreenW - left) {
          bad += got != 0;
          continue;
        }
        // A pixel centre right on a texel edge may take either texel.
        const double fx = (sx - left + 0.5) / scale, fy = (sy + 0.5) / scale;
        const int bx = static_cast<int>(fx), by = static_cast<int>(fy);
        const bool edgeX = fx - bx < 0.01 && bx > 0, edgeY = fy - by < 0.01 && by > 0;
        // A pixel passes if it matches its own texel or any neighbour the edge flags allow.
        // Anything else is reported once, in hex beside the back-buffer colour, and ends this
        // round's scan.
        bool ok = got == pattern.at(bx, by);
        ok = ok || (edgeX && got == pattern.at(bx - 1, by));
        ok = ok || (edgeY && got == pattern.at(bx, by - 1));
        ok = ok || (edgeX && edgeY && got == pattern.at(bx - 1, by - 1));
        if (!ok) {
          ADD_FAILURE() << "attempt " << attempt << ": screen " << sx << "," << sy << " shows "
                        << std::hex << got << ", back buffer " << pattern.at(bx, by);
          bad++;
          break;
        }
      }
    }
    if (bad == 0) break;
  }
  if (shown) XDestroyImage(shown);
  EXPECT_EQ(bad, 0);
}

// Sends the game's window the WM_PROTOCOLS / WM_DELETE_WINDOW client message a window manager
// sends on close. PumpMessages must go from 0 to -1 and stay -1 on later calls.
TEST_F(RealWindowTest, ClosingTheWindowEndsPumpMessagesForGood) {
  EXPECT_EQ(PumpMessages(), 0);
  XEvent e = {};
  e.xclient.type = ClientMessage;
  e.xclient.window = window_;
  e.xclient.message_type = XInternAtom(x_.get(), "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(x_.get(), "WM_DELETE_WINDOW", False));
  // The second data word is the message's timestamp.
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(x_.get(), window_, False, NoEventMask, &e);
  // Without the flush, the event could sit in this connection's output buffer while the test pumps
  // the game.
  XFlush(x_.get());
  EXPECT_TRUE(PumpUntil([] { return PumpMessages() == -1; }));
  EXPECT_EQ(PumpMessages(), -1);
  EXPECT_EQ(PumpMessages(), -1);
}

// Each case gives an X keysym, the scan code to ask IsKeyDown about, and what ReadPad(0x1001) must
// return while only that key is held. Escape and space expect 0. The keypad's Down and Left give
// the same bits as the arrow keys, and ReadPad(0x1002) stays 0 throughout.
TEST_F(RealWindowTest, KeysReachIsKeyDownAndReadPad) {
  struct Case {
    KeySym key;
    int scanCode;
    int padBits;
  };
  const Case cases[] = {
      {XK_Escape, 0x01, 0},    {XK_q, 0x10, 0x400},  {XK_space, 0x39, 0},   {XK_Up, 0xC8, 0x8},
      {XK_Down, 0xD0, 0x1},    {XK_Left, 0xCB, 0x2}, {XK_Right, 0xCD, 0x4}, {XK_KP_Down, 0x50, 0x1},
      {XK_KP_Left, 0x4B, 0x2}, {XK_z, 0x2C, 0x10},   {XK_x, 0x2D, 0x20},    {XK_w, 0x11, 0x800},
  };
  // Waits until the window covers the screen before any key is sent.
  ASSERT_TRUE(PumpUntil([this] { return CoversTheScreen(); }));
  for (const Case& c : cases) {
    SCOPED_TRACE(XKeysymToString(c.key));
    // Each key must start released, which also checks that the previous case's release reached the
    // game.
    EXPECT_EQ(IsKeyDown(c.scanCode), 0);
    SendKey(c.key, true);
    EXPECT_TRUE(PumpUntil([&] { return IsKeyDown(c.scanCode) == 1; }));
    EXPECT_EQ(ReadPad(0x1001), c.padBits);
    EXPECT_EQ(ReadPad(0x1002), 0);
    SendKey(c.key, false);
    EXPECT_TRUE(PumpUntil([&] { return IsKeyDown(c.scanCode) == 0; }));
    EXPECT_EQ(ReadPad(0x1001), 0);
  }
}

// Moving the X input focus to the root window and back must turn WindowHasFocus to 0 and then to
// 1.
TEST_F(RealWindowTest, WindowHasFocusFollowsTheKeyboardFocus) {
  EXPECT_TRUE(PumpUntil([] { return WindowHasFocus() == 1; }));
  // Another client takes the keyboard away, then hands it back.
  XSetInputFocus(x_.get(), DefaultRootWindow(x_.get()), RevertToParent, CurrentTime);
  // The flush pushes the focus request out to the server before the game's pump is polled.
  XFlush(x_.get());
  EXPECT_TRUE(PumpUntil([] { return WindowHasFocus() == 0; }));
  XSetInputFocus(x_.get(), window_, RevertToParent, CurrentTime);
  XFlush(x_.get());
  EXPECT_TRUE(PumpUntil([] { return WindowHasFocus() == 1; }));
}

// SDL's virtual joysticks stand in for pads plugged in and out while running.
class VirtualPad {
 public:
  // Attaches an SDL virtual joystick, described as a game controller with one axis and one button
  // for every standard controller axis and button, and opens it. If attaching fails, joystick_
  // stays null, plugged() is false and SDL_GetError says why.
  VirtualPad() {
    SDL_VirtualJoystickDesc desc;
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    // A negative return means the device was not attached.
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    if (index >= 0) joystick_ = SDL_JoystickOpen(index);
  }
  ~VirtualPad() { Unplug(); }
  bool plugged() const { return joystick_ != nullptr; }
  // The controller-axis enum value is used as the virtual axis index, which desc.naxes covers.
  // Values are narrowed to Sint16, so -32768..32767.
  void Axis(SDL_GameControllerAxis axis, int value) {
    SDL_JoystickSetVirtualAxis(joystick_, axis, static_cast<Sint16>(value));
  }
  void Button(SDL_GameControllerButton button, bool down) {
    SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0);
  }
  // Detaching takes a device index, not the joystick. The index is found again by matching the
  // closed joystick's instance ID against every current device. With nothing open this returns at
  // once, so the destructor after an explicit Unplug does nothing.
  void Unplug() {
    if (!joystick_) return;
    const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); i++)
      if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
  }

 private:
  // Null when attaching failed or after Unplug.
  SDL_Joystick* joystick_ = nullptr;
};

// Full right on LEFTX gives 0x4, the Right key's bit. Up on LEFTY, A and Back give 0x8, 0x10 and
// 0x400, the same bits as Up, z and q.
TEST_F(RealWindowTest, TheFirstControllerJoinsTheKeyboardWhilePluggedIn) {
  EXPECT_EQ(ReadPad(0x1001), 0);
  VirtualPad first;
  ASSERT_TRUE(first.plugged()) << SDL_GetError();
  first.Axis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
  EXPECT_TRUE(PumpUntil([] { return ReadPad(0x1001) == 0x4; })) << ReadPad(0x1001);
  // 8000 of 32767 lies within the dead zone, so the right bit must drop while the other three
  // appear.
  first.Axis(SDL_CONTROLLER_AXIS_LEFTX, 8000);  // inside the dead zone
  first.Axis(SDL_CONTROLLER_AXIS_LEFTY, -32768);
  first.Button(SDL_CONTROLLER_BUTTON_A, true);
  first.Button(SDL_CONTROLLER_BUTTON_BACK, true);
  EXPECT_TRUE(PumpUntil([] { return ReadPad(0x1001) == (0x8 | 0x10 | 0x400); })) << ReadPad(0x1001);
  // Start is the pause key, never a pad bit.
  EXPECT_EQ(PauseKeyDown(), 0);
  first.Button(SDL_CONTROLLER_BUTTON_START, true);
  EXPECT_TRUE(PumpUntil([] { return PauseKeyDown() == 1; }));
  EXPECT_EQ(ReadPad(0x1001), 0x8 | 0x10 | 0x400);

  // A second pad is ignored until the first goes away.
  VirtualPad second;
  ASSERT_TRUE(second.plugged());
  second.Button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
  second.Button(SDL_CONTROLLER_BUTTON_B, true);
  // After one pump, the reading must still be the first pad's alone, whatever the second pad
  // holds.
  PumpMessages();
  EXPECT_EQ(ReadPad(0x1001), 0x8 | 0x10 | 0x400);
  // With the first pad gone, the second one's held Down and B give 0x1 | 0x20 without being
  // pressed again.
  first.Unplug();
  EXPECT_TRUE(PumpUntil([] { return ReadPad(0x1001) == (0x1 | 0x20); })) << ReadPad(0x1001);
  // With no pad left and no key held, the reading falls to 0.
  second.Unplug();
  EXPECT_TRUE(PumpUntil([] { return ReadPad(0x1001) == 0; })) << ReadPad(0x1001);
}

// No window without a display: SDL's invisible fallback drivers are refused.
TEST(StartUpTest, FailsWithoutADisplay) {
  // This child mode runs its own check, and the test reads only its exit code, showing the child's
  // output when the check fails.
  const ChildResult child = RunChild(
      kChildNoDisplay, {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"},
      {{"SDL_AUDIODRIVER", "dummy"}});
  EXPECT_EQ(child.exitCode, 0) << child.output;
}

// The search restarts one past each match, so overlapping matches count: "aaa" holds "aa" twice.
// An empty part would count text.size()+1.
int CountOf(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) n++;
  return n;
}

// Silent play is said once on stderr, and only when there is no sound.
TEST(StartUpTest, SaysOnceWhenItRunsSilent) {
  // Skips when no X session can be had, and fails when starting one went wrong.
  const XSession& x = StartSession();
  if (!x.skipReason.empty()) GTEST_SKIP() << x.skipReason;
  ASSERT_TRUE(x.failure.empty()) << x.failure;
  const std::string folder = MakeTempFolder();
  struct Case {
    const char* what;
    const char* mode;
    std::vector<std::pair<std::string, std::string>> env;
    int said;
  };
  // Three ways of ending up silent must each print the notice exactly once. The disk driver
  // writing into the temporary folder must print it never.
  const Case cases[] = {
      {"no audio driver starts", kChildNoAudio, {{"SDL_AUDIODRIVER", "no-such-driver"}}, 1},
      {"the device does not open",
       kChildNoAudio,
       {{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", "/nonexistent/folder/audio.raw"}},
       1},
      {"the dummy driver plays to nowhere", kChildOpenAndEnd, {{"SDL_AUDIODRIVER", "dummy"}}, 1},
      {"a working device",
       kChildOpenAndEnd,
       {{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", folder + "/audio.raw"}},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The case's list is copied, so DISPLAY is added without changing the table.
    std::vector<std::pair<std::string, std::string>> env = c.env;
    env.push_back({"DISPLAY", x.display});
    const ChildResult child = RunChild(c.mode, {}, env);
    EXPECT_EQ(child.exitCode, 0) << child.output;
    EXPECT_EQ(CountOf(child.output, "MORVANE: no sound device ("), c.said) << child.output;
  }
  RemoveTempFolder(folder);
}

// Another X client destroying the window, or killing the game's connection,
// ends the game as closing the window does: no X error, exit code 0.
TEST(WindowLossTest, EndsAsACloseDoes) {
  // Skips when no X session can be had, and fails when starting one went wrong.
  const XSession& x = StartSession();
  if (!x.skipReason.empty()) GTEST_SKIP() << x.skipReason;
  ASSERT_TRUE(x.failure.empty()) << x.failure;
  // Each child mode must exit 0, print "ended" once, and print nothing about an X error or the X
  // connection.
  for (const char* mode : {kChildWindowDestroyed, kChildClientKilled}) {
    SCOPED_TRACE(mode);
    const ChildResult child =
        RunChild(mode, {}, {{"SDL_AUDIODRIVER", "dummy"}, {"DISPLAY", x.display}});
    EXPECT_EQ(child.exitCode, 0) << child.output;
    EXPECT_EQ(CountOf(child.output, "ended"), 1) << child.output;
    EXPECT_EQ(CountOf(child.output, "X Error"), 0) << child.output;
    EXPECT_EQ(CountOf(child.output, "X connection"), 0) << child.output;
  }
}

}  // namespace
}  // namespace window_test
