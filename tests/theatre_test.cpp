#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "actors/random.h"
#include "assets/assets.h"
#include "assets/theatre_layout.h"
#include "common/golden_table.h"
#include "common/replay_run.h"
#include "common/screen_text.h"
#include "frame/frame.h"
#include "frame/held_repeat.h"
#include "frame/replay.h"
#include "frame/theatre_keys.h"
#include "game_fixture.h"
#include "golden_rows.h"
#include "keep_shot.h"
#include "rebind.h"
#include "render/theatre_bar.h"
#include "run/replayed_run.h"
#include "run/run_game.h"
#include "run/state_hash.h"
#include "run/theatre.h"

namespace {

int32_t RunFrame() { return gs.replayFrame - kReplayStart; }

// The states a replay passes through watched plainly: after each frame
// (`after`, as the frame watcher sees it) and as each frame is shown (`shown`,
// before the frame's end rules move on to the next stage or end the run).
struct Plain {
  std::vector<uint64_t> after, shown;
  std::vector<StageEntry> starts;
  int32_t last = 0;
};

class TheatreTest : public GameTest {
 protected:
  static std::vector<GoldenRow> Rows() { return GoldenRows(); }
  static GoldenRow Row(const std::string& file) {
    for (const GoldenRow& row : Rows())
      if (row.file == file) return row;
    ADD_FAILURE() << file << " is no golden row";
    return {};
  }
  static std::vector<unsigned char> Bytes(const GoldenRow& row) { return GoldenBytes(row); }

  // Watches the row's replay as the program does, with `watched` after
  // every frame played and `flipped` after every frame end shown.
  static void Watch(const GoldenRow& row, const std::vector<unsigned char>& bytes,
                    const std::function<void()>& watched, const std::function<void(long)>& flipped,
                    bool assets = false) {
    FreshGame();
    if (assets) LoadAssets();
    PutReplay(bytes);
    BeginReplayedRun(row.setup.difficulty, row.setup.stageSelect, row.setup.lank,
                     row.setup.abandonAt);
    WatchRunFrames(watched);
    headless::OnFlip(flipped);
    SeedRunRandom();
    RunGame();
    WatchRunFrames(nullptr);
    headless::OnFlip(nullptr);
  }

  // The run's stage starts and length, as the theatre finds them before the
  // first frame.
  static Plain Shape(const GoldenRow& row, const std::vector<unsigned char>& bytes) {
    Plain shape;
    Watch(row, bytes, nullptr, [](long) { headless::SetKey(kKeyEsc, true); });
    shape.starts = TheatreStageStarts();
    shape.last = TheatreLastFrame();
    return shape;
  }

  static Plain PlainWatch(const GoldenRow& row, const std::vector<unsigned char>& bytes) {
    Plain plain;
    Watch(
        row, bytes, [&]() { plain.after.push_back(StateHash()); },
        [&](long) { plain.shown.push_back(StateHash()); });
    plain.starts = TheatreStageStarts();
    plain.last = TheatreLastFrame();
    return plain;
  }

  // A frame end shown holds a frame as it is shown or as it ends.
  static bool PlainHas(const Plain& plain, int32_t frame, uint64_t hash) {
    if (frame < 1 || frame > static_cast<int32_t>(plain.after.size())) return false;
    return hash == plain.after[frame - 1] || hash == plain.shown[frame - 1];
  }

  static void Tap(int key, bool down) { headless::SetKey(key, down); }
};

// The plain watch is the golden run itself, and the pass that finds the
// stages marks exactly the frames on which a stage was first played.
TEST_F(TheatreTest, ThePlainWatchIsTheGoldenRunAndItsStagesAreFound) {
  const GoldenRow row = Row("select-normal-13-lank0.replay");
  const Plain plain = PlainWatch(row, Bytes(row));
  ASSERT_EQ(static_cast<int32_t>(plain.after.size()), row.outcome.frames);
  EXPECT_EQ(plain.last, row.outcome.frames);
  EXPECT_EQ(plain.after.back(), row.outcome.hash);
  for (const auto& [frame, hash] : row.outcome.checkpoints)
    EXPECT_EQ(plain.after[frame - 1], hash) << frame;
  // Stage select from 13 plays stage 13 only, from the first frame.
  ASSERT_EQ(plain.starts.size(), 1u);
  EXPECT_EQ(plain.starts[0].frame, 1);
  EXPECT_EQ(plain.starts[0].stage, 13);

  const GoldenRow full = Row("normal-easy.replay");
  std::vector<int32_t> firstFrames;
  Watch(
      full, Bytes(full),
      [&]() {
        if (gs.stageFrame == 1) firstFrames.push_back(RunFrame());
      },
      nullptr);
  std::vector<int32_t> found;
  for (const StageEntry& s : TheatreStageStarts()) found.push_back(s.frame);
  EXPECT_EQ(found, firstFrames);
  EXPECT_EQ(found.size(), 13u);
}

// Seeks to frames forward and back, across stage starts, to the first frame
// and the last, land on the very state the plain watch had there, in every
// golden replay; the watch then plays on as the plain one.
class TheatreSeekTest : public TheatreTest, public testing::WithParamInterface<std::string> {};

TEST_P(TheatreSeekTest, EverySeekLandsOnThePlainWatchsFrame) {
  const GoldenRow row = Row(GetParam());
  const std::vector<unsigned char> bytes = Bytes(row);
  const Plain plain = PlainWatch(row, bytes);
  const int32_t last = plain.last;
  ASSERT_GT(last, 10);
  // On, back, to a stage's first frame and the frame before it (the end of
  // the stage before), the first frame, further on, the last.
  const StageEntry& lastStart = plain.starts.back();
  const StageEntry& midStart = plain.starts[plain.starts.size() / 2];
  std::vector<int32_t> targets = {
      last / 2, last / 5, lastStart.frame, midStart.frame, lastStart.frame - 1, 1, last / 3,
      last - 1, last};
  for (int32_t& t : targets) t = std::clamp(t, 1, last);

  size_t next = 0;
  long flipsSinceLanding = 0, waitFlips = 7;
  bool landing = false;
  int stills = 0;
  Watch(
      row, bytes,
      [&]() {
        EXPECT_EQ(StateHash(), plain.after[RunFrame() - 1]) << "played frame " << RunFrame();
      },
      [&](long) {
        if (landing) {
          landing = false;
          EXPECT_EQ(RunFrame(), targets[next - 1]);
          EXPECT_EQ(StateHash(), plain.after[RunFrame() - 1]) << "landed on " << RunFrame();
          stills++;
          // The watch plays on a little before the next seek, short of the run's end.
          flipsSinceLanding = 0;
          waitFlips = std::min<long>(7, last - RunFrame() - 1);
        } else {
          EXPECT_TRUE(PlainHas(plain, RunFrame(), StateHash())) << "shown " << RunFrame();
          flipsSinceLanding++;
        }
        if (next >= targets.size() || flipsSinceLanding < waitFlips) return;
        RequestSeek(targets[next++]);
        landing = true;
      });
  EXPECT_EQ(next, targets.size());
  EXPECT_EQ(stills, static_cast<int>(targets.size()) - 1) << "the last lands on the run's end";
  EXPECT_EQ(RunFrame(), last);
  EXPECT_EQ(StateHash(), row.outcome.hash);
  EXPECT_EQ(gs.stage, 0);
  EXPECT_EQ(gs.runResult, row.outcome.runResult);
}

std::vector<std::string> GoldenFiles() {
  std::vector<GoldenRow> rows;
  std::string error;
  ReadTable(kGoldenDir + "/golden.txt", rows, error);
  std::vector<std::string> files;
  for (const GoldenRow& row : rows) files.push_back(row.file);
  return files;
}

INSTANTIATE_TEST_SUITE_P(EveryGoldenReplay, TheatreSeekTest, testing::ValuesIn(GoldenFiles()),
                         [](const testing::TestParamInfo<std::string>& file) {
                           std::string name = file.param.substr(0, file.param.find('.'));
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

// Paused, Right plays one frame a press, and held it repeats by the menus'
// rule; Left goes back one. Slow motion shows each frame two or four times,
// the speeds above draw one frame in four or eight; none of it changes a
// frame, and the run ends as its row says.
TEST_F(TheatreTest, SteppingPausingAndSlowMotionChangeNoFrame) {
  const GoldenRow row = Row("scripted-normal.replay");
  const std::vector<unsigned char> bytes = Bytes(row);
  const Plain plain = PlainWatch(row, bytes);

  // A key held down (0: none) over a stretch of frame ends, shown or left
  // unshown by fast forward, and what must come of it.
  struct Stretch {
    int key;
    long ends;
    int32_t played;  // run frames, back counting negative
    long shown;
  };
  const long hold = 60;
  const int32_t heldSteps =
      1 + static_cast<int32_t>(hold - 1 - kRepeatDelayFrames) / kRepeatEveryFrames + 1;
  const Stretch script[] = {
      {0, 30, 30, 30}, {kKeyP, 1, 0, 1},  // paused from here
      {0, 20, 0, 20},  {kTheatreKeyOn, 1, 1, 1},
      {0, 1, 0, 1},    {kTheatreKeyOn, 1, 1, 1},
      {0, 1, 0, 1},    {kTheatreKeyOn, hold, heldSteps, hold},
      {0, 1, 0, 1},    {kTheatreKeyBack, 1, -1, 1},
      {0, 1, 0, 1},    {kKeyP, 1, 1, 1},              // playing again, at full speed
      {0, 9, 9, 9},    {kTheatreKeySlower, 1, 1, 1},  // 1/2
      {0, 40, 20, 40}, {kTheatreKeySlower, 1, 0, 1},  // 1/4
      {0, 40, 10, 40}, {kTheatreKeyFaster, 1, 1, 1},  // 1/2
      {0, 1, 0, 1},    {kTheatreKeyFaster, 1, 1, 1},  // full speed
      {0, 1, 1, 1},    {kTheatreKeyFaster, 1, 1, 0},  // 4X
      {0, 39, 39, 10}, {kTheatreKeyFaster, 1, 1, 0},  // 8X
      {0, 39, 39, 5},  {kTheatreKeySlower, 1, 1, 0},  // 4X
      {0, 3, 3, 1},    {kTheatreKeySlower, 1, 1, 1},  // full speed
      {0, 1, 1, 1},    {kKeyQ, 40, 40, 5},            // fast forward as in play
      {0, 10, 10, 10},
  };
  size_t at = 0;
  long endsLeft = script[0].ends, shownFrom = 0;
  int32_t playedFrom = 0;
  std::vector<std::string> wrong;
  const auto frameEnd = [&]() {
    if (at >= std::size(script) || --endsLeft > 0) return;
    const int32_t played = RunFrame() - playedFrom;
    const long shown = headless::FlipCount() - shownFrom;
    if (played != script[at].played || shown != script[at].shown)
      wrong.push_back("stretch " + std::to_string(at) + " played " + std::to_string(played) +
                      " and showed " + std::to_string(shown));
    playedFrom = RunFrame();
    shownFrom = headless::FlipCount();
    const int keys[] = {kKeyP, kTheatreKeyOn, kTheatreKeyBack, kTheatreKeySlower, kTheatreKeyFaster,
                        kKeyQ};
    for (int key : keys) headless::SetKey(key, false);
    if (++at >= std::size(script)) return;
    endsLeft = script[at].ends;
    if (script[at].key != 0) headless::SetKey(script[at].key, true);
  };
  Watch(
      row, bytes,
      [&]() {
        EXPECT_EQ(StateHash(), plain.after[RunFrame() - 1]) << "played frame " << RunFrame();
        if (gs.fastForwardPhase != 0) frameEnd();  // a frame end left unshown
      },
      [&](long) {
        EXPECT_TRUE(PlainHas(plain, RunFrame(), StateHash())) << "shown " << RunFrame();
        frameEnd();
      });
  for (const std::string& w : wrong) ADD_FAILURE() << w;
  EXPECT_EQ(at, std::size(script));
  EXPECT_EQ(RunFrame(), row.outcome.frames);
  EXPECT_EQ(StateHash(), row.outcome.hash);
  EXPECT_FALSE(headless::SoundHeld());
}

// The keys seek as far as they say: 10 s and a minute each way, a stage's
// start back and on, the run's first frame; landing where the plain watch was.
TEST_F(TheatreTest, TheKeysSeekWhereTheySay) {
  const GoldenRow row = Row("normal-easy.replay");
  const std::vector<unsigned char> bytes = Bytes(row);
  const Plain plain = PlainWatch(row, bytes);
  const int32_t shortSeek = kShortSeekSeconds * 1000 / kFrameMs;
  const int32_t longSeek = kLongSeekSeconds * 1000 / kFrameMs;
  ASSERT_GE(plain.starts.size(), 5u);
  const int32_t stage3 = plain.starts[2].frame, stage4 = plain.starts[3].frame;
  struct Press {
    int key;
    int32_t from, to;  // the run frame the key is pressed on, and where it lands
  };
  const Press presses[] = {
      {kTheatreKeyOn, 100, 100 + shortSeek},
      {kTheatreKeyBack, 900, 900 - shortSeek},
      {kTheatreKeyBack, 300, 1},
      {kTheatreKeyLongOn, 400, 400 + longSeek},
      {kTheatreKeyLongBack, 5000, 5000 - longSeek},
      {kTheatreKeyStageOn, stage3 - 500, stage3},
      {kTheatreKeyStageOn, stage3, stage4},
      {kTheatreKeyStageBack, stage4 + 200, stage4},
      {kTheatreKeyStageBack, stage4 + 5, stage3},  // within a second: the stage before
      {kTheatreKeyFirst, 3000, 1},
      {kTheatreKeyLast, 3000, plain.last},
  };
  // Each press: a seek to where it is pressed, the press, its landing.
  size_t at = 0;
  int phase = 0;
  std::vector<int32_t> landed;
  Watch(row, bytes, nullptr, [&](long) {
    if (at >= std::size(presses)) return;
    const Press& p = presses[at];
    if (phase == 0) {
      RequestSeek(p.from);
    } else if (phase == 1) {
      EXPECT_EQ(RunFrame(), p.from);
      headless::SetKey(p.key, true);
    } else {
      landed.push_back(RunFrame());
      EXPECT_EQ(StateHash(), plain.after[RunFrame() - 1]) << "landed on " << RunFrame();
      headless::SetKey(p.key, false);
      at++;
    }
    phase = (phase + 1) % 3;
  });
  std::vector<int32_t> wanted;
  for (const Press& p : presses) wanted.push_back(p.to);
  // The last press ends the run, which shows no more frames.
  landed.push_back(RunFrame());
  EXPECT_EQ(landed, wanted);
  EXPECT_EQ(StateHash(), row.outcome.hash);
}

// After a seek the stage's music plays from where the plain watch would have
// it, and the frames played unseen on the way make no sound.
TEST_F(TheatreTest, ASeekPutsTheMusicInPlaceAndIsSilent) {
  const GoldenRow row = Row("normal-easy.replay");
  const std::vector<unsigned char> bytes = Bytes(row);
  const Plain plain = Shape(row, bytes);
  ASSERT_GE(plain.starts.size(), 8u);
  // Stage 7 starts the second piece; stage 2 goes on with the first.
  const StageEntry& stage7 = plain.starts[6];
  const StageEntry& stage2 = plain.starts[1];
  ASSERT_EQ(stage7.stage, 7);
  ASSERT_NE(stage7.music, plain.starts[5].music);
  ASSERT_EQ(stage2.music, plain.starts[0].music);
  struct Case {
    int32_t target;
    int32_t pieceBeganAfter;
    bool newPiece;
  };
  const Case cases[] = {
      {stage7.frame + 1000, stage7.frame - 1, true},
      {stage2.frame + 50, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    std::vector<std::string> music;
    size_t soundsBefore = 0;
    int phase = 0;
    Watch(
        row, bytes, nullptr,
        [&](long flips) {
          if (phase == 0 && flips == 300) {
            headless::ClearMusicLog();
            soundsBefore = headless::SoundLog().size();
            RequestSeek(c.target);
            phase = 1;
          } else if (phase == 1) {
            music = headless::MusicLog();
            EXPECT_EQ(headless::SoundLog().size(), soundsBefore) << "the seek was heard";
            headless::SetKey(kKeyEsc, true);
            phase = 2;
          }
        },
        true);
    EXPECT_GT(soundsBefore, 0u) << "no sound was heard before the seek";
    ASSERT_FALSE(music.empty());
    EXPECT_EQ(music.back(), "seek " + std::to_string((c.target - c.pieceBeganAfter) * kFrameMs));
    bool played = false;
    for (const std::string& m : music) played |= m.rfind("play ", 0) == 0;
    EXPECT_EQ(played, c.newPiece);
  }
}

// The pass that finds the stages is the theatre's own: the stages it plays
// through (all thirteen here) are not taken as reached, nor is the first
// stage the watched run itself sets up, and nothing is saved.
TEST_F(TheatreTest, FindingTheStagesLeavesNoTrace) {
  const GoldenRow row = Row("normal-easy.replay");
  const std::vector<unsigned char> bytes = Bytes(row);
  int32_t reachedAtFrame2 = -1;
  Watch(
      row, bytes,
      [&]() {
        if (RunFrame() == 2) {
          reachedAtFrame2 = gs.reachedStage[row.setup.difficulty];
          headless::SetKey(kKeyEsc, true);
        }
      },
      nullptr);
  EXPECT_EQ(reachedAtFrame2, 0);
}

// The bar comes up on a key and shows the state, the run's time against its
// length and the stage, with the bound pause key's hint; it goes after two
// seconds of shown frames without a key.
TEST_F(TheatreTest, TheBarShowsOnAKeyAndHidesAfterTwoSeconds) {
  const GoldenRow row = Row("normal-easy.replay");
  const std::vector<unsigned char> bytes = Bytes(row);
  const long barFrames = 2000 / kFrameMs;
  struct Case {
    const char* pauseKey;  // nullptr keeps P
    const char* hint;
  };
  const Case cases[] = {{nullptr, "P PAUSE"}, {"O", "O PAUSE"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hint);
    std::vector<std::vector<ScreenText>> bars;  // the bar's texts on each frame end
    long pressedAt = 0;
    int32_t frameAtPress = 0;
    ResetGlobals();
    if (c.pauseKey) {
      ASSERT_TRUE(RebindKey(kActionPause, ScanCodeNamed(c.pauseKey)));
    }
    const Bindings bound = BindingsInUse();
    FreshGame();
    UseBindings(bound);
    LoadAssets();
    // Drawn out only for a person to look at: it is slow.
    headless::EnableRaster(std::getenv("MORVANE_SHOTS") != nullptr);
    PutReplay(bytes);
    BeginReplayedRun(row.setup.difficulty, 0, 0, 0);
    headless::OnFlip([&](long flips) {
      if (flips == 102) KeepShot(headless::ShownScreen(), std::string("theatre-bar-") + c.hint);
      std::vector<ScreenText> bar;
      for (const ScreenText& t : ReadTexts(headless::ShownFrame()))
        if (t.y == kBarTextY) bar.push_back(t);
      bars.push_back(bar);
      if (flips == 100) {
        headless::SetKey(kTheatreKeySlower, true);
        pressedAt = flips;
        frameAtPress = RunFrame();
      }
      if (flips == 101) headless::SetKey(kTheatreKeySlower, false);
      if (flips >= 100 + barFrames + 20) headless::SetKey(kKeyEsc, true);
    });
    SeedRunRandom();
    RunGame();
    headless::OnFlip(nullptr);
    ASSERT_GT(bars.size(), static_cast<size_t>(pressedAt + barFrames + 5));
    for (long f = 0; f < pressedAt; f++) EXPECT_TRUE(bars[f].empty()) << "up before a key " << f;
    // The press's own frame end shows it first: two frame ends a frame at 1/2.
    const std::vector<ScreenText>& first = bars[pressedAt];
    ASSERT_EQ(first.size(), 2u);
    const int32_t frame = frameAtPress + 1;
    EXPECT_EQ(first[0].text,
              "1/2  " + RunTimeText(frame) + " / " + RunTimeText(row.outcome.frames) + "  STAGE 1");
    EXPECT_EQ(first[0].x, kBarTextLeft);
    EXPECT_EQ(first[1].text, c.hint);
    EXPECT_EQ(first[1].x + kTextCellPx * static_cast<int>(first[1].text.size()), kBarTextRight);
    // Up for two seconds of frame ends from the press, then gone.
    for (long f = pressedAt; f < pressedAt + barFrames; f++) EXPECT_FALSE(bars[f].empty()) << f;
    for (long f = pressedAt + barFrames; f < static_cast<long>(bars.size()); f++)
      EXPECT_TRUE(bars[f].empty()) << f;
  }
}

// The run's time reads as minutes and seconds of 17 ms frames, and the
// timeline spans the run.
TEST_F(TheatreTest, TheBarsTimeAndTimeline) {
  struct Case {
    int32_t frames;
    const char* text;
  };
  const Case cases[] = {{0, "0:00"}, {58, "0:00"}, {59, "0:01"}, {3530, "1:00"}, {46988, "13:18"}};
  for (const Case& c : cases) EXPECT_EQ(RunTimeText(c.frames), c.text) << c.frames;
  EXPECT_EQ(TimelineX(0, 1000), kTimelineLeft);
  EXPECT_EQ(TimelineX(1000, 1000), kTimelineLeft + kTimelineWidth);
  EXPECT_EQ(TimelineX(500, 1000), kTimelineLeft + kTimelineWidth / 2);
  EXPECT_EQ(TimelineX(5000, 1000), kTimelineLeft + kTimelineWidth);
  EXPECT_LE(kTimelineLeft + kTimelineWidth, kBarScreenWidth);
}

// Paused, the sound stays held even when the window loses the focus and gets
// it back; going on lets it go.
TEST_F(TheatreTest, APauseHoldsTheSoundThroughAFocusComingBack) {
  const GoldenRow row = Row("scripted-normal.replay");
  std::vector<bool> held;
  Watch(row, Bytes(row), nullptr, [&](long flips) {
    if (flips == 20) headless::SetKey(kKeyP, true);
    if (flips == 22) headless::SetKey(kKeyP, false);
    if (flips == 25) headless::SetFocus(false);
    if (flips == 30) headless::SetFocus(true);
    if (flips == 35) held.push_back(headless::SoundHeld());
    if (flips == 40) headless::SetKey(kKeyP, true);
    if (flips == 45) {
      held.push_back(headless::SoundHeld());
      headless::SetKey(kKeyEsc, true);
    }
  });
  EXPECT_EQ(held, (std::vector<bool>{true, false}));
}

// Esc while paused leaves the replay at once, with the sound let go.
TEST_F(TheatreTest, EscWhilePausedLeavesAtOnce) {
  const GoldenRow row = Row("scripted-normal.replay");
  int32_t played = 0;
  Watch(
      row, Bytes(row), [&]() { played = RunFrame(); },
      [&](long flips) {
        if (flips == 50) headless::SetKey(kKeyP, true);
        if (flips == 60) {
          EXPECT_TRUE(headless::SoundHeld());
          headless::SetKey(kKeyEsc, true);
        }
      });
  EXPECT_EQ(played, 50);
  EXPECT_EQ(gs.stage, 0);
  EXPECT_EQ(headless::FlipCount(), 60);
  EXPECT_FALSE(headless::SoundHeld());
}

}  // namespace
