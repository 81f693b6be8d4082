/*
 * Turns the JSON text of a help answer into typed items: readHelpAnswer parses the list, readItem
 * picks each element's kind by its keys and fills in defaults, and helpAnswerColor settles the
 * colour.
 */
#include "app/views/alert/loginhelp/HelpAnswer.h"

#include "base/Json.h"
#include "base/JsonFields.h"

namespace lumora {
namespace {

constexpr size_t kColorDigits = 6;

TextAlign alignOf(std::string_view align) {
  if (align == "居中") return TextAlign::kCenter;
  if (align == "右对齐") return TextAlign::kRight;
  // A missing or unknown word also means left.
  return TextAlign::kLeft;
}

std::optional<HelpAnswerItem> readItem(const Json& item) {
  if (const auto text = item["text"].string()) {
    return HelpAnswerText{.text = *text,
                          .size = fromJsonOr<float>(item["size"], 24),
                          .color = helpAnswerColor(item["color"].string().value_or("")),
                          .align = alignOf(item["align"].string().value_or(""))};
  }
  if (const auto image = item["image"].string()) {
    return HelpAnswerImage{
        .image = *image, .width = fromJsonOr<float>(item["width"], 0), .height = fromJsonOr<float>(item["height"], 0)};
  }
  // The last kind tried; a "space" that does not read as a number gives no item.
  if (const auto space = fromJson<float>(item["space"])) return HelpAnswerSpace{*space};
  return std::nullopt;
}

}  // namespace

Color helpAnswerColor(std::string_view text) {
  // The length check also keeps the subtraction below from wrapping round. For "#8b5b11" the
  // digits start at 7 - 6 = 1.
  if (text.size() < kColorDigits) return kHelpAnswerBrown;
  return Color::parse("#" + std::string(text.substr(text.size() - kColorDigits))).value_or(kHelpAnswerBrown);
}

std::optional<std::vector<HelpAnswerItem>> readHelpAnswer(std::string_view answer) {
  const auto json = Json::parse(answer);
  if (!json || !json->isArray()) return std::nullopt;
  std::vector<HelpAnswerItem> items;
  for (const Json& element : json->elements()) {
    if (auto item = readItem(element)) items.push_back(std::move(*item));
  }
  // An empty JSON list gives an empty vector, which differs from the nullopt for unreadable text.
  return items;
}

}  // namespace lumora
