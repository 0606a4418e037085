/*
 * Runs the window tests, unless a single "--child-" argument asks for a child process's side
 * instead; after all tests, a global environment stops the Xvfb session.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "child_process.h"
#include "xvfb_session.h"

namespace {

class StopXvfbAtExit : public ::testing::Environment {
 public:
  void TearDown() override { window_test::StopSession(); }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strncmp(argv[1], "--child-", 8) == 0)
    return window_test::RunChildSide(argv[1]);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new StopXvfbAtExit);
  return RUN_ALL_TESTS();
}
