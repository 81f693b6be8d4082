#include "app/models/pay/ItemManager.h"

#include <array>

#include "app/models/Managers.h"

namespace lumora {
namespace {

/// The names of the qualities' colours, from plain to rare.
constexpr std::array<Color, 5> kQualityColors{
    {{255, 255, 255}, {90, 200, 60}, {60, 150, 255}, {190, 90, 255}, {255, 150, 20}}};

ItemData record(int64_t id, std::string name, ItemKind type, std::string detail, int quality = 0) {
  ItemData item;
  item.id = id;
  item.type = type;
  item.name = std::move(name);
  item.quality = quality;
  item.detail = std::move(detail);
  return item;
}

}  // namespace

ItemManager& Managers::getItemManager() { return getManager<ItemManager>(); }

// What the shop's goods hold when no store has sent a catalogue: the currencies, experience, coupons and a package.
void ItemManager::init() {
  ManagerBase::init();
  setItemConfig(record(kGoldItemId, "金币", ItemKind::kNone, "用来购买宠物蛋和升级设施"));
  setItemConfig(record(kDiamondItemId, "钻石", ItemKind::kNone, "珍贵的货币，可以加速和购买道具"));
  setItemConfig(record(301, "经验卡", ItemKind::kNone, "使用后获得经验", 1));
  setItemConfig(record(7401, "5元优惠券", ItemKind::kCoupon, "充值时抵扣5元", 2));
  setItemConfig(record(7402, "10元优惠券", ItemKind::kCoupon, "充值时抵扣10元", 3));
  setItemConfig(record(5001, "超值礼包", kItemKindPackage, "打开可获得多种道具", 4));
  ItemData ring = record(4021, "幸运戒指", ItemKind::kNone, "传说中能带来好运的戒指", 3);
  ring.level = 10;
  ring.vipLimit = 2;
  ring.partName = "戒指";
  ring.evaluation = "120";
  ring.buffInfo = "寻宝时金币收益提高5%";
  setItemConfig(std::move(ring));
}

std::optional<ItemData> ItemManager::getItemConfigDataWithId(int64_t id) const {
  const auto found = items_.find(id);
  if (found == items_.end()) return std::nullopt;
  return found->second;
}

void ItemManager::setItemConfig(ItemData item) { items_.insert_or_assign(item.id, std::move(item)); }

std::optional<ItemQualityData> ItemManager::getItemQualityDataWithId(int quality) const {
  if (quality < 0 || quality >= static_cast<int>(kQualityColors.size())) return std::nullopt;
  return ItemQualityData{quality, kQualityColors[quality]};
}

}  // namespace lumora
