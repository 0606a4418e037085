#include "frame/notice.h"

#include <algorithm>
#include <cstring>
#include <mutex>

namespace {

// Plain arrays and a mutex need no tearing down, so a save still finishing
// as the program ends may post here safely.
constexpr size_t kLineBytes = 256;
std::mutex noticeMutex;
char noticeLine[kLineBytes];
int32_t framesLeft = 0;
NoticeDrawer drawer = nullptr;

}  // namespace

void PostNotice(const std::string& line) {
  const std::lock_guard<std::mutex> lock(noticeMutex);
  const size_t length = std::min(line.size(), kLineBytes - 1);
  std::memcpy(noticeLine, line.data(), length);
  noticeLine[length] = '\0';
  framesLeft = kNoticeFrames;
}

void ClearNotice() {
  const std::lock_guard<std::mutex> lock(noticeMutex);
  framesLeft = 0;
}

void SetNoticeDrawer(NoticeDrawer newDrawer) { drawer = newDrawer; }

void DrawNotice() {
  char line[kLineBytes];
  {
    const std::lock_guard<std::mutex> lock(noticeMutex);
    if (framesLeft == 0) return;
    framesLeft -= 1;
    std::memcpy(line, noticeLine, kLineBytes);
  }
  if (drawer) drawer(line);
}
