// Decodes picture files on a thread of its own, so that a frame that first draws a sheet has only to hand it to the
// card. Nothing else runs there: what is decoded goes back to the frame loop, which alone touches GL and the nodes.
#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "base/Service.h"
#include "engine/render/Bitmap.h"

namespace lumora {

/// A picture and its mipmaps, each half the size of the one before, down to a single pixel.
using Mipmaps = std::vector<Bitmap>;

/// One file on its way: queued, being decoded, or ready to take.
class Decoding {
 public:
  explicit Decoding(std::filesystem::path file) : file_(std::move(file)) {}

  /// Whether take() would not wait.
  bool isDone() const;
  /// Decodes here when nobody has begun, else waits for the thread that has.
  void finish();
  /// Waits for the thread that has it, or will have it.
  void wait();
  /// The premultiplied pixels and their mipmaps, once finished. Throws what decoding threw.
  Mipmaps take();

 private:
  friend class PictureLoader;

  /// Claims the work for the calling thread; false when another thread has it already.
  bool claim();
  void decode();

  const std::filesystem::path file_;
  mutable std::mutex mutex_;
  std::condition_variable finished_;
  bool claimed_ = false;
  bool done_ = false;
  Mipmaps levels_;
  std::exception_ptr error_;
};

/// Reads a straight-alpha file as premultiplied pixels, and scales them down step by step. The card could make the
/// mipmaps too, but a software one does it on the frame loop, and compiles a shader for it first.
Mipmaps decodeWithMipmaps(const std::filesystem::path& file);

class PictureLoader : public Service<PictureLoader> {
 public:
  PictureLoader();
  PictureLoader(const PictureLoader&) = delete;
  PictureLoader& operator=(const PictureLoader&) = delete;
  /// Drops what is still queued: whoever holds it decodes it when it is needed.
  ~PictureLoader();

  /// Queues the file behind the others.
  std::shared_ptr<Decoding> start(std::filesystem::path file);

  /// Whether a draw waits for the pictures that it needs. Otherwise it leaves out those still on their way, and a
  /// later frame shows them.
  bool drawsWait() const { return drawsWait_; }
  void setDrawsWait(bool wait) { drawsWait_ = wait; }

 private:
  void work();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::weak_ptr<Decoding>> queue_;
  bool stopping_ = false;
  bool drawsWait_ = true;
  std::thread thread_;
};

}  // namespace lumora
