#include "app/uikit/FontSwitch.h"

#include <map>

namespace lumora {
namespace {

std::map<std::string, bool, std::less<>>& entries() {
  static std::map<std::string, bool, std::less<>> table{{std::string(kDefaultTtfFont), true}};
  return table;
}

}  // namespace

bool useTTF(std::string_view font) {
  const auto found = entries().find(font);
  return found != entries().end() && found->second;
}

void setUseTTF(std::string_view font, bool use) { entries().insert_or_assign(std::string(font), use); }

bool ttfFontExists(std::string_view font) { return font == kDefaultTtfFont; }

void resetUseTTF() {
  entries().clear();
  entries().emplace(std::string(kDefaultTtfFont), true);
}

}  // namespace lumora
