// The card-game shop: its tabs and sub-tabs, which goods stand on them, the free package of the day, and the purchase
// rebate whose texts and bonus the server sends. Its requests go to the game server, which refuses them all here.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/models/ManagerBase.h"
#include "app/models/item/AwardData.h"
#include "app/models/pay/GoodsData.h"
#include "app/models/store/StoreData.h"
#include "base/Event.h"
#include "base/Scheduler.h"
#include "common/Envelope.h"

namespace lumora {

inline constexpr Event<> EVENT_DID_UPDATE_STORE_IS_HAS_UNREAD{"kDidUpdateStoreIsHasUnread"};

struct BuyGoodsAnswer {
  std::optional<AwardData> data;
  int code = 0;
  int64_t goodsId = 0;
};
inline constexpr Event<BuyGoodsAnswer> EVENT_RESPONSE_BUY_GOODS{"responseBuyGoods"};
struct FreePackageAnswer {
  std::optional<AwardData> data;
  int code = 0;
};
inline constexpr Event<FreePackageAnswer> EVENT_RESPONSE_GET_FREE_PACKAGE_AWARD{"responseGetFreePackageAward"};
struct ShopRebateAnswer {
  Json data;
  int code = 0;
};
inline constexpr Event<ShopRebateAnswer> EVENT_RESPONSE_SHOP_REBATE_GET_INFO{"responseShopRebateGetInfo"};

class StoreManager : public ManagerBase {
 public:
  static constexpr int kFreePackageAlreadyReceived = 2038;

  void init() override;
  void initConfig() override;

  const std::vector<StoreData>& getStoreDataConfigArr();
  const std::vector<StoreTabData>& getTabDataArr();
  /// Without the seat pages while seat props are off.
  std::vector<StoreTabData> getSubTabDataArr();
  std::vector<StoreTabData> getSubTabDataArrByTabId(int64_t tabId);
  std::vector<StoreData> getStoreDataArrWithTid(std::optional<int64_t> tid);
  std::vector<StoreData> getStoreDataArrWithSubTid(std::optional<int64_t> subTid);
  std::vector<Goods> getGoodsDataArrWithTid(std::optional<int64_t> tid);
  std::vector<Goods> getGoodsDataArrWithSubTid(std::optional<int64_t> subTid);
  bool goodsOtherInfoOpen() const;
  /// Seat props are a card-game feature; off in this game.
  void setSeatPropsOpen(bool open) { seatPropsOpen_ = open; }

  /// Whether the shop's entry shows a red point, and its bubble text.
  std::pair<bool, std::optional<std::string>> getIsHasUnread();
  void setIsHasUnread(bool flag);
  bool isExistFirstItemsGoods();

  bool getFreePackageOpen() const { return freePackageOpen_; }
  void setFreePackageOpen(bool open) { freePackageOpen_ = open; }
  bool isDidReceiveFreePackageGoods() const;
  void setDidReceiveFreePackageGoods(bool received);
  Goods getFreePackageGoodsData();
  Goods getVideoGoodsData() const { return nullptr; }

  double getRebateValue() const { return buffTimes_.value_or(0); }
  void setRebateValue(double value) { buffTimes_ = value; }
  std::optional<std::string> getRebateTitle(std::optional<double> value = std::nullopt) const;
  std::optional<std::string> getRebateHomeRedPointTitle() const;
  std::optional<std::string> getRebateTabRedPointTitle() const;
  std::optional<std::string> getPayRebateRedPointTitle(std::optional<double> value = std::nullopt) const;
  const std::optional<std::string>& getPayRebateIcon() const { return payConfirmTips_; }
  std::vector<ItemData> getFirstGiftItemDataArr(const GoodsData& goods) const;
  std::optional<ItemData> getRebateGiftItemData(const GoodsData* goods) const;

  SendResult requestBuyGoods(std::optional<int64_t> uid, std::optional<int64_t> goodsId);
  SendResult requestGetFreePackageAward(std::optional<int64_t> uid);
  SendResult requestShopRebateGetInfo(std::optional<int64_t> uid);
  void responseBuyGoods(int code, const Json& data, int64_t goodsId);
  void responseGetFreePackageAward(int code, const Json& data);
  void responseShopRebateGetInfo(int code, const Json& data);

 private:
  std::string freePackageKey() const;
  void markRebateTabs();
  void scheduleRebateRefresh(int64_t endTime);

  std::optional<std::vector<StoreData>> storeDataConfigArr_;
  std::optional<std::vector<StoreTabData>> storeTabDataArr_;
  std::optional<std::vector<StoreTabData>> storeSubTabDataArr_;
  std::map<int64_t, std::vector<Goods>> tabGoodsArrDict_;
  std::map<int64_t, std::vector<Goods>> subTabGoodsArrDict_;
  bool freePackageOpen_ = false;
  Goods freePackageGoods_;
  bool seatPropsOpen_ = false;
  bool isHasUnread_ = false;

  std::optional<std::string> hallMallTips_;
  std::optional<std::string> mallTips_;
  std::optional<std::string> payTips_;
  std::optional<std::string> payConfirmTips_;
  std::optional<double> buffTimes_;
  std::optional<int64_t> buffTimestamp_;
  Timer rebateTimer_;
};

/// The server's text with its first "%s" replaced by the title; everything else in it stays as it is.
std::string putTitleIntoTips(std::string_view tips, std::string_view title);

}  // namespace lumora
