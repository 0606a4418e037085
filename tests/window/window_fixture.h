// Base of the tests that open the SDL backend on the private X display.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "platform/common/bmp.h"

namespace window_test {

// Pumps the kit's messages until the condition holds or two seconds pass.
bool PumpUntil(const std::function<bool()>& condition);

class WindowTest : public ::testing::Test {
 protected:
  // Opens the backend with the given SDL render driver ("" = SDL's choice).
  void OpenWindow(const char* renderDriver = "");
  void SetUp() override;
  void TearDown() override;

  // Writes the picture as a BMP and loads it.
  int LoadPicture(const Bitmap& picture, const std::string& name);
  Bitmap Screen();
  std::string RendererName();

  std::string folder_;
  bool open_ = false;
};

// Runs in the build folder, where the game's data folder is, and leaves the
// game's global lists and state empty behind it.
class GameDataTest : public WindowTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Loads every picture and sets up what the game's start-up sets up.
  void StartUpGame();

 private:
  char oldDir_[4096] = {};
};

}  // namespace window_test
