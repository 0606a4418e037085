// Plays the title menu toward one choice at a time, as a player would: a
// press, a release, and the outcome read back from the screen.
#pragma once
#include <cstdint>

#include "soak_random.h"

struct MenuChoice {
  enum Kind { kStart, kReplay, kSelect, kEnd };
  Kind kind = kStart;
  int difficulty = 1;
  int stage = 1;  // stage select: wanted, within what the menu offers
  int lank = 0;
  bool fireOnLank = false;  // stage select: choose on the LANK row, not the STAGE row
  int garbage = 0;          // frames of random input without fire first
};

// The stage the menu will start for `choice` with `reached` stages reached.
int StageStarted(const MenuChoice& choice, int32_t reached);

// What the last shown frame says about the menu.
struct MenuScreen {
  bool shown = false;      // the cursor was drawn: a menu frame
  bool howToPlay = false;  // the HOW TO PLAY page, which fire leaves
  int page = 0;            // 1 when the stage-select page's stage number was drawn
  int row = -1;
  int stage = 0;  // that number
};
MenuScreen ReadMenuScreen();

class MenuDriver {
 public:
  explicit MenuDriver(uint64_t seed) : r_(seed) {}
  void Aim(const MenuChoice& choice);
  // The pad for the frame after a shown menu frame.
  int Next(const MenuScreen& screen);

 private:
  int Wanted(const MenuScreen& screen, bool& hold);

  SoakRandom r_;
  MenuChoice goal_;
  int garbageLeft_ = 0;
  int last_ = 0;
};
