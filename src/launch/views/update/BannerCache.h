// Fetches the picture of a store update, and keeps it in the writable directory.
#pragma once

#include <functional>
#include <string>

#include "base/Owner.h"

namespace lumora::launch {

/// `show` gets the path of a file that is known to decode, at once when it is kept already. It is not called when the
/// address does not end in a plain picture name, or does not give a picture.
void fetchBanner(const Owner& owner, const std::string& url, std::function<void(const std::string& file)> show);

}  // namespace lumora::launch
