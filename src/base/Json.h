// A JSON value that is cheap to include and forgiving to read.
#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace lumora {

/// Reading never throws: a missing member is null, and a value of another kind is an empty optional.
///
///     Json params = Json::Object{{"lv", 3}, {"ids", Json::Array{1, 2}}};
///     int64_t level = reply["player"]["level"].integer().value_or(1);
class Json {
 public:
  using Array = std::vector<Json>;
  using Object = std::map<std::string, Json, std::less<>>;

  Json();
  Json(std::nullptr_t) : Json() {}
  Json(bool value);
  Json(double value);
  Json(const char* value);
  Json(std::string_view value);
  Json(std::string value);
  Json(Array value);
  Json(Object value);
  /// A whole number beyond what a double holds exactly (ids reach 2^63) is kept as it is.
  template <class T>
  requires std::integral<T> Json(T value)
      : Json(std::in_range<int64_t>(value) ? Json(Whole{static_cast<int64_t>(value)})
                                           : Json(static_cast<double>(value))) {}
  template <class T>
  requires std::is_enum_v<T> Json(T value) : Json(static_cast<std::underlying_type_t<T>>(value)) {}

  // Out of line: instantiating the recursive variant in every file is slow.
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  /// Nothing for malformed or absurdly nested text; `error` then says what is wrong. Comments are for our own files.
  static std::optional<Json> parse(std::string_view text, std::string* error = nullptr, bool allowComments = false);

  /// Compact text with sorted keys; whole numbers have neither fraction nor exponent. Infinity and NaN become null.
  std::string dump() const;
  /// As dump(), but nothing when the value holds a number that JSON cannot express.
  std::optional<std::string> dumpExact() const;

  bool isNull() const;
  bool isBool() const;
  bool isNumber() const;
  bool isString() const;
  bool isArray() const;
  bool isObject() const;

  std::optional<bool> boolean() const;
  std::optional<double> number() const;
  /// The number cut towards zero, when that fits.
  std::optional<int64_t> integer() const;
  /// Only a whole number beyond 2^53, which the double of number() would round.
  std::optional<int64_t> exactInteger() const;
  std::optional<std::string> string() const;
  /// The string in place, for readers that must not copy it.
  std::optional<std::string_view> stringView() const;

  /// Empty unless this is an array.
  const Array& elements() const;
  /// Empty unless this is an object.
  const Object& members() const;

  const Json& operator[](std::string_view key) const;
  const Json& at(size_t index) const;
  bool contains(std::string_view key) const;

  /// Sets a member and gives the stored value. Whatever was not an object becomes one first.
  Json& set(std::string_view key, Json value);
  /// The member for changing in place, added as null when missing.
  Json& member(std::string_view key);
  void erase(std::string_view key);
  /// Appends an element. Whatever was not an array becomes one first.
  void push(Json value);

  bool operator==(const Json& other) const;

 private:
  struct Whole {
    int64_t value;
  };
  /// A double where that holds the number exactly.
  explicit Json(Whole whole);

  // Whole numbers that a double would round are the int64_t; all other numbers are the double.
  std::variant<std::monostate, bool, double, std::string, Array, Object, int64_t> value_;
};

}  // namespace lumora
