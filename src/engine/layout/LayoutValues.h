// Strict reading of the values in layout files.
#pragma once

#include <stdexcept>

#include "base/Color.h"
#include "base/Geometry.h"
#include "base/Json.h"

namespace lumora {

/// What is wrong in a layout. Layouts adds the file's name.
class LayoutError : public std::runtime_error {
  using runtime_error::runtime_error;
};

/// A pair of lengths, each so many points plus a share of the parent: 20, "50%", "100%-20".
struct RelativePair {
  Vec2 points;
  Vec2 share;

  Vec2 within(Size parent) const { return points + parent.at(share); }
};

/// Throws a LayoutError for a value of another kind. A Vec2 is a pair, or one number for both; a missing array is
/// empty.
template <class T>
T readValue(const Json& json);

template <>
bool readValue(const Json& json);
template <>
float readValue(const Json& json);
template <>
int readValue(const Json& json);
template <>
std::string readValue(const Json& json);
template <>
Color readValue(const Json& json);
template <>
Vec2 readValue(const Json& json);
template <>
Size readValue(const Json& json);
template <>
RelativePair readValue(const Json& json);
template <>
Json::Array readValue(const Json& json);

}  // namespace lumora
