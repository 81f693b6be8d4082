/*
 * Builds an item's label, icon names, icon addresses and kind. All but the label are cached in
 * mutable members, so even const getters write to the item.
 */
#include "app/models/item/ItemData.h"

#include <algorithm>

#include "app/configs/ItemIcons.h"
#include "app/utils/ResourceNames.h"
#include "base/Json.h"
#include "base/Runtime.h"
#include "base/Text.h"

namespace lumora {
namespace {

constexpr std::string_view kCurrencyNames[] = {"金币", "钻石", "经验", "金豆"};

}  // namespace

std::string ItemData::getNameWithCount(double amount) const {
  std::string text = name.value_or("");
  if (isCoupon()) return text;
  // Only an exact name match puts the amount first, and this test comes before the one for days:
  // 50 of "金币" gives "50金币".
  if (std::ranges::count(kCurrencyNames, text) > 0) return numberText(amount) + text;
  if (hasLastDate) return text + numberText(amount) + "天";
  return text + "x" + numberText(amount);
}

Json ItemData::toTable() const { return Json::Object{{"id", id}, {"count", count}}; }

const std::string& ItemData::iconName(IconSize size) const {
  static_assert(std::size(kItemIconFormatSettings) == kIconSizes);
  auto& icon = icons_[size].name;
  if (!icon)
    icon = replaceAll(runtime().settings.text(kItemIconFormatSettings[size]), kItemIdPlaceholder, std::to_string(id));
  return *icon;
}

// Built from the name as it stands at the first call; a name set later leaves a kept address
// unchanged.
const std::string& ItemData::iconUrl(IconSize size) const {
  auto& url = icons_[size].url;
  if (!url) url = NetImageUrl(iconName(size));
  return *url;
}

ItemKind ItemData::kind() const {
  if (!kind_) kind_ = type;
  return *kind_;
}

}  // namespace lumora
