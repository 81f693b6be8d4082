// Strict reading of a call's parameters.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/Json.h"

namespace lumora::devserver {

/// Ends the call with Code::kBadRequest.
class BadRequest : public std::runtime_error {
 public:
  explicit BadRequest(std::string_view parameter) : std::runtime_error(std::string(parameter)) {}
};

/// A parameter that is missing, of another type or out of range throws BadRequest.
class Params {
 public:
  /// Far above any real amount, and far enough below the end of exact numbers to be added up.
  static constexpr int64_t kLargest = 1'000'000'000'000;

  explicit Params(const Json& values) : values_(values) {}

  const Json& all() const { return values_; }
  bool has(std::string_view name) const { return !values_[name].isNull(); }

  int64_t integer(std::string_view name, int64_t low = 0, int64_t high = kLargest) const;
  /// Not negative, and as large as gold gets.
  double amount(std::string_view name) const;
  std::string text(std::string_view name) const;
  std::string textOrEmpty(std::string_view name) const { return has(name) ? text(name) : ""; }
  Params record(std::string_view name) const;

 private:
  const Json& values_;
};

}  // namespace lumora::devserver
