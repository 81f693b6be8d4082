// Strict reading of the JSON in resource files: whatever is wrong throws a ResourceError that names the file.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/Json.h"

namespace lumora {

class ResourceReader {
 public:
  /// Finds and parses the file.
  explicit ResourceReader(std::string_view file);

  const Json& root() const { return root_; }
  const Json& operator[](std::string_view key) const { return root_[key]; }

  /// `what` says in the error which value it was.
  float number(const Json& value, std::string_view what) const;
  float numberOr(const Json& value, std::string_view what, float fallback) const;
  std::string text(const Json& value, std::string_view what) const;
  /// A whole number from 0 up to, but not including, `count`.
  size_t index(const Json& value, std::string_view what, size_t count) const;

  template <size_t kCount>
  std::array<float, kCount> numbers(const Json& value, std::string_view what) const {
    require(value.elements().size() == kCount, what);
    std::array<float, kCount> result{};
    for (size_t i = 0; i < kCount; ++i) result[i] = number(value.at(i), what);
    return result;
  }

  void require(bool condition, std::string_view what) const;

 private:
  std::string file_;
  Json root_;
};

}  // namespace lumora
