#include "app/uikit/FontSwitch.h"

#include <map>

#include "engine/text/Label.h"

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

void setUseTTF(std::string_view font, bool use) {
  entries().insert_or_assign(std::string(font), use);
  // Every label of the game is set in its own face, so its switch is every label's.
  if (font == kDefaultTtfFont) Label::setSystemFontForNewLabels(!use);
}

bool ttfFontExists(std::string_view font) { return font == kDefaultTtfFont; }

void resetUseTTF() {
  entries().clear();
  entries().emplace(std::string(kDefaultTtfFont), true);
  Label::setSystemFontForNewLabels(false);
}

}  // namespace lumora
