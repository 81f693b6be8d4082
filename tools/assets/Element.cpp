/*
 * Converts between XML text and a tree of plain values. In parse, libxml2 reads the text and
 * convert copies its nodes into Elements; the libxml2 document is freed on return, so nothing in
 * the tree points into it. xml walks the tree to print it again. splitList and parseNumbers read
 * the lists inside attribute values and know only the text they are given, so callers add the
 * place with within.
 */
#include "assets/Element.h"

#include <charconv>
#include <memory>

#include <fmt/format.h>
#include <libxml/parser.h>

#include "assets/Disk.h"

namespace lumora::assets {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

std::string toString(const xmlChar* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

Element convert(const xmlNode& node) {
  Element element{toString(node.name)};
  for (const xmlAttr* attribute = node.properties; attribute; attribute = attribute->next) {
    // The value hangs below the attribute as a text node, and an empty attribute has none.
    element.attributes[toString(attribute->name)] = attribute->children ? toString(attribute->children->content) : "";
  }
  for (const xmlNode* child = node.children; child; child = child->next) {
    // Comments and blank text are dropped. Other text keeps its own blanks and becomes a child
    // without a tag, so its order among the elements survives.
    if (child->type == XML_ELEMENT_NODE) {
      element.children.push_back(convert(*child));
    } else if (child->type != XML_COMMENT_NODE && !xmlIsBlankNode(child)) {
      element.children.push_back({.tag = "", .text = toString(child->content)});
    }
  }
  return element;
}

void appendEscaped(std::string& out, std::string_view text) {
  for (const char c : text) {
    if (c == '<' || c == '>' || c == '&' || c == '"') {
      // A numeric reference needs no entity declaration. The double quote is included because
      // print puts attribute values between double quotes.
      out += fmt::format("&#{};", static_cast<int>(c));
    } else {
      out += c;
    }
  }
}

void print(const Element& element, std::string& out) {
  if (element.tag.empty()) return appendEscaped(out, element.text);
  out += "<" + element.tag;
  for (const auto& [name, value] : element.attributes) {
    out += " " + name + "=\"";
    appendEscaped(out, value);
    out += '"';
  }
  out += '>';
  for (const Element& child : element.children) print(child, out);
  out += "</" + element.tag + ">";
}

}  // namespace

Element Element::parse(std::string_view xml) {
  // The static makes the parser's setup run once, even when several threads call parse.
  [[maybe_unused]] static const bool ready = (xmlInitParser(), true);
  const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
      xmlReadMemory(xml.data(), static_cast<int>(xml.size()), nullptr, "UTF-8",
                    XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
      xmlFreeDoc);
  if (!document) {
    const xmlError* error = xmlGetLastError();
    if (!error) throw ArtError("not XML");
    // libxml2 ends its message with a newline, which splitList cuts off.
    throw ArtError(fmt::format("line {}: {}", error->line, splitList(error->message, '\n').at(0)));
  }
  return convert(*xmlDocGetRootElement(document.get()));
}

Element Element::load(const std::filesystem::path& file) { return parse(readBytes(file)); }

std::string Element::get(const std::string& name, const std::string& fallback) const {
  const auto found = attributes.find(name);
  return found == attributes.end() ? fallback : found->second;
}

std::string Element::take(const std::string& name, const std::string& fallback) {
  std::string value = get(name, fallback);
  attributes.erase(name);
  return value;
}

std::vector<double> Element::numbers(const std::string& name, size_t count, const std::string& fallback) const {
  // The fallback is parsed and counted like a written value, so it must hold `count` numbers too.
  return within(fmt::format("<{} {}>", tag, name), [&] { return parseNumbers(get(name, fallback), count, count); });
}

std::string Element::xml() const {
  std::string out;
  print(*this, out);
  return out;
}

std::vector<std::string> splitList(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  while (!text.empty()) {
    const std::string_view piece = text.substr(0, text.find(separator));
    // The last piece has no separator after it, hence the limit. Splitting "a, ,b" at commas gives
    // "a" and "b".
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
    const size_t first = piece.find_first_not_of(kBlanks);
    if (first != std::string_view::npos) {
      pieces.emplace_back(piece.substr(first, piece.find_last_not_of(kBlanks) - first + 1));
    }
  }
  return pieces;
}

std::vector<double> parseNumbers(std::string_view text, size_t least, size_t most) {
  std::vector<double> numbers;
  for (const std::string& word : splitList(text, ' ')) {
    const char* end = word.data() + word.size();
    // The word must be used up to its end, so "12px" fails instead of passing as 12.
    if (std::from_chars(word.data(), end, numbers.emplace_back()).ptr != end) {
      throw ArtError(fmt::format("\"{}\" in \"{}\" is not a number", word, text));
    }
  }
  if (numbers.size() < least || numbers.size() > most) {
    const std::string wanted = least == most ? std::to_string(least) : fmt::format("{} to {}", least, most);
    throw ArtError(fmt::format("\"{}\" should be {} numbers", text, wanted));
  }
  return numbers;
}

}  // namespace lumora::assets
