#include "frame/replay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A replay comes from a file or from bytes already in memory: either way at
// most the buffer's size is taken, and a short one leaves the rest of the
// buffer as it was, not cleared.
TEST(ReplayTest, AReplayIsPutAsAFileIsRead) {
  std::vector<unsigned char> whole(kReplayBytes + 500);
  for (size_t i = 0; i < whole.size(); i++) whole[i] = static_cast<unsigned char>(i * 37 + 1);
  struct Source {
    const char* name;
    std::function<void(const std::vector<unsigned char>&)> put;
  };
  const Source sources[] = {
      {"a stream",
       [](const std::vector<unsigned char>& bytes) {
         std::istringstream in(std::string(bytes.begin(), bytes.end()));
         ReadReplay(in);
       }},
      {"bytes in memory", PutReplay},
  };
  for (const Source& source : sources) {
    for (const size_t size : {whole.size(), size_t{kReplayBytes}, size_t{3000}, size_t{0}}) {
      SCOPED_TRACE(testing::Message() << source.name << " of " << size << " bytes");
      PutReplay(std::vector<unsigned char>(kReplayBytes, 0x55));
      source.put(std::vector<unsigned char>(whole.begin(), whole.begin() + size));
      std::vector<unsigned char> expected(kReplayBytes, 0x55);
      std::copy_n(whole.begin(), std::min(size, expected.size()), expected.begin());
      EXPECT_TRUE(ReplayFileBytes() == expected);
    }
  }
  ClearReplay();
  EXPECT_TRUE(ReplayFileBytes() == std::vector<unsigned char>(kReplayBytes, 0));
}

}  // namespace
