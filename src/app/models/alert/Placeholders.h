// Fills the #placeholders# of the configured texts.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/Text.h"

namespace lumora {

/// A text, or a number in its decimal form.
struct PlaceholderValue {
  PlaceholderValue(std::string value) : text(std::move(value)) {}
  PlaceholderValue(const char* value) : text(value) {}
  template <class Number>
  requires std::is_arithmetic_v<Number> PlaceholderValue(Number value) : text(numberText(static_cast<double>(value))) {}

  std::string text;
};

/// `{{"name", pet.name}, {"count", 3}}`
using Placeholders = std::map<std::string, PlaceholderValue, std::less<>>;

/// A number sign that belongs to none of the keys is ordinary text, and a value is never searched for placeholders.
std::string fillPlaceholders(std::string_view text, const Placeholders& values);

}  // namespace lumora
