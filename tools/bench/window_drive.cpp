// Drives the game's window for the real-window bench, as a player and a
// desktop would: key taps through XTest, and the window unmapped or mapped
// from outside. The window is found by the game's process id.
//   morvane-window-drive tap KEYSYM...     e.g. tap Left Down z
//   morvane-window-drive unmap|map PID
//   morvane-window-drive shot FILE.ppm      the whole screen, to see a scene
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Long enough for a 17 ms frame to read the key as held.
constexpr useconds_t kHoldUs = 80000;

bool Tap(Display* x, const char* name) {
  const KeySym sym = XStringToKeysym(name);
  const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(x, sym);
  if (code == 0) {
    std::fprintf(stderr, "morvane-window-drive: no key %s\n", name);
    return false;
  }
  XTestFakeKeyEvent(x, code, True, CurrentTime);
  XFlush(x);
  usleep(kHoldUs);
  XTestFakeKeyEvent(x, code, False, CurrentTime);
  XFlush(x);
  usleep(kHoldUs);
  return true;
}

long WindowPid(Display* x, Window w) {
  static const Atom pidAtom = XInternAtom(x, "_NET_WM_PID", True);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  long pid = -1;
  if (pidAtom != None &&
      XGetWindowProperty(x, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                         &data) == Success &&
      data && count == 1 && format == 32)
    pid = *reinterpret_cast<long*>(data);
  if (data) XFree(data);
  return pid;
}

// Depth first: a window manager puts its frame between the root and the game.
Window FindByPid(Display* x, Window under, long pid) {
  if (WindowPid(x, under) == pid) return under;
  Window root = 0, parent = 0, *children = nullptr;
  unsigned count = 0;
  Window found = 0;
  if (XQueryTree(x, under, &root, &parent, &children, &count)) {
    for (unsigned i = 0; i < count && !found; i++) found = FindByPid(x, children[i], pid);
    if (children) XFree(children);
  }
  return found;
}

bool Shot(Display* x, const char* path) {
  const Window root = DefaultRootWindow(x);
  XWindowAttributes a;
  XGetWindowAttributes(x, root, &a);
  XImage* image = XGetImage(x, root, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
  std::FILE* out = image ? std::fopen(path, "wb") : nullptr;
  if (out) {
    std::fprintf(out, "P6\n%d %d\n255\n", a.width, a.height);
    for (int py = 0; py < a.height; py++) {
      for (int px = 0; px < a.width; px++) {
        const unsigned long p = XGetPixel(image, px, py);
        const unsigned char rgb[3] = {static_cast<unsigned char>(p >> 16),
                                      static_cast<unsigned char>(p >> 8),
                                      static_cast<unsigned char>(p)};
        std::fwrite(rgb, 1, 3, out);
      }
    }
    std::fclose(out);
  }
  if (image) XDestroyImage(image);
  return out != nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s tap KEYSYM... | unmap PID | map PID | shot FILE\n", argv[0]);
    return 2;
  }
  Display* x = XOpenDisplay(nullptr);
  if (!x) {
    std::fprintf(stderr, "morvane-window-drive: cannot open the display\n");
    return 1;
  }
  int status = 0;
  if (std::strcmp(argv[1], "shot") == 0) {
    if (!Shot(x, argv[2])) status = 1;
  } else if (std::strcmp(argv[1], "tap") == 0) {
    for (int i = 2; i < argc; i++)
      if (!Tap(x, argv[i])) status = 1;
  } else {
    const Window w = FindByPid(x, DefaultRootWindow(x), std::atol(argv[2]));
    if (!w) {
      std::fprintf(stderr, "morvane-window-drive: no window of process %s\n", argv[2]);
      status = 1;
    } else if (std::strcmp(argv[1], "unmap") == 0) {
      XUnmapWindow(x, w);
    } else {
      XMapWindow(x, w);
    }
    XSync(x, False);
  }
  XCloseDisplay(x);
  return status;
}
