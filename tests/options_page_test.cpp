// The OPTIONS page, driven frame by frame through the headless kit.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "assets/assets.h"
#include "common/screen_text.h"
#include "game_fixture.h"
#include "platform/common/bindings.h"
#include "saves/settings_file.h"
#include "shell/screens.h"

namespace {

// Rows from the top: MUSIC, EFFECTS, SCREEN, the eight keys, the two pad
// buttons, DEFAULTS, BACK.
constexpr int kFireRow = 3 + kActionFire, kBombRow = 3 + kActionBomb;
constexpr long kFrameLimit = 2000;

struct Frame {
  int pad;
  int key;  // a set-1 code held this frame, 0 for none
};

class OptionsPageTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    UseSettingsFile(Path());
  }
  void TearDown() override {
    UseSettingsFile("");
    GameTest::TearDown();
  }
  std::string Path() const { return dir_ + "/settings.txt"; }

 public:
  OptionsPageTest& Tap(int pad, int times = 1) {
    for (int i = 0; i < times; i++) frames_.insert(frames_.end(), {{pad, 0}, {0, 0}});
    return *this;
  }
  OptionsPageTest& Press(int key) {
    frames_.insert(frames_.end(), {{0, key}, {0, key}, {0, 0}});
    return *this;
  }
  // The page with the frames so far, then Esc pressed and released to leave;
  // `each` sees every shown frame. How many frames the page showed.
  long Run(const std::function<void(long)>& each = nullptr) {
    Press(kKeyEsc);
    // The page opens on an idle frame: what is held then is no press.
    frames_.insert(frames_.begin(), Frame{0, 0});
    const std::vector<Frame> frames = frames_;
    headless::SetPad(0);
    const long before = headless::FlipCount();
    headless::OnFlip([frames, each, before](long total) {
      const long flips = total - before;
      const Frame f = flips < static_cast<long>(frames.size()) ? frames[flips] : Frame{0, 0};
      headless::SetPad(f.pad);
      for (const Frame& other : frames)
        if (other.key) headless::SetKey(other.key, other.key == f.key);
      if (each) each(flips);
      if (flips > kFrameLimit) headless::SetWindowClosing(true);
    });
    OptionsPage();
    return headless::FlipCount();
  }

 protected:
  std::vector<Frame> frames_;
};

TEST_F(OptionsPageTest, VolumesChangeAtOnceAndAreSavedOnLeaving) {
  std::vector<int> musicLevels;
  Tap(kPadLeft, 3).Tap(kPadDown).Tap(kPadLeft, 12).Tap(kPadRight, 2).Tap(kPadDown).Tap(kPadRight);
  Run([&](long) { musicLevels.push_back(headless::MusicLevel()); });
  EXPECT_NE(std::find(musicLevels.begin(), musicLevels.end(), 9), musicLevels.end())
      << "each press applies at once";
  EXPECT_EQ(headless::MusicLevel(), 7);
  EXPECT_EQ(headless::EffectsLevel(), 2);
  EXPECT_EQ(SettingsInForce().musicVolume, 7);
  EXPECT_EQ(SettingsInForce().effectsVolume, 2);
  EXPECT_FALSE(SettingsInForce().fullScreen);
  const std::string saved = ReadFile(Path());
  EXPECT_NE(saved.find("music volume = 7\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("effects volume = 2\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("screen = window\n"), std::string::npos) << saved;
}

TEST_F(OptionsPageTest, EffectsBlipAtTheNewLevelAndNotAtAll) {
  SelectMusic(0);  // loads the effects too
  ASSERT_GT(gs.sndHit, 0);
  // The move to EFFECTS blips; then ten steps down from 10: nine blips and
  // silence at 0.
  Tap(kPadDown).Tap(kPadLeft, 10);
  Run();
  EXPECT_EQ(Plays(gs.sndHit), 1 + 9);
  headless::ClearSoundLog();
  frames_.clear();
  // At 0 the move is silent; one step up blips.
  Tap(kPadDown).Tap(kPadRight);
  Run();
  EXPECT_EQ(Plays(gs.sndHit), 1);
}

TEST_F(OptionsPageTest, FireThenANewKeyRebindsAndEscCancels) {
  const int f = ScanCodeNamed("F");
  Tap(kPadDown, kFireRow).Tap(kPadFire).Press(f);
  // On BOMB: Esc during the capture keeps X and stays on the page.
  Tap(kPadDown).Tap(kPadFire).Press(kKeyEsc);
  // The page still answers: the pad's fire button moves to B.
  Tap(kPadDown, 3).Tap(kPadRight);
  Run();
  const Bindings& b = SettingsInForce().bindings;
  EXPECT_EQ(b.keys[kActionFire], f);
  EXPECT_EQ(b.keys[kActionBomb], ScanCodeNamed("X"));
  EXPECT_EQ(b.button(kActionFire), 1);
  EXPECT_EQ(b.button(kActionBomb), 0);
  EXPECT_TRUE(BindingsInUse() == b) << "the kit plays other bindings than the settings hold";
  const std::string saved = ReadFile(Path());
  EXPECT_NE(saved.find("key fire = F\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("key bomb = X\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("button fire = B\n"), std::string::npos) << saved;
}

TEST_F(OptionsPageTest, TakingAnotherActionsKeySwapsThem) {
  Tap(kPadDown, kFireRow).Tap(kPadFire).Press(ScanCodeNamed("P"));
  Run();
  EXPECT_EQ(BindingsInUse().keys[kActionFire], ScanCodeNamed("P"));
  EXPECT_EQ(BindingsInUse().keys[kActionPause], ScanCodeNamed("Z"));
  EXPECT_TRUE(BindingsInUse() == SettingsInForce().bindings);
}

TEST_F(OptionsPageTest, DefaultsRestoresEverything) {
  Settings changed = DefaultSettings();
  changed.musicVolume = 1;
  changed.fullScreen = false;
  changed.bindings.keys[kActionFire] = ScanCodeNamed("F");
  changed.bindings.buttons[kActionFire - kFirstButtonAction] = 4;
  PutInForce(changed);
  Tap(kPadUp, 2).Tap(kPadFire);  // up from MUSIC wraps to BACK, then DEFAULTS
  Run();
  EXPECT_TRUE(SettingsInForce() == DefaultSettings());
  EXPECT_TRUE(BindingsInUse() == DefaultBindings());
  EXPECT_EQ(headless::MusicLevel(), kFullVolume);
  EXPECT_EQ(ReadFile(Path()), FormatSettings(DefaultSettings()));
}

TEST_F(OptionsPageTest, BackLeavesWithFireStillLatchedForTheTitle) {
  // Up to BACK, then fire, still held as the page returns.
  const std::vector<Frame> frames = {{0, 0}, {kPadUp, 0}, {0, 0}, {kPadFire, 0}, {kPadFire, 0}};
  headless::SetPad(0);
  headless::OnFlip([frames](long flips) {
    headless::SetPad(flips < static_cast<long>(frames.size()) ? frames[flips].pad : 0);
    if (flips > kFrameLimit) headless::SetWindowClosing(true);
  });
  OptionsPage();
  EXPECT_LT(headless::FlipCount(), kFrameLimit);
  EXPECT_EQ(gs.heldFire, 1) << "the title would take the held fire as a press";
  EXPECT_TRUE(Exists(Path()));
}

TEST_F(OptionsPageTest, EscReturnsOnlyOnceReleasedSoTheTitleSeesNoEsc) {
  frames_.assign(3, Frame{0, 0});
  frames_.insert(frames_.end(), 20, Frame{0, kKeyEsc});
  const long shown = Run();
  EXPECT_GE(shown, 3 + 20);
  EXPECT_LT(shown, kFrameLimit);
  EXPECT_EQ(IsKeyDown(kKeyEsc), 0);
  EXPECT_EQ(gs.quitRequested, 0);
}

TEST_F(OptionsPageTest, ThePageShowsTheBoundKeysAndAsksForTheNewOne) {
  LoadAssets();
  std::vector<std::vector<ScreenText>> shown;
  Tap(kPadDown, kFireRow).Tap(kPadFire).Press(ScanCodeNamed("Left Shift"));
  Run([&](long) { shown.push_back(ReadTexts(headless::ShownFrame())); });
  auto has = [](const std::vector<ScreenText>& texts, const std::string& text) {
    return std::any_of(texts.begin(), texts.end(),
                       [&](const ScreenText& t) { return t.text.find(text) != std::string::npos; });
  };
  ASSERT_GT(shown.size(), 2u * kFireRow + 3);
  EXPECT_TRUE(has(shown.front(), "Z")) << "fire's key";
  EXPECT_TRUE(has(shown.front(), "FAST"));
  EXPECT_TRUE(has(shown[2 * kFireRow + 2], "PRESS A KEY"));
  EXPECT_TRUE(has(shown.back(), "SHIFT")) << "the new key, as the layout labels it";
  EXPECT_FALSE(has(shown.back(), "PRESS A KEY"));
}

}  // namespace
