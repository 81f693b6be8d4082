// Fetches one file of an update, and lets it through only when it is the file that the list promised.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "base/Owner.h"

namespace lumora::launch {

struct FileCheck {
  /// Empty accepts any body.
  std::string md5;
  /// Bytes; nothing accepts any length. The fetch of a longer body stops once it has gone past.
  std::optional<size_t> size;
};

struct Fetched {
  /// The checked body; null once every attempt has failed.
  const std::string* body = nullptr;
  /// The last attempt was answered whole, but not with the promised file: the promise may be out of date.
  bool isMismatch = false;
};

/// Ends with its owner.
using FetchDone = std::function<void(const Fetched& fetched)>;

void fetchChecked(const Owner& owner, const std::string& url, const FileCheck& check, int attempts,
                  const FetchDone& done);

}  // namespace lumora::launch
