#include "base/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>
#include <utf8cpp/utf8.h>

namespace lumora {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

template <class T>
std::optional<T> parseWhole(std::string_view text) {
  text = trim(text);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string shiftLetters(std::string_view text, char first, char target) {
  std::string result(text);
  for (char& c : result) {
    if (c >= first && c <= first + ('z' - 'a')) c = static_cast<char>(c - first + target);
  }
  return result;
}

/// Takes one character off the front of a text that is not empty.
char32_t takeCharacter(std::string_view& text) {
  auto next = text.begin();
  uint32_t codePoint = 0;
  if (utf8::internal::validate_next(next, text.end(), codePoint) != utf8::internal::UTF8_OK) {
    text.remove_prefix(1);
    return kReplacementCharacter;
  }
  text.remove_prefix(next - text.begin());
  return codePoint;
}

}  // namespace

std::vector<std::string> split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  for (size_t at; !separator.empty() && (at = text.find(separator)) != std::string_view::npos;) {
    pieces.emplace_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string join(std::span<const std::string> pieces, std::string_view separator) {
  return fmt::format("{}", fmt::join(pieces, separator));
}

std::string_view trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
  return join(split(text, from), to);
}

std::string toLower(std::string_view text) { return shiftLetters(text, 'A', 'a'); }
std::string toUpper(std::string_view text) { return shiftLetters(text, 'a', 'A'); }

std::optional<double> parseNumber(std::string_view text) {
  const auto value = parseWhole<double>(text);
  return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<int64_t> parseInteger(std::string_view text) { return parseWhole<int64_t>(text); }

std::string numberText(double value) {
  if (value == 0) return "0";  // Also for minus zero.
  return value == std::floor(value) ? fmt::format("{:.0f}", value) : fmt::format("{}", value);
}

std::vector<std::string_view> utf8Characters(std::string_view text) {
  std::vector<std::string_view> characters;
  while (!text.empty()) {
    const std::string_view before = text;
    takeCharacter(text);
    characters.push_back(before.substr(0, before.size() - text.size()));
  }
  return characters;
}

std::u32string toCodePoints(std::string_view text) {
  std::u32string codePoints;
  while (!text.empty()) codePoints += takeCharacter(text);
  return codePoints;
}

std::string validUtf8(std::string_view text) {
  return utf8::is_valid(text.begin(), text.end()) ? std::string(text) : toUtf8(toCodePoints(text));
}

std::string toUtf8(std::u32string_view codePoints) {
  std::string text;
  utf8::unchecked::utf32to8(codePoints.begin(), codePoints.end(), std::back_inserter(text));
  return text;
}

std::string percentEncode(std::string_view text, std::string_view keep) {
  std::string result;
  for (const char c : text) {
    const bool plain = isAsciiAlphanumeric(c) || std::string_view("-._~").find(c) != std::string_view::npos ||
                       keep.find(c) != std::string_view::npos;
    result += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return result;
}

bool isWebAddress(std::string_view text) {
  const std::string lower = toLower(text);
  return (lower.starts_with("http://") || lower.starts_with("https://")) &&
         std::ranges::none_of(text, [](unsigned char c) { return c <= ' ' || c == 0x7F; });
}

}  // namespace lumora
