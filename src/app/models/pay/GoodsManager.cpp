#include "app/models/pay/GoodsManager.h"

#include "app/models/Managers.h"
#include "app/models/pay/ItemManager.h"
#include "app/models/pay/PayManager.h"

namespace lumora {
namespace {

const std::vector<int> kPayTypes{PayType::kAlipay, PayType::kWeixinPay, PayType::kTestSuccess, PayType::kTestFail,
                                 PayType::kTestUnknown};

GoodsData recharge(int64_t id, double rmb, int64_t diamonds) {
  return GoodsData{.id = id,
                   .name = std::to_string(diamonds) + "钻石",
                   .rmb = rmb,
                   .items = {{ItemManager::kDiamondItemId, static_cast<double>(diamonds)}},
                   .firstItems = {{ItemManager::kDiamondItemId, static_cast<double>(diamonds)}},
                   .enableCoupon = rmb >= 30,
                   .isRebate = true,
                   .supportPayTypes = kPayTypes,
                   .recommendPayTypes = {PayType::kAlipay, PayType::kWeixinPay, PayType::kTestSuccess},
                   .paySuccessType = 1,
                   .gainDiamond = diamonds,
                   .gainDiamondVip = diamonds + diamonds / 10,
                   .firstGiftDesc = "首充双倍"};
}

}  // namespace

GoodsManager& Managers::getGoodsManager() { return getManager<GoodsManager>(); }

// Diamond recharges of the shop's diamond tab, a gold goods, a package, and goods bought with diamonds.
void GoodsManager::init() {
  ManagerBase::init();
  setGoods(recharge(kDefaultDiamondGoodsId, 6, 60));
  setGoods(recharge(222, 30, 300));
  setGoods(recharge(223, 68, 680));
  setGoods(recharge(224, 128, 1280));
  setGoods(GoodsData{.id = 201,
                     .name = "10万金币",
                     .rmb = 6,
                     .items = {{ItemManager::kGoldItemId, 100000}},
                     .supportPayTypes = kPayTypes,
                     .recommendPayTypes = {PayType::kTestSuccess},
                     .paySuccessType = 1,
                     .gainGold = 100000});
  setGoods(
      GoodsData{.id = 300,
                .name = "超值礼包",
                .rmb = 30,
                .itemId = 5001,
                .items = {{5001, 1}, {ItemManager::kGoldItemId, 200000}, {ItemManager::kDiamondItemId, 100}, {301, 5}},
                .enableCoupon = true,
                .supportPayTypes = kPayTypes,
                .recommendPayTypes = {PayType::kTestSuccess, PayType::kTestFail},
                .paySuccessType = 3,
                .packageId = 20,
                .giftDesc = "金币、钻石和经验卡"});
  setGoods(GoodsData{.id = 3012, .name = "经验卡", .diamond = 20, .items = {{301, 1}}, .paySuccessType = 2});
  setGoods(GoodsData{.id = 4021, .name = "幸运戒指", .diamond = 500, .items = {{4021, 1}}, .paySuccessType = 2});
}

Goods GoodsManager::getGoodsWithId(int64_t id) const {
  const auto found = goods_.find(id);
  return found == goods_.end() ? nullptr : found->second;
}

void GoodsManager::setGoods(GoodsData goods) {
  const int64_t id = goods.id;
  goods_.insert_or_assign(id, std::make_shared<const GoodsData>(std::move(goods)));
}

Goods GoodsManager::getGoodsWithDeltaDiamond(int64_t shortfall) const {
  if (shortfall <= 0) return getGoodsWithId(kDefaultDiamondGoodsId);
  Goods best;
  for (const auto& [id, goods] : goods_) {
    if (!goods->isSoldForMoney() || goods->gainDiamond < shortfall) continue;
    if (!best || *goods->rmb < *best->rmb) best = goods;
  }
  return best;
}

Goods GoodsManager::getGoodsWithDeltaGold(double shortfall) const {
  Goods best;
  for (const auto& [id, goods] : goods_) {
    if (!goods->isSoldForMoney() || goods->gainGold <= 0 || goods->gainGold < shortfall) continue;
    if (!best || *goods->rmb < *best->rmb) best = goods;
  }
  return best;
}

bool GoodsManager::isHaveFirstGift(const GoodsData& goods) const {
  return !goods.firstItems.empty() && !gMgr->getPayManager().hasPaid(goods.id);
}

}  // namespace lumora
