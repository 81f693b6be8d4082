/*
 * Parses JSON text into a tree of values, reads and changes that tree, and writes it back as text.
 * Json::parse() hands a Builder to the nlohmann parser, whose events fill a stack of open
 * containers until the outermost value is finished; dump() and dumpExact() walk the tree
 * recursively with a Writer. Failed lookups lead to shared empty values instead of exceptions, so
 * they can be chained. Numbers are held in two forms, and reading, writing and comparing must
 * agree on which one applies.
 */
#include "base/Json.h"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/Text.h"

namespace lumora {
namespace {

// Writer::write() recurses once per level, as do copying and destroying a Json, so this also
// bounds the stack they need for parsed text. A 101st open container is refused.
constexpr size_t kMaxDepth = 100;

// One null for the whole program, so that operator[] and at() can return a reference even when
// nothing was found.
const Json& nullJson() {
  static const Json null;
  return null;
}

/// Builds a Json straight from the parser's events.
class Builder final : public nlohmann::json_sax<nlohmann::json> {
 public:
  // Set when the outermost value is finished, which is before the parser has checked for trailing
  // text, so it counts only if the parse succeeds.
  Json result;
  std::string error;

  bool null() override { return add(nullptr); }
  bool boolean(bool value) override { return add(value); }
  bool number_integer(int64_t value) override { return add(value); }
  // From 2^63 up the value does not fit an int64_t, and the Json constructor falls back to a
  // double.
  bool number_unsigned(uint64_t value) override { return add(value); }
  bool number_float(double value, const std::string&) override { return add(value); }
  bool string(std::string& value) override { return add(std::move(value)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(size_t) override { return open(Json::Object{}); }
  bool start_array(size_t) override { return open(Json::Array{}); }
  bool end_object() override { return close(); }
  bool end_array() override { return close(); }

  // The name waits in the innermost object until its value is finished. Nested containers keep
  // their own keys, so they cannot overwrite it.
  bool key(std::string& name) override {
    open_.back().key = std::move(name);
    return true;
  }

  bool parse_error(size_t, const std::string& token, const nlohmann::json::exception& exception) override {
    error = plainWords(token, exception);
    return false;
  }

 private:
  struct Container {
    Json value;
    std::string key;
  };

  bool open(Json container) {
    if (open_.size() == kMaxDepth) {
      error = "nested too deeply";
      return false;
    }
    open_.push_back({std::move(container), {}});
    return true;
  }

  // Popping comes before add(), so that the finished container goes to its parent. In {"a":[1]}
  // the first close stores [1] under "a"; the second finds the stack empty and makes the object
  // the result.
  bool close() {
    Json finished = std::move(open_.back().value);
    open_.pop_back();
    return add(std::move(finished));
  }

  bool add(Json value) {
    if (open_.empty()) {
      result = std::move(value);
    } else if (Container& top = open_.back(); top.value.isArray()) {
      top.value.push(std::move(value));
    } else {
      // A repeated name overwrites the earlier value, so the last one wins.
      top.value.set(top.key, std::move(value));
    }
    return true;
  }

  /// The library's texts open with its own code ("[json.exception.parse_error.101]"), which tells a reader nothing.
  std::string plainWords(const std::string& token, const nlohmann::json::exception& exception) const {
    if (dynamic_cast<const nlohmann::json::out_of_range*>(&exception)) {
      // Only an object has a name to give: {"gold": 1e999} reports "gold" is 1e999, while the same
      // number in an array is reported alone.
      const std::string where =
          open_.empty() || open_.back().value.isArray() ? "" : fmt::format("\"{}\" is ", open_.back().key);
      return fmt::format("{}{}, beyond the largest number (about 1.8e308)", where, token);
    }
    std::string text = exception.what();
    if (const size_t code = text.find("] "); text.starts_with("[json.exception.") && code != text.npos) {
      text.erase(0, code + 2);
    }
    if (text.starts_with("parse error at ")) text.replace(0, 15, "not JSON at ");
    return text;
  }

  std::vector<Container> open_;
};

class Writer {
 public:
  std::string text;
  // Cleared by the first infinity or NaN and never set again, so one such number at any depth
  // makes dumpExact() return nothing.
  bool exact = true;

  void write(const Json& value) {
    if (value.isArray()) {
      writeList('[', value.elements(), ']', [&](const Json& element) { write(element); });
    } else if (value.isObject()) {
      writeList('{', value.members(), '}', [&](const auto& member) {
        writeString(member.first);
        text += ':';
        write(member.second);
      });
    } else if (const auto string = value.string()) {
      writeString(*string);
    } else if (const auto boolean = value.boolean()) {
      text += *boolean ? "true" : "false";
    } else if (const auto whole = value.exactInteger()) {
      // Must come before the number() branch, which also accepts these values but rounds them:
      // 9007199254740993 would end in 2.
      text += fmt::format("{}", *whole);
    } else if (const auto number = value.number(); number && std::isfinite(*number)) {
      text += numberText(*number);
    } else {
      // Only null and non-finite numbers get this far, and a real null loses nothing.
      exact = exact && value.isNull();
      text += "null";
    }
  }

 private:
  template <class List, class WriteOne>
  void writeList(char opening, const List& list, char closing, WriteOne writeOne) {
    text += opening;
    const char* separator = "";
    for (const auto& entry : list) {
      // Gives the empty text for the first entry and a comma from then on.
      text += std::exchange(separator, ",");
      writeOne(entry);
    }
    text += closing;
  }

  // Broken UTF-8 is replaced: one bad byte in a nickname must not make a whole save unreadable.
  void writeString(std::string_view string) {
    text += '"';
    for (const char c : validUtf8(string)) {
      if (c == '"' || c == '\\') {
        text += '\\';
        text += c;
      } else if (c == '\n') {
        text += "\\n";
      } else if (static_cast<unsigned char>(c) < ' ') {
        // The cast in the test keeps bytes from 0x80 up, which are parts of longer characters,
        // from looking negative and being escaped where char is signed.
        text += fmt::format("\\u{:04x}", static_cast<int>(c));
      } else {
        text += c;
      }
    }
    text += '"';
  }
};

template <class T, class Variant>
std::optional<T> valueIf(const Variant& variant) {
  const T* value = std::get_if<T>(&variant);
  return value ? std::optional<T>(*value) : std::nullopt;
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : value_(value) {}
Json::Json(double value) : value_(value) {}

Json::Json(Whole whole) {
  constexpr int64_t kExactInDouble = int64_t{1} << 53;
  // Each whole number made from an integer thus has one form: 2^53 becomes a double, 2^53 + 1
  // stays an int64_t. exactInteger() relies on this to answer only for the latter kind.
  if (-kExactInDouble <= whole.value && whole.value <= kExactInDouble) {
    value_ = static_cast<double>(whole.value);
  } else {
    value_ = whole.value;
  }
}
Json::Json(const char* value) : value_(std::string(value)) {}
Json::Json(std::string_view value) : value_(std::string(value)) {}
Json::Json(std::string value) : value_(std::move(value)) {}
Json::Json(Array value) : value_(std::move(value)) {}
Json::Json(Object value) : value_(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// Both go through a temporary, so that a value can be assigned one of its own members.
Json& Json::operator=(const Json& other) {
  if (this != &other) *this = Json(other);
  return *this;
}

Json& Json::operator=(Json&& other) noexcept {
  // A value moved onto itself is likewise taken out and put back unchanged.
  auto taken = std::move(other.value_);
  value_ = std::move(taken);
  return *this;
}

std::optional<Json> Json::parse(std::string_view text, std::string* error, bool allowComments) {
  Builder builder;
  // The argument true makes the parser demand the end of the text after the value, so "1 2" fails.
  if (nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, true, allowComments)) {
    return std::move(builder.result);
  }
  if (error) *error = builder.error;
  return std::nullopt;
}

std::string Json::dump() const {
  Writer writer;
  writer.write(*this);
  return std::move(writer.text);
}

std::optional<std::string> Json::dumpExact() const {
  Writer writer;
  writer.write(*this);
  if (!writer.exact) return std::nullopt;
  return std::move(writer.text);
}

bool Json::isNull() const { return std::holds_alternative<std::monostate>(value_); }
bool Json::isBool() const { return std::holds_alternative<bool>(value_); }
bool Json::isNumber() const {
  return std::holds_alternative<double>(value_) || std::holds_alternative<int64_t>(value_);
}
bool Json::isString() const { return std::holds_alternative<std::string>(value_); }
bool Json::isArray() const { return std::holds_alternative<Array>(value_); }
bool Json::isObject() const { return std::holds_alternative<Object>(value_); }

std::optional<bool> Json::boolean() const { return valueIf<bool>(value_); }
std::optional<double> Json::number() const {
  if (const auto whole = exactInteger()) return static_cast<double>(*whole);
  return valueIf<double>(value_);
}

std::optional<int64_t> Json::exactInteger() const { return valueIf<int64_t>(value_); }
std::optional<std::string> Json::string() const { return valueIf<std::string>(value_); }

std::optional<std::string_view> Json::stringView() const {
  if (const auto* text = std::get_if<std::string>(&value_)) return std::string_view(*text);
  return std::nullopt;
}

std::optional<int64_t> Json::integer() const {
  constexpr double kLimit = 0x1p63;
  if (const auto whole = exactInteger()) return whole;
  const auto value = number();
  // Casting a double of 2^63 or more would be undefined. The test is written as a negation so that
  // NaN, which fails every comparison, is refused too.
  if (!value || !(std::abs(*value) < kLimit)) return std::nullopt;
  return static_cast<int64_t>(*value);
}

// The reference points into this value, so changing the value during a loop over it can leave it
// dangling.
const Json::Array& Json::elements() const {
  static const Array none;
  return isArray() ? std::get<Array>(value_) : none;
}

const Json::Object& Json::members() const {
  static const Object none;
  return isObject() ? std::get<Object>(value_) : none;
}

const Json& Json::operator[](std::string_view key) const {
  const auto found = members().find(key);
  return found == members().end() ? nullJson() : found->second;
}

const Json& Json::at(size_t index) const { return index < elements().size() ? elements()[index] : nullJson(); }

bool Json::contains(std::string_view key) const { return members().contains(key); }

// The returned reference survives adding other members, since a map does not move its entries.
Json& Json::set(std::string_view key, Json value) { return member(key) = std::move(value); }

Json& Json::member(std::string_view key) {
  // Whatever was held before, such as an array with its elements, is lost here.
  if (!isObject()) value_ = Object{};
  return std::get<Object>(value_)[std::string(key)];
}

void Json::erase(std::string_view key) {
  if (isObject()) std::get<Object>(value_).erase(std::string(key));
}

void Json::push(Json value) {
  if (!isArray()) value_ = Array{};
  std::get<Array>(value_).push_back(std::move(value));
}

bool Json::operator==(const Json& other) const {
  // A large whole number equals the same number held as a double.
  if ((exactInteger() || other.exactInteger()) && isNumber() && other.isNumber()) {
    // The double 2^60 and the whole number 2^60 + 1 look the same through number(), which rounds
    // the latter; integer() tells them apart.
    const auto mine = integer();
    return mine && mine == other.integer() && number() == other.number();
  }
  // Arrays and objects compare their elements through this same operator, so the number rule holds
  // at every depth. NaN does not equal itself.
  return value_ == other.value_;
}

}  // namespace lumora
