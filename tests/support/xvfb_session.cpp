/*
 * Starts a private headless X server and a window manager for the window tests, and stops them
 * again. StartSession runs StartXvfb, which spawns Xvfb with -displayfd on an inherited pipe,
 * reads the display number it writes back and sets DISPLAY. Only when that succeeds does
 * StartWindowManager spawn matchbox and poll the root window until a manager announces itself.
 * Both steps report through the shared session: skipReason when Xvfb cannot start, failure when
 * the display is up but unusable. StopSession reaps the window manager before Xvfb.
 */
#include "xvfb_session.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace window_test {
namespace {

XSession session;
// Set before anything is spawned, so a failed start is returned as it stands on later calls and
// never retried.
bool started = false;

// Returns the child's pid, or -1 when fork fails. A child whose exec fails exits with 127, so a
// missing program still yields a pid; StartXvfb catches that case by the empty display number.
pid_t Spawn(const char* const* argv) {
  const int devNull = open("/dev/null", O_RDWR | O_CLOEXEC);
  const pid_t pid = fork();
  if (pid == 0) {
    // Gone with the test program, even when it crashes.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (devNull >= 0) {
      dup2(devNull, 1);
      dup2(devNull, 2);
    }
    execvp(argv[0], const_cast<char* const*>(argv));
    _exit(127);
  }
  if (devNull >= 0) close(devNull);
  return pid;
}

// Waits at most 200 × 10 ms = 2 s after SIGTERM before SIGKILL and a blocking wait. Setting pid to
// -1 makes a second call do nothing.
void Reap(pid_t& pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  for (int i = 0; i < 200; i++) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) {
      pid = -1;
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  pid = -1;
}

// Xvfb picks a free display itself and writes its number once it accepts clients.
bool StartXvfb() {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) {
    session.skipReason = "no pipe for Xvfb";
    return false;
  }
  fcntl(fds[1], F_SETFD, 0);  // Xvfb inherits the writing end
  const std::string fd = std::to_string(fds[1]);
  const std::string screen = std::to_string(kScreenW) + "x" + std::to_string(kScreenH) + "x24";
  const char* const argv[] = {"Xvfb",         "-displayfd", fd.c_str(), "-screen", "0",
                              screen.c_str(), "-nolisten",  "tcp",      nullptr};
  session.xvfb = Spawn(argv);
  // The parent's copy of the writing end must be closed, or an Xvfb that dies would never bring
  // EOF and the loop would wait the whole 15 s.
  close(fds[1]);
  std::string number;
  pollfd p = {fds[0], POLLIN, 0};
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  // Collects one byte at a time until a newline, EOF or read error, e.g. "99\n" gives "99"; gives
  // up after 15 s or when poll fails.
  while (std::chrono::steady_clock::now() < deadline && poll(&p, 1, 100) >= 0) {
    if (!(p.revents & (POLLIN | POLLHUP))) continue;
    char c;
    if (read(fds[0], &c, 1) != 1 || c == '\n') break;
    number += c;
  }
  close(fds[0]);
  // A pid of -1 here means fork failed.
  if (session.xvfb <= 0 || number.empty()) {
    Reap(session.xvfb);
    session.skipReason = "Xvfb could not start (is the xvfb package installed?)";
    return false;
  }
  session.display = ":" + number;
  setenv("DISPLAY", session.display.c_str(), 1);
  return true;
}

bool WindowManagerRunning(Display* x) {
  const Atom check = XInternAtom(x, "_NET_SUPPORTING_WM_CHECK", False);
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  // Asks for one 32-bit item of window type; a count of 1 means a manager has published its check
  // window.
  const int status = XGetWindowProperty(x, DefaultRootWindow(x), check, 0, 1, False, XA_WINDOW,
                                        &type, &format, &count, &after, &data);
  if (data) XFree(data);
  return status == Success && count == 1;
}

bool StartWindowManager() {
  // With a title bar a plain window is smaller than the screen, as on a
  // desktop, while a full-screen one still covers it all.
  const char* const argv[] = {"matchbox-window-manager", "-use_titlebar", "yes", nullptr};
  session.windowManager = Spawn(argv);
  Display* x = XOpenDisplay(session.display.c_str());
  if (!x) {
    session.failure = "cannot connect to Xvfb at " + session.display;
    return false;
  }
  bool up = false;
  // Polls for up to 500 × 10 ms = 5 s.
  for (int i = 0; i < 500 && !up; i++) {
    up = WindowManagerRunning(x);
    if (!up) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  XCloseDisplay(x);
  if (!up) session.failure = "matchbox-window-manager did not start on " + session.display;
  return up;
}

}  // namespace

XSession& StartSession() {
  if (started) return session;
  started = true;
  if (StartXvfb()) StartWindowManager();
  return session;
}

void StopSession() {
  Reap(session.windowManager);
  Reap(session.xvfb);
}

}  // namespace window_test
