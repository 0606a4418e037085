/*
 * Checks SelectMusic against the headless platform's logs and sound table. A change of id stops
 * and restarts play on two MIDI paths, frees the previous ten effects and loads them again, while
 * repeating the current id does nothing. Each test starts from a reset headless layer and a
 * default GameState. The test of -1 shows that the default currentMusic equals -1 and that every
 * handle starts at zero.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "assets/assets.h"
#include "platform/headless/headless.h"
#include "world/game_state.h"

namespace {

using Log = std::vector<std::string>;

class SoundBankTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Clears the headless sounds and logs so that handles and entries from earlier tests do not
    // carry over.
    headless::Reset();
    gs = GameState();
  }
  static std::vector<int> Handles() {
    // The ten effect handles, in the order the expected table below lists their files.
    return {gs.sndHit,  gs.sndBak1,   gs.sndTekitama, gs.sndJikitama, gs.sndBak2,
            gs.sndBak3, gs.sndCursol, gs.sndShot,     gs.sndGure,     gs.sndExt};
  }
};

TEST_F(SoundBankTest, EachMusicIdStartsItsPieceOnBothMidiPaths) {
  const char* files[] = {"data/titl.mid", "data/bgm01.mid", "data/bgm02.mid", "data/end.mid"};
  for (int id = 0; id < 4; id++) {
    SCOPED_TRACE(id);
    headless::ClearMusicLog();
    SelectMusic(id);
    const std::string play = std::string("play ") + files[id] + " 3";
    // Both MIDI paths receive the same sequence: stop, select the path, play the piece.
    EXPECT_EQ(headless::MusicLog(), (Log{"stop", "midi 0", play, "stop", "midi 1", play}));
    EXPECT_EQ(gs.currentMusic, id);
  }
}

TEST_F(SoundBankTest, EffectsAreLoadedInTableOrderWithVolumesAndThreeVoices) {
  SelectMusic(0);
  const struct {
    const char* path;
    int volume;
  } expected[] = {{"data/hit.wav", 9000},      {"data/bak1.wav", 9000}, {"data/tekitama.wav", 5000},
                  {"data/jikitama.wav", 9000}, {"data/bak2.wav", 9000}, {"data/bak3.wav", 9000},
                  {"data/cursol.wav", 9000},   {"data/shot.wav", 9000}, {"data/gure.wav", 9000},
                  {"data/ext.wav", 9000}};
  const std::vector<int> handles = Handles();
  for (size_t i = 0; i < handles.size(); i++) {
    SCOPED_TRACE(expected[i].path);
    // An invalid handle ends the test here, because its path, volume and voices could not be read.
    ASSERT_TRUE(headless::SoundValid(handles[i]));
    EXPECT_EQ(headless::SoundPath(handles[i]), expected[i].path);
    EXPECT_EQ(headless::SoundVolume(handles[i]), expected[i].volume);
    EXPECT_EQ(headless::SoundVoices(handles[i]), 3);
    if (i > 0) {
      // Handles that rise with the table order show the effects were loaded in that order.
      EXPECT_GT(handles[i], handles[i - 1]) << "loaded out of order";
    }
  }
}

TEST_F(SoundBankTest, TheSameIdAgainChangesNothing) {
  SelectMusic(1);
  const std::vector<int> before = Handles();
  headless::ClearMusicLog();
  SelectMusic(1);
  // Repeating the id logs no music command and keeps the same handles live.
  EXPECT_TRUE(headless::MusicLog().empty());
  EXPECT_EQ(Handles(), before);
  for (int h : before) EXPECT_TRUE(headless::SoundValid(h));
  EXPECT_EQ(gs.currentMusic, 1);
}

TEST_F(SoundBankTest, AMusicChangeFreesTheOldEffectsAndLoadsNewOnes) {
  SelectMusic(0);
  const std::vector<int> old = Handles();
  std::vector<std::string> paths;
  for (int h : old) paths.push_back(headless::SoundPath(h));
  SelectMusic(2);
  const std::vector<int> fresh = Handles();
  for (size_t i = 0; i < old.size(); i++) {
    // Every old handle is freed, and each new one loads the same file in the same place.
    EXPECT_FALSE(headless::SoundValid(old[i])) << "old handle " << i << " still live";
    EXPECT_TRUE(headless::SoundValid(fresh[i]));
    EXPECT_EQ(headless::SoundPath(fresh[i]), paths[i]);
  }
  EXPECT_NE(fresh, old);
}

TEST_F(SoundBankTest, AnIdWithoutAFileReloadsTheEffectsButPlaysNothing) {
  // Ids with no piece include one past the four files, a negative value and a large value. All of
  // them still stop both paths, reload the effects and record the id.
  for (int id : {4, -2, 1000}) {
    SCOPED_TRACE(id);
    SelectMusic(0);
    const std::vector<int> old = Handles();
    headless::ClearMusicLog();
    SelectMusic(id);
    EXPECT_EQ(headless::MusicLog(), (Log{"stop", "midi 0", "stop", "midi 1"}));
    EXPECT_EQ(gs.currentMusic, id);
    EXPECT_FALSE(headless::SoundValid(old[0]));
    for (int h : Handles()) EXPECT_TRUE(headless::SoundValid(h));
  }
}

TEST_F(SoundBankTest, MinusOneBeforeAnyMusicIsTheSameIdAndDoesNothing) {
  // -1 equals the default currentMusic, so nothing is logged and every handle stays zero.
  SelectMusic(-1);
  EXPECT_TRUE(headless::MusicLog().empty());
  for (int h : Handles()) EXPECT_EQ(h, 0);
}

TEST_F(SoundBankTest, MissingEffectFilesLeaveInvalidHandlesAndTheMusicStillStarts) {
  // Running from an empty temporary folder makes every relative data/ path fail to open.
  char folder[] = "/tmp/morvane-nosound-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  char old[4096];
  ASSERT_NE(getcwd(old, sizeof old), nullptr);
  ASSERT_EQ(chdir(folder), 0);
  SelectMusic(3);
  // The working directory is restored before any expectation, so later tests do not run inside the
  // removed folder.
  ASSERT_EQ(chdir(old), 0);
  rmdir(folder);
  for (int h : Handles()) EXPECT_FALSE(headless::SoundValid(h));
  // The music is still asked to play even though no effect loaded.
  EXPECT_EQ(headless::MusicLog().back(), "play data/end.mid 3");
  EXPECT_EQ(gs.currentMusic, 3);
}

}  // namespace
