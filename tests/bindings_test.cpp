// Key and button bindings as both kits apply them, read through the headless
// kit with its keys driving the pad.
#include <gtest/gtest.h>

#include <string>

#include "game_fixture.h"

namespace {

class BindingsTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    headless::KeysDrivePad(true);
  }
  // The pad bits while only `name` is held.
  static int BitsOf(const char* name) {
    const int code = ScanCodeNamed(name);
    headless::SetKey(code, true);
    const int bits = ReadPad(0x1001);
    headless::SetKey(code, false);
    return bits;
  }
  static int Key(const char* name) { return ScanCodeNamed(name); }
};

TEST_F(BindingsTest, TheDefaultsAreTheDesignedKeys) {
  struct Case {
    const char* key;
    int bits;
  };
  const Case cases[] = {
      {"Up", kPadUp},
      {"Keypad 8", kPadUp},
      {"Down", kPadDown},
      {"Keypad 2", kPadDown},
      {"Left", kPadLeft},
      {"Keypad 4", kPadLeft},
      {"Right", kPadRight},
      {"Keypad 6", kPadRight},
      {"Z", kPadFire},
      {"X", kPadSpecial},
      {"C", kPadC},
      {"A", kPadA},
      {"S", kPadS},
      {"D", kPadD},
      {"Q", kPadQ},
      {"W", kPadW},
      {"P", 0},
      {"Space", 0},
      {"F", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(BitsOf(c.key), c.bits) << c.key;
  headless::SetKey(Key("Q"), true);
  EXPECT_EQ(FastForwardKeyDown(), 1);
  headless::SetKey(Key("Q"), false);
  headless::SetKey(Key("P"), true);
  EXPECT_EQ(PauseKeyDown(), 1);
}

// What the kit says a key sets is what holding it sets, for every named key,
// with the defaults and after rebindings that free an extra key (fast
// forward off Q) or take one (the pause onto Q, the fire onto C).
TEST_F(BindingsTest, KeyPadBitsTellsWhatAKeySets) {
  const struct {
    int action;
    const char* key;
  } rebinds[] = {{-1, nullptr}, {kActionFastForward, "E"}, {kActionPause, "Q"}, {kActionFire, "C"}};
  for (const auto& r : rebinds) {
    if (r.key) {
      ASSERT_EQ(BindKey(r.action, Key(r.key)), 0);
    }
    for (int code = 1; code < 256; code++) {
      if (!*ScanCodeName(code)) continue;
      headless::SetKey(code, true);
      EXPECT_EQ(KeyPadBits(code), ReadPad(0x1001))
          << ScanCodeName(code) << " after " << (r.key ? r.key : "the defaults");
      headless::SetKey(code, false);
    }
  }
  EXPECT_EQ(KeyPadBits(Key("Q")), 0);  // the pause's now
  EXPECT_EQ(KeyPadBits(Key("C")), kPadFire);
  EXPECT_EQ(KeyPadBits(Key("Z")), 0);  // no action's, and no extra key
}

TEST_F(BindingsTest, ATakenKeySwapsWithTheActionThatHadIt) {
  ASSERT_EQ(BindKey(kActionFire, Key("X")), 0);
  EXPECT_EQ(BoundKey(kActionFire), Key("X"));
  EXPECT_EQ(BoundKey(kActionBomb), Key("Z"));
  EXPECT_EQ(BitsOf("X"), kPadFire);
  EXPECT_EQ(BitsOf("Z"), kPadSpecial);
  ASSERT_EQ(BindKey(kActionPause, Key("Up")), 0);
  EXPECT_EQ(BoundKey(kActionUp), Key("P"));
  EXPECT_EQ(BitsOf("P"), kPadUp);
  headless::SetKey(Key("Up"), true);
  EXPECT_EQ(PauseKeyDown(), 1);
  EXPECT_EQ(ReadPad(0x1001), 0) << "the pause key is never a pad bit";
}

TEST_F(BindingsTest, KeysTheGameKeepsAndUnnamedCodesAreRefused) {
  for (int code :
       {int{kKeyEsc}, int{kKeySpace}, int{kKeyReturn}, int{kKeyPadEnter}, 0, 0x54, 0x100, -1}) {
    EXPECT_EQ(BindKey(kActionFire, code), -1) << std::hex << code;
    EXPECT_EQ(BoundKey(kActionFire), DefaultKey(kActionFire));
  }
  EXPECT_EQ(BindKey(kActionCount, Key("F")), -1);
  EXPECT_EQ(BindKey(-1, Key("F")), -1);
}

// An extra key (the keypad arrows; C, A, S, D, Q, W) keeps its own bit unless
// bound to an action it does not do by default: then that action only.
TEST_F(BindingsTest, AnExtraKeyBoundElsewhereDoesTheBoundActionOnly) {
  struct Case {
    int action;
    const char* key;
    int bits;  // of that key once bound
  };
  const Case cases[] = {
      {kActionUp, "W", kPadUp},     {kActionDown, "Keypad 8", kPadDown},
      {kActionFire, "Q", kPadFire}, {kActionBomb, "C", kPadSpecial},
      {kActionPause, "A", 0},       {kActionFastForward, "D", 0},
  };
  for (const Case& c : cases) {
    ResetBindings();
    ASSERT_EQ(BindKey(c.action, Key(c.key)), 0) << c.key;
    EXPECT_EQ(BitsOf(c.key), c.bits) << c.key;
  }
  // By default Q both fast forwards and is a bomb key, as designed; moving
  // fast forward elsewhere leaves Q a bomb key.
  ResetBindings();
  ASSERT_EQ(BindKey(kActionFastForward, Key("F")), 0);
  EXPECT_EQ(BitsOf("Q"), kPadQ);
  headless::SetKey(Key("F"), true);
  EXPECT_EQ(FastForwardKeyDown(), 1);
  EXPECT_EQ(ReadPad(0x1001), 0);
}

TEST_F(BindingsTest, LabelsNameTheBoundKeyAndButton) {
  ASSERT_EQ(BindKey(kActionFire, Key("Left Shift")), 0);
  EXPECT_STREQ(KeyLabel(kPadFire), "Left Shift");
  ASSERT_EQ(BindKey(kActionUp, Key("Keypad 8")), 0);
  EXPECT_STREQ(KeyLabel(kPadUp), "Keypad 8");
  ASSERT_EQ(BindKey(kActionBomb, Key("A")), 0);
  EXPECT_STREQ(KeyLabel(kPadA), "") << "A now bombs only";
  ASSERT_EQ(BindButton(kActionFire, 3), 0);
  EXPECT_STREQ(ButtonLabel(kPadFire), "Y");
  EXPECT_STREQ(ButtonLabel(kPadA), "") << "Y now fires only";
  ResetBindings();
  EXPECT_STREQ(KeyLabel(kPadFire), "Z");
  EXPECT_STREQ(ButtonLabel(kPadFire), "A");
  EXPECT_STREQ(ButtonLabel(kPadA), "Y");
}

TEST_F(BindingsTest, ButtonsBindFireAndBombAndSwapLikeKeys) {
  auto bitsOf = [](int button) {
    headless::SetButton(button, true);
    const int bits = ReadPad(0x1001);
    headless::SetButton(button, false);
    return bits;
  };
  EXPECT_EQ(bitsOf(0), kPadFire);
  EXPECT_EQ(bitsOf(1), kPadSpecial);
  EXPECT_EQ(bitsOf(6), kPadQ);
  ASSERT_EQ(BindButton(kActionBomb, 0), 0);
  EXPECT_EQ(BoundButton(kActionFire), 1);
  EXPECT_EQ(bitsOf(0), kPadSpecial);
  EXPECT_EQ(bitsOf(1), kPadFire);
  ASSERT_EQ(BindButton(kActionFire, 6), 0);
  EXPECT_EQ(bitsOf(6), kPadFire);
  EXPECT_EQ(bitsOf(1), 0);
  EXPECT_EQ(BindButton(kActionPause, 2), -1);
  EXPECT_EQ(BindButton(kActionFire, kButtonCount), -1);
}

TEST_F(BindingsTest, KeysDriveThePadOnlyWhenATestAsks) {
  headless::KeysDrivePad(false);
  EXPECT_EQ(BitsOf("Z"), 0);
  headless::SetPad(kPadLeft);
  EXPECT_EQ(ReadPad(0x1001), kPadLeft);
}

TEST_F(BindingsTest, NamesAndCodesMatchBothWays) {
  for (int code = 0; code < 256; code++) {
    const std::string name = ScanCodeName(code);
    if (!name.empty()) {
      EXPECT_EQ(ScanCodeNamed(name.c_str()), code) << name;
    }
  }
  EXPECT_EQ(ScanCodeNamed("keypad 2"), 0x50);
  EXPECT_EQ(ScanCodeNamed("Hyperdrive"), 0);
  EXPECT_EQ(ScanCodeNamed(""), 0);
}

}  // namespace
