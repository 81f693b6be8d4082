// Measures the built sounds as the game's own decoder delivers them.
#include <cmath>
#include <filesystem>
#include <span>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "base/Errors.h"
#include "base/Files.h"
#include "base/Install.h"
#include "engine/audio/SoundFile.h"
#include "support/TempDirectory.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

constexpr int kRate = 44100;
constexpr size_t kTenthSecond = kRate / 10;

// Mean power on a scale where a constant 1.0 gives 0 dB and a constant 0.5 gives about -6 dB. Pure
// silence gives minus infinity, and an empty span would give no number at all, so callers must
// pass at least one sample.
double decibels(std::span<const double> samples) {
  double energy = 0;
  for (const double sample : samples) energy += sample * sample;
  return 10 * std::log10(energy / static_cast<double>(samples.size()));
}

// Opens the mixer around each test, because the decoder converts to the format of the open device.
// The tests then work on plain samples from decode().
class SoundTest : public testing::Test {
 protected:
  void SetUp() override {
    // Has to come before the device is opened; the dummy driver needs no sound hardware.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The 0 at the end allows no change of format, so decoded chunks are surely 16-bit stereo at
    // kRate, which decode() and the length checks count on.
    ASSERT_EQ(Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, 1024, nullptr, 0), 0) << SDL_GetError();
  }
  void TearDown() override { Mix_CloseAudio(); }

  /// The left channel.
  std::vector<double> decode(const fs::path& path) const {
    // A relative path is taken under root_, while an absolute one replaces it, so the same call
    // also reads files from a temporary folder.
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV((root_ / path).c_str()),
                                                                     Mix_FreeChunk);
    if (!chunk) throw std::runtime_error(path.string() + ": " + SDL_GetError());
    // The chunk's length is in bytes, so it is divided by two to count samples of both channels.
    const std::span both(reinterpret_cast<const int16_t*>(chunk->abuf), chunk->alen / sizeof(int16_t));
    std::vector<double> left;
    // Samples alternate left and right, hence the step of two. Dividing by 32768 maps them to -1
    // up to just below 1.
    for (size_t i = 0; i < both.size(); i += 2) left.push_back(both[i] / 32768.0);
    return left;
  }

  const fs::path root_ = packagedResourceDirectories().back();
};

TEST_F(SoundTest, EverySoundIsEvenInLoudnessAndNeitherClipsNorClicks) {
  for (const char* folder : {"back_music", "sound", "pet_sound"}) {
    for (const auto& file : fs::directory_iterator(root_ / folder)) {
      SCOPED_TRACE(file.path());
      std::vector<double> samples = decode(file.path());
      // The lowest sample is negated so that a peak on either side counts. The limit of 0.95 lies
      // about 0.4 dB below full scale.
      EXPECT_LT(std::max(std::ranges::max(samples), -std::ranges::min(samples)), 0.95);
      // Ends that lie far apart would make a jump where the sound starts over.
      EXPECT_NEAR(samples.front(), samples.back(), 0.03);

      // Silence is added so that a sound shorter than a tenth of a second still fills one window.
      // Without it the loop would not run for such a sound and loudest would stay at -100.
      samples.resize(samples.size() + kTenthSecond);
      double loudest = -100;
      // Windows of 4410 samples start every 1102, so a short loud passage is caught nearly whole
      // by one of them.
      for (size_t start = 0; start + kTenthSecond <= samples.size(); start += kTenthSecond / 4) {
        loudest = std::max(loudest, decibels(std::span(samples).subspan(start, kTenthSecond)));
      }
      // Judges the loudest window alone, which may lie between -24 and -15 dB; quiet stretches and
      // the added silence do not pull it down.
      EXPECT_NEAR(loudest, -19.5, 4.5);
    }
  }
}

TEST_F(SoundTest, MusicLoopsOnTheBeatWithoutAGap) {
  constexpr double kBeats = 96;
  // 220 samples, or 5 ms.
  constexpr size_t kEdge = kRate / 200;
  for (const auto& [name, tempo] : {std::pair{"back_music/hall.mp3", 100}, {"back_music/fight.mp3", 135}}) {
    SCOPED_TRACE(name);
    const std::vector<double> samples = decode(name);
    // At a tempo of 100 the 96 beats last 57.6 s, which is 2,540,160 samples; at 135 they make
    // 1,881,600. More than one sample off would shift the beat with every repeat.
    EXPECT_NEAR(static_cast<double>(samples.size()), kBeats * 60 / tempo * kRate, 1);
    // Silence left at the start or the end by encoding would be heard as a gap in the loop, so
    // both edges must already carry sound.
    EXPECT_GT(decibels(std::span(samples).first(kEdge)), -45);
    EXPECT_GT(decibels(std::span(samples).last(kEdge)), -45);
  }
}

TEST_F(SoundTest, EveryEffectAndCryThatTheGamePlaysExists) {
  for (const std::string name :
       {"baoqi",  "caiquan_1", "caiquan_2", "caiquan_3", "caiquan_4",     "caiquan_5",       "click",
        "click3", "draw",      "frog",      "gaingold",  "gaizhang",      "goods_fly",       "got_item",
        "gowork", "hatchend",  "hehua",     "levelup",   "goldnotenough", "get_goods_heavy", "merge_pet",
        "page",   "p_lose",    "p_win",     "search",    "tuboshu",       "vfx_newpet",      "vfx_vs"}) {
    EXPECT_TRUE(fs::exists(root_ / "sound" / (name + ".mp3"))) << name;
  }
  // Runs through 1 to 50 and then jumps to 901 to 906, which makes 56 ids with six cries each.
  for (int id = 1; id <= 906; id = id == 50 ? 901 : id + 1) {
    for (const char* cry : {"attack1", "attack2", "attack3", "hurt1", "hurt2", "hurt3"}) {
      // Ids are padded to three digits: 7 gives "007_hurt1.mp3".
      EXPECT_TRUE(fs::exists(root_ / fmt::format("pet_sound/{:03}_{}.mp3", id, cry))) << id << cry;
    }
  }
}

/// A tag before the sound of `size` bytes: what it holds, then padding.
std::string id3Tag(size_t size, std::string_view holding = {}) {
  // The length is given because the text holds zero bytes, at which a plain literal would end.
  std::string tag("ID3\x04\x00\x00", 6);
  // The size goes into four bytes of seven bits each, highest first: 1000 becomes 0, 0, 7, 104, as
  // 7 * 128 + 104 = 1000. It leaves out the ten bytes of the header.
  for (const int shift : {21, 14, 7, 0}) tag += static_cast<char>((size >> shift) & 0x7F);
  // The content must not be longer than size, or the subtraction wraps round and the string cannot
  // be built.
  return tag + std::string(holding) + std::string(size - holding.size(), '\0');
}

/// The same tag with its footer, which marks the end of a tag that is read from the back.
std::string id3TagWithFooter(size_t size) {
  std::string tag = id3Tag(size);
  // Sets the flag that announces a footer. It must be set before the footer is put together, which
  // repeats version, flags and size from the header.
  tag[5] = 0x10;
  return tag + "3DI" + tag.substr(3, 7);
}

/// A tag of the kind that taggers put after the sound: its items, then its footer, with or without a header before
/// them.
std::string apeTag(bool withHeader) {
  // One item: the length of its value, 5, its flags, its name ended by a zero, then the value.
  // That makes 19 bytes.
  const std::string items = std::string("\x05\0\0\0\0\0\0\0Title\0", 14) + "Merge";
  const auto mark = [&](bool isHeader) {
    std::string mark("APETAGEX\xD0\x07\0\0", 12);
    // The size counts the items and the 32-byte footer but not the header, here 19 + 32 = 51. It
    // is written as one byte, with the zeros that follow as its upper bytes, so the items must
    // stay short.
    mark += static_cast<char>(items.size() + 32);
    mark += std::string("\0\0\0\x01\0\0\0\0\0\0", 10);
    mark += static_cast<char>(isHeader ? 0xA0 : 0x80);
    return mark + std::string(8, '\0');
  };
  return (withHeader ? mark(true) : "") + items + mark(false);
}

/// The frames of a sound at 64 kbps and 44.1 kHz, their bit rate left for the decoder to find from their spacing.
std::string atAFreeBitRate(std::string sound) {
  for (size_t at = 0; at + 4 <= sound.size();) {
    // Integer division gives 208 bytes, and the padding bit of the header adds one where it is
    // set. The sound must begin with a frame and keep to 64 kbps throughout, or the steps would
    // miss the headers.
    const size_t length = 144 * 64000 / 44100 + ((static_cast<uint8_t>(sound[at + 2]) >> 1) & 1);
    // Clears the upper four bits, which hold the bit rate, and keeps the sample rate and the
    // padding bit.
    sound[at + 2] = static_cast<char>(sound[at + 2] & 0x0F);
    at += length;
  }
  return sound;
}

/// Silent frames in mono at 8 kHz, of the lowest version and bit rate, as long together as a sound at 44.1 kHz of
/// `samples`.
std::string silentAt8kHz(size_t samples) {
  constexpr size_t kFrameLength = 72;
  // A frame of 576 samples at 8 kHz becomes 3175.2 samples at 44.1 kHz. Rounding to whole frames
  // is off by at most half of that, which fits the tolerance of the test below.
  constexpr double kFrameSamples = 576.0 * 44100 / 8000;
  std::string sound;
  for (size_t frame = 0; frame < static_cast<size_t>(std::lround(samples / kFrameSamples)); ++frame) {
    sound += std::string("\xFF\xE3\x18\xC0", 4) + std::string(kFrameLength - 4, '\0');
  }
  return sound;
}

// Only a ResourceError counts as a refusal; any other exception leaves this function and fails the
// test.
bool passesTheCheck(const std::string& name, const std::string& bytes) {
  try {
    checkSoundFile(name, bytes);
    return true;
  } catch (const ResourceError&) {
    return false;
  }
}

TEST_F(SoundTest, TheCheckOfAnUpdatesSoundsTakesWhatTheDecoderPlaysWholeAndNothingElse) {
  const std::string sound = readFile(root_ / "sound/merge_pet.mp3").value();
  // The decoded length of the untouched sound is the measure for all cases below.
  const size_t samples = decode("sound/merge_pet.mp3").size();
  /// What the decoder makes of it. One that it cannot open is not tried: the library keeps a little of each such
  /// attempt, which the leak check would count.
  enum class Played { kWhole, kPart, kNothing };
  // Each case states what the decoder makes of the bytes. The loop holds the check to that
  // statement and then has the decoder itself confirm it, so a wrong entry in the table shows up
  // as well.
  const struct {
    const char* what;
    std::string bytes;
    Played played;
  } cases[] = {
      {"as built", sound, Played::kWhole},
      {"zero bytes between its tag and its first frame", id3Tag(1000) + std::string(300, '\0') + sound, Played::kWhole},
      {"junk before its first frame", std::string("\xFF\xFB junk \xFF") + std::string(64, 'j') + sound, Played::kWhole},
      {"its last frame 20 bytes short", sound.substr(0, sound.size() - 20), Played::kWhole},
      {"a last frame cut within its header", sound + sound.substr(0, 2), Played::kWhole},
      {"a tag after it", sound + "TAG" + std::string(125, ' '), Played::kWhole},
      {"a second tag before it that holds what looks like frames",
       id3Tag(100) + id3Tag(600, sound.substr(0, 600)) + sound, Played::kWhole},
      {"a tag with a footer before it", id3TagWithFooter(1000) + sound, Played::kWhole},
      {"a tag after it, read from its footer", sound + apeTag(false), Played::kWhole},
      {"a tag after it with a header", sound + apeTag(true), Played::kWhole},
      {"two tags after it", sound + apeTag(false) + "TAG" + std::string(125, ' '), Played::kWhole},
      {"a tag with a footer after it", sound + id3TagWithFooter(100), Played::kWhole},
      {"in mono at 8 kHz", silentAt8kHz(samples), Played::kWhole},
      {"at the free bit rate", atAFreeBitRate(sound), Played::kWhole},
      {"at the free bit rate, cut", atAFreeBitRate(sound).substr(0, sound.size() / 2), Played::kPart},
      {"its later half cut off", sound.substr(0, sound.size() / 2), Played::kPart},
      {"garbage", "garbage", Played::kNothing},
      {"garbage behind a header at the free bit rate", std::string("\xFF\xFB\x00\x00", 4) + std::string(2000, 'g'),
       Played::kNothing},
      {"a tag alone", id3Tag(1000), Played::kNothing},
  };
  const TempDirectory folder;
  for (const auto& [what, bytes, played] : cases) {
    SCOPED_TRACE(what);
    // A sound that plays only in part must be refused just like one that does not play.
    EXPECT_EQ(passesTheCheck("sound/merge_pet.mp3", bytes), played == Played::kWhole);
    if (played == Played::kNothing) continue;
    writeFileAtomic(folder / "sound.mp3", bytes);
    const size_t decoded = decode(folder / "sound.mp3").size();
    if (played == Played::kWhole) {
      // Two frames of 1152 samples may be missing or added, which leaves room for a last frame cut
      // short and for the rounding at 8 kHz.
      EXPECT_NEAR(static_cast<double>(decoded), static_cast<double>(samples), 1152 * 2);
    } else {
      // The cut cases keep half of the bytes, so a result under three quarters shows that the
      // decoder did stop early.
      EXPECT_LT(decoded, samples * 3 / 4);
    }
  }
}

}  // namespace
}  // namespace lumora
