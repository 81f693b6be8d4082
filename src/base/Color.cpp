/*
 * Reads colours from hexadecimal text and blends two colours, alpha included.
 */
#include "base/Color.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace lumora {

std::optional<Color> Color::parse(std::string_view text) {
  const bool hasAlpha = text.size() == 9;
  if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return std::nullopt;
  uint32_t value = 0;
  const char* end = text.data() + text.size();
  // Stopping early means a character that is no hexadecimal digit.
  if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
  // "#4A2C2280" gives 0x4A2C22 after the shift, and the cast keeps the low byte, 0x80, as alpha.
  return hasAlpha ? rgb(value >> 8, static_cast<uint8_t>(value)) : rgb(value);
}

Color lerp(Color from, Color to, float t) {
  const auto channel = [t](float a, float b) {
    // Clamped before the cast, so a `t` outside 0 to 1 cannot wrap a channel.
    return static_cast<uint8_t>(std::clamp(std::round(a + (b - a) * t), 0.f, 255.f));
  };
  return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

}  // namespace lumora
