// Runs a test inside a fresh temporary folder, as the game runs in its own
// play folder; the build's data folder is linked in so assets still load.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "saves/save_writer.h"

class TempDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/morvane-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    ASSERT_NE(getcwd(oldDir_, sizeof oldDir_), nullptr);
    const std::string data = std::string(oldDir_) + "/data";
    ASSERT_EQ(chdir(dir_.c_str()), 0);
    ASSERT_EQ(symlink(data.c_str(), "data"), 0);
  }
  void TearDown() override {
    // Saves name their files from the working folder: they land in the
    // test's folder before the test leaves it.
    WaitForSaves();
    ASSERT_EQ(chdir(oldDir_), 0);
    ASSERT_EQ(std::system(("rm -rf " + dir_).c_str()), 0);
  }
  // The test's own looks at the folder come after the saves made before
  // them, as the game's own reads do.
  static void WriteFile(const std::string& name, const std::string& bytes) {
    WaitForSaves();
    std::ofstream(name, std::ios::binary) << bytes;
  }
  static std::string ReadFile(const std::string& name) {
    WaitForSaves();
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static bool Exists(const std::string& name) {
    WaitForSaves();
    return std::ifstream(name).good();
  }

  std::string dir_;
  char oldDir_[4096];
};
