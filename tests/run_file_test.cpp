/*
 * Tests run files, which wrap a replay's input in a header holding its setup and a player name. A
 * run is built with RunFileOf, written to bytes by RunFileBytes and read back by ParseRunFile.
 * SetupOfRunFile and ReplayOfRun then feed PlayReplay, so golden runs can be checked against their
 * table rows. Other tests spoil single bytes to check each refusal reason, read the nameless
 * version 1 layout, and check the name rules that IsCleanRunName tests and CleanRunName enforces.
 */
#include "frame/run_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/golden_table.h"
#include "common/replay_run.h"
#include "game_fixture.h"

namespace {

const std::string kGolden = MORVANE_GOLDEN_DIR;

// Playing a run touches game state, so these tests use the GameTest fixture; the parsing and name
// tests below need no game and use plain TEST.
class RunFilePlayTest : public GameTest {};

// Every golden run, put in a run file and read back, plays to its row: the
// header alone carries what the table's setup says.
TEST_F(RunFilePlayTest, EveryGoldenRunPlaysToItsRowFromItsRunFile) {
  std::vector<GoldenRow> rows;
  std::string error;
  ASSERT_TRUE(ReadTable(kGolden + "/golden.txt", rows, error)) << error;
  for (const GoldenRow& row : rows) {
    SCOPED_TRACE(row.file);
    std::vector<unsigned char> replay;
    ASSERT_TRUE(ReadReplayFile(kGolden + "/" + row.file, replay));
    const std::vector<unsigned char> file =
        RunFileBytes(RunFileOf(replay, row.setup, row.outcome.frames));
    // The expected size is the header plus the name-length field and one byte per frame, with no
    // name bytes, so RunFileOf writes no name here.
    EXPECT_EQ(file.size(), size_t{kRunHeaderBytes + kRunNameLengthBytes} + row.outcome.frames);
    RunFile run;
    ASSERT_TRUE(ParseRunFile(file, run, error)) << error;
    // Writing the parsed run again must give back the same bytes, so reading loses nothing the
    // writer put in.
    EXPECT_EQ(RunFileBytes(run), file);
    const ReplayOutcome out =
        PlayReplay(ReplayOfRun(run), SetupOfRunFile(run), CheckpointFrames(row));
    // An empty list of differences means every value compared at the row's checkpoint frames
    // matched the table.
    EXPECT_EQ(Differences(row.outcome, out), std::vector<std::string>());
  }
}

// A run file's frame count is the run's end: a run still going on its last
// frame is abandoned there, one that ended by itself keeps its result.
TEST_F(RunFilePlayTest, ARunFileEndsTheRunOnItsLastFrame) {
  std::vector<unsigned char> replay;
  ASSERT_TRUE(ReadReplayFile(kGolden + "/scripted-normal.replay", replay));
  ReplaySetup setup;
  setup.difficulty = kNormal;
  const ReplayOutcome whole = PlayReplay(replay, setup, {});
  ASSERT_EQ(whole.runResult, kRunGameOver);
  // Counts of 1, 700 and whole.frames - 1 cut the run while it is still going, so it ends
  // abandoned; only whole.frames reaches the natural end and keeps game over.
  for (const int32_t frames : {1, 700, whole.frames - 1, whole.frames}) {
    SCOPED_TRACE(frames);
    const RunFile run = RunFileOf(replay, setup, frames);
    const ReplayOutcome out = PlayReplay(ReplayOfRun(run), SetupOfRunFile(run), {});
    EXPECT_EQ(out.frames, frames);
    EXPECT_EQ(out.runResult, frames == whole.frames ? kRunGameOver : kRunAbandoned);
  }
}

TEST(RunFileTest, AnythingButAWholeRunFileIsRefusedWithItsReason) {
  RunFile good;
  good.difficulty = kHard;
  good.mode = kRunStageSelect;
  good.stage = 7;
  good.lank = 100;
  good.name = "ACE";
  // Five frames; 254 is accepted as a frame byte, while the last case shows that 255 is refused.
  good.input = {0, 1, 16, 254, 0};
  const std::vector<unsigned char> bytes = RunFileBytes(good);
  RunFile read;
  std::string why;
  ASSERT_TRUE(ParseRunFile(bytes, read, why)) << why;
  EXPECT_EQ(RunFileBytes(read), bytes);
  EXPECT_EQ(read.name, "ACE");
  // The name's length, then its bytes; the frames after it.
  constexpr int32_t kName = kRunHeaderBytes + kRunNameLengthBytes, kFrame3 = kName + 3 + 2;

  struct Case {
    const char* name;
    std::function<void(std::vector<unsigned char>&)> spoil;
    const char* why;
  };
  // The spoilt offsets are byte 8 for the version, 12 for difficulty, 13 for mode, 14 for the
  // start stage, 15 for LANK and 16 onward for the frame count. Read low byte first, A0 4B 03
  // makes 215968, one past the highest count allowed.
  const Case cases[] = {
      {"empty", [](auto& b) { b.clear(); }, "not a run file"},
      {"text-mode line ending", [](auto& b) { b.erase(b.begin() + 5); }, "not a run file"},
      {"header cut", [](auto& b) { b.resize(15); }, "truncated: the header is cut short"},
      {"newer version", [](auto& b) { b[8] = 3; }, "version 3, this game reads versions 1 to 2"},
      {"no name length", [](auto& b) { b.resize(kRunHeaderBytes); },
       "truncated: the header is cut short"},
      {"name cut", [](auto& b) { b.resize(kName + 2); }, "truncated: the name is cut short"},
      {"name not UTF-8", [](auto& b) { b[kName + 1] = 0xC0; }, "the name is not valid UTF-8"},
      {"name with a control character", [](auto& b) { b[kName + 1] = 0x1B; },
       "the name holds a control character"},
      {"difficulty", [](auto& b) { b[12] = 4; }, "no such difficulty"},
      {"mode", [](auto& b) { b[13] = 2; }, "no such mode"},
      {"stage 0", [](auto& b) { b[14] = 0; }, "no such start stage"},
      {"stage 14", [](auto& b) { b[14] = 14; }, "no such start stage"},
      {"LANK", [](auto& b) { b[15] = 101; }, "LANK above its highest"},
      {"from the start on stage 7", [](auto& b) { b[13] = kRunFromStart; },
       "a run from the start begins on stage 1 with LANK 0"},
      {"no frames", [](auto& b) { b[16] = 0; }, "frame count outside 1 to 215967"},
      {"too many frames", [](auto& b) { b[16] = 0xA0, b[17] = 0x4B, b[18] = 0x03; },
       "frame count outside 1 to 215967"},
      {"frames cut", [](auto& b) { b.pop_back(); }, "truncated: 4 of 5 frames"},
      {"a byte past the end", [](auto& b) { b.push_back(0); }, "bytes past the last frame"},
      {"a byte no run records", [](auto& b) { b[kFrame3] = 255; },
       "frame 3 holds a byte no run records"},
  };
  for (const Case& c : cases) {
    std::vector<unsigned char> spoilt = bytes;
    c.spoil(spoilt);
    RunFile untouched;
    EXPECT_FALSE(ParseRunFile(spoilt, untouched, why)) << c.name;
    EXPECT_EQ(why, c.why) << c.name;
    // A refused file must leave the output run with no input, so a caller never sees a half-read
    // run.
    EXPECT_TRUE(untouched.input.empty()) << c.name;
  }
}

// A version 1 file, as the game wrote before names, still reads: the same
// run with no name.
TEST(RunFileTest, AVersionOneFileReadsWithNoName) {
  RunFile run;
  run.difficulty = kInsane;
  run.input = {3, 0, 64};
  const std::vector<unsigned char> named = RunFileBytes(run);
  // Version 2 with no name, less its name's length byte, is version 1.
  std::vector<unsigned char> old = named;
  // Erasing the name-length field at kRunHeaderBytes and stamping the nameless version into byte 8
  // turns the version 2 bytes into the version 1 layout.
  old.erase(old.begin() + kRunHeaderBytes);
  old[8] = kRunFileNamelessVersion;
  RunFile read;
  // The name is preset so the test shows that reading a version 1 file clears it rather than
  // keeping the old value.
  read.name = "left over";
  std::string why;
  ASSERT_TRUE(ParseRunFile(old, read, why)) << why;
  EXPECT_EQ(read.name, "");
  EXPECT_EQ(read.difficulty, kInsane);
  EXPECT_EQ(read.input, run.input);
  // The run is always written back in the current layout, so it matches the version 2 bytes with
  // an empty name.
  EXPECT_EQ(RunFileBytes(read), named);
}

TEST(RunNameTest, OnlyCleanNamesPassAndCleaningMakesThemSo) {
  // Each copy counts as one character but takes two bytes, so 24 copies (48 bytes) pass, which
  // shows the limit counts characters, not bytes.
  const std::string e = "\xC3\xA9";  // U+00E9, two bytes
  std::string most, tooMany;
  for (int32_t i = 0; i < kRunNameMaxChars; i++) most += e;
  tooMany = most + "x";
  struct Case {
    std::string name;
    const char* why;  // empty: clean
    std::string cleaned;
  };
  // Cleaning drops bad bytes and control characters, trims the surrounding spaces and cuts the
  // name to 24 characters. Markup-like characters such as < & and " are not control characters, so
  // they stay.
  const Case cases[] = {
      {"", "", ""},
      {"<b>Ann</b> & \"co\"", "", "<b>Ann</b> & \"co\""},
      {most, "", most},
      {tooMany, "the name is longer than 24 characters", most},
      {std::string(200, 'a'), "the name is longer than 24 characters", std::string(24, 'a')},
      {"tab\there", "the name holds a control character", "tabhere"},
      {"del\x7F", "the name holds a control character", "del"},
      {"c1\xC2\x85", "the name holds a control character", "c1"},
      {"line\xE2\x80\xA8sep", "the name holds a control character", "linesep"},
      {"over\xC0\xAFlong", "the name is not valid UTF-8", "overlong"},
      {"surrogate\xED\xA0\x80", "the name is not valid UTF-8", "surrogate"},
      {"past\xF4\x90\x80\x80", "the name is not valid UTF-8", "past"},
      {"cut\xE2\x82", "the name is not valid UTF-8", "cut"},
      {"stray\x80", "the name is not valid UTF-8", "stray"},
      {"  spaced \x01 ", "the name holds a control character", "spaced"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string why;
    EXPECT_EQ(IsCleanRunName(c.name, why), *c.why == 0);
    if (*c.why) {
      EXPECT_EQ(why, c.why);
    }
    EXPECT_EQ(CleanRunName(c.name), c.cleaned);
    // Whatever the input, CleanRunName's result must pass IsCleanRunName.
    EXPECT_TRUE(IsCleanRunName(CleanRunName(c.name), why)) << why;
  }
}

// What is written always reads back: a name breaking the rules goes in the
// file cleaned.
TEST(RunNameTest, ARunFileIsWrittenWithItsNameCleaned) {
  RunFile run;
  run.name = "\x1B[31mRED\xFF";
  run.input = {1};
  RunFile read;
  std::string why;
  ASSERT_TRUE(ParseRunFile(RunFileBytes(run), read, why)) << why;
  // The escape byte and the invalid 0xFF are dropped while the printable text between them stays.
  EXPECT_EQ(read.name, "[31mRED");
}

}  // namespace
