// A save that failed is shown in the game as well as on stderr: one line at
// the foot of whatever screen is up, for a few seconds, and then gone.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "assets/assets.h"
#include "assets/title_layout.h"
#include "common/golden_table.h"
#include "common/replay_run.h"
#include "common/screen_text.h"
#include "frame/notice.h"
#include "frame/replay.h"
#include "game_fixture.h"
#include "keep_shot.h"
#include "pad_script.h"
#include "render/notice_line.h"
#include "saves/save_writer.h"
#include "saves/settings_file.h"
#include "shell/program.h"

namespace {

// What kind of screen the frame just shown was: 't' the title, 'o' OPTIONS,
// 'r' a run, 'p' a run paused (dimmed), 'g' game over, '.' anything else.
char ScreenShown() {
  const std::vector<headless::DrawCall>& frame = headless::ShownFrame();
  bool dimmed = false;
  for (const headless::DrawCall& c : frame) dimmed |= c.op == headless::Op::Dim;
  char kind = gs.stage > 0 && gs.replayFrame > kReplayStart ? (dimmed ? 'p' : 'r') : '.';
  for (const ScreenText& t : ReadTexts(frame)) {
    if (t.text == "MUSIC") return 'o';
    if (t.text == ">" && t.x == kMenuCursorX) kind = 't';
    if (t.text == "GAME OVER") kind = 'g';
  }
  return kind;
}

// The notice line as the frame just shown has it; "" for none.
ScreenText NoticeShown() {
  for (const ScreenText& t : ReadTexts(headless::ShownFrame()))
    if (t.y == kNoticeLineY) return t;
  return {0, 0, ""};
}

ScreenText Centred(const std::string& text) {
  return {(kNoticeScreenWidth - kTextCellPx * static_cast<int>(text.size())) / 2, kNoticeLineY,
          text};
}

struct Shown {
  char screen;
  ScreenText notice;
};

// One frame's input: pad bits, and a key held (0 for none).
struct Input {
  int pad, key;
};

class SaveNoticeTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // Settings that save without fault, so that only the save a test breaks
    // puts up a line.
    UseSettingsFile(dir_ + "/settings.txt");
  }
  void TearDown() override {
    UseSettingsFile("");
    GameTest::TearDown();
  }

  // Plays the program: `next` sees each shown frame and may queue the input
  // of the frames after it. Returns every shown frame.
  static std::vector<Shown> Play(
      const std::function<void(const Shown&, std::deque<Input>&)>& next) {
    std::vector<Shown> frames;
    std::deque<Input> inputs = {{0, 0}};
    std::set<int> keys;
    EveryFrame(
        [&](long) {
          frames.push_back({ScreenShown(), NoticeShown()});
          next(frames.back(), inputs);
          const Input in = inputs.empty() ? Input{0, 0} : inputs.front();
          if (!inputs.empty()) inputs.pop_front();
          headless::SetPad(in.pad);
          if (in.key) keys.insert(in.key);
          for (int key : keys) headless::SetKey(key, key == in.key);
        },
        20000);
    EXPECT_EQ(GameMain(), 0);
    return frames;
  }
  static void Tap(std::deque<Input>& inputs, int pad, int key = 0) {
    inputs.push_back({pad, key});
    inputs.push_back({0, 0});
  }
};

// The stage reached cannot be saved (a folder has its name): the line comes
// up over the run, stays over its pause, the title and OPTIONS, and goes
// after its time, with the program playing on.
TEST_F(SaveNoticeTest, AFailedSaveIsShownOverEveryScreenForItsTime) {
  ASSERT_EQ(mkdir("start1.dat", 0700), 0);
  const ScreenText line = Centred("COULD NOT SAVE START1.DAT: IS A DIRECTORY");
  headless::EnableRaster(true);
  std::set<char> kept;
  int phase = 0, inPhase = 0;
  bool gone = false;
  testing::internal::CaptureStderr();
  const std::vector<Shown> frames = Play([&](const Shown& f, std::deque<Input>& in) {
    if (!f.notice.text.empty() && kept.insert(f.screen).second)
      KeepShot(headless::ShownScreen(), std::string("notice-") + f.screen);
    inPhase++;
    if (!in.empty()) return;
    const auto nextPhase = [&] {
      phase++;
      inPhase = 0;
    };
    if (phase == 0 && f.screen == 't') {
      Tap(in, kPadFire);  // START, on NORMAL
      nextPhase();
    } else if (phase == 1 && f.screen == 'r') {
      WaitForSaves();  // the save has failed: shown from the next frame on
      nextPhase();
    } else if ((phase == 2 || (phase == 3 && f.screen == 'p')) && inPhase > 10) {
      Tap(in, 0, kKeyP);  // pause, then play on
      nextPhase();
    } else if (phase == 4 && f.screen == 'r' && inPhase > 10) {
      Tap(in, 0, kKeySpace);  // the run abandoned, back to the title
      nextPhase();
    } else if (phase == 5 && f.screen == 't') {
      for (int i = 0; i < kRowOptions; i++) Tap(in, kPadDown);
      Tap(in, kPadFire);
      nextPhase();
    } else if (phase == 6 && f.screen == 'o' && inPhase > 10) {
      Tap(in, 0, kKeyEsc);
      nextPhase();
    } else if (phase == 7 && f.screen == 't') {
      gone = f.notice.text.empty();
      if (gone && inPhase > 10) in.push_back({0, kKeyEsc});  // END
    }
  });
  const std::string said = testing::internal::GetCapturedStderr();
  ASSERT_TRUE(gone) << "the line never went";
  EXPECT_EQ(said,
            "morvane: could not read start1.dat: a directory, not a regular file\n"
            "morvane: could not save start1.dat: Is a directory\n");

  std::set<char> shownOver;
  long first = -1, last = -1, count = 0;
  for (size_t i = 0; i < frames.size(); i++) {
    if (frames[i].notice.text.empty()) continue;
    EXPECT_EQ(frames[i].notice, line) << "frame " << i;
    shownOver.insert(frames[i].screen);
    if (first < 0) first = static_cast<long>(i);
    last = static_cast<long>(i);
    count++;
  }
  EXPECT_EQ(shownOver, (std::set<char>{'r', 'p', 't', 'o'}));
  EXPECT_EQ(count, kNoticeFrames);
  EXPECT_EQ(last - first + 1, count) << "shown in one stretch";
}

// Each other kind of save: the record at a run's end, over the game over
// screen; the settings on leaving OPTIONS, over the title.
TEST_F(SaveNoticeTest, EachKindOfFailedSaveIsShown) {
  struct Case {
    const char* name;
    const char* blocked;  // the file a folder stands in for
    std::function<void(const Shown&, std::deque<Input>&, int& phase)> drive;
    char where;
    const char* line;
  };
  const Case cases[] = {
      {"a new best", "score1.dat",
       [](const Shown& f, std::deque<Input>& in, int& phase) {
         // The run's input is nothing: the tank runs dry three times.
         if (phase == 0 && f.screen == 't') Tap(in, kPadFire), phase++;
         if (phase == 1 && gs.replayFrame == kReplayStart + 40) gs.score = 5000, phase++;
         if (phase == 2 && f.screen == 'g') WaitForSaves(), phase++;
       },
       'g', "COULD NOT SAVE SCORE1.DAT: IS A DIRECTORY"},
      {"the settings", "settings.txt",
       [](const Shown& f, std::deque<Input>& in, int& phase) {
         if (!in.empty()) return;
         if (phase == 0 && f.screen == 't') {
           for (int i = 0; i < kRowOptions; i++) Tap(in, kPadDown);
           Tap(in, kPadFire);
           phase++;
         }
         if (phase == 1 && f.screen == 'o') Tap(in, 0, kKeyEsc), phase++;
       },
       't', "COULD NOT SAVE THE SETTINGS: IS A DIRECTORY"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetGlobals();
    WriteFile("start0.dat", "0\n");  // not a first start
    ASSERT_EQ(mkdir(c.blocked, 0700), 0);
    testing::internal::CaptureStderr();  // the blocked file cannot be read either
    UseSettingsFile(dir_ + "/settings.txt");
    int phase = 0;
    bool seen = false;
    Play([&](const Shown& f, std::deque<Input>& in) {
      seen |= f.screen == c.where && f.notice == Centred(c.line);
      c.drive(f, in, phase);
      if (seen && in.empty()) in.push_back({0, kKeyEsc});
    });
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(seen);
    rmdir(c.blocked);
  }
}

// The line in the font's capitals, cut where the screen ends.
TEST_F(SaveNoticeTest, TheLineIsInCapitalsAndCutAtTheScreensEdge) {
  struct Case {
    std::string posted;
    ScreenText shown;
  };
  const std::string longLine(80, 'x');
  const Case cases[] = {
      {"could not save start0.dat: No space left on device",
       Centred("COULD NOT SAVE START0.DAT: NO SPACE LEFT ON DEVICE")},
      {longLine, Centred(std::string(kNoticeLineCells, 'X'))},
  };
  SetNoticeDrawer(DrawNoticeLine);
  LoadAssets();
  for (const Case& c : cases) {
    PostNotice(c.posted);
    EndFrame();
    EXPECT_EQ(NoticeShown(), c.shown);
  }
  ClearNotice();
}

// The line is drawn only: a run under it plays as its golden row says.
TEST_F(SaveNoticeTest, ARunUnderTheLinePlaysAsItWould) {
  std::vector<GoldenRow> rows;
  std::string error;
  ASSERT_TRUE(ReadTable(std::string(MORVANE_GOLDEN_DIR) + "/golden.txt", rows, error)) << error;
  const GoldenRow& row = rows.front();
  std::vector<unsigned char> bytes;
  ASSERT_TRUE(ReadReplayFile(std::string(MORVANE_GOLDEN_DIR) + "/" + row.file, bytes));
  static long linesDrawn;
  linesDrawn = 0;
  SetNoticeDrawer([](const char* line) {
    linesDrawn++;
    DrawNoticeLine(line);
  });
  const ReplayOutcome out = PlayReplay(bytes, row.setup, CheckpointFrames(row), [](int32_t frame) {
    // Posted again and again: the whole run plays under the line.
    if (frame % (kNoticeFrames / 2) == 1) PostNotice("could not save start1.dat: Is a directory");
  });
  SetNoticeDrawer(DrawNoticeLine);
  ClearNotice();
  EXPECT_GT(linesDrawn, row.outcome.frames / 2);
  EXPECT_TRUE(Differences(row.outcome, out).empty());
}

}  // namespace
