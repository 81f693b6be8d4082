// The latest of what a server has seen, for tests to collect.
#pragma once

#include <deque>
#include <iterator>
#include <mutex>
#include <vector>

namespace lumora::devserver {

/// Bounded, since in ordinary play nobody collects. Safe from any thread.
template <class T>
class Recent {
 public:
  void add(T entry) {
    const std::scoped_lock lock(mutex_);
    if (entries_.size() == kKept) entries_.pop_front();
    entries_.push_back(std::move(entry));
  }

  std::vector<T> take() {
    const std::scoped_lock lock(mutex_);
    std::vector<T> taken(std::move_iterator(entries_.begin()), std::move_iterator(entries_.end()));
    entries_.clear();
    return taken;
  }

 private:
  static constexpr size_t kKept = 4096;

  std::mutex mutex_;
  std::deque<T> entries_;
};

}  // namespace lumora::devserver
