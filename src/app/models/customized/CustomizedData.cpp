/*
 * Turns JSON into the two records, the sign-in one with an extra pass that derives a second item
 * list from the first.
 */
#include "app/models/customized/CustomizedData.h"

#include "app/models/DataBase.h"
#include "base/JsonFields.h"

namespace lumora {

CustomizedSignData CustomizedSignData::create(const Json& data) {
  auto record = fromJsonOr<CustomizedSignData>(data);
  // fields() does not list itemDataArr_, so it is filled here; a later setItems leaves it as it
  // was.
  if (!record.items_.empty()) {
    std::vector<ItemData> items;
    for (const Item& item : record.items_) {
      ItemData& entry = items.emplace_back();
      entry.id = static_cast<int64_t>(item.id);
      entry.count = item.count;
    }
    record.itemDataArr_ = std::move(items);
  }
  return record;
}

Json CustomizedSignData::toTable() { return Json::Object{}; }

std::optional<CustomizedQianyiInfoData> CustomizedQianyiInfoData::create(const Json& data) {
  return DataBase::create<CustomizedQianyiInfoData>(data);
}

}  // namespace lumora
