/*
 * Sets up the window fixtures. WindowTest::SetUp skips or fails according to the shared X session,
 * forces SDL's dummy audio driver and makes a temp folder. OpenWindow starts the platform layer,
 * and TearDown ends it only if it was opened. GameDataTest also switches the working directory to
 * the build folder so that game data loads, and switches back in its TearDown. PumpUntil polls a
 * condition while pumping the platform's messages.
 */
#include "window_fixture.h"

#include <SDL.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "assets/assets.h"
#include "run/game_objects.h"

#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_readback.h"
#include "test_files.h"
#include "xvfb_session.h"

namespace window_test {

bool PumpUntil(const std::function<bool()>& condition) {
  // Runs up to 200 rounds with a 10 ms sleep each, about two seconds plus the pumping time. A last
  // check follows, so a condition met on the final pump still counts.
  for (int i = 0; i < 200; i++) {
    if (condition()) return true;
    PumpMessages();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return condition();
}

void WindowTest::SetUp() {
  const XSession& x = StartSession();
  if (!x.skipReason.empty()) GTEST_SKIP() << x.skipReason;
  ASSERT_TRUE(x.failure.empty()) << x.failure;
  // No sound reaches the machine, yet the mixer really runs.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  folder_ = MakeTempFolder();
  ASSERT_FALSE(folder_.empty());
}

void WindowTest::OpenWindow(const char* renderDriver) {
  // An empty driver name leaves the choice of renderer to SDL.
  if (*renderDriver) SDL_SetHint(SDL_HINT_RENDER_DRIVER, renderDriver);
  SetWindowTitle("MORVANE");
  ASSERT_EQ(PlatformInit(), 0) << SDL_GetError();
  open_ = true;
}

void WindowTest::TearDown() {
  if (open_) PlatformEnd();
  open_ = false;
  RemoveTempFolder(folder_);
}

int WindowTest::LoadPicture(const Bitmap& picture, const std::string& name) {
  const std::string path = folder_ + "/" + name;
  EXPECT_TRUE(WriteBmp(path, picture)) << path;
  return LoadImage(path.c_str());
}

Bitmap WindowTest::Screen() {
  Bitmap screen;
  EXPECT_TRUE(ReadBackBuffer(screen));
  return screen;
}

std::string WindowTest::RendererName() {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(sdl_backend::TheVideo().renderer, &info) != 0) return "";
  return info.name;
}

void GameDataTest::SetUp() {
  WindowTest::SetUp();
  if (IsSkipped() || HasFatalFailure()) return;
  ASSERT_NE(getcwd(oldDir_, sizeof oldDir_), nullptr);
  ASSERT_EQ(chdir(MORVANE_BUILD_DIR), 0);  // where the data folder is
}

void GameDataTest::TearDown() {
  ResetGameState();
  if (oldDir_[0]) {
    EXPECT_EQ(chdir(oldDir_), 0);
  }
  WindowTest::TearDown();
}

void GameDataTest::StartUpGame() {
  OpenWindow();
  LoadAssets();
  ResetGameState();
}

}  // namespace window_test
