/*
 * Replaces #key# pieces in one pass from left to right.
 */
#include "app/models/alert/Placeholders.h"

namespace lumora {

std::string fillPlaceholders(std::string_view text, const Placeholders& values) {
  std::string filled;
  for (size_t at = 0; at < text.size();) {
    const size_t close = text[at] == '#' ? text.find('#', at + 1) : text.npos;
    const auto value = close == text.npos ? values.end() : values.find(text.substr(at + 1, close - at - 1));
    if (value == values.end()) {
      // Just one sign is copied, as the next may open a key: with name "Bo", "#1 #name#" gives "#1
      // Bo".
      filled += text[at++];
    } else {
      filled += value->second.text;
      at = close + 1;
    }
  }
  return filled;
}

}  // namespace lumora
