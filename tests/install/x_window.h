// Finding the game's window on a private X display and sending it keys, for
// tests of the installed and packaged game.
#pragma once
#include <functional>

#include "program_process.h"

#include <X11/Xlib.h>

namespace install_test {

// Windows may vanish while the tree is walked; such errors are expected.
int IgnoreXErrors(Display*, XErrorEvent*);
// The window under `w` whose name is `title`; 0 when there is none yet.
Window FindWindow(Display* x, Window w, const char* title);
void SendKey(Display* x, Window w, KeySym key, bool down);
// Taps Z on the game's window until `started` holds (the first taps may come
// before the game reads its keys, and a first start opens on HOW TO PLAY,
// which Z leaves), then presses Esc until the game ends.
void StartARunAndQuit(Display* x, window_test::Program& game, const std::function<bool()>& started);

}  // namespace install_test
