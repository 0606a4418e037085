// Saves leave the game's thread: handed over at once, written in the order
// they came with what they held when they were made, and seen by every read
// that comes after them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "finishes_within.h"
#include "frame/replay.h"
#include "saves/save_writer.h"
#include "saves/saved_files.h"
#include "saves_fixture.h"
#include "world/game_state.h"

namespace {

// Holds the writer's worker on a job of its own until released, so that the
// saves handed over meanwhile wait in its queue. Had the handing over run
// the job on the caller's thread, the test would stop there: it is given up
// on after a while, failing.
class HeldWriter {
 public:
  HeldWriter() {
    std::shared_future<void> open = gate_.get_future().share();
    handedOver_ = FinishesWithin(kNoHangLimit, [open] { HandOverSave([open] { open.wait(); }); });
    if (!handedOver_) Release();
  }
  ~HeldWriter() { Release(); }
  HeldWriter(const HeldWriter&) = delete;
  HeldWriter& operator=(const HeldWriter&) = delete;

  bool handedOver() const { return handedOver_; }
  void Release() {
    if (released_) return;
    released_ = true;
    gate_.set_value();
  }

 private:
  std::promise<void> gate_;
  bool handedOver_ = false, released_ = false;
};

using SaveWriterTest = SavesTest;

TEST_F(SaveWriterTest, JobsRunInTheOrderHandedOverOnAnotherThread) {
  std::vector<int> order;
  std::vector<std::thread::id> threads;
  {
    HeldWriter held;
    ASSERT_TRUE(held.handedOver());
    for (int i = 0; i < 50; i++)
      HandOverSave([i, &order, &threads] {
        order.push_back(i);
        threads.push_back(std::this_thread::get_id());
      });
    EXPECT_TRUE(order.empty()) << "a job ran before the one ahead of it";
  }
  WaitForSaves();
  std::vector<int> expected(50);
  for (int i = 0; i < 50; i++) expected[i] = i;
  EXPECT_EQ(order, expected);
  EXPECT_EQ(std::count(threads.begin(), threads.end(), std::this_thread::get_id()), 0);
}

// The game goes on changing gs as soon as a save is made: each save writes
// what was there at the moment it was made, and of two saves of one file
// the later stays.
TEST_F(SaveWriterTest, ASaveWritesWhatWasThereWhenItWasMade) {
  HeldWriter held;
  ASSERT_TRUE(held.handedOver());
  gs.reachedStage[1] = 3;
  SaveReachedStage(1);
  gs.hiScore[1] = 500;
  PutReplay(std::vector<unsigned char>(kReplayBytes, 0x11));
  SaveHiScoreAndReplay(1);
  gs.hiScore[1] = 900;
  PutReplay(std::vector<unsigned char>(kReplayBytes, 0x22));
  gs.reachedStage[1] = 7;
  SaveReachedStage(1);
  gs.reachedStage[1] = 8;
  // A look that does not wait for the saves, which are held.
  EXPECT_NE(access("start1.dat", F_OK), 0) << "written on the game's thread";
  held.Release();
  WaitForSaves();
  EXPECT_EQ(ReadFile("start1.dat"), "7\n");
  EXPECT_EQ(ReadFile("score1.dat"), "500\n");
  EXPECT_EQ(ReadFile("replay1.dat"), std::string(kReplayBytes, '\x11'));
}

// Each way the game reads its saved files sees a save made just before it.
TEST_F(SaveWriterTest, EveryReadSeesTheSavesBeforeIt) {
  struct Reader {
    const char* name;
    std::function<bool()> sawTheSave;
  };
  const Reader readers[] = {
      {"LoadScores",
       [] {
         LoadScores();
         return gs.hiScore[2] == 4321;
       }},
      {"LoadReplay",
       [] {
         LoadReplay(2);
         return ReplayFileBytes()[kReplayBytes - 1] == 0x33;
       }},
      {"AnySavedFiles", [] { return AnySavedFiles(); }},
      {"LoadReplayFrom",
       [] { return LoadReplayFrom("replay2.dat") && ReplayFileBytes()[0] == 0x33; }},
  };
  for (const Reader& r : readers) {
    SCOPED_TRACE(r.name);
    WaitForSaves();
    std::remove("score2.dat");
    std::remove("replay2.dat");
    gs = GameState();
    ClearReplay();
    HeldWriter held;
    ASSERT_TRUE(held.handedOver());
    gs.hiScore[2] = 4321;
    PutReplay(std::vector<unsigned char>(kReplayBytes, 0x33));
    SaveHiScoreAndReplay(2);
    gs = GameState();
    ClearReplay();
    held.Release();
    EXPECT_TRUE(r.sawTheSave());
  }
}

}  // namespace
