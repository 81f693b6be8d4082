// A colour with straight (not premultiplied) alpha.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace lumora {

// Opaque white by default, which leaves a colour unchanged when multiplied with it.
struct Color {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  uint8_t a = 255;

  /// Color::rgb(0x4A2C22).
  static constexpr Color rgb(uint32_t value, uint8_t alpha = 255) {
    // Each cast keeps the low eight bits, so anything above the 24 colour bits is dropped.
    return {static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value), alpha};
  }
  /// "#rrggbb" or "#rrggbbaa".
  static std::optional<Color> parse(std::string_view text);

  constexpr Color withAlpha(uint8_t alpha) const { return {r, g, b, alpha}; }
  /// Tints channel by channel.
  constexpr Color operator*(Color o) const { return {scale(r, o.r), scale(g, o.g), scale(b, o.b), scale(a, o.a)}; }
  constexpr bool operator==(const Color&) const = default;

 private:
  // Adding 127 rounds to the nearest: 100 by 130 is 13127 / 255 = 51, where plain division gives
  // 50.
  static constexpr uint8_t scale(int value, int by) { return static_cast<uint8_t>((value * by + 127) / 255); }
};

Color lerp(Color from, Color to, float t);

inline constexpr Color kWhite = Color::rgb(0xFFFFFF);
inline constexpr Color kBlack = Color::rgb(0x000000);
// Its channels are black, so a blend from it to white passes through grey.
inline constexpr Color kTransparent = Color::rgb(0x000000, 0);

}  // namespace lumora
