/*
 * Encodes one or two channels of float samples to MP3 in memory through LAME. Each call sets up
 * its own encoder, feeds it all samples at once, flushes it and then completes the header frame,
 * in that order. A negative size from LAME becomes an exception, and the encoder is closed on that
 * path too.
 */
#include "sounds/Mp3.h"

#include <memory>
#include <mutex>
#include <stdexcept>

#include <lame/lame.h>

namespace lumora::assets {
namespace {

constexpr int kKilobitsPerChannel = 64;
constexpr int kQuality = 5;
constexpr size_t kEncoderReserve = 16384;

using Encoder = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

Encoder openEncoder(int channelCount) {
  // LAME fills shared tables while it sets an encoder up.
  static std::mutex mutex;
  // Held for set-up only, so that several threads can encode at the same time.
  const std::scoped_lock lock(mutex);
  Encoder encoder(lame_init(), lame_close);
  lame_set_num_channels(encoder.get(), channelCount);
  lame_set_in_samplerate(encoder.get(), kSampleRate);
  lame_set_out_samplerate(encoder.get(), kSampleRate);
  lame_set_brate(encoder.get(), kKilobitsPerChannel * channelCount);
  lame_set_quality(encoder.get(), kQuality);
  if (lame_init_params(encoder.get()) < 0) throw std::runtime_error("the MP3 encoder refused its settings");
  return encoder;
}

int checked(int byteCount) {
  if (byteCount < 0) throw std::runtime_error("MP3 encoding failed");
  return byteCount;
}

}  // namespace

std::string encodeMp3(const Channels& channels) {
  const Encoder encoder = openEncoder(static_cast<int>(channels.size()));
  // A second channel must be as long as the first; for mono, front() and back() are the same one.
  const size_t count = channels.front().size();
  std::vector<unsigned char> bytes(count * 2 + kEncoderReserve);
  const int room = static_cast<int>(bytes.size());
  int size = checked(lame_encode_buffer_ieee_float(encoder.get(), channels.front().data(), channels.back().data(),
                                                   static_cast<int>(count), bytes.data(), room));
  size += checked(lame_encode_flush(encoder.get(), bytes.data() + size, room - size));
  // LAME reserves the first frame for this tag and can complete it only after the flush; the tag
  // overwrites that frame, so `size` stays as it is.
  lame_get_lametag_frame(encoder.get(), bytes.data(), bytes.size());
  return {bytes.begin(), bytes.begin() + size};
}

}  // namespace lumora::assets
