// Pad input for successive frames, fed to the headless kit one frame at a time.
#pragma once
#include <functional>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/platform.h"

class PadScript {
 public:
  // One frame with the bits down, then one with them up.
  PadScript& Tap(int bits) { return Hold(bits, 1).Hold(0, 1); }
  PadScript& Hold(int bits, int frames) {
    for (int i = 0; i < frames; i++) pads_.push_back(bits);
    return *this;
  }
  // Installs the script: frame k reads entry k. After the last entry the pad
  // is released and, unless `then` is given, Esc is held so that a menu that
  // never returns still ends. `then` runs after every frame.
  void Play(const std::function<void(long flips)>& then = nullptr) const {
    const std::vector<int> pads = pads_;
    headless::SetPad(pads.empty() ? 0 : pads[0]);
    headless::OnFlip([pads, then](long flips) {
      const bool scripted = flips < static_cast<long>(pads.size());
      headless::SetPad(scripted ? pads[flips] : 0);
      if (then) then(flips);
      // Without a `then`, the script's end; with one, a limit no test needs.
      if ((!then && !scripted) || flips > kFrameLimit) headless::SetKey(kKeyEsc, true);
    });
  }
  int Frames() const { return static_cast<int>(pads_.size()); }

 private:
  static constexpr long kFrameLimit = 100000;
  std::vector<int> pads_;
};
