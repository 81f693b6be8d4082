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

/// Gets the checked body, or null once every attempt has failed. Ends with its owner.
using FetchDone = std::function<void(const std::string* body)>;

void fetchChecked(const Owner& owner, const std::string& url, const FileCheck& check, int attempts,
                  const FetchDone& done);

}  // namespace lumora::launch
