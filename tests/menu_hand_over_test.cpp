// Every page outside play hands over to the next with its choose keys
// latched: a choose key still held from the choice that opened a page does
// nothing there until it is let go.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "assets/assets.h"
#include "assets/title_layout.h"
#include "common/how_to_play_screen.h"
#include "common/screen_text.h"
#include "game_fixture.h"
#include "pad_script.h"
#include "saves/save_folder.h"
#include "saves/settings_file.h"
#include "shell/program.h"
#include "shell/screens.h"

namespace {

// Each key or button that chooses on these pages.
struct ChooseKey {
  const char* name;
  int key;     // a set-1 code, or 0
  int button;  // the pad's button, or -1
};
const ChooseKey kChooseKeys[] = {
    {"Z", 0x2C, -1},
    {"Return", kKeyReturn, -1},
    {"keypad Enter", kKeyPadEnter, -1},
    {"the pad's A", 0, 0},
};

// A page's frames: 'T' the title's main page, 'S' stage select, 'P' HOW TO
// PLAY, 'O' OPTIONS, '.' anything else (a run).
char FrameKind() {
  const std::vector<ScreenText> texts = ReadTexts(headless::ShownFrame());
  if (ShowsHowToPlay(texts)) return 'P';
  bool cursor = false;
  for (const ScreenText& t : texts) {
    if (t.text == "DEFAULTS") return 'O';
    if (t.text == "LANK" && t.x == kMenuTextX) return 'S';
    cursor |= t.text == ">" && t.x == kMenuCursorX;
  }
  return cursor ? 'T' : '.';
}

// Where a hand-over leaves the game: the pages shown, each run of frames of
// one kind told once ("TOT"), what the title chose, and the blips of moves
// and changes on the pages.
struct Outcome {
  std::string story;
  int32_t playMode, stage, quitRequested;
  int blips;
  bool operator==(const Outcome& o) const {
    return story == o.story && playMode == o.playMode && stage == o.stage &&
           quitRequested == o.quitRequested && blips == o.blips;
  }
};
std::ostream& operator<<(std::ostream& out, const Outcome& o) {
  return out << o.story << " mode " << o.playMode << " stage " << o.stage << " quit "
             << o.quitRequested << " blips " << o.blips;
}

// A hand-over: the pad taps that reach the choice from the title's START
// (none: the choose key is down as the program starts), then the choose key
// held from the next frame.
struct HandOver {
  const char* name;
  std::vector<int> taps;
  // The whole program from its start, with or without a saved file; else
  // the title alone.
  bool program, firstStart;
  const char* story;
};

class MenuHandOverTest : public GameTest {
 protected:
  void TearDown() override {
    UseSettingsFile("");
    GameTest::TearDown();
  }
  // Plays `h` with `k` held for `held` frames from the choice, then, a few
  // frames after its release, Esc pressed over and over: a page leaves on
  // its release, the title quits on its press.
  Outcome Play(const HandOver& h, const ChooseKey& k, int held) {
    ResetGlobals();
    LoadAssets();
    headless::KeysDrivePad(true);
    UseSettingsFile(dir_ + "/settings.txt");
    gs.playMode = -1;
    if (h.program) {
      const std::string folder = "saves" + std::to_string(folders_++) + "/";
      std::filesystem::create_directory(folder);
      SetSaveFolder(folder);
      if (!h.firstStart) WriteFile(folder + "start1.dat", "3\n");
    } else {
      gs.reachedStage[gs.difficulty] = 3;
    }
    PadScript s;
    s.Hold(0, 1);
    for (int bits : h.taps) s.Tap(bits);
    const long chooseAt = h.program ? 0 : s.Frames();
    const long escFrom = chooseAt + held + 5;
    const auto choose = [&k](bool down) {
      if (k.button >= 0)
        headless::SetButton(k.button, down);
      else
        headless::SetKey(k.key, down);
    };
    std::string story;
    s.Play([&](long flips) {
      choose(flips >= chooseAt && flips < chooseAt + held);
      const char kind = FrameKind();
      if (story.empty() || story.back() != kind) story += kind;
      if (flips >= escFrom) headless::SetKey(kKeyEsc, (flips - escFrom) % 4 < 2);
    });
    choose(chooseAt == 0);
    if (h.program) {
      EXPECT_EQ(GameMain(), 0);
    } else {
      gs.menuPage = 0;
      TitleMenu();
    }
    return {story, gs.playMode, gs.stage, gs.quitRequested, Plays(gs.sndHit)};
  }

 private:
  int folders_ = 0;
};

// Held for half a second across the hand-over, each choose key leaves the
// game just where a tap of it does, and the page it opened did nothing.
TEST_F(MenuHandOverTest, AChooseKeyHeldOnIsNoPressOnThePageItOpened) {
  const HandOver cases[] = {
      {"the title to HOW TO PLAY", {kPadDown, kPadDown, kPadDown}, false, false, "TPT"},
      {"HOW TO PLAY to the title", {kPadDown, kPadDown, kPadDown, kPadFire}, false, false, "TPT"},
      {"the title to OPTIONS", {kPadDown, kPadDown, kPadDown, kPadDown}, false, false, "TOT"},
      {"OPTIONS, BACK, to the title",
       {kPadDown, kPadDown, kPadDown, kPadDown, kPadFire, kPadUp},
       false,
       false,
       "TOT"},
      {"the title to STAGE SELECT", {kPadDown, kPadDown}, false, false, "TS"},
      {"STAGE SELECT, RETURN, to the title",
       {kPadDown, kPadDown, kPadFire, kPadUp},
       false,
       false,
       "TST"},
      {"the first start's HOW TO PLAY", {}, true, true, "PT"},
      {"the program's start to the title", {}, true, false, "T"},
  };
  constexpr int kHeldFrames = 30;
  for (const HandOver& h : cases) {
    for (const ChooseKey& k : kChooseKeys) {
      SCOPED_TRACE(testing::Message() << h.name << ", by " << k.name);
      const Outcome tapped = Play(h, k, 1), held = Play(h, k, kHeldFrames);
      EXPECT_EQ(held.story, h.story);
      EXPECT_EQ(held.quitRequested, 1) << "a run was started";
      EXPECT_EQ(held, tapped);
    }
  }
}

}  // namespace
