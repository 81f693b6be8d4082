/*
 * Turns an award into JSON and back: reading picks the shape by JSON type, writing by whether an
 * id is set.
 */
#include "app/models/pet/wallet/DiamondChange.h"

namespace lumora {

bool JsonForm<AwardItems>::read(const Json& json, AwardItems& award) {
  if (!json.isObject()) return readJson(json, award.items);
  // The fresh award has no items, so the loop starts at "1"; it ends at the first gap: "1", "2",
  // "4" gives two.
  award = {.taskId = fromJson<int>(json["taskId"]), .gid = fromJson<int>(json["gid"])};
  while (const auto item = fromJson<Item>(json[std::to_string(award.items.size() + 1)])) award.items.push_back(*item);
  return true;
}

Json JsonForm<AwardItems>::write(const AwardItems& award) {
  // Tests presence, not value: an id of 0 still makes a record.
  if (!award.taskId && !award.gid) return toJson(award.items);
  Json json;
  for (size_t place = 0; place < award.items.size(); ++place) {
    json.set(std::to_string(place + 1), toJson(award.items[place]));
  }
  if (award.taskId) json.set("taskId", *award.taskId);
  if (award.gid) json.set("gid", *award.gid);
  return json;
}

}  // namespace lumora
