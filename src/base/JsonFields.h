// Turns structs into JSON and back from one list of their fields.
//
//     struct Order {
//       int64_t id = 0;
//       std::optional<double> money;
//
//       static void fields(auto& self, auto&& field) {
//         field("id", self.id);
//         field("money", self.money);
//       }
//     };
//
// Reading is lenient, for save files and replies: a missing or mistyped value leaves what was there, and a mistyped
// element is left out of its list; a number with a fraction is mistyped for a whole field (an id, a cell, a level).
// Writing leaves out empty optionals.
//
// A number that is summed or compared with a balance is named with its kind, so that an edge of its range cannot
// overflow what is done with it (base/Bounded.h):
//
//       field("gold", asCount(self.gold));     // below zero reads as 0, above the limit as the limit
//       field("change", asWhole(self.change)); // kept within plus or minus the limit
#pragma once

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Bounded.h"
#include "base/Json.h"
#include "base/Text.h"

namespace lumora {

template <class T>
concept HasFields = requires(T& value) {
  T::fields(value, [](std::string_view, auto&&) {});
};

/// Specialise this for a type with a form of its own. `read` answers whether the value was of the right kind.
template <class T>
struct JsonForm;

template <class T>
bool readJson(const Json& json, T& value) {
  return JsonForm<T>::read(json, value);
}

template <class T>
Json toJson(const T& value) {
  return JsonForm<T>::write(value);
}

template <class T>
std::optional<T> fromJson(const Json& json) {
  T value{};
  if (!readJson(json, value)) return std::nullopt;
  return value;
}

template <class T>
T fromJsonOr(const Json& json, T fallback = {}) {
  readJson(json, fallback);
  return fallback;
}

template <>
struct JsonForm<Json> {
  static bool read(const Json& json, Json& value) {
    if (!json.isNull()) value = json;
    return !json.isNull();
  }
  static Json write(const Json& value) { return value; }
};

template <>
struct JsonForm<bool> {
  static bool read(const Json& json, bool& value) {
    value = json.boolean().value_or(value);
    return json.isBool();
  }
  static Json write(bool value) { return value; }
};

template <>
struct JsonForm<std::string> {
  static bool read(const Json& json, std::string& value) {
    if (json.isString()) value = *json.string();
    return json.isString();
  }
  static Json write(const std::string& value) { return value; }
};

template <std::floating_point T>
struct JsonForm<T> {
  static bool read(const Json& json, T& value) {
    value = static_cast<T>(json.number().value_or(value));
    return json.isNumber();
  }
  static Json write(T value) { return static_cast<double>(value); }
};

namespace detail {

/// A cell, a count or an id with a fraction is nonsense, as a text is: cut to a whole number it would name another.
inline bool isWhole(const Json& json) {
  if (json.exactInteger()) return true;
  const auto number = json.number();
  return number && std::trunc(*number) == *number;
}

}  // namespace detail

template <std::integral T>
struct JsonForm<T> {
  static bool read(const Json& json, T& value) {
    const auto integer = json.integer();
    if (!integer || !std::in_range<T>(*integer) || !detail::isWhole(json)) return false;
    value = static_cast<T>(*integer);
    return true;
  }
  static Json write(T value) { return value; }
};

template <class T>
requires std::is_enum_v<T>
struct JsonForm<T> {
  static bool read(const Json& json, T& value) {
    const auto number = fromJson<std::underlying_type_t<T>>(json);
    if (number) value = static_cast<T>(*number);
    return number.has_value();
  }
  static Json write(T value) { return value; }
};

/// A field named with the kind of its number; see the top of this file.
template <class T, Bound kind>
struct BoundedField {
  T& value;
};

template <class T>
BoundedField<T, Bound::kCount> asCount(T& value) {
  return {value};
}

template <class T>
BoundedField<T, Bound::kWhole> asWhole(T& value) {
  return {value};
}

namespace detail {

template <Bound kind, class T>
bool readBounded(const Json& json, T& value) {
  if constexpr (std::is_arithmetic_v<T> && !std::same_as<T, bool>) {
    const auto number = json.number();
    if (!number || !std::isfinite(*number)) return false;
    if constexpr (std::integral<T>) {
      // Beyond 2^53 the double is rounded; the whole number is kept as it came.
      const auto whole = json.exactInteger();
      value = whole ? static_cast<T>(std::clamp<int64_t>(*whole, lowestOf<T>(kind), kWholeLimit<T>))
                    : wholeOf<T>(*number, kind);
    } else {
      value = bounded(static_cast<T>(*number), kind);
    }
    return true;
  } else if constexpr (requires(T & held) { held.has_value(); }) {
    typename T::value_type inner = value.value_or(typename T::value_type{});
    if (!readBounded<kind>(json, inner)) return false;
    value = inner;
    return true;
  } else {
    static_assert(!sizeof(T*), "a bounded field is a number or an optional number");
    return false;
  }
}

}  // namespace detail

template <class T, Bound kind>
struct JsonForm<BoundedField<T, kind>> {
  static bool read(const Json& json, BoundedField<T, kind>& field) {
    return detail::readBounded<kind>(json, field.value);
  }
  static Json write(const BoundedField<T, kind>& field) { return toJson(field.value); }
};

/// For a bounded reading outside a field list: `readJson(json, asCount(amount))`.
template <class T, Bound kind>
bool readJson(const Json& json, BoundedField<T, kind>&& field) {
  return JsonForm<BoundedField<T, kind>>::read(json, field);
}

template <class T>
struct JsonForm<std::optional<T>> {
  static bool read(const Json& json, std::optional<T>& value) {
    T inner = value.value_or(T{});
    if (!readJson(json, inner)) return false;
    value = std::move(inner);
    return true;
  }
  static Json write(const std::optional<T>& value) { return value ? toJson(*value) : Json(); }
};

/// The servers write an empty list as {} or [] as it falls, and an empty map likewise.
inline bool isEmptyTable(const Json& json) {
  return (json.isArray() || json.isObject()) && json.elements().empty() && json.members().empty();
}

template <class T>
struct JsonForm<std::vector<T>> {
  static bool read(const Json& json, std::vector<T>& list) {
    if (!json.isArray() && !isEmptyTable(json)) return false;
    list.clear();
    for (const Json& element : json.elements()) {
      if (auto value = fromJson<T>(element)) list.push_back(std::move(*value));
    }
    return true;
  }
  static Json write(const std::vector<T>& list) {
    Json json = Json::Array{};
    for (const T& value : list) json.push(toJson(value));
    return json;
  }
};

/// Keys are texts, or numbers and ids written as texts.
template <class Key, class T, class Less>
struct JsonForm<std::map<Key, T, Less>> {
  static bool read(const Json& json, std::map<Key, T, Less>& map) {
    if (!json.isObject() && !isEmptyTable(json)) return false;
    map.clear();
    for (const auto& [name, member] : json.members()) {
      auto key = readKey(name);
      auto value = fromJson<T>(member);
      if (key && value) map.emplace(std::move(*key), std::move(*value));
    }
    return true;
  }
  static Json write(const std::map<Key, T, Less>& map) {
    Json json = Json::Object{};
    for (const auto& [key, value] : map) {
      const Json name = toJson(key);
      json.set(name.isString() ? *name.string() : name.dump(), toJson(value));
    }
    return json;
  }

 private:
  static std::optional<Key> readKey(const std::string& name) {
    if constexpr (std::same_as<Key, std::string>) {
      return name;
    } else {
      const auto number = parseInteger(name);
      return number ? fromJson<Key>(*number) : std::nullopt;
    }
  }
};

template <HasFields T>
struct JsonForm<T> {
  static bool read(const Json& json, T& record) {
    if (!json.isObject() && !isEmptyTable(json)) return false;
    T::fields(record, [&](std::string_view name, auto&& value) { readJson(json[name], value); });
    return true;
  }
  static Json write(const T& record) {
    Json json = Json::Object{};
    T::fields(record, [&](std::string_view name, auto&& value) {
      if (Json member = toJson(value); !member.isNull()) json.set(name, std::move(member));
    });
    return json;
  }
};

}  // namespace lumora
