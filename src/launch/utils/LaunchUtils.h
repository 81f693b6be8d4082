// The launcher's small tools: versions, file names and the weighted pick.
#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/Json.h"

namespace lumora::launch {

struct VersionCode {
  double code = 0;
  /// Some part is not a number, as in the test builds' "t.1.26.1".
  bool hasLetter = false;
};

/// The parts as the digits of one base-100 number. One that is not a number counts as its first byte, an empty one as
/// 0.
VersionCode versionToCode(std::string_view version);
/// Numbers between dots, at least one of them written, after a mark such as the test builds' "t" if any. "t.x.y" is
/// none: no answer of a server can be trusted to order it.
bool isVersion(std::string_view version);
/// Part by part from the left, a missing part counting as 0. The codes would put 1.27 below 1.26.1. A text that is no
/// version is unordered against every other.
std::partial_ordering compareVersions(std::string_view left, std::string_view right);

/// The two sides of the last "/". Nothing unless something stands before it and the name has an extension.
std::optional<std::string> getFilenameFromFullpath(std::string_view path);
std::optional<std::string> getPathFromFullpath(std::string_view path);

/// Nothing when no weight is above 0.
std::optional<std::string> getRandomWithWeightMap(const std::map<std::string, int64_t>& weights);

/// Servers write some numbers as texts. Anything else gives 0.
double numberOrNumericText(const Json& value);

/// The setting kIsDebug: the launcher's log and its developer aids.
bool kIsDebug();

}  // namespace lumora::launch
