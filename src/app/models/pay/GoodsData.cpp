#include "app/models/pay/GoodsData.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/models/Managers.h"
#include "app/models/pay/ItemManager.h"
#include "base/Text.h"

namespace lumora {

std::string GoodsData::getRichPriceString(float scale) const {
  if (isSoldForMoney()) return numberText(*rmb) + "元";
  return fmt::format("<img src=\"#public_diamond_small.png\" scale={} />{}", numberText(scale), diamond.value_or(0));
}

std::optional<ItemData> GoodsData::getItemConfig() const {
  return gMgr->getItemManager().getItemConfigDataWithId(getItemId());
}

int64_t GoodsData::getItemId() const {
  if (itemId) return *itemId;
  return items.empty() ? 0 : items.front().id;
}

std::vector<int> GoodsData::getRecommendPayTypeList() const {
  std::vector<int> list;
  std::ranges::copy_if(supportPayTypes, std::back_inserter(list),
                       [this](int type) { return std::ranges::count(recommendPayTypes, type) > 0; });
  return list;
}

std::vector<int> GoodsData::getNotRecommendPayTypeList() const {
  std::vector<int> list;
  std::ranges::copy_if(supportPayTypes, std::back_inserter(list),
                       [this](int type) { return std::ranges::count(recommendPayTypes, type) == 0; });
  return list;
}

std::vector<ItemData> GoodsData::getItemDataArr() const {
  std::vector<ItemData> list;
  for (const GoodsItem& entry : items) list.push_back(makeItemData(entry));
  return list;
}

ItemData makeItemData(const GoodsItem& entry) {
  ItemData item = gMgr->getItemManager().getItemConfigDataWithId(entry.id).value_or(ItemData{});
  item.id = entry.id;
  item.count = entry.count;
  item.isFirstGift = entry.isFirstGift;
  return item;
}

}  // namespace lumora
