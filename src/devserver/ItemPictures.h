// The item catalogue's icons: every name that one of the game's icon-name formats makes of an item id is answered
// with the picture of that item, whichever size the name asks for.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/LoopbackServer.h"

namespace lumora {
class Settings;
}

namespace lumora::devserver {

class ItemPictures {
 public:
  /// Reads the formats from the settings that the game reads them from.
  explicit ItemPictures(const Settings& settings);

  /// The item that `name` stands for under one of the formats.
  std::optional<int64_t> itemOf(std::string_view name) const;
  /// `path` lies below the icon folder; any other path, or an item without a picture, is not found.
  HttpExchange::Response answer(std::string_view path) const;

 private:
  /// A format cut at its id.
  struct Format {
    std::string before;
    std::string after;
  };
  std::vector<Format> formats_;
};

}  // namespace lumora::devserver
