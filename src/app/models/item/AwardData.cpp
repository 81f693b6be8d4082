/*
 * Turns a server reply into an award that holds at least one item, and flattens it for display.
 */
#include "app/models/item/AwardData.h"

#include "base/JsonFields.h"

namespace lumora {

std::optional<AwardData> AwardData::create(const Json& data) {
  auto award = fromJsonOr<AwardData>(data);
  if (award.items.empty() && award.vipItems.empty() && award.firstItems.empty()) return std::nullopt;
  // Marked here, so the copies that getNormalItemDataArr puts after the ordinary items still show
  // their origin.
  for (ItemData& item : award.firstItems) item.isFirstGift = true;
  return award;
}

std::vector<ItemData> AwardData::getNormalItemDataArr() const {
  std::vector<ItemData> all = items;
  all.insert(all.end(), firstItems.begin(), firstItems.end());
  return all;
}

Json AwardData::toTable() const { return Json::Object{{"items", toJson(items)}, {"vipItems", toJson(vipItems)}}; }

}  // namespace lumora
