// Sound effects and music through SDL_mixer, on its dummy audio driver.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/mix_math.h"
#include "soundgen/smf_reader.h"
#include "test_files.h"
#include "window_fixture.h"

namespace window_test {
namespace {

TEST(MixMathTest, VolumeFollowsTheDecibelRule) {
  struct Case {
    int volume, mixer;
  };
  // 128 x 10^(-dB / 20), rounded: 10 dB down is 40.5, 6 dB is 64.1. Below
  // 0.5 the rounding would silence a sound, so 50 dB down (0.4, the enemy
  // fire) and 99.99 dB down keep the quietest audible step.
  const Case cases[] = {{10000, 128}, {9400, 64}, {9000, 40}, {8000, 13}, {7000, 4},
                        {5000, 1},    {1, 1},     {0, 0},     {-5, 0},    {12000, 128}};
  for (const Case& c : cases) EXPECT_EQ(sdl_backend::MixerVolume(c.volume), c.mixer) << c.volume;
}

TEST(MixMathTest, ANewPlayTakesAnIdleVoiceElseTheOldest) {
  struct Case {
    bool busy[3];
    unsigned long order[3];
    int voice;
  };
  const Case cases[] = {
      {{false, false, false}, {0, 0, 0}, 0}, {{true, false, false}, {1, 0, 0}, 1},
      {{true, true, false}, {1, 2, 0}, 2},   {{true, true, true}, {1, 2, 3}, 0},
      {{true, true, true}, {4, 2, 3}, 1},    {{true, true, true}, {4, 5, 3}, 2},
      {{true, false, true}, {4, 5, 3}, 1},  // a finished voice beats the oldest busy one
  };
  for (const Case& c : cases) EXPECT_EQ(sdl_backend::PickVoice(c.busy, c.order, 3), c.voice);
}

// Runs a script of frame ends and starts of two sounds: 'a'/'b' start one,
// 'x' silences all voices, '.' ends a frame shown, '-' one unshown. Returns
// the starts that play.
std::string StartsThatPlay(const char* script) {
  sdl_backend::ShownFrames frames;
  bool busy[2] = {false, false};
  std::string played;
  for (const char* c = script; *c; c++) {
    if (*c == '.' || *c == '-') {
      sdl_backend::NoteFrameEnd(frames, *c == '.');
    } else if (*c == 'x') {
      busy[0] = busy[1] = false;
    } else if (sdl_backend::MayStart(frames, busy[*c - 'a'])) {
      busy[*c - 'a'] = true;
      played += *c;
    }
  }
  return played;
}

TEST(MixMathTest, FastForwardNeverStartsASoundOverItself) {
  struct Case {
    const char* script;
    const char* played;
  };
  const Case cases[] = {
      // Normal speed: every start plays, two in one frame included.
      {"aa.a.ab.", "aaaab"},
      // Eight frames to a picture, each starting the same sound.
      {"a-a-a-a-a-a-a-a.a-a-a-a-a-a-a-a.", "a"},
      {"a-a-x-a-a.x-a", "aaa"},
      // The first frame of a burst already counts as fast forward.
      {"-------.aa-", "a"},
      // Sounds are held back each on its own.
      {"a-b-a-b-.ba", "ab"},
      // Once play is shown frame by frame again, every start plays again.
      {"-------.a.aa.", "aaa"},
  };
  for (const Case& c : cases) EXPECT_EQ(StartsThatPlay(c.script), c.played) << c.script;
}

// Channels whose sound was cut short by a new start, in order.
std::mutex restartedLock;
std::vector<int> restarted;
void OnChannelDone(int channel) {
  std::lock_guard<std::mutex> hold(restartedLock);
  restarted.push_back(channel);
}

class SoundTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    OpenWindow();
    if (HasFatalFailure()) return;
    ASSERT_NE(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "the mixer did not open";
    wav_ = folder_ + "/long.wav";
    ASSERT_TRUE(WriteWav(wav_, 5000));
    std::lock_guard<std::mutex> hold(restartedLock);
    restarted.clear();
  }
  void TearDown() override {
    if (open_) Mix_ChannelFinished(nullptr);
    WindowTest::TearDown();
  }
  // Plays the sound and returns the one channel that began playing.
  int StartOnNewChannel(int handle) {
    const int channels = Mix_AllocateChannels(-1);
    std::vector<bool> before(channels);
    for (int ch = 0; ch < channels; ch++) before[ch] = Mix_Playing(ch);
    EXPECT_EQ(PlaySound(handle, 1, 1), 0);
    int started = -1;
    for (int ch = 0; ch < channels; ch++) {
      if (Mix_Playing(ch) && !before[ch]) {
        EXPECT_EQ(started, -1) << "one play started two channels";
        started = ch;
      }
    }
    if (started < 0) ADD_FAILURE() << "the play started no silent channel";
    return started;
  }
  std::vector<int> Restarted() {
    std::lock_guard<std::mutex> hold(restartedLock);
    return restarted;
  }
  std::string wav_;
};

TEST_F(SoundTest, AFourthPlayRestartsTheOldestOfItsOwnVoices) {
  const int a = LoadSound(wav_.c_str(), 3);
  const int b = LoadSound(wav_.c_str(), 3);
  ASSERT_GT(a, 0);
  ASSERT_GT(b, a);
  Mix_ChannelFinished(OnChannelDone);
  // Each play starts the 5 s sound on a channel that was silent before.
  const int channelB = StartOnNewChannel(b);
  int channelA[3];
  for (int& c : channelA) c = StartOnNewChannel(a);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(Restarted().empty());

  ASSERT_EQ(PlaySound(a, 1, 1), 0);
  EXPECT_EQ(Restarted(), std::vector<int>({channelA[0]}));
  ASSERT_EQ(PlaySound(a, 1, 1), 0);
  EXPECT_EQ(Restarted(), std::vector<int>({channelA[0], channelA[1]}));
  EXPECT_EQ(Mix_Playing(-1), 4);
  EXPECT_TRUE(Mix_Playing(channelB)) << "b lost its voice to a";
}

TEST_F(SoundTest, FastForwardNeverStartsASoundOverItself) {
  const int a = LoadSound(wav_.c_str(), 8);
  const int b = LoadSound(wav_.c_str(), 8);
  ASSERT_GT(a, 0);
  ASSERT_GT(b, a);
  // Two pictures at normal speed, the second starting `a` twice.
  EXPECT_EQ(PlaySound(a, 1, 1), 0);
  FrameEnded(1);
  EXPECT_EQ(PlaySound(a, 1, 1), 0);
  EXPECT_EQ(PlaySound(a, 1, 1), 0);
  FrameEnded(1);
  EXPECT_EQ(Mix_Playing(-1), 3);
  // Fast forward: eight frames to a picture, the first picture silent (its
  // first frame could not know yet), then two each starting both sounds.
  for (int frame = 0; frame < 8; frame++) FrameEnded(frame == 7);
  for (int frame = 0; frame < 16; frame++) {
    EXPECT_EQ(PlaySound(a, 1, 1), 0) << "held back is not a failure";
    EXPECT_EQ(PlaySound(b, 1, 1), 0);
    FrameEnded(frame % 8 == 7);
  }
  EXPECT_EQ(Mix_Playing(-1), 4) << "a still playing, b once";
}

TEST_F(SoundTest, VolumeReachesTheMixerAndFreeAllStopsEverything) {
  const int quiet = LoadSound(wav_.c_str(), 3);
  ASSERT_GT(quiet, 0);
  ASSERT_EQ(SetSoundVolume(9000, quiet), 0);
  ASSERT_EQ(PlaySound(quiet, 1, 1), 0);
  int channel = -1;
  for (int ch = 0; ch < Mix_AllocateChannels(-1); ch++)
    if (Mix_Playing(ch)) channel = ch;
  ASSERT_GE(channel, 0);
  EXPECT_EQ(Mix_GetChunk(channel)->volume, 40);

  // Ten sounds, as the game loads them, then a reload: channels are reused.
  for (int i = 0; i < 9; i++) ASSERT_GT(LoadSound(wav_.c_str(), 3), 0);
  const int channels = Mix_AllocateChannels(-1);
  EXPECT_GE(channels, 30);
  EXPECT_EQ(FreeAllSounds(0), 0);
  EXPECT_EQ(Mix_Playing(-1), 0);
  EXPECT_EQ(PlaySound(quiet, 1, 1), -1) << "a freed handle plays nothing";
  EXPECT_EQ(SetSoundVolume(9000, quiet), -1);
  int last = 0;
  for (int i = 0; i < 10; i++) last = LoadSound(wav_.c_str(), 3);
  EXPECT_GT(last, quiet + 9) << "new handles, never an old one again";
  EXPECT_EQ(Mix_AllocateChannels(-1), channels);

  EXPECT_EQ(LoadSound((folder_ + "/missing.wav").c_str(), 3), -1);
  EXPECT_EQ(PlaySound(-1, 1, 1), -1);
  EXPECT_EQ(PlaySound(0, 1, 1), -1);
}

// Music loads off the game's thread and starts from the message pump.
bool MusicStartsWithinSeconds() {
  for (int i = 0; i < 500 && !Mix_PlayingMusic(); i++) {
    PumpMessages();
    SDL_Delay(10);
  }
  return Mix_PlayingMusic();
}

TEST_F(SoundTest, MusicLoopsInBothMidiModesAndStops) {
  const std::string mid = folder_ + "/music.mid";
  ASSERT_TRUE(WriteMidi(mid));
  for (int mode : {1, 0}) {
    SCOPED_TRACE("MIDI mode " + std::to_string(mode));
    EXPECT_EQ(SelectMidiMode(mode), 0);
    ASSERT_EQ(PlayMusic(mid.c_str(), 3), 0) << Mix_GetError();
    EXPECT_TRUE(MusicStartsWithinSeconds());
    EXPECT_EQ(StopMusic(), 0);
    EXPECT_FALSE(Mix_PlayingMusic());
  }
  // A new piece replaces the one playing; a missing one leaves silence.
  ASSERT_EQ(PlayMusic(mid.c_str(), 3), 0);
  ASSERT_TRUE(MusicStartsWithinSeconds());
  ASSERT_EQ(PlayMusic(mid.c_str(), 3), 0);
  EXPECT_TRUE(MusicStartsWithinSeconds());
  EXPECT_EQ(PlayMusic((folder_ + "/missing.mid").c_str(), 3), -1);
  EXPECT_FALSE(Mix_PlayingMusic());
  EXPECT_EQ(StopMusic(), 0);
}

// The browser and Windows data hold only the OGG renders, the desktop's both:
// asked for by its MIDI name, the render plays on either path, and a seek
// moves it, wrapping round the loop, even one asked for while it loads.
TEST_F(SoundTest, RenderedMusicPlaysWithoutItsMidiAndFollowsSeeks) {
  const std::string piece = folder_ + "/piece.mid";
  std::filesystem::copy_file(MORVANE_BUILD_DIR "/data/titl.ogg", folder_ + "/piece.ogg");
  const auto positionNear = [](double seconds) {
    const double at = Mix_GetMusicPosition(nullptr);
    // The dummy device plays on meanwhile, a loaded machine slowly.
    return at >= seconds - 0.05 && at < seconds + 2;
  };
  for (int mode : {0, 1}) {
    SCOPED_TRACE("MIDI mode " + std::to_string(mode));
    EXPECT_EQ(SelectMidiMode(mode), 0);
    ASSERT_EQ(PlayMusic(piece.c_str(), 3), 0) << Mix_GetError();
    ASSERT_TRUE(MusicStartsWithinSeconds());
    const double length = Mix_MusicDuration(nullptr);
    ASSERT_GT(length, 20.0);
    SeekMusic(12000);
    EXPECT_TRUE(positionNear(12.0)) << Mix_GetMusicPosition(nullptr);
    SeekMusic(static_cast<int>(length * 1000) + 5000);
    EXPECT_TRUE(positionNear(5.0)) << Mix_GetMusicPosition(nullptr);
    SeekMusic(0);
    EXPECT_TRUE(positionNear(0.0)) << Mix_GetMusicPosition(nullptr);
  }
  ASSERT_EQ(PlayMusic(piece.c_str(), 3), 0);
  SeekMusic(15000);
  ASSERT_TRUE(MusicStartsWithinSeconds());
  EXPECT_TRUE(positionNear(15.0)) << Mix_GetMusicPosition(nullptr);
  EXPECT_EQ(StopMusic(), 0);
  EXPECT_FALSE(Mix_PlayingMusic());
}

// Each render is one round of its piece's loop, so it loops as the MIDI file
// does, with no fading gap at the seam, and a seek lands where the MIDI
// would be.
TEST_F(SoundTest, EveryRenderLastsItsPiecesLoop) {
  for (const char* name : {"titl", "bgm01", "bgm02", "end"}) {
    SCOPED_TRACE(name);
    const std::string data = std::string(MORVANE_BUILD_DIR) + "/data/" + name;
    std::ifstream in(data + ".mid", std::ios::binary);
    const SmfFile midi = ReadSmf(std::string(std::istreambuf_iterator<char>(in), {}));
    ASSERT_EQ(midi.error, "");
    Mix_Music* render = Mix_LoadMUS((data + ".ogg").c_str());
    ASSERT_NE(render, nullptr) << Mix_GetError();
    EXPECT_NEAR(Mix_MusicDuration(render), SmfSeconds(midi, midi.tracks[0].endTick), 0.001);
    Mix_FreeMusic(render);
  }
}

TEST_F(SoundTest, MusicStoppedWhileLoadingNeverStarts) {
  const std::string first = folder_ + "/first.mid", second = folder_ + "/second.mid";
  ASSERT_TRUE(WriteMidi(first));
  ASSERT_TRUE(WriteMidi(second));
  // The game's music change: the piece on one path, stopped, then on the other.
  ASSERT_EQ(PlayMusic(first.c_str(), 3), 0);
  ASSERT_EQ(StopMusic(), 0);
  ASSERT_EQ(PlayMusic(second.c_str(), 3), 0);
  ASSERT_TRUE(MusicStartsWithinSeconds());
  // Loads finish in order, so the stopped one has been dealt with by now.
  ASSERT_EQ(StopMusic(), 0);
  for (int i = 0; i < 20; i++) {
    PumpMessages();
    SDL_Delay(10);
  }
  EXPECT_FALSE(Mix_PlayingMusic());
  // Stopped before its load ends, a piece stays silent too.
  ASSERT_EQ(PlayMusic(first.c_str(), 3), 0);
  ASSERT_EQ(StopMusic(), 0);
  for (int i = 0; i < 50; i++) {
    PumpMessages();
    SDL_Delay(10);
  }
  EXPECT_FALSE(Mix_PlayingMusic());
}

}  // namespace
}  // namespace window_test
