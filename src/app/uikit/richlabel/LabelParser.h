// The small tag language of styled texts: <div>, <div1> and <img />. It has no escapes, and parsing never fails.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lumora {

/// The tag that plain text is wrapped in.
enum class RichLabelType {
  /// One node a character: lines break anywhere.
  DEFAULT_TYPE_DIV = 1,
  /// One node a piece.
  DEFAULT_TYPE_DIV1 = 2,
};

/// A piece of text, or a picture, with the attributes of its own tag. Nothing is inherited from the tags around it.
struct RichElement {
  using Value = std::variant<std::string, double, bool>;

  /// In lower case; empty for a tag without a name.
  std::string labelname;
  std::map<std::string, Value, std::less<>> attributes;
  /// Absent for a self-closing tag.
  std::optional<std::string> content;

  /// A number is given back as written in its shortest form.
  std::optional<std::string> text(std::string_view key) const;
  /// Also from a quoted number.
  std::optional<double> number(std::string_view key) const;
  std::optional<bool> flag(std::string_view key) const;
};

/// Text outside every element is dropped, and an opening tag that is never closed acts as a change of style.
std::vector<RichElement> parseRichText(std::string_view text, RichLabelType defaultType);

}  // namespace lumora
