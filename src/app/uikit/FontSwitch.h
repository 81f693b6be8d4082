// Which fonts labels draw as the game's own TrueType face, and which fall back to the system font. A developer panel
// switches this at run time, for every label made afterwards.
#pragma once

#include <string>
#include <string_view>

namespace lumora {

inline constexpr std::string_view kDefaultTtfFont = "fonts/font_use.ttf";

/// Whether labels of that font draw as TrueType. Only the game's font has an entry at start-up.
bool useTTF(std::string_view font = kDefaultTtfFont);
void setUseTTF(std::string_view font, bool use);
/// Whether the font can be drawn as TrueType at all: the game's font is installed, since the game does not start
/// without it.
bool ttfFontExists(std::string_view font);
/// Back to the start-up entries, for tests that restart the game in one process.
void resetUseTTF();

}  // namespace lumora
