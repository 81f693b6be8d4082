/*
 * Parses a colour's text to three channels from 0 to 1, shifts them in that range and prints six
 * hex digits, so a tone can be taken from its own result again. The text should have passed
 * isColour first, since parse relies on that shape.
 */
#include "assets/Colour.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

namespace lumora::assets {
namespace {

using Rgb = std::array<double, 3>;

constexpr Rgb kShadeFilter{0.89, 0.85, 0.90};
constexpr double kShadeGamma = 1.25;
constexpr Rgb kDaylight{1.0, 0.99, 0.94};
constexpr double kLightShare = 0.38;

Rgb parse(std::string_view colour) {
  const size_t digits = (colour.size() - 1) / 3;
  Rgb rgb{};
  for (size_t i = 0; i < rgb.size(); ++i) {
    rgb[i] = std::stoi(std::string(colour.substr(1 + i * digits, digits)), nullptr, 16) / (digits == 1 ? 15.0 : 255.0);
  }
  return rgb;
}

std::string print(const Rgb& rgb) {
  std::string text = "#";
  for (const double channel : rgb) text += fmt::format("{:02x}", std::lround(channel * 255));
  return text;
}

}  // namespace

bool isColour(std::string_view text) {
  return (text.size() == 4 || text.size() == 7) && text[0] == '#' &&
         std::all_of(text.begin() + 1, text.end(), [](unsigned char c) { return std::isxdigit(c); });
}

std::string darker(std::string_view colour) {
  Rgb rgb = parse(colour);
  // An exponent above 1 cuts weak channels by a larger share than strong ones, which widens the
  // gaps between them. A red of 80 hex falls to 60 hex.
  for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = std::pow(rgb[i], kShadeGamma) * kShadeFilter[i];
  return print(rgb);
}

std::string lighter(std::string_view colour) {
  Rgb rgb = parse(colour);
  for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = std::lerp(rgb[i], kDaylight[i], kLightShare);
  return print(rgb);
}

}  // namespace lumora::assets
