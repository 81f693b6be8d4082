/*
 * Turns marked-up text into a flat list of elements, each with a tag name, attributes and a piece
 * of text. parseRichText() first wraps a text that is not enclosed by tags; then Parser walks from
 * tag to tag and keeps the open ones on a stack. Text belongs to the innermost open element, so a
 * nested tag splits the outer text into several elements. A closing tag that does not match is
 * logged, and parsing goes on.
 */
#include "app/uikit/richlabel/LabelParser.h"

#include <algorithm>
#include <charconv>

#include "app/utils/Logging.h"
#include "app/utils/TextHelpers.h"
#include "base/Text.h"

namespace lumora {
namespace {

constexpr size_t kNone = std::string_view::npos;
// Each piece of text copies its tag's attributes, and each wrong closing tag repeats text. Without these limits a
// crafted notice would cost the square of its length.
constexpr size_t kMaxAttributes = 32;
constexpr int kMaxRepeats = 4;

// No wrapping is needed if one tag begins the text and another ends it, with at least one
// character between them; their names are not compared. The test for empty text comes first
// because such a text has no first position to look at.
bool needsWrapping(std::string_view text) {
  const std::vector<size_t> ends = richTagEnds(text);
  if (text.empty() || ends[0] == kNone || ends[0] == text.size()) return true;
  return std::find(ends.begin() + static_cast<ptrdiff_t>(ends[0]) + 1, ends.end(), text.size()) == ends.end();
}

std::string nameOf(std::string_view tag) {
  if (std::ranges::none_of(tag, isAsciiAlphanumeric)) printInfo("labelparser # error: label name not found");
  return richTagName(tag);
}

// Hexadecimal digits must reach to the last character: 0x1F gives 31, while 0x1G and a bare 0x
// give nothing, and decode() keeps them as text.
std::optional<double> readNumber(std::string_view value) {
  if (!value.starts_with("0x")) return parseNumber(value.substr(value.starts_with('+') ? 1 : 0));
  uint64_t number = 0;
  const auto [end, error] = std::from_chars(value.data() + 2, value.data() + value.size(), number, 16);
  if (error != std::errc{} || end != value.data() + value.size()) return std::nullopt;
  return static_cast<double>(number);
}

// Quotes decide first, so a quoted 12 stays text while a bare 12 becomes a number.
RichElement::Value decode(std::string_view value) {
  const size_t firstQuote = value.find_first_of("'\"");
  const size_t lastQuote = value.find_last_of("'\"");
  if (firstQuote != kNone && lastQuote > firstQuote + 1) {
    return std::string(value.substr(firstQuote + 1, lastQuote - firstQuote - 1));
  }
  if (const std::string lower = toLower(value); lower == "true" || lower == "false") return lower == "true";
  if (const auto number = readNumber(value)) return *number;
  return std::string(value);
}

// Goes from one equals sign to the next, reading the key backwards from it and the value forwards
// to white space or the closing bracket. The tag must end in that bracket: otherwise valueEnd
// could be npos, and the search would start at the front again.
RichElement readTag(std::string_view tag) {
  RichElement element{.labelname = nameOf(tag)};
  for (size_t equals = tag.find('='); equals != kNone; equals = tag.find('=', equals + 1)) {
    size_t keyStart = equals;
    while (keyStart > 0 && (isAsciiAlphanumeric(tag[keyStart - 1]) || tag[keyStart - 1] == '_')) --keyStart;
    const size_t valueEnd = tag.find_first_of(" \t\r\n\f\v>", equals);
    if (keyStart == equals || valueEnd == equals + 1) continue;

    element.attributes[toLower(tag.substr(keyStart, equals - keyStart))] =
        decode(tag.substr(equals + 1, valueEnd - equals - 1));
    if (element.attributes.size() == kMaxAttributes) break;
    equals = valueEnd;
  }
  return element;
}

class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  std::vector<RichElement> run() {
    const std::vector<size_t> ends = richTagEnds(text_);
    for (size_t at = 0; at < text_.size(); at = ends[at] == kNone ? at + 1 : ends[at]) {
      if (ends[at] != kNone) handleTag(at, ends[at]);
    }
    return std::move(elements_);
  }

 private:
  struct Open {
    std::string_view labelhead;
    RichElement element;
    /// Where the element's next piece of text begins.
    size_t textStart;
  };

  // A div that holds A, then a nested element with B, then C gives three elements: A with the
  // div's attributes, B with the nested ones, and C with the div's again.
  void handleTag(size_t begin, size_t end) {
    const std::string_view tag = text_.substr(begin, end - begin);
    if (tag.starts_with("</")) return close(tag, begin, end);

    if (!open_.empty()) emitText(open_.back(), begin);
    if (tag.ends_with("/>")) {
      elements_.push_back(readTag(tag));
      resumeAt(end);
    } else {
      open_.push_back({tag, readTag(tag), end});
    }
  }

  void close(std::string_view tag, size_t begin, size_t end) {
    if (open_.empty()) return;
    const Open closed = std::move(open_.back());
    open_.pop_back();
    if (closed.element.labelname != nameOf(tag)) {
      printInfo("labelparser # error: label can not match({}, {})", closed.labelhead, tag);
      // Up to the limit the enclosing element's textStart stays where it was, so its next piece
      // repeats the text from there, tags included. From the fifth mismatch on, it continues
      // behind the closing tag.
      if (++mismatches_ > kMaxRepeats) resumeAt(end);
      return;
    }
    emitText(closed, begin);
    resumeAt(end);
  }

  void emitText(const Open& open, size_t end) {
    if (end == open.textStart) return;
    elements_.push_back(open.element);
    elements_.back().content = text_.substr(open.textStart, end - open.textStart);
  }

  void resumeAt(size_t position) {
    if (!open_.empty()) open_.back().textStart = position;
  }

  std::string_view text_;
  std::vector<Open> open_;
  std::vector<RichElement> elements_;
  int mismatches_ = 0;
};

template <class T>
std::optional<T> attribute(const RichElement& element, std::string_view key) {
  const auto found = element.attributes.find(key);
  const T* value = found == element.attributes.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? std::optional(*value) : std::nullopt;
}

}  // namespace

// Takes numbers too, since a bare 12 was stored as one; number() in turn reads quoted digits.
std::optional<std::string> RichElement::text(std::string_view key) const {
  if (const auto number = attribute<double>(*this, key)) return numberText(*number);
  return attribute<std::string>(*this, key);
}

std::optional<double> RichElement::number(std::string_view key) const {
  if (const auto text = attribute<std::string>(*this, key)) return parseNumber(*text);
  return attribute<double>(*this, key);
}

std::optional<bool> RichElement::flag(std::string_view key) const { return attribute<bool>(*this, key); }

std::vector<RichElement> parseRichText(std::string_view text, RichLabelType defaultType) {
  if (!needsWrapping(text)) return Parser(text).run();
  const std::string tag = defaultType == RichLabelType::DEFAULT_TYPE_DIV1 ? "div1>" : "div>";
  // The parser only views this temporary string, so the run has to finish within the statement.
  return Parser("<" + tag + std::string(text) + "</" + tag).run();
}

}  // namespace lumora
