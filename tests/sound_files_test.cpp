// The generated effects and music: well-formed files the mixer can play, and
// a generator that writes the same bytes on every run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "soundgen/smf_reader.h"

namespace {

// Effect file names in the order the sound bank loads them.
const char* const kEffects[] = {"hit.wav",  "bak1.wav", "tekitama.wav", "jikitama.wav",
                                "bak2.wav", "bak3.wav", "cursol.wav",   "shot.wav",
                                "gure.wav", "ext.wav"};
const char* const kPieces[] = {"titl.mid", "bgm01.mid", "bgm02.mid", "end.mid"};

// Reads the whole file as raw bytes; a missing file yields an empty string, which the size checks
// then reject.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Reads an unsigned little-endian integer of 1 to 4 bytes at `at`, starting from the highest byte.
// For example, the bytes 0x44 0xAC read as 2 bytes give 0xAC44, which is 44100.
uint32_t Le(const std::string& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; i--) v = (v << 8) | static_cast<uint8_t>(b[at + i]);
  return v;
}

TEST(SoundFiles, EveryEffectIsAShortCleanMonoPcmWave) {
  for (const char* name : kEffects) {
    SCOPED_TRACE(name);
    const std::string b = ReadFile(std::string("data/") + name);
    // 44 bytes is the header: RIFF, a 16-byte fmt chunk and the data chunk's header.
    ASSERT_GE(b.size(), 44u);
    EXPECT_EQ(b.substr(0, 4), "RIFF");
    // The RIFF size counts everything after its own 8 bytes.
    EXPECT_EQ(Le(b, 4, 4), b.size() - 8);
    EXPECT_EQ(b.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(Le(b, 16, 4), 16u);
    EXPECT_EQ(Le(b, 20, 2), 1u) << "PCM";
    EXPECT_EQ(Le(b, 22, 2), 1u) << "mono";
    const uint32_t rate = Le(b, 24, 4);
    EXPECT_TRUE(rate == 22050 || rate == 44100) << rate;
    // The byte rate is the sample rate times 2 because mono 16-bit samples take 2 bytes each. The
    // block align checked next is the same 2.
    EXPECT_EQ(Le(b, 28, 4), rate * 2);
    EXPECT_EQ(Le(b, 32, 2), 2u);
    EXPECT_EQ(Le(b, 34, 2), 16u);
    EXPECT_EQ(b.substr(36, 4), "data");
    // The data chunk must run exactly to the end of the file, so no other chunk may follow it.
    ASSERT_EQ(Le(b, 40, 4), b.size() - 44);
    ASSERT_EQ(b.size() % 2, 0u);

    // At 22050 Hz the 0.05 to 2 second bounds allow from 1102.5 to 44100 samples.
    const size_t count = (b.size() - 44) / 2;
    const double seconds = static_cast<double>(count) / rate;
    EXPECT_GE(seconds, 0.05);
    EXPECT_LE(seconds, 2.0);
    // Samples are signed 16-bit, so the unsigned read is cast back to int16_t.
    auto sample = [&](size_t i) { return static_cast<int16_t>(Le(b, 44 + 2 * i, 2)); };
    int peak = 0;
    double sum = 0;
    for (size_t i = 0; i < count; i++) {
      peak = std::max(peak, std::abs(static_cast<int>(sample(i))));
      sum += sample(i);
    }
    // The peak must be loud enough, yet below 32700, short of the 32767 full scale where clipping
    // would flatten the wave.
    EXPECT_GE(peak, 16000) << "too quiet";
    EXPECT_LT(peak, 32700) << "clipped";
    // The mean sample must stay within about 1% of full scale.
    EXPECT_LT(std::abs(sum / count), 330.0) << "DC offset";
    // Starting or stopping away from zero clicks.
    EXPECT_LT(std::abs(sample(0)), 330);
    EXPECT_LT(std::abs(sample(count - 1)), 330);
  }
}

TEST(SoundFiles, EveryPieceLoopsOnABarLineWithMelodyBassAndDrums) {
  for (const char* name : kPieces) {
    SCOPED_TRACE(name);
    // An empty error string means the reader accepted the file.
    const SmfFile smf = ReadSmf(ReadFile(std::string("data/") + name));
    ASSERT_EQ(smf.error, "");
    EXPECT_EQ(smf.format, 1);
    ASSERT_GE(smf.tracks.size(), 4u);
    ASSERT_FALSE(smf.tempos.empty());

    const uint32_t end = smf.tracks[0].endTick;
    // A bar is division ticks per quarter note, times 4 for a whole note, times the beats per bar,
    // shifted right by the beat unit's power of two. With division 480 in 4/4, 480 * 4 * 4 >> 2
    // gives 1920 ticks.
    const uint32_t bar =
        static_cast<uint32_t>(smf.division * 4 * smf.beatsPerBar >> smf.beatUnitPower);
    EXPECT_EQ(end % bar, 0u) << "the loop is not a whole number of bars";
    const double seconds = SmfSeconds(smf, end);
    EXPECT_GE(seconds, 60.0);
    EXPECT_LE(seconds, 120.0);

    std::set<int> melodic, programmed;
    bool drums = false, bass = false, high = false;
    for (const SmfTrack& track : smf.tracks) {
      // Every track, including track 0, must end on the same tick so the loop stays aligned.
      EXPECT_EQ(track.endTick, end) << "tracks of different lengths";
      EXPECT_EQ(track.hangingNotes, 0);
      for (const auto& [tick, value] : track.programs)
        if (tick == 0) programmed.insert(value / 256);
      for (const SmfNote& n : track.notes) {
        EXPECT_LE(n.off, end);
        EXPECT_LT(n.on, n.off);
        // Channel 9, counted from zero, is MIDI channel 10, the General MIDI drum channel, and
        // needs no program.
        if (n.channel == 9) {
          drums = true;
          continue;
        }
        melodic.insert(n.channel);
        // Keys below 48 count as bass and keys from 67 up count as melody; both must appear on
        // non-drum channels.
        bass = bass || n.key < 48;
        high = high || n.key >= 67;
      }
    }
    EXPECT_TRUE(drums) << "no drums on channel 10";
    EXPECT_TRUE(bass) << "no bass";
    EXPECT_TRUE(high) << "no melody register";
    EXPECT_GE(melodic.size(), 3u);
    for (int channel : melodic) EXPECT_TRUE(programmed.count(channel)) << "channel " << channel;
  }
}

TEST(SoundFiles, TheMidiReaderRejectsBrokenFiles) {
  // The piece checks above are only as good as the reader's strictness.
  const std::string good = ReadFile("data/titl.mid");
  ASSERT_EQ(ReadSmf(good).error, "");
  // A well-formed file ends with the end-of-track event FF 2F 00. The broken cases drop the last
  // byte, change the event's type, append one byte, or cut the file to its first 20 bytes.
  const size_t eot = good.size() - 3;
  ASSERT_EQ(good.substr(eot), std::string("\xFF\x2F\x00", 3));
  std::string noEnd = good;
  noEnd[eot + 1] = 0x01;  // a text event instead of end-of-track
  std::string longer = good;
  longer += '\0';
  const std::string cases[] = {good.substr(0, good.size() - 1), noEnd, longer, good.substr(0, 20)};
  for (const std::string& broken : cases) EXPECT_NE(ReadSmf(broken).error, "");
}

#ifdef MORVANE_SOUNDGEN
class SoundGeneratorTest : public ::testing::Test {
 protected:
  std::string MakeFolder() {
    // mkdtemp replaces the X's in place, so the pattern then holds the created folder's name.
    char pattern[] = "/tmp/morvane-soundgen-XXXXXX";
    EXPECT_NE(mkdtemp(pattern), nullptr);
    folders_.push_back(pattern);
    return pattern;
  }
  static int Run(const std::string& args) {
    // The generator's path is quoted and its error output discarded; the shell's status is
    // returned, and it is non-zero on failure.
    return std::system(
        (std::string("'") + MORVANE_SOUNDGEN + "' " + args + " 2>/dev/null").c_str());
  }
  void TearDown() override {
    for (const std::string& f : folders_) std::system(("rm -rf '" + f + "'").c_str());
  }
  std::vector<std::string> folders_;
};

TEST_F(SoundGeneratorTest, WritesTheSameBytesOnEveryRun) {
  const std::string a = MakeFolder(), b = MakeFolder();
  ASSERT_EQ(Run(a), 0);
  ASSERT_EQ(Run(b), 0);
  // All ten effects and four pieces are compared byte for byte between two separate runs.
  std::vector<const char*> all(std::begin(kEffects), std::end(kEffects));
  all.insert(all.end(), std::begin(kPieces), std::end(kPieces));
  for (const char* name : all) {
    const std::string first = ReadFile(a + "/" + name);
    EXPECT_FALSE(first.empty()) << name;
    EXPECT_TRUE(first == ReadFile(b + "/" + name)) << name << " differs between runs";
  }
}

TEST_F(SoundGeneratorTest, FailsWhenItCannotWriteOrHasNoFolder) {
  // A path that cannot be written and an empty folder argument must both give a non-zero status.
  EXPECT_NE(Run("/proc/no-such-folder/data"), 0);
  EXPECT_NE(Run(""), 0);
}
#endif

}  // namespace
