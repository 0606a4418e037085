#include "menu_script.h"

#include "platform/platform.h"

namespace {

// A press is one frame down and one up: the menu acts once per press.
void Tap(std::vector<int>& pads, int bits, int times = 1) {
  for (int i = 0; i < times; i++) {
    pads.push_back(bits);
    pads.push_back(0);
  }
}

}  // namespace

std::vector<int> MenuScript(int difficulty, int stageSelect, int lank, bool firstStart) {
  std::vector<int> pads = {0};  // nothing held at start-up
  if (firstStart) Tap(pads, kPadFire);
  if (difficulty > 1) Tap(pads, kPadRight, difficulty - 1);
  if (difficulty < 1) Tap(pads, kPadLeft, 1 - difficulty);
  if (stageSelect > 0) {
    Tap(pads, kPadDown, 2);
    Tap(pads, kPadFire);  // the stage-select page, on its STAGE row
    Tap(pads, kPadRight, stageSelect - 1);
    Tap(pads, kPadDown);
    // A held Right repeats only after a delay: one press a step is plainer.
    Tap(pads, kPadRight, lank);
  }
  Tap(pads, kPadFire);
  return pads;
}
