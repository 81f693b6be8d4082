#include "app/models/pay/OrderData.h"

#include "app/configs/Tables.h"
#include "app/configs/rows/ShopRows.h"

namespace lumora {
namespace {

std::vector<ItemData> itemsOf(const std::vector<GoodsItem>& entries) {
  std::vector<ItemData> items;
  items.reserve(entries.size());
  for (const GoodsItem& entry : entries) items.push_back(makeItemData(entry));
  return items;
}

}  // namespace

std::optional<AwardData> OrderData::getAwardData() const {
  if (params_.items.empty() && params_.vipItems.empty() && params_.firstItems.empty()) return std::nullopt;
  AwardData award;
  award.items = itemsOf(params_.items);
  award.vipItems = itemsOf(params_.vipItems);
  award.firstItems = itemsOf(params_.firstItems);
  for (ItemData& item : award.firstItems) item.isFirstGift = true;
  return award;
}

std::string OrderData::getPayname() const {
  if (!params_.payType) return {};
  const PayTypeRow* row = gTables->payTypes().find(*params_.payType);
  return row ? row->name : std::string();
}

}  // namespace lumora
