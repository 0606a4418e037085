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
  if (argc == 2 && std::strcmp(argv[1], window_test::kChildNoDisplay) == 0)
    return window_test::ChildInitWithoutDisplay();
  if (argc == 2 && std::strcmp(argv[1], window_test::kChildNoAudio) == 0)
    return window_test::ChildInitWithoutAudio();
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new StopXvfbAtExit);
  return RUN_ALL_TESTS();
}
