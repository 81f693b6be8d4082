#include "engine/audio/SoundFile.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include <fmt/format.h>

#include "base/Errors.h"

namespace lumora {
namespace {

constexpr size_t kHeaderSize = 4;
constexpr size_t kId3HeaderSize = 10;
constexpr size_t kId3v1Size = 128;
constexpr size_t kApeFooterSize = 32;
constexpr uint8_t kId3FooterFlag = 0x10;
constexpr std::string_view kOggMark = "OggS";
constexpr int kMonoMode = 3;
/// The encoder's summary: its mark, its flags and then, when the first flag is set, the number of frames.
constexpr uint32_t kSummaryHasFrames = 1;
constexpr size_t kSummaryFramesEnd = 12;

enum Version { kMpeg25, kReservedVersion, kMpeg2, kMpeg1 };
enum Layer { kReservedLayer, kLayer3, kLayer2, kLayer1 };

/// Kilobits a second by bit-rate index; 0 for the free rate, which the frames' spacing gives.
constexpr std::array<std::array<int, 15>, 5> kBitRates{{
    {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},  // MPEG 1, layer I
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},     // MPEG 1, layer II
    {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},      // MPEG 1, layer III
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},     // MPEG 2 and 2.5, layer I
    {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},          // MPEG 2 and 2.5, layers II and III
}};
constexpr std::array<int, 3> kMpeg1SampleRates{44100, 48000, 32000};
/// The longest frame at the free rate that the decoder takes.
constexpr size_t kLongestFreeFrame = 3456;

uint8_t byteAt(std::string_view bytes, size_t at) { return static_cast<uint8_t>(bytes[at]); }

/// The fields that every frame of a stream shares: all but the bit rate's when it is not free, the padding and the
/// private bit.
bool isLike(std::string_view bytes, size_t at, size_t other) {
  return byteAt(bytes, other) == 0xFF && byteAt(bytes, other + 1) == byteAt(bytes, at + 1) &&
         (byteAt(bytes, other + 2) & 0xFC) == (byteAt(bytes, at + 2) & 0xFC);
}

/// The length of the frame whose header begins there; nothing when no frame begins there. `freeLength` is that of an
/// unpadded frame of the stream when it is at the free rate, as its first frames gave it.
std::optional<size_t> frameLength(std::string_view bytes, size_t at, std::optional<size_t> freeLength = {}) {
  if (at + kHeaderSize > bytes.size() || byteAt(bytes, at) != 0xFF || (byteAt(bytes, at + 1) & 0xE0) != 0xE0) {
    return std::nullopt;
  }
  const int version = (byteAt(bytes, at + 1) >> 3) & 3;
  const int layer = (byteAt(bytes, at + 1) >> 1) & 3;
  const int rateIndex = byteAt(bytes, at + 2) >> 4;
  const int sampleIndex = (byteAt(bytes, at + 2) >> 2) & 3;
  const int padding = (byteAt(bytes, at + 2) >> 1) & 1;
  if (version == kReservedVersion || layer == kReservedLayer || rateIndex == 15 || sampleIndex == 3) {
    return std::nullopt;
  }
  const size_t padLength = layer == kLayer1 ? 4 : 1;
  if (rateIndex == 0) return freeLength ? std::optional(*freeLength + padding * padLength) : std::nullopt;
  const bool isMpeg1 = version == kMpeg1;
  const size_t table = isMpeg1 ? 3 - layer : (layer == kLayer1 ? 3 : 4);
  const int bitRate = kBitRates.at(table).at(rateIndex) * 1000;
  const int sampleRate = kMpeg1SampleRates.at(sampleIndex) >> (isMpeg1 ? 0 : version == kMpeg2 ? 1 : 2);
  if (layer == kLayer1) return static_cast<size_t>((12 * bitRate / sampleRate + padding) * 4);
  const int samplesPerByte = layer == kLayer3 && !isMpeg1 ? 72 : 144;
  return static_cast<size_t>(samplesPerByte * bitRate / sampleRate + padding);
}

/// At the free rate, the decoder takes the length of the frames from the distance to the next header of the stream.
std::optional<size_t> freeLengthAt(std::string_view bytes, size_t at) {
  if (at + kHeaderSize > bytes.size() || (byteAt(bytes, at + 2) >> 4) != 0 || !frameLength(bytes, at, 0)) {
    return std::nullopt;
  }
  const size_t padding = *frameLength(bytes, at, 0);
  const size_t last = std::min(bytes.size() - kHeaderSize, at + kLongestFreeFrame);
  for (size_t next = at + kHeaderSize + 1; next <= last; ++next) {
    if (isLike(bytes, at, next)) return next - at - padding;
  }
  return std::nullopt;
}

/// Where the audio begins, past the ID3v2 tags that lead it: a tagger may put a second before the first, and the
/// decoder passes over each whole, whatever it holds.
size_t audioStart(std::string_view bytes) {
  size_t at = 0;
  while (at + kId3HeaderSize <= bytes.size() && bytes.substr(at).starts_with("ID3")) {
    size_t size = 0;
    for (size_t i = 6; i < kId3HeaderSize; ++i) size = (size << 7) | (byteAt(bytes, at + i) & 0x7F);
    const bool hasFooter = (byteAt(bytes, at + 5) & kId3FooterFlag) != 0;
    at += kId3HeaderSize + size + (hasFooter ? kId3HeaderSize : 0);
  }
  return at;
}

/// The tags that taggers put after the sound, which decoders pass over.
bool isTrailingTag(std::string_view rest) {
  return (rest.size() == kId3v1Size && rest.starts_with("TAG")) || rest.starts_with("APETAGEX") ||
         rest.starts_with("LYRICSBEGIN");
}

uint32_t littleEndianAt(std::string_view bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 4; i-- > 0;) value = (value << 8) | byteAt(bytes, at + i);
  return value;
}

/// The tag that ends the bytes when one is read from the back: its length, or 0.
size_t tagAtEnd(std::string_view bytes) {
  const size_t size = bytes.size();
  if (size >= kId3v1Size && bytes.substr(size - kId3v1Size).starts_with("TAG")) return kId3v1Size;
  // A tag of items read from its footer, and its header when it has one.
  if (size >= kApeFooterSize && bytes.substr(size - kApeFooterSize).starts_with("APETAGEX")) {
    const size_t footer = size - kApeFooterSize;
    const bool hasHeader = (byteAt(bytes, footer + 23) & 0x80) != 0;
    const size_t length = littleEndianAt(bytes, footer + 12) + (hasHeader ? kApeFooterSize : 0);
    return length >= kApeFooterSize && length <= size ? length : 0;
  }
  // An ID3 tag that closes with its footer.
  if (size >= 2 * kId3HeaderSize && bytes.substr(size - kId3HeaderSize).starts_with("3DI")) {
    size_t length = 0;
    for (size_t i = size - 4; i < size; ++i) length = (length << 7) | (byteAt(bytes, i) & 0x7F);
    length += 2 * kId3HeaderSize;
    return length <= size && bytes.substr(size - length).starts_with("ID3") ? length : 0;
  }
  return 0;
}

/// The bytes without the tags after the sound, which the decoder passes over however they are read.
std::string_view withoutTrailingTags(std::string_view bytes) {
  while (const size_t tag = tagAtEnd(bytes)) bytes.remove_suffix(tag);
  return bytes;
}

/// A frame begins there, and so does what follows it: the sound's end, the next frame or a trailing tag. A lone
/// marker among other bytes is no frame, as the decoder finds too.
bool beginsStream(std::string_view bytes, size_t at) {
  const auto freeLength = freeLengthAt(bytes, at);
  const auto length = frameLength(bytes, at, freeLength);
  if (!length) return false;
  const size_t next = at + *length;
  return next >= bytes.size() || frameLength(bytes, next, freeLength) || isTrailingTag(bytes.substr(next));
}

/// The decoder looks for the first frame past whatever stands before it: padding after a tag, or junk.
std::optional<size_t> firstFrame(std::string_view bytes) {
  for (size_t at = audioStart(bytes); at + kHeaderSize <= bytes.size(); ++at) {
    if (beginsStream(bytes, at)) return at;
  }
  return std::nullopt;
}

/// The number of frames that follow, when the first frame is the encoder's summary ("Xing" or "Info") and gives it.
std::optional<size_t> summarisedFrames(std::string_view bytes, size_t at) {
  const int version = (byteAt(bytes, at + 1) >> 3) & 3;
  const int layer = (byteAt(bytes, at + 1) >> 1) & 3;
  const bool isMono = (byteAt(bytes, at + 3) >> 6) == kMonoMode;
  if (layer != kLayer3) return std::nullopt;
  const size_t sideInfo = version == kMpeg1 ? (isMono ? 17 : 32) : (isMono ? 9 : 17);
  const size_t tag = at + kHeaderSize + sideInfo;
  if (tag + kSummaryFramesEnd > bytes.size()) return std::nullopt;
  const std::string_view mark = bytes.substr(tag, 4);
  if (mark != "Xing" && mark != "Info") return std::nullopt;
  const auto word = [&](size_t offset) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value = (value << 8) | byteAt(bytes, tag + offset + i);
    return value;
  };
  if ((word(4) & kSummaryHasFrames) == 0) return std::nullopt;
  return word(8);
}

void checkMp3(std::string_view file, std::string_view whole) {
  const std::string_view bytes = withoutTrailingTags(whole);
  const auto first = firstFrame(bytes);
  if (!first) throw ResourceError(file, "holds no sound");
  const auto summarised = summarisedFrames(bytes, *first);
  const auto freeLength = freeLengthAt(bytes, *first);
  size_t at = *first;
  size_t frames = 0;
  while (at < bytes.size()) {
    const std::string_view rest = bytes.substr(at);
    // What is left of a last frame cut within its header, which the decoder passes over.
    if (isTrailingTag(rest) || rest.size() < kHeaderSize) break;
    const auto length = frameLength(bytes, at, freeLength);
    if (!length) throw ResourceError(file, "holds no sound frame at byte " + std::to_string(at));
    // The decoder plays a last frame that is short, as encoders may leave it.
    at += std::min(*length, rest.size());
    ++frames;
  }
  // A file that holds fewer frames than its summary names was cut. Encoders differ on whether the count takes in the
  // summary's own frame.
  if (summarised && frames < *summarised) {
    throw ResourceError(file, fmt::format("is cut short: {} of its {} frames", frames, *summarised));
  }
}

}  // namespace

void checkSoundFile(std::string_view file, std::string_view bytes) {
  if (file.ends_with(".ogg")) {
    if (!bytes.starts_with(kOggMark)) throw ResourceError(file, "is no Ogg stream");
    return;
  }
  checkMp3(file, bytes);
}

}  // namespace lumora
