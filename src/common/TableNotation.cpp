/*
 * Reads a small part of Lua's table syntax into Json, or gives nothing if the text departs from
 * it. document() handles what surrounds the outer table and table() calls itself for nested ones,
 * all of them consuming the shared rest_. A failure at any depth fails the whole text, so no
 * half-read table is returned.
 */
#include "common/TableNotation.h"

#include <algorithm>
#include <string>

#include "base/Text.h"

namespace lumora {
namespace {

// Bounds the recursion of table(): 32 nested tables are read, a 33rd fails the text.
constexpr int kMaxDepth = 32;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isWordCharacter(char c) { return isDigit(c) || c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

Json asListIfPositional(Json::Object members) {
  // Keys "1" and "2" make a list; "1" and "3" stay an object, since "2" is missing. An empty table
  // becomes an empty list.
  for (size_t position = 1; position <= members.size(); ++position) {
    if (!members.contains(std::to_string(position))) return members;
  }
  Json::Array list;
  while (list.size() < members.size()) list.push_back(std::move(members[std::to_string(list.size() + 1)]));
  return list;
}

/// Each step takes its token off the front of the text, or gives nothing.
class Reader {
 public:
  explicit Reader(std::string_view text) : rest_(text) {}

  std::optional<Json> document() {
    const std::string_view opening = word();
    std::string_view name;
    // Three forms pass: "{...}", "return {...}" and "local x = {...} return x".
    if (opening == "local") {
      name = word();
      if (name.empty() || !take('=')) return std::nullopt;
    } else if (!opening.empty() && opening != "return") {
      return std::nullopt;
    }
    auto result = table(kMaxDepth);
    // The order matters, as each word() consumes its word: first "return", then the name.
    if (!name.empty() && (word() != "return" || word() != name)) return std::nullopt;
    skipBlanks();
    if (!rest_.empty()) return std::nullopt;
    return result;
  }

 private:
  std::optional<Json> table(int levelsLeft) {
    if (levelsLeft == 0 || !take('{')) return std::nullopt;
    Json::Object members;
    size_t positions = 0;
    while (!take('}')) {
      auto name = peek() == '[' ? bracketedKey() : bareKey();
      if (!name) return std::nullopt;
      auto member = peek() == '{' ? table(levelsLeft - 1) : plainValue();
      if (!member) return std::nullopt;
      // Only entries without a key advance the position: {5, x=1, 6} gives "1", "x" and "2". A
      // repeated key keeps its last value.
      members.insert_or_assign(name->isNull() ? std::to_string(++positions) : name->string().value_or(name->dump()),
                               std::move(*member));
      // A separator may precede the closing brace, but two entries need one between them.
      if (!take(',') && !take(';') && peek() != '}') return std::nullopt;
    }
    return asListIfPositional(std::move(members));
  }

  std::optional<Json> bracketedKey() {
    take('[');
    auto key = plainValue();
    if (!key || key->isBool() || !take(']') || !take('=')) return std::nullopt;
    return key;
  }

  /// Null for an entry without a key.
  std::optional<Json> bareKey() {
    const std::string_view before = rest_;
    if (const std::string_view name = word(); !name.empty() && take('=')) return Json(name);
    // The word may have been a value, as in {true}, so it is put back for plainValue().
    rest_ = before;
    return Json();
  }

  std::optional<Json> plainValue() {
    if (peek() == '"' || peek() == '\'') return quotedText();
    if (const std::string_view name = word(); !name.empty()) {
      if (name != "true" && name != "false") return std::nullopt;
      return Json(name == "true");
    }
    // An exponent is not taken: "1e5" reads as 1, and the remaining "e5" then fails the text.
    const auto number = parseNumber(takeWhile([](char c) { return isDigit(c) || c == '-' || c == '.'; }));
    if (!number) return std::nullopt;
    return Json(*number);
  }

  std::optional<Json> quotedText() {
    // Both callers' peek() has skipped the blanks, so the front is the opening quote. A backslash
    // has no special meaning; the next quote of the same kind ends the text.
    const size_t end = rest_.find(rest_.front(), 1);
    if (end == std::string_view::npos) return std::nullopt;
    Json text = rest_.substr(1, end - 1);
    rest_.remove_prefix(end + 1);
    return text;
  }

  // A word cannot begin with a digit, which leaves numbers to plainValue().
  std::string_view word() { return isDigit(peek()) ? std::string_view() : takeWhile(isWordCharacter); }

  bool take(char mark) {
    if (peek() != mark) return false;
    rest_.remove_prefix(1);
    return true;
  }

  char peek() {
    skipBlanks();
    // At the end of the text the zero character matches no mark, so take() fails there.
    return rest_.empty() ? '\0' : rest_.front();
  }

  void skipBlanks() {
    takeWhile([](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  }

  std::string_view takeWhile(bool (*belongs)(char)) {
    const std::string_view taken(rest_.begin(), std::ranges::find_if_not(rest_, belongs));
    rest_.remove_prefix(taken.size());
    return taken;
  }

  std::string_view rest_;
};

}  // namespace

std::optional<Json> parseTableNotation(std::string_view text) { return Reader(text).document(); }

}  // namespace lumora
