// The answer of a help entry: a JSON list of texts, pictures and gaps, drawn one below the other.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/Color.h"
#include "engine/text/TextStyle.h"

namespace lumora {

inline constexpr Color kHelpAnswerBrown{64, 24, 0};

struct HelpAnswerText {
  std::string text;
  float size = 24;
  Color color = kHelpAnswerBrown;
  TextAlign align = TextAlign::kLeft;
};

struct HelpAnswerImage {
  std::string image;
  float width = 0;
  float height = 0;
};

struct HelpAnswerSpace {
  float space = 0;
};

using HelpAnswerItem = std::variant<HelpAnswerText, HelpAnswerImage, HelpAnswerSpace>;

/// Nothing for a text that is not a JSON list. An item is a text when it has "text", else a picture when it has
/// "image", else a gap when it has "space"; any other item is left out.
std::optional<std::vector<HelpAnswerItem>> readHelpAnswer(std::string_view answer);

/// The last six characters as hexadecimal digits, so that "#8b5b11" and "8b5b11" are alike; brown for anything else.
Color helpAnswerColor(std::string_view text);

}  // namespace lumora
