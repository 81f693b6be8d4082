/*
 * Turns version texts into numbers for ordering, cuts file names out of paths and picks a key by
 * weight. Both versionToCode and compareVersions read the parts through versionParts, but only
 * compareVersions insists on isVersion first; versionToCode takes texts with odd parts as well and
 * reports them through hasLetter.
 */
#include "launch/utils/LaunchUtils.h"

#include <algorithm>
#include <cctype>

#include "base/Runtime.h"
#include "base/Text.h"

namespace lumora::launch {
namespace {

// True for an empty part too, so versionParts never calls front() on an empty string.
bool isWholeNumber(std::string_view part) {
  return std::ranges::all_of(part, [](unsigned char c) { return std::isdigit(c); });
}

std::vector<double> versionParts(std::string_view version) {
  std::vector<double> parts;
  for (const std::string& part : split(version, ".")) {
    parts.push_back(isWholeNumber(part) ? parseNumber(part).value_or(0) : static_cast<unsigned char>(part.front()));
  }
  return parts;
}

}  // namespace

VersionCode versionToCode(std::string_view version) {
  VersionCode result{.hasLetter = !std::ranges::all_of(split(version, "."), isWholeNumber)};
  // "1.26.1" goes 1, 126, 12601. "t.1.26.1" starts from the byte of "t", 116, and ends at
  // 116012601.
  for (const double part : versionParts(version)) result.code = result.code * 100 + part;
  return result;
}

bool isVersion(std::string_view version) {
  const std::vector<std::string> parts = split(version, ".");
  // Tested first, so an empty list never reaches begin() + 1 below. "t1.26" passes through its 26,
  // while "t" alone does not.
  const bool isWritten =
      std::ranges::any_of(parts, [](const std::string& part) { return !part.empty() && isWholeNumber(part); });
  // The first part may carry a mark ("t1"); the others are numbers alone.
  return isWritten && std::all_of(parts.begin() + 1, parts.end(), isWholeNumber);
}

std::partial_ordering compareVersions(std::string_view left, std::string_view right) {
  if (!isVersion(left) || !isVersion(right)) return std::partial_ordering::unordered;
  std::vector<double> leftParts = versionParts(left);
  std::vector<double> rightParts = versionParts(right);
  const size_t count = std::max(leftParts.size(), rightParts.size());
  // Zeros fill the shorter list, since a vector that is a prefix of another compares as less. This
  // way 1.26 equals 1.26.0.
  leftParts.resize(count);
  rightParts.resize(count);
  return leftParts <=> rightParts;
}

std::optional<std::string> getFilenameFromFullpath(std::string_view path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string_view::npos || slash == 0) return std::nullopt;
  const std::string_view name = path.substr(slash + 1);
  const size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot + 1 == name.size()) return std::nullopt;
  // Turns down a name such as "a.zip?x=1", whose ending holds more than letters and digits.
  if (!std::ranges::all_of(name.substr(dot + 1), [](unsigned char c) { return std::isalnum(c); })) return std::nullopt;
  return std::string(name);
}

std::optional<std::string> getPathFromFullpath(std::string_view path) {
  if (!getFilenameFromFullpath(path)) return std::nullopt;
  return std::string(path.substr(0, path.rfind('/')));
}

std::optional<std::string> getRandomWithWeightMap(const std::map<std::string, int64_t>& weights) {
  std::vector<double> shares;
  shares.reserve(weights.size());
  // A negative weight becomes 0 instead of being left out, so that the index still points at the
  // same entry of the map.
  for (const auto& [key, weight] : weights) shares.push_back(static_cast<double>(std::max<int64_t>(weight, 0)));
  const auto index = runtime().random.weightedIndex(shares);
  if (!index) return std::nullopt;
  return std::next(weights.begin(), static_cast<ptrdiff_t>(*index))->first;
}

double numberOrNumericText(const Json& value) {
  return (value.isString() ? parseNumber(*value.string()) : value.number()).value_or(0);
}

bool kIsDebug() { return runtime().settings.flag("kIsDebug"); }

}  // namespace lumora::launch
