// A value as it is written into the label of a statistics event, in the form that the log server reads.
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/Text.h"

namespace lumora {

/// Anything absent is written "nil".
class StField {
 public:
  StField() = default;
  StField(std::nullopt_t) {}
  StField(std::string text) : text_(std::move(text)) {}
  StField(std::string_view text) : text_(text) {}
  StField(const char* text) : text_(text) {}
  StField(std::same_as<bool> auto flag) : text_(flag ? "true" : "false") {}
  template <class Number>
  requires((std::is_arithmetic_v<Number> || std::is_enum_v<Number>)&&!std::same_as<Number, bool>) StField(Number number)
      : text_(numberText(static_cast<double>(number))) {}
  template <class T>
  StField(const std::optional<T>& value) : StField(value ? StField(*value) : StField()) {}

  const std::string& text() const { return text_; }

 private:
  std::string text_ = "nil";
};

}  // namespace lumora
