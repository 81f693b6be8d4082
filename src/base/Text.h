// Small operations on UTF-8 text.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lumora {

/// Empty pieces are kept: "a,,b" gives three, and "" gives one.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(std::span<const std::string> pieces, std::string_view separator);
std::string_view trim(std::string_view text);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
/// ASCII letters only.
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);

/// The whole text, blanks around it aside, as a finite number.
std::optional<double> parseNumber(std::string_view text);
std::optional<int64_t> parseInteger(std::string_view text);
/// A whole number in all its digits ("3", never "3.0" or "3e+00"); any other in the shortest form that reads back.
std::string numberText(double value);

/// The characters of a text. An invalid byte is a character of its own.
std::vector<std::string_view> utf8Characters(std::string_view text);
/// These two replace invalid bytes by U+FFFD.
std::u32string toCodePoints(std::string_view text);
std::string validUtf8(std::string_view text);
std::string toUtf8(std::u32string_view codePoints);

/// An ASCII letter or digit, whatever the locale.
constexpr bool isAsciiAlphanumeric(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

/// The C0 and C1 controls and DEL, which text input refuses and a layout gives no room.
constexpr bool isControlCharacter(char32_t character) {
  return character < U' ' || (character >= U'\x7F' && character <= U'\x9F');
}

/// Escapes all but letters, digits, "-._~" and the characters of `keep`.
std::string percentEncode(std::string_view text, std::string_view keep = {});
/// Whether the text is an http or https address without blanks or control characters.
bool isWebAddress(std::string_view text);

}  // namespace lumora
