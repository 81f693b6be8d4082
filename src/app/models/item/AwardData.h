// An award as the server sends it: ordinary items, VIP items and the extras of a first purchase.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/models/item/ItemData.h"

namespace lumora {

class Json;

struct AwardData {
  int64_t id = 0;
  std::vector<ItemData> items;
  std::vector<ItemData> vipItems;
  std::vector<ItemData> firstItems;
  /// Whether it holds phone credit, or physical goods. The server tells neither.
  bool hasHuafei = false;
  bool hasReal = false;

  static void fields(auto& self, auto&& field) {
    field("id", self.id);
    field("items", self.items);
    field("vipItems", self.vipItems);
    field("firstItems", self.firstItems);
  }

  /// Nothing when the data holds no item at all. The first-purchase items come back marked as such.
  static std::optional<AwardData> create(const Json& data);

  /// The ordinary items, then those of the first purchase.
  std::vector<ItemData> getNormalItemDataArr() const;

  // For the log.
  Json toTable() const;
  static std::string tostring() { return "<AwardData>"; }
};

}  // namespace lumora
