// The generated sounds in the content folder: valid 16-bit PCM WAVs of plausible length and level,
// music loops that fit the size budget and join end to start without a jump.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Checks sound files on disk by parsing them with a small WAV reader of its own. ReadWav returns
// the format fields and samples, and reports trouble as text in the result instead of failing the
// test. ExpectPlausible then turns that text into a failure and checks format, length and level
// against an Expected entry. The two tests walk lists of such entries and add what differs: silent
// ends for effects, size and seam for music loops.
struct Wav {
  uint16_t format = 0, channels = 0, bits = 0;
  uint32_t rate = 0;
  std::vector<int16_t> samples;
  std::string problem;  // empty when the file is a readable PCM WAV
  double Seconds() const { return rate ? static_cast<double>(samples.size()) / channels / rate : 0.0; }
};

// Lowest byte first, as RIFF stores numbers: 0x22 0x56 0 0 gives 0x5622 = 22050. The top byte is
// made unsigned before the shift so that it cannot run into the sign bit of an int. The caller
// must make sure that four bytes are there.
uint32_t Read32(const std::vector<unsigned char>& b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
uint16_t Read16(const std::vector<unsigned char>& b, size_t at) { return static_cast<uint16_t>(b[at] | (b[at + 1] << 8)); }

Wav ReadWav(const std::filesystem::path& path) {
  Wav wav;
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    wav.problem = "missing (the build writes it: target 'sounds')";
    return wav;
  }
  std::vector<unsigned char> b((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // The length is tested first, so that the comparisons at 0 and 8 stay inside the buffer.
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
    wav.problem = "not a RIFF WAVE file";
    return wav;
  }
  // The stored size leaves out the first 8 bytes. A mismatch is noted, but the chunks are still
  // read.
  if (Read32(b, 4) + 8 != b.size()) wav.problem = "the RIFF size does not match the file";
  bool haveFormat = false;
  // Each chunk is a 4-byte name, a 4-byte size and its body. Chunks of other names are stepped
  // over.
  for (size_t at = 12; at + 8 <= b.size();) {
    const uint32_t size = Read32(b, at + 4);
    const size_t body = at + 8;
    // Tested before the body is touched; the reads and the copy below rely on it.
    if (body + size > b.size()) {
      wav.problem = "a chunk runs past the end";
      return wav;
    }
    // The last field used lies at bytes 14 and 15 of the body, so 16 bytes are needed.
    if (std::memcmp(b.data() + at, "fmt ", 4) == 0 && size >= 16) {
      wav.format = Read16(b, body);
      wav.channels = Read16(b, body + 2);
      wav.rate = Read32(b, body + 4);
      wav.bits = Read16(b, body + 14);
      haveFormat = true;
    } else if (std::memcmp(b.data() + at, "data", 4) == 0) {
      if (!haveFormat) wav.problem = "data before fmt";
      // Half the size in whole samples; an odd last byte is left out. The bytes are copied as they
      // lie, which gives the right values on a little-endian machine.
      wav.samples.resize(size / 2);
      std::memcpy(wav.samples.data(), b.data() + body, wav.samples.size() * 2);
    }
    // Bodies are padded to an even length: one of 5 bytes takes 6.
    at = body + size + (size & 1);
  }
  if (!haveFormat && wav.problem.empty()) wav.problem = "no fmt chunk";
  return wav;
}

struct Expected {
  const char* path;
  double minSeconds, maxSeconds;
};

const std::string kAudio = std::string(BRACKMERE_ASSETS_DIR) + "/audio/";

void ExpectPlausible(const Wav& wav, const Expected& e) {
  // A failed ASSERT leaves only this helper, not the test that called it, so callers must still
  // cope with empty samples.
  ASSERT_EQ(wav.problem, "");
  EXPECT_EQ(wav.format, 1);  // PCM
  EXPECT_EQ(wav.bits, 16);
  EXPECT_EQ(wav.channels, 1);
  EXPECT_EQ(wav.rate, 22050u);
  EXPECT_GE(wav.Seconds(), e.minSeconds);
  EXPECT_LE(wav.Seconds(), e.maxSeconds);
  int peak = 0;
  double energy = 0;
  for (int16_t s : wav.samples) {
    // Widened to int first, because -32768 has no positive 16-bit counterpart. It counts as 32768
    // and so fails the clipping check as well.
    peak = std::max(peak, std::abs(static_cast<int>(s)));
    energy += static_cast<double>(s) * s;
  }
  // The minimum of 1 avoids a division by zero when there are no samples.
  const double rms = std::sqrt(energy / static_cast<double>(std::max<size_t>(1, wav.samples.size())));
  EXPECT_GT(peak, 8000) << "too quiet";
  EXPECT_LT(peak, 32767) << "clipped";
  EXPECT_GT(rms, 500.0) << "mostly silence";
}

}  // namespace

TEST(SoundFiles, EveryEffectIsAShortAudibleMonoWavThatStartsAndEndsInSilence) {
  for (const Expected& e : {Expected{"sfx/tap.wav", 0.03, 0.5}, Expected{"sfx/page_turn.wav", 0.2, 1.5},
                            Expected{"sfx/pick_inventory.wav", 0.2, 1.5}, Expected{"sfx/success.wav", 0.5, 3.0},
                            Expected{"sfx/failure.wav", 0.3, 2.0}, Expected{"sfx/door.wav", 0.3, 2.0},
                            Expected{"sfx/wrong_item.wav", 0.1, 1.5}, Expected{"sfx/plate.wav", 0.1, 1.0},
                            Expected{"sfx/jar.wav", 0.1, 1.0}, Expected{"sfx/slide.wav", 0.3, 1.5},
                            Expected{"sfx/clunk.wav", 0.3, 1.5}, Expected{"sfx/weight_drop.wav", 0.1, 1.0},
                            Expected{"sfx/wire_reset.wav", 0.1, 1.0},
                            Expected{"sfx/marble_roll.wav", 0.3, 1.0},
                            Expected{"sfx/peg.wav", 0.1, 1.0},
                            Expected{"sfx/peg_reset.wav", 0.3, 1.5},
                            Expected{"sfx/star_step.wav", 0.1, 1.0},
                            Expected{"sfx/tile_slide.wav", 0.2, 1.0},
                            Expected{"sfx/stone_slide.wav", 0.3, 1.5},
                            Expected{"sfx/gear_shift.wav", 0.2, 1.0},
                            Expected{"sfx/orrery_turn.wav", 0.2, 1.0}}) {
    SCOPED_TRACE(e.path);
    const Wav wav = ReadWav(kAudio + e.path);
    ExpectPlausible(wav, e);
    // front and back must not be called on an empty vector.
    if (wav.samples.empty()) continue;
    EXPECT_LT(std::abs(static_cast<int>(wav.samples.front())), 200);
    EXPECT_LT(std::abs(static_cast<int>(wav.samples.back())), 200);
  }
}

TEST(SoundFiles, MusicLoopsFitTheBudgetAndJoinEndToStartWithoutAJump) {
  for (const Expected& e : {Expected{"music/menu_theme.wav", 16.0, 30.0}, Expected{"music/game_theme.wav", 16.0, 30.0},
                            Expected{"music/parlour_theme.wav", 16.0, 30.0}}) {
    SCOPED_TRACE(e.path);
    const Wav wav = ReadWav(kAudio + e.path);
    ExpectPlausible(wav, e);
    // At 22050 samples of 2 bytes a second, the longest allowed loop of 30 s takes about 1,323,000
    // bytes, within the limit of 1,536,000.
    EXPECT_LT(std::filesystem::file_size(kAudio + e.path), 1500u * 1024u);
    // The mean below divides by the number of steps, which is one less than the number of samples.
    if (wav.samples.size() < 2) continue;
    // The step from the last sample to the first must look like any other step of the music: a
    // click would be a jump far above the typical one.
    double typical = 0;
    for (size_t i = 1; i < wav.samples.size(); ++i) typical += std::abs(wav.samples[i] - wav.samples[i - 1]);
    typical /= static_cast<double>(wav.samples.size() - 1);
    const int seam = std::abs(wav.samples.front() - wav.samples.back());
    // With a typical step of 300, for example, the seam has to stay under 900.
    EXPECT_LT(seam, 3 * typical) << "seam " << seam << ", typical step " << typical;
  }
}
