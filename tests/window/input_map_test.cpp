// The keyboard and controller vocabulary: set-1 scan codes and pad bits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/common/bindings.h"
#include "platform/platform.h"
#include "platform/sdl/input_map.h"
#include "rebind.h"

namespace sdl_backend {
namespace {

// Each case is a set-1 code and the SDL key it names; codes with no key, such as 0x00 and 0x54,
// and codes outside 0 to 0xFF, such as 0x100 and -1, give SDL_SCANCODE_UNKNOWN.
TEST(InputMapTest, SetOneCodesNameTheirKeys) {
  struct Case {
    int code;
    SDL_Scancode key;
  };
  const Case cases[] = {
      {0x01, SDL_SCANCODE_ESCAPE},   {0x02, SDL_SCANCODE_1},        {0x0B, SDL_SCANCODE_0},
      {0x10, SDL_SCANCODE_Q},        {0x19, SDL_SCANCODE_P},        {0x1C, SDL_SCANCODE_RETURN},
      {0x1E, SDL_SCANCODE_A},        {0x26, SDL_SCANCODE_L},        {0x2C, SDL_SCANCODE_Z},
      {0x32, SDL_SCANCODE_M},        {0x39, SDL_SCANCODE_SPACE},    {0x3B, SDL_SCANCODE_F1},
      {0x44, SDL_SCANCODE_F10},      {0x48, SDL_SCANCODE_KP_8},     {0x4B, SDL_SCANCODE_KP_4},
      {0x4D, SDL_SCANCODE_KP_6},     {0x50, SDL_SCANCODE_KP_2},     {0x52, SDL_SCANCODE_KP_0},
      {0x57, SDL_SCANCODE_F11},      {0x9C, SDL_SCANCODE_KP_ENTER}, {0xC8, SDL_SCANCODE_UP},
      {0xCB, SDL_SCANCODE_LEFT},     {0xCD, SDL_SCANCODE_RIGHT},    {0xD0, SDL_SCANCODE_DOWN},
      {0xD3, SDL_SCANCODE_DELETE},   {0x00, SDL_SCANCODE_UNKNOWN},  {0x54, SDL_SCANCODE_UNKNOWN},
      {0x100, SDL_SCANCODE_UNKNOWN}, {-1, SDL_SCANCODE_UNKNOWN},
  };
  // The failing code is printed in hex to match the table.
  for (const Case& c : cases) EXPECT_EQ(FromSetOne(c.code), c.key) << std::hex << c.code;
}

// Arrow keys and their numpad twins share the four direction bits: down 0x1, left 0x2, right 0x4,
// up 0x8. Z, X, C, A, S, D, Q and W take 0x10 up to 0x800 in turn, and other keys set none.
TEST(InputMapTest, EachPadKeySetsItsBitAlone) {
  struct Case {
    SDL_Scancode key;
    int bits;
  };
  const Case cases[] = {
      {SDL_SCANCODE_DOWN, 0x1}, {SDL_SCANCODE_KP_2, 0x1},  {SDL_SCANCODE_LEFT, 0x2},
      {SDL_SCANCODE_KP_4, 0x2}, {SDL_SCANCODE_RIGHT, 0x4}, {SDL_SCANCODE_KP_6, 0x4},
      {SDL_SCANCODE_UP, 0x8},   {SDL_SCANCODE_KP_8, 0x8},  {SDL_SCANCODE_Z, 0x10},
      {SDL_SCANCODE_X, 0x20},   {SDL_SCANCODE_C, 0x40},    {SDL_SCANCODE_A, 0x80},
      {SDL_SCANCODE_S, 0x100},  {SDL_SCANCODE_D, 0x200},   {SDL_SCANCODE_Q, 0x400},
      {SDL_SCANCODE_W, 0x800},  {SDL_SCANCODE_SPACE, 0},   {SDL_SCANCODE_ESCAPE, 0},
      {SDL_SCANCODE_KP_5, 0},   {SDL_SCANCODE_2, 0},
  };
  for (const Case& c : cases) {
    // A fresh state array for each case holds only that one key down.
    std::vector<Uint8> keys(SDL_NUM_SCANCODES, 0);
    keys[c.key] = 1;
    EXPECT_EQ(PadBitsFromKeys(keys.data(), SDL_NUM_SCANCODES), c.bits)
        << SDL_GetScancodeName(c.key);
  }
  // With every key held, all twelve bits combine to 0xFFF.
  std::vector<Uint8> keys(SDL_NUM_SCANCODES, 1);
  EXPECT_EQ(PadBitsFromKeys(keys.data(), SDL_NUM_SCANCODES), 0xFFF);
  // A short state array is read only as far as it goes: up to Y, which
  // leaves out Z, the arrows and the numpad.
  EXPECT_EQ(PadBitsFromKeys(keys.data(), SDL_SCANCODE_Z), 0xFE0);
}

// A stick axis counts only strictly beyond kStickDeadZone, so the zone's own edge gives 0.
// Positive X is right and positive Y is down, and full diagonals combine: 32767, 32767 gives down
// plus right, 0x5. At 9000, -9000 both axes stay inside the zone.
TEST(InputMapTest, StickNeedsAThirdOfItsRangeAndButtonsFollowInOrder) {
  struct Case {
    int x, y;
    int bits;
  };
  const Case sticks[] = {
      {0, 0, 0},
      {kStickDeadZone, 0, 0},
      {kStickDeadZone + 1, 0, 0x4},
      {-kStickDeadZone, 0, 0},
      {-kStickDeadZone - 1, 0, 0x2},
      {0, 32767, 0x1},
      {0, -32768, 0x8},
      {32767, 32767, 0x5},
      {-32768, -32768, 0xA},
      {9000, -9000, 0},
  };
  for (const Case& c : sticks) {
    ControllerState s;
    s.leftX = c.x;
    s.leftY = c.y;
    EXPECT_EQ(PadBitsFromController(s), c.bits) << c.x << "," << c.y;
  }
  ControllerState dpad;
  dpad.dpadDown = dpad.dpadLeft = true;
  EXPECT_EQ(PadBitsFromController(dpad), 0x3);
  dpad = ControllerState();
  dpad.dpadUp = dpad.dpadRight = true;
  EXPECT_EQ(PadBitsFromController(dpad), 0xC);
  // Button i + 1 sets 0x10 shifted by i, so button 1 gives 0x10 and button 7 gives 0x400.
  for (int i = 0; i < 7; i++) {
    ControllerState s;
    s.buttons[i] = true;
    EXPECT_EQ(PadBitsFromController(s), 0x10 << i) << "button " << i + 1;
  }
  // Start pauses, so it never reaches a run's input.
  ControllerState start;
  start.start = true;
  EXPECT_EQ(PadBitsFromController(start), 0);
}

// Keys are named from a table: it must be SDL's names, but for the few a
// video driver renames, whose new names still read as the key.
TEST(InputMapTest, TheTableOfKeyNamesIsSdlsOwn) {
  // Every code from 0 to 255 is checked: the table has a name exactly where SDL has one, and both
  // names read back to the same code.
  for (int code = 0; code < 256; code++) {
    const SDL_Scancode key = FromSetOne(code);
    const std::string sdlName = key == SDL_SCANCODE_UNKNOWN ? "" : SDL_GetScancodeName(key);
    const std::string tableName = ScanCodeName(code);
    EXPECT_EQ(tableName.empty(), sdlName.empty()) << std::hex << code;
    if (sdlName.empty()) continue;
    EXPECT_EQ(ScanCodeNamed(tableName.c_str()), code) << tableName;
    EXPECT_EQ(ScanCodeNamed(sdlName.c_str()), code) << sdlName;
    // X11's renaming, once its video driver has started.
    if (tableName != sdlName) {
      EXPECT_TRUE(tableName == "Application" && sdlName == "Menu") << sdlName;
    }
  }
}

// Rebinding changes the bindings that every later call reads, so the test ends by putting the
// defaults back.
TEST(InputMapTest, AReboundKeySetsItsActionsBitAndTheLabelFollows) {
  std::vector<Uint8> keys(SDL_NUM_SCANCODES, 0);
  keys[SDL_SCANCODE_J] = 1;
  ASSERT_EQ(PadBitsFromKeys(keys.data(), SDL_NUM_SCANCODES), 0);
  // Fire moves from Z to J, so J alone now sets kPadFire and is the first key shown for it.
  ASSERT_TRUE(RebindKey(kActionFire, 0x24));  // J
  EXPECT_EQ(PadBitsFromKeys(keys.data(), SDL_NUM_SCANCODES), kPadFire);
  EXPECT_EQ(FirstKeyFor(kPadFire), SDL_SCANCODE_J);
  keys[SDL_SCANCODE_J] = 0;
  keys[SDL_SCANCODE_Z] = 1;
  EXPECT_EQ(PadBitsFromKeys(keys.data(), SDL_NUM_SCANCODES), 0) << "Z was given up";
  ControllerState pad;
  pad.buttons[3] = true;
  ASSERT_TRUE(RebindButton(kActionBomb, 3));
  EXPECT_EQ(PadBitsFromController(pad), kPadSpecial);
  // Once the defaults return, button 3 sets kPadA again rather than kPadSpecial.
  UseBindings(DefaultBindings());
  EXPECT_EQ(PadBitsFromController(pad), kPadA);
}

}  // namespace
}  // namespace sdl_backend
