/*
 * Parses one JSON file on construction and hands out its values as checked numbers, strings and
 * indices. A value that fails its check ends in require(), which throws a ResourceError with the
 * file's name and the caller's label for the value.
 */
#include "engine/render/ResourceReader.h"

#include <cmath>

#include <fmt/format.h>

#include "base/Runtime.h"

namespace lumora {
namespace {

// Far beyond any size, time or count in a resource, and safe to turn into an int.
constexpr double kLargestNumber = 1e7;

}  // namespace

ResourceReader::ResourceReader(std::string_view file) : file_(file), root_(runtime().files.readJson(file)) {}

float ResourceReader::number(const Json& value, std::string_view what) const {
  // The limit is tested on the value as parsed, before it is narrowed to a float.
  require(value.isNumber() && std::abs(*value.number()) <= kLargestNumber, what);
  return static_cast<float>(*value.number());
}

// Only null takes the fallback; a value of the wrong type still throws.
float ResourceReader::numberOr(const Json& value, std::string_view what, float fallback) const {
  return value.isNull() ? fallback : number(value, what);
}

std::string ResourceReader::text(const Json& value, std::string_view what) const {
  require(value.isString(), what);
  return *value.string();
}

size_t ResourceReader::index(const Json& value, std::string_view what, size_t count) const {
  // What is no integer becomes -1 and fails with the negatives. The sign is tested before the
  // cast, which would turn -1 into a huge number.
  const int64_t index = value.integer().value_or(-1);
  require(index >= 0 && static_cast<size_t>(index) < count, what);
  return static_cast<size_t>(index);
}

void ResourceReader::require(bool condition, std::string_view what) const {
  if (!condition) throw ResourceError(file_, fmt::format("\"{}\" is missing or wrong", what));
}

}  // namespace lumora
