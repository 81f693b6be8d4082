/*
 * Turns JSON values into the types that layouts are made of and throws a LayoutError quoting the
 * JSON that does not fit. Scalars are read as optional answers, whose absence expect() turns into
 * the error. An int goes through the float reader and so through its range check, and pairs read
 * their two elements with the same functions.
 */
#include "engine/layout/LayoutValues.h"

#include <fmt/format.h>

#include "base/Text.h"

namespace lumora {
namespace {

constexpr double kMaxMagnitude = 1e6;

template <class T>
T expect(std::optional<T> value, std::string_view kind, const Json& json) {
  if (!value) throw LayoutError(fmt::format("{} is not {}", json.dump(), kind));
  return std::move(*value);
}

void expectPair(const Json& json) {
  if (json.elements().size() != 2) throw LayoutError(json.dump() + " is not a pair");
}

/// Points and share.
std::pair<float, float> readLength(const Json& json) {
  if (!json.isString()) return {readValue<float>(json), 0};
  // The points are what follows the percent sign. A plus is dropped so that parseNumber gets a
  // bare number: "50%+8" becomes "50%8", hence 8 points and a share of 0.5, while "100%-20" gives
  // -20 and 1.
  const std::vector<std::string> parts = split(replaceAll(*json.string(), "%+", "%"), "%");
  if (parts.size() != 2) throw LayoutError(json.dump() + " is not a length");
  return {parts[1].empty() ? 0 : expect(parseNumber(parts[1]), "a length", json),
          expect(parseNumber(parts[0]), "a length", json) / 100};
}

}  // namespace

template <>
bool readValue(const Json& json) {
  return expect(json.boolean(), "true or false", json);
}

template <>
float readValue(const Json& json) {
  const double value = expect(json.number(), "a number", json);
  if (std::abs(value) > kMaxMagnitude) throw LayoutError(json.dump() + " is out of range");
  return static_cast<float>(value);
}

template <>
int readValue(const Json& json) {
  // The fraction is cut off, so 2.9 reads as 2. The float reader has already refused what exceeds
  // kMaxMagnitude.
  return static_cast<int>(readValue<float>(json));
}

template <>
std::string readValue(const Json& json) {
  return expect(json.string(), "a text", json);
}

template <>
Color readValue(const Json& json) {
  return expect(Color::parse(json.string().value_or("")), "a colour", json);
}

template <>
Vec2 readValue(const Json& json) {
  if (json.isNumber()) return {readValue<float>(json), readValue<float>(json)};
  expectPair(json);
  return {readValue<float>(json.at(0)), readValue<float>(json.at(1))};
}

template <>
Size readValue(const Json& json) {
  const auto pair = readValue<Vec2>(json);
  return {pair.x, pair.y};
}

template <>
RelativePair readValue(const Json& json) {
  // The two words are tried before expectPair, since neither is a list of two.
  if (json == Json("center")) return {.share = kAnchorCenter};
  if (json == Json("fill")) return {.share = {1, 1}};
  expectPair(json);
  const auto [x, xShare] = readLength(json.at(0));
  const auto [y, yShare] = readLength(json.at(1));
  return {{x, y}, {xShare, yShare}};
}

template <>
Json::Array readValue(const Json& json) {
  if (!json.isArray() && !json.isNull()) throw LayoutError(json.dump() + " is not a list");
  return json.elements();
}

}  // namespace lumora
