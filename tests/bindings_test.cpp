// Key and button bindings: the rules on the value, and the value as both kits
// apply it, read through the headless kit with its keys driving the pad.
#include <gtest/gtest.h>

#include <string>

#include "game_fixture.h"
#include "platform/common/bindings.h"
#include "rebind.h"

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
      ASSERT_TRUE(RebindKey(r.action, Key(r.key)));
    }
    for (int code = 1; code < 256; code++) {
      if (!*ScanCodeName(code)) continue;
      headless::SetKey(code, true);
      EXPECT_EQ(KeyPadBits(BindingsInUse(), code), ReadPad(0x1001))
          << ScanCodeName(code) << " after " << (r.key ? r.key : "the defaults");
      headless::SetKey(code, false);
    }
  }
  EXPECT_EQ(KeyPadBits(BindingsInUse(), Key("Q")), 0);  // the pause's now
  EXPECT_EQ(KeyPadBits(BindingsInUse(), Key("C")), kPadFire);
  EXPECT_EQ(KeyPadBits(BindingsInUse(), Key("Z")), 0);  // no action's, and no extra key
}

// The rule names the action that gave its key up, and the kit, handed the
// result, plays it.
TEST_F(BindingsTest, ATakenKeySwapsWithTheActionThatHadIt) {
  Bindings b = DefaultBindings();
  EXPECT_EQ(BindKey(b, kActionFire, Key("X")), kActionBomb);
  EXPECT_EQ(b.keys[kActionFire], Key("X"));
  EXPECT_EQ(b.keys[kActionBomb], Key("Z"));
  Bindings other = b;
  EXPECT_EQ(BindKey(other, kActionFire, Key("X")), -1) << "its own key";
  EXPECT_TRUE(other == b);
  EXPECT_EQ(BindKey(other, kActionFire, Key("F")), -1) << "a free key";
  EXPECT_EQ(other.keys[kActionFire], Key("F"));
  EXPECT_EQ(other.keys[kActionBomb], Key("Z"));
  UseBindings(b);
  EXPECT_EQ(BitsOf("X"), kPadFire);
  EXPECT_EQ(BitsOf("Z"), kPadSpecial);
  EXPECT_EQ(BitsOf("F"), 0);
  EXPECT_EQ(BindKey(b, kActionPause, Key("Up")), kActionUp);
  EXPECT_EQ(b.keys[kActionUp], Key("P"));
  UseBindings(b);
  EXPECT_EQ(BitsOf("P"), kPadUp);
  headless::SetKey(Key("Up"), true);
  EXPECT_EQ(PauseKeyDown(), 1);
  EXPECT_EQ(ReadPad(0x1001), 0) << "the pause key is never a pad bit";
}

TEST_F(BindingsTest, KeysTheGameKeepsAndUnnamedCodesAreRefused) {
  const Bindings defaults = DefaultBindings();
  Bindings b = defaults;
  for (int code :
       {int{kKeyEsc}, int{kKeySpace}, int{kKeyReturn}, int{kKeyPadEnter}, 0, 0x54, 0x100, -1}) {
    EXPECT_FALSE(KeyBindable(code)) << std::hex << code;
    EXPECT_EQ(BindKey(b, kActionFire, code), kBindRefused) << std::hex << code;
    EXPECT_TRUE(b == defaults) << std::hex << code;
  }
  EXPECT_EQ(BindKey(b, kActionCount, Key("F")), kBindRefused);
  EXPECT_EQ(BindKey(b, -1, Key("F")), kBindRefused);
  EXPECT_TRUE(b == defaults);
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
    UseBindings(DefaultBindings());
    ASSERT_TRUE(RebindKey(c.action, Key(c.key))) << c.key;
    EXPECT_EQ(BitsOf(c.key), c.bits) << c.key;
  }
  // By default Q both fast forwards and is a bomb key, as designed; moving
  // fast forward elsewhere leaves Q a bomb key.
  UseBindings(DefaultBindings());
  ASSERT_TRUE(RebindKey(kActionFastForward, Key("F")));
  EXPECT_EQ(BitsOf("Q"), kPadQ);
  headless::SetKey(Key("F"), true);
  EXPECT_EQ(FastForwardKeyDown(), 1);
  EXPECT_EQ(ReadPad(0x1001), 0);
}

TEST_F(BindingsTest, LabelsNameTheBoundKeyAndButton) {
  ASSERT_TRUE(RebindKey(kActionFire, Key("Left Shift")));
  EXPECT_STREQ(KeyLabel(kPadFire), "Left Shift");
  ASSERT_TRUE(RebindKey(kActionUp, Key("Keypad 8")));
  EXPECT_STREQ(KeyLabel(kPadUp), "Keypad 8");
  ASSERT_TRUE(RebindKey(kActionBomb, Key("A")));
  EXPECT_STREQ(KeyLabel(kPadA), "") << "A now bombs only";
  ASSERT_TRUE(RebindButton(kActionFire, 3));
  EXPECT_STREQ(ButtonLabel(kPadFire), "Y");
  EXPECT_STREQ(ButtonLabel(kPadA), "") << "Y now fires only";
  UseBindings(DefaultBindings());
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
  Bindings b = DefaultBindings();
  EXPECT_EQ(BindButton(b, kActionBomb, 0), kActionFire);
  EXPECT_EQ(b.button(kActionFire), 1);
  EXPECT_EQ(b.button(kActionBomb), 0);
  UseBindings(b);
  EXPECT_EQ(bitsOf(0), kPadSpecial);
  EXPECT_EQ(bitsOf(1), kPadFire);
  EXPECT_EQ(BindButton(b, kActionFire, 6), -1) << "Back was no action's";
  UseBindings(b);
  EXPECT_EQ(bitsOf(6), kPadFire);
  EXPECT_EQ(bitsOf(1), 0);
  const Bindings before = b;
  EXPECT_EQ(BindButton(b, kActionPause, 2), kBindRefused);
  EXPECT_EQ(BindButton(b, kActionFire, kButtonCount), kBindRefused);
  EXPECT_EQ(BindButton(b, kActionFire, -1), kBindRefused);
  EXPECT_TRUE(b == before);
  EXPECT_EQ(b.button(kActionPause), -1);
}

// The kit keeps a copy: the value it was handed can change without it, and
// only the next UseBindings changes what the keys do.
TEST_F(BindingsTest, TheKitPlaysACopyOfWhatItWasHanded) {
  Bindings b = DefaultBindings();
  UseBindings(b);
  ASSERT_NE(BindKey(b, kActionPause, Key("Z")), kBindRefused);
  EXPECT_TRUE(BindingsInUse() == DefaultBindings());
  EXPECT_EQ(BitsOf("Z"), kPadFire);
  headless::SetKey(Key("Z"), true);
  EXPECT_EQ(PauseKeyDown(), 0);
  UseBindings(b);
  EXPECT_EQ(PauseKeyDown(), 1);
  EXPECT_EQ(ReadPad(0x1001), 0);
  headless::SetKey(Key("Z"), false);
  EXPECT_TRUE(BindingsInUse() == b);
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
