// morvane-replay --video on a golden run's first stage, read back through
// FFmpeg's decoders: every shown frame there, a frame exactly as the game
// draws it, the sound as long as the pictures and never silent, and the same
// pictures from every export. The tool runs with no display at all.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/golden_table.h"
#include "common/replay_run.h"
#include "decoded_video.h"
#include "frame/frame.h"
#include "frame/run_file.h"
#include "keep_shot.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "video/run_pictures.h"
#include "world/game_state.h"

namespace {

// The golden run whose first stage is exported.
const char kGoldenRun[] = "normal-easy.replay";
constexpr int kWidth = 640, kHeight = 480;
// The encoders' own frames: AAC's is 1024 samples, Opus's 960 at 48 kHz; the
// last one is padded, and AAC's priming may show as one more.
constexpr int kSoundFramesSlack = 2 * 1024;

// The checks that need no whole stage take its first seconds: the machine
// has two cores.
constexpr int32_t kOpeningFrames = 300;

struct ExportedRun {
  std::vector<unsigned char> replay;
  ReplaySetup setup;
  int64_t pictures = 0;  // shown frames
  std::string file;      // the run file
  std::string folder;
  std::string opening;  // the run file of its first kOpeningFrames frames
  int64_t openingPictures = 0;
};

ExportedRun& TheRun() {
  static ExportedRun run;
  return run;
}

// The picture the game shows as shown frame `index` (from 0), drawn as the
// SDL kit draws it, and the one after it; the run is left there with Space.
std::vector<std::vector<uint32_t>> GamePictures(const ExportedRun& run, int64_t index) {
  RunPictures pictures;
  std::string why;
  EXPECT_TRUE(pictures.Open(why)) << why;
  std::vector<std::vector<uint32_t>> shown;
  PlayReplay(run.replay, run.setup, {}, nullptr, [&]() {
    pictures.Follow();
    headless::OnFlip([&](long flips) {
      if (flips <= index || shown.size() == 2) return;
      shown.emplace_back(pictures.Pixels(), pictures.Pixels() + kWidth * kHeight);
      for (uint32_t& pixel : shown.back()) pixel &= 0xFFFFFF;
      if (shown.size() == 2) headless::SetKey(kKeySpace, true);
    });
  });
  headless::OnFlip(nullptr);
  pictures.StopFollowing();
  shown.resize(2);
  return shown;
}

// Runs the tool on the first stage, or on its opening; its exit status.
int Export(const std::string& name, const std::string& options, bool opening = false) {
  const ExportedRun& run = TheRun();
  const std::string command = std::string(MORVANE_REPLAY_TOOL) + " " +
                              (opening ? run.opening : run.file) + " --video " + run.folder + "/" +
                              name + " " + options + " > " + run.folder + "/out.txt 2> " +
                              run.folder + "/err.txt";
  return std::system(command.c_str());
}

DecodedVideo Decode(const std::string& name, int64_t keep = -1) {
  DecodedVideo video;
  std::string why;
  EXPECT_TRUE(DecodeVideo(TheRun().folder + "/" + name, keep, video, why)) << why;
  return video;
}

double Rms(const std::vector<int16_t>& sound, size_t from, size_t count) {
  double sum = 0;
  for (size_t i = from; i < from + count && i < sound.size(); i++)
    sum += double(sound[i]) * sound[i];
  return std::sqrt(sum / double(count));
}

class VideoExportTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Nothing here may lean on a display.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    ExportedRun& run = TheRun();
    if (!run.file.empty()) return;
    char folder[] = "/tmp/morvane-video-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    run.folder = folder;
    std::vector<GoldenRow> rows;
    std::string error;
    const std::string table = std::string(MORVANE_GOLDEN_DIR) + "/golden.txt";
    ASSERT_TRUE(ReadTable(table, rows, error)) << error;
    std::vector<unsigned char> whole;
    ReplaySetup setup;
    for (const GoldenRow& row : rows) {
      if (row.file != kGoldenRun) continue;
      ASSERT_TRUE(ReadReplayFile(ReplayFileOf(table, row), whole));
      setup = row.setup;
    }
    ASSERT_FALSE(whole.empty());
    // The golden run cut to its first stage's frames, as a run file.
    int32_t firstStage = 0;
    PlayReplay(whole, setup, {}, [&](int32_t frame) {
      if (gs.stage == 1) firstStage = frame;
    });
    ASSERT_GT(firstStage, 0);
    const RunFile cut = RunFileOf(whole, setup, firstStage);
    run.file = run.folder + "/first-stage.run";
    const std::vector<unsigned char> bytes = RunFileBytes(cut);
    std::ofstream(run.file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    const RunFile start = RunFileOf(whole, setup, kOpeningFrames);
    run.opening = run.folder + "/opening.run";
    const std::vector<unsigned char> startBytes = RunFileBytes(start);
    std::ofstream(run.opening, std::ios::binary)
        .write(reinterpret_cast<const char*>(startBytes.data()),
               static_cast<std::streamsize>(startBytes.size()));
    PlayReplay(ReplayOfRun(start), SetupOfRunFile(start), {});
    run.openingPictures = headless::FlipCount();
    run.replay = ReplayOfRun(cut);
    run.setup = SetupOfRunFile(cut);
    PlayReplay(run.replay, run.setup, {});
    run.pictures = headless::FlipCount();
    ASSERT_GT(run.pictures, 0);
  }

  static void TearDownTestSuite() {
    if (!TheRun().folder.empty()) std::filesystem::remove_all(TheRun().folder);
  }
};

// Lossless, so a frame can be checked pixel for pixel: H.264 in RGB at
// quantiser 0 keeps every pixel. The lossy exports' pictures are checked for
// their number and for repeating exactly instead.
TEST_F(VideoExportTest, EveryShownFrameIsThereAsTheGameDrewItWithItsSound) {
  const ExportedRun& run = TheRun();
  ASSERT_EQ(Export("lossless.mp4", "--lossless"), 0);
  const int64_t checked = run.pictures * 2 / 3;
  const DecodedVideo video = Decode("lossless.mp4", checked);
  EXPECT_EQ(video.videoCodec, "h264");
  EXPECT_EQ(video.audioCodec, "aac");
  EXPECT_EQ(video.width, kWidth);
  EXPECT_EQ(video.height, kHeight);
  EXPECT_EQ(video.pictures, run.pictures);

  const std::vector<std::vector<uint32_t>> shown = GamePictures(run, checked);
  const std::vector<uint32_t>& game = shown[0];
  KeepShot({kWidth, kHeight, game}, "video-game-frame");
  KeepShot({video.width, video.height, video.kept}, "video-decoded-frame");
  ASSERT_EQ(video.kept.size(), game.size());
  int wrong = 0;
  for (size_t i = 0; i < game.size(); i++) {
    if (video.kept[i] == game[i]) continue;
    if (wrong++ < 3)
      ADD_FAILURE() << "pixel " << i % kWidth << "," << i / kWidth << ": " << std::hex
                    << video.kept[i] << " not " << game[i];
  }
  EXPECT_EQ(wrong, 0);
  // The neighbouring shown frame differs, so the check would see a frame off by one.
  EXPECT_NE(shown[1], game);

  // As long as the pictures last, give or take the encoder's last frame.
  const int64_t want = run.pictures * kFrameMs * video.sampleRate / 1000;
  const int64_t got = static_cast<int64_t>(video.sound.size() / 2);
  EXPECT_LE(std::llabs(got - want), kSoundFramesSlack) << got << " samples, not " << want;
  // The music plays all through the stage, effects over it: no second is silent.
  const size_t second = static_cast<size_t>(video.sampleRate) * 2;
  for (size_t at = 0; at + second <= video.sound.size(); at += second)
    EXPECT_GT(Rms(video.sound, at, second), 100.0) << "silent in second " << at / second;
}

TEST_F(VideoExportTest, TheSameRunGivesTheSamePicturesAndSoundEveryTime) {
  const ExportedRun& run = TheRun();
  ASSERT_EQ(Export("first.mp4", "", true), 0);
  ASSERT_EQ(Export("second.mp4", "", true), 0);
  const DecodedVideo first = Decode("first.mp4"), second = Decode("second.mp4");
  EXPECT_EQ(first.pictures, run.openingPictures);
  EXPECT_EQ(first.pictureHashes, second.pictureHashes);
  EXPECT_EQ(first.sound, second.sound);
}

TEST_F(VideoExportTest, WebmAtScaleTwoHoldsTheRunInVp9AndOpus) {
  const ExportedRun& run = TheRun();
  ASSERT_EQ(Export("large.webm", "--scale 2", true), 0);
  const DecodedVideo video = Decode("large.webm");
  EXPECT_EQ(video.videoCodec, "vp9");
  EXPECT_EQ(video.audioCodec, "opus");
  EXPECT_EQ(video.width, 2 * kWidth);
  EXPECT_EQ(video.height, 2 * kHeight);
  EXPECT_EQ(video.pictures, run.openingPictures);
  const int64_t want = run.openingPictures * kFrameMs * video.sampleRate / 1000;
  EXPECT_LE(std::llabs(static_cast<int64_t>(video.sound.size() / 2) - want), kSoundFramesSlack);
}

TEST_F(VideoExportTest, BadRequestsWriteNothing) {
  struct Case {
    const char* name;
    const char* options;
  };
  const Case cases[] = {
      {"x.avi", ""}, {"x.webm", "--lossless"}, {"x.mp4", "--scale 0"}, {"x.mp4", "--scale 5"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + c.options);
    EXPECT_NE(Export(c.name, c.options, true), 0);
    EXPECT_NE(access((TheRun().folder + "/" + c.name).c_str(), F_OK), 0);
  }
}

}  // namespace
