/*
 * Runs this test program again as a child process and reports what it printed and how it exited,
 * and holds the child-side scenarios that run there. RunChild builds the child's environment and
 * arguments, forks, execs /proc/self/exe with one mode argument, and gathers stdout and stderr
 * through one pipe until the child exits. In the child, RunChildSide picks a scenario by that
 * mode. Each scenario records failed checks in one counter and returns it as the exit code, so 0
 * means every check held.
 */
#include "child_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"
#include "program_process.h"
#include "test_files.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace window_test {

ChildResult RunChild(const char* mode, const std::vector<std::string>& unset,
                     const std::vector<std::pair<std::string, std::string>>& set) {
  // Everything the child needs is built before fork: only exec follows it.
  Env changes(set.begin(), set.end());
  // Names to drop join the changes with an empty value; set values must be non-empty, so an empty
  // one means a drop.
  for (const std::string& u : unset) changes.push_back({u, ""});
  std::vector<std::string> env;
  for (const auto& [name, value] : Environment(changes)) env.push_back(name + "=" + value);
  std::vector<char*> envp;
  // envp points into env's strings, so env must not change until execve has run.
  for (std::string& e : env) envp.push_back(&e[0]);
  envp.push_back(nullptr);
  std::string self = "/proc/self/exe";
  std::string modeArg = mode;
  char* argv[] = {&self[0], &modeArg[0], nullptr};

  ChildResult result;
  int fds[2];
  // With no pipe, the result keeps exitCode -1 and empty output.
  if (pipe(fds) != 0) return result;
  const pid_t pid = fork();
  if (pid == 0) {
    // Stdout and stderr share the write end, so their text interleaves in one output string.
    dup2(fds[1], 1);
    dup2(fds[1], 2);
    close(fds[0]);
    close(fds[1]);
    execve("/proc/self/exe", argv, envp.data());
    // Reached only if execve failed; _exit skips atexit handlers and stdio flushing, so the child
    // does not repeat output buffered in the parent.
    _exit(127);
  }
  // The parent must drop its own write end, or read would never see end of file.
  close(fds[1]);
  char buf[512];
  ssize_t n;
  while ((n = read(fds[0], buf, sizeof buf)) > 0) result.output.append(buf, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  // A failed fork (pid -1) or a death by signal leaves exitCode at -1.
  if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status))
    result.exitCode = WEXITSTATUS(status);
  return result;
}

namespace {

// Starts at zero in each child, since each scenario runs in its own process.
int failures = 0;

void Check(bool ok, const char* what) {
  if (!ok) {
    std::printf("failed: %s\n", what);
    failures++;
  }
}

int ChildInitWithoutDisplay() {
  SetWindowTitle("MORVANE");
  const int init = PlatformInit();
  std::printf("PlatformInit gave %d\n", init);
  Check(init == -1, "PlatformInit refuses to run without a display");
  // A program that ignored the failure must not crash either.
  Check(LoadImage("/nonexistent.bmp") == -1, "no pictures without a window");
  Check(DrawPixel(1, 1, 0xFFFFFF) == -1, "no drawing without a window");
  Check(FlipScreen() == -1, "no flip without a window");
  PlatformEnd();
  return failures;
}

int ChildInitWithoutAudio() {
  const std::string folder = MakeTempFolder();
  const std::string wav = folder + "/hit.wav", mid = folder + "/music.mid";
  Check(WriteWav(wav, 200) && WriteMidi(mid), "test files written");
  Check(PlatformInit() == 0, "PlatformInit succeeds without a sound device");
  Check(LoadSound(wav.c_str(), 3) == -1, "sounds load as invalid handles");
  Check(PlaySound(1, 1, 1) == -1, "playing does nothing");
  Check(SetSoundVolume(9000, 1) == -1, "volume does nothing");
  Check(FreeAllSounds(0) == 0, "freeing is harmless");
  SelectMidiMode(0);
  Check(PlayMusic(mid.c_str(), 3) == -1, "music does not start");
  Check(StopMusic() == 0, "stopping is harmless");
  Check(DrawPixel(3, 3, 0xFFFFFF) == 0 && FlipScreen() == 0, "the picture still works");
  PlatformEnd();
  RemoveTempFolder(folder);
  return failures;
}

int ChildOpenAndEnd() {
  Check(PlatformInit() == 0, "PlatformInit succeeds");
  Check(DrawPixel(3, 3, 0xFFFFFF) == 0 && FlipScreen() == 0, "the picture works");
  Check(PlatformEnd() == 0, "PlatformEnd succeeds");
  return failures;
}

// Another X client destroys the game's window, or kills its connection to the
// X server; the game then runs frames until it sees the close, and ends.
int ChildWindowLost(bool killClient) {
  SetWindowTitle("MORVANE");
  Check(PlatformInit() == 0, "PlatformInit succeeds");
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  Check(SDL_GetWindowWMInfo(sdl_backend::TheVideo().window, &info), "the X window is known");
  Display* other = XOpenDisplay(nullptr);
  Check(other != nullptr, "a second connection opens");
  // The second connection and the window info are both needed before the window can be removed.
  if (!other || failures) return failures;
  if (killClient) {
    // XKillClient closes the connection of whichever client created that window; XDestroyWindow
    // removes only the window.
    XKillClient(other, info.info.x11.window);
  } else {
    XDestroyWindow(other, info.info.x11.window);
  }
  // XSync makes the server handle the request before this connection closes.
  XSync(other, False);
  XCloseDisplay(other);
  int pump = 0;
  // Up to 300 frames of about 10 ms each, so roughly 3 seconds, stopping at the first -1.
  for (int frame = 0; frame < 300 && pump != -1; frame++) {
    pump = PumpMessages();
    DrawPixel(3, 3, 0xFFFFFF);
    FlipScreen();
    ClearScreen();
    SleepMs(10);
  }
  Check(pump == -1, "the pump reports the window closing");
  Check(PumpMessages() == -1, "and goes on reporting it");
  Check(FlipScreen() == -1, "nothing is shown any more");
  Check(WindowHasFocus() == 0, "no focus without a window");
  Check(PlatformEnd() == 0, "PlatformEnd succeeds");
  // Marks in the captured output that the child got this far.
  std::printf("ended\n");
  return failures;
}

}  // namespace

int RunChildSide(const char* mode) {
  if (std::strcmp(mode, kChildNoDisplay) == 0) return ChildInitWithoutDisplay();
  if (std::strcmp(mode, kChildNoAudio) == 0) return ChildInitWithoutAudio();
  if (std::strcmp(mode, kChildOpenAndEnd) == 0) return ChildOpenAndEnd();
  if (std::strcmp(mode, kChildWindowDestroyed) == 0) return ChildWindowLost(false);
  if (std::strcmp(mode, kChildClientKilled) == 0) return ChildWindowLost(true);
  return -1;
}

}  // namespace window_test
