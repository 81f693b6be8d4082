/*
 * Decodes pictures into premultiplied mipmap chains on one worker thread, while letting the caller
 * step in. The loader queues weak references; whichever thread claims a Decoding first decodes it,
 * and others wait on its condition variable. The result or the exception is stored under the job's
 * mutex and handed out by take().
 */
#include "engine/render/PictureLoader.h"

namespace lumora {

namespace {

void premultiply(Bitmap& bitmap) {
  for (Color& pixel : bitmap.pixels) {
    if (pixel.a != 255) pixel = pixel * Color{pixel.a, pixel.a, pixel.a, 255};
  }
}

/// Each pixel is the mean of the two by two below it; an odd last row or column is counted twice.
Bitmap halved(const Bitmap& from) {
  // Rounds down but never below 1: 5 by 1 becomes 2 by 1, then 1 by 1, where decodeWithMipmaps()
  // stops.
  const PixelSize size{std::max(from.size.width / 2, 1), std::max(from.size.height / 2, 1)};
  Bitmap to{size, std::vector<Color>(size.area())};
  const auto at = [&](int x, int y) -> const Color& {
    return from.pixels[static_cast<size_t>(std::min(y, from.size.height - 1)) * from.size.width +
                       std::min(x, from.size.width - 1)];
  };
  Color* out = to.pixels.data();
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) {
      const Color& a = at(2 * x, 2 * y);
      const Color& b = at(2 * x + 1, 2 * y);
      const Color& c = at(2 * x, 2 * y + 1);
      const Color& d = at(2 * x + 1, 2 * y + 1);
      // The added 2 rounds to the nearest: 1, 1, 0 and 0 give 1, not 0.
      const auto mean = [](int p, int q, int r, int s) { return static_cast<uint8_t>((p + q + r + s + 2) / 4); };
      *out++ = {mean(a.r, b.r, c.r, d.r), mean(a.g, b.g, c.g, d.g), mean(a.b, b.b, c.b, d.b), mean(a.a, b.a, c.a, d.a)};
    }
  }
  return to;
}

}  // namespace

Mipmaps decodeWithMipmaps(const std::filesystem::path& file) {
  Mipmaps levels;
  levels.push_back(Bitmap::load(file));
  // Comes before the halving, so that the colour of transparent pixels does not bleed into the
  // smaller levels.
  premultiply(levels.back());
  while (levels.back().size.width > 1 || levels.back().size.height > 1) levels.push_back(halved(levels.back()));
  return levels;
}

bool Decoding::isDone() const {
  const std::lock_guard lock(mutex_);
  return done_;
}

bool Decoding::claim() {
  const std::lock_guard lock(mutex_);
  return !std::exchange(claimed_, true);
}

void Decoding::decode() {
  Mipmaps levels;
  std::exception_ptr error;
  try {
    levels = decodeWithMipmaps(file_);
  } catch (...) {
    // An exception that left the worker thread would end the program, so it is kept for take() to
    // throw.
    error = std::current_exception();
  }
  const std::lock_guard lock(mutex_);
  levels_ = std::move(levels);
  error_ = error;
  done_ = true;
  finished_.notify_all();
}

void Decoding::finish() {
  if (claim()) return decode();
  wait();
}

void Decoding::wait() {
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [this] { return done_; });
}

Mipmaps Decoding::take() {
  finish();
  const std::lock_guard lock(mutex_);
  if (error_) std::rethrow_exception(error_);
  // The pixels are moved out, so only the first call gets them.
  return std::move(levels_);
}

PictureLoader::PictureLoader() {
  Bitmap::prepareDecoders();
  thread_ = std::thread([this] { work(); });
}

PictureLoader::~PictureLoader() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  // A decode already under way still runs to its end before join() returns.
  wake_.notify_one();
  thread_.join();
}

std::shared_ptr<Decoding> PictureLoader::start(std::filesystem::path file) {
  auto decoding = std::make_shared<Decoding>(std::move(file));
  {
    const std::lock_guard lock(mutex_);
    queue_.push_back(decoding);
  }
  wake_.notify_one();
  return decoding;
}

// A job whose texture has gone, or that the frame loop has taken over, is skipped.
void PictureLoader::work() {
  while (true) {
    std::shared_ptr<Decoding> next;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      next = queue_.front().lock();
      queue_.pop_front();
    }
    // Runs outside the queue's lock, so start() does not wait for a decode.
    if (next && next->claim()) next->decode();
  }
}

}  // namespace lumora
