#include "app/uikit/FontSwitch.h"

#include <map>

#include "engine/text/Label.h"

namespace lumora {
namespace {

std::map<std::string, bool, std::less<>>& entries() {
  static std::map<std::string, bool, std::less<>> table;
  return table;
}

}  // namespace

bool useTTF(std::string_view font) {
  // The game's own face is every label's: its switch is the one the labels read.
  if (font == kDefaultTtfFont) return !Label::systemFontForNewLabels();
  const auto found = entries().find(font);
  return found != entries().end() && found->second;
}

void setUseTTF(std::string_view font, bool use) {
  if (font == kDefaultTtfFont) {
    Label::setSystemFontForNewLabels(!use);
  } else {
    entries().insert_or_assign(std::string(font), use);
  }
}

bool ttfFontExists(std::string_view font) { return font == kDefaultTtfFont; }

void resetUseTTF() {
  entries().clear();
  Label::setSystemFontForNewLabels(false);
}

}  // namespace lumora
