// A loop that runs on every core.
#pragma once

#include <algorithm>
#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "assets/Element.h"

namespace lumora::assets {

/// Calls `work` with 0 to `count` - 1. When all are done, throws the messages of those that failed, one a line.
inline void parallelFor(size_t count, const std::function<void(size_t)>& work) {
  std::vector<std::string> errors(count);
  std::atomic<size_t> next = 0;
  const auto drain = [&] {
    for (size_t i = next++; i < count; i = next++) {
      try {
        work(i);
      } catch (const std::exception& error) {
        errors[i] = error.what();
      }
    }
  };
  std::vector<std::thread> workers(std::max(1U, std::thread::hardware_concurrency()));
  for (std::thread& worker : workers) worker = std::thread(drain);
  for (std::thread& worker : workers) worker.join();

  std::string message;
  for (const std::string& error : errors) {
    if (!error.empty()) message += (message.empty() ? "" : "\n") + error;
  }
  if (!message.empty()) throw ArtError(message);
}

}  // namespace lumora::assets
