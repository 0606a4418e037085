// A private X display for the window tests: Xvfb plus a window manager, so a
// full-screen-desktop window really gets the whole screen and a plain window
// gets the screen less the manager's title bar.
#pragma once
#include <sys/types.h>

#include <string>

namespace window_test {

constexpr int kScreenW = 1280;  // wider than 4:3, so the picture is letterboxed
constexpr int kScreenH = 720;

struct XSession {
  pid_t xvfb = -1;
  pid_t windowManager = -1;
  std::string display;     // ":N"
  std::string skipReason;  // set when Xvfb itself could not start
  std::string failure;     // set when the display came up but is unusable
};

// Starts both and sets DISPLAY; idempotent.
XSession& StartSession();
void StopSession();

}  // namespace window_test
