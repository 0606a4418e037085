// Keys pressed through the XTEST extension, as a keyboard would press them:
// they go to whichever window has focus, or to none yet.
#pragma once

namespace window_test {

class XKey {
 public:
  explicit XKey(unsigned long keySym);  // an X KeySym, e.g. XK_z
  ~XKey();                              // releases a key left down
  XKey(const XKey&) = delete;
  XKey& operator=(const XKey&) = delete;
  bool Press();  // false when the display has no XTEST
  void Release();

 private:
  void* display_;
  unsigned keyCode_;
  bool down_ = false;
};

}  // namespace window_test
