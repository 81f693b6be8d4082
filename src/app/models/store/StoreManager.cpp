/*
 * Turns the shop tables into tabs, sub-tabs and ordered goods lists, and lays the state of the
 * rebate and the free package over them. initConfig builds the three config lists together, and
 * the getters call it on first use; goods lists are then cached by tab and sub-tab. Each request
 * method checks its ids, sends, and leaves the answer to its response method, which updates the
 * state first and then sends an event. A good rebate answer also marks the tabs and plans the next
 * request for the moment the rebate ends.
 */
#include "app/models/store/StoreManager.h"

#include <algorithm>

#include "app/configs/OnlineParams.h"
#include "app/configs/Tables.h"
#include "app/configs/rows/ShopRows.h"
#include "app/models/Managers.h"
#include "app/models/login/LoginManager.h"
#include "app/models/pay/GameServerPort.h"
#include "app/models/pay/GoodsManager.h"
#include "app/models/pay/PayManager.h"
#include "app/network/DownloadManager.h"
#include "app/utils/GameStateConfig.h"
#include "app/utils/MsgManager.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/TodayManager.h"
#include "app/utils/UserDefaultManager.h"
#include "app/utils/ZyTime.h"
#include "base/Bounded.h"
#include "base/JsonFields.h"
#include "base/Runtime.h"
#include "base/Text.h"

namespace lumora {
namespace {

constexpr std::string_view kArgumentError = "参数错误";
constexpr int kOk = 200;
/// Registered at most this many days ago, counting the day of registering as day 1.
constexpr int kFirstDoubleDays = 7;
// Dropped from the tabs while kConfigShenHeOpen is on and kept while it is off; the bean and
// package tabs go the other way round.
constexpr int64_t kReviewOnlyTab = 5;
constexpr int64_t kBeanTab = 6;
constexpr int64_t kPackageTab = 7;
// All belong to tab 3. The experience page, 303, is not among them, so it stays when seat props
// are off.
constexpr int64_t kSeatSubTabs[] = {301, 302, 304};
constexpr Key<bool> kTestShowAllGoods{"testShowAllGoods"};

// Whole division, so 304 gives 3. It holds only while a sub-tab's id is its tab's id followed by
// two digits.
int64_t tabOfSubTab(int64_t subTid) { return subTid / 100; }

// Keeps the order of the placements. One whose goods cannot be found is left out, so the result
// may be shorter than the input.
std::vector<Goods> goodsOf(const std::vector<StoreData>& placements) {
  std::vector<Goods> list;
  for (const StoreData& data : placements) {
    if (Goods goods = gMgr->getGoodsManager().getGoodsWithId(data.id)) list.push_back(std::move(goods));
  }
  return list;
}

// Needs both parts: without a rebate there is no title, and then the server's text is not shown
// either.
std::optional<std::string> titleInto(const std::optional<std::string>& tips, const std::optional<std::string>& title) {
  if (!tips || !title) return std::nullopt;
  return putTitleIntoTips(*tips, *title);
}

}  // namespace

StoreManager& Managers::getStoreManager() { return getManager<StoreManager>(); }

// Spliced by hand rather than formatted, so other percent signs stay literal: "Get %s more" with
// "50%" gives "Get 50% more". A text without "%s" comes back unchanged, without the title.
std::string putTitleIntoTips(std::string_view tips, std::string_view title) {
  const size_t at = tips.find("%s");
  if (at == std::string_view::npos) return std::string(tips);
  std::string text(tips.substr(0, at));
  text += title;
  text += tips.substr(at + 2);
  return text;
}

void StoreManager::init() {
  ManagerBase::init();
  isHasUnread_ = false;
}

void StoreManager::initConfig() {
  std::vector<StoreData> placements;
  for (const StoreRow& row : gTables->store().rows()) {
    // A row with id 0 names no goods and is skipped.
    if (row.id == 0) continue;
    placements.push_back({.id = row.id, .tid = row.tid, .seq = row.seq, .subTid = row.subTid});
  }
  storeDataConfigArr_ = std::move(placements);

  std::vector<StoreTabData> tabs;
  for (const StoreTabRow& row : gTables->storeTabs().rows()) {
    tabs.push_back({.tid = row.tid, .seq = row.seq, .name = row.name, .image = row.image, .hasSubTab = row.hasSubTab});
  }
  // Stable, so tabs with an equal `seq` keep the table's order.
  std::ranges::stable_sort(tabs, {}, &StoreTabData::seq);
  // A release always filters the tabs; elsewhere the test switch can leave them all in. The online
  // parameter is read only here, so a later change of it shows once initConfig runs again.
  if (runtime().kIsRelease || !getValue(kTestShowAllGoods)) {
    const bool review = gParamsManager->getBoolValue(kConfigShenHeOpen);
    std::erase_if(tabs, [review](const StoreTabData& tab) {
      return review ? tab.tid == kReviewOnlyTab : tab.tid == kBeanTab || tab.tid == kPackageTab;
    });
  }
  storeTabDataArr_ = std::move(tabs);

  std::vector<StoreTabData> subTabs;
  for (const StoreSubTabRow& row : gTables->storeSubTabs().rows()) {
    subTabs.push_back({.tid = row.tid, .seq = row.seq, .name = row.name});
  }
  // By tab first, then by `seq` within the tab: 401 with seq 1 comes after 304 with seq 9.
  std::ranges::stable_sort(subTabs, [](const StoreTabData& a, const StoreTabData& b) {
    return std::pair(tabOfSubTab(a.tid), a.seq) < std::pair(tabOfSubTab(b.tid), b.seq);
  });
  storeSubTabDataArr_ = std::move(subTabs);
}

// The reference holds until initConfig runs again and replaces the list.
const std::vector<StoreData>& StoreManager::getStoreDataConfigArr() {
  if (!storeDataConfigArr_) initConfig();
  return *storeDataConfigArr_;
}

const std::vector<StoreTabData>& StoreManager::getTabDataArr() {
  if (!storeTabDataArr_) initConfig();
  return *storeTabDataArr_;
}

// Filters a copy, so the cached list keeps the seat pages and setSeatPropsOpen takes effect on the
// next call.
std::vector<StoreTabData> StoreManager::getSubTabDataArr() {
  if (!storeSubTabDataArr_) initConfig();
  std::vector<StoreTabData> subTabs = *storeSubTabDataArr_;
  if (!seatPropsOpen_) {
    std::erase_if(subTabs, [](const StoreTabData& tab) { return std::ranges::count(kSeatSubTabs, tab.tid) > 0; });
  }
  return subTabs;
}

std::vector<StoreTabData> StoreManager::getSubTabDataArrByTabId(int64_t tabId) {
  std::vector<StoreTabData> subTabs = getSubTabDataArr();
  std::erase_if(subTabs, [tabId](const StoreTabData& tab) { return tabOfSubTab(tab.tid) != tabId; });
  return subTabs;
}

// No id gives an empty list, as does an id that no placement carries.
std::vector<StoreData> StoreManager::getStoreDataArrWithTid(std::optional<int64_t> tid) {
  if (!tid) return {};
  std::vector<StoreData> placements;
  std::ranges::copy_if(getStoreDataConfigArr(), std::back_inserter(placements),
                       [&](const StoreData& data) { return data.tid == *tid; });
  std::ranges::stable_sort(placements, {}, &StoreData::seq);
  return placements;
}

std::vector<StoreData> StoreManager::getStoreDataArrWithSubTid(std::optional<int64_t> subTid) {
  if (!subTid) return {};
  std::vector<StoreData> placements;
  std::ranges::copy_if(getStoreDataConfigArr(), std::back_inserter(placements),
                       [&](const StoreData& data) { return data.subTid == *subTid; });
  std::ranges::stable_sort(placements, {}, &StoreData::seq);
  return placements;
}

// The first call for a tab looks its goods up and later calls copy the stored list, even an empty
// one. The find comes before the emplace because the argument of emplace would do the whole
// look-up each time.
std::vector<Goods> StoreManager::getGoodsDataArrWithTid(std::optional<int64_t> tid) {
  if (!tid) return {};
  auto found = tabGoodsArrDict_.find(*tid);
  if (found == tabGoodsArrDict_.end())
    found = tabGoodsArrDict_.emplace(*tid, goodsOf(getStoreDataArrWithTid(tid))).first;
  return found->second;
}

std::vector<Goods> StoreManager::getGoodsDataArrWithSubTid(std::optional<int64_t> subTid) {
  if (!subTid) return {};
  auto found = subTabGoodsArrDict_.find(*subTid);
  if (found == subTabGoodsArrDict_.end()) {
    found = subTabGoodsArrDict_.emplace(*subTid, goodsOf(getStoreDataArrWithSubTid(subTid))).first;
  }
  return found->second;
}

bool StoreManager::goodsOtherInfoOpen() const { return gParamsManager->getBoolValue(kConfigGoodsOtherInfoOpen); }

// The first reason that applies supplies the bubble text: free package, then rebate, then
// first-purchase bonus. A player who is not logged in gets none.
std::pair<bool, std::optional<std::string>> StoreManager::getIsHasUnread() {
  LoginManager& login = gMgr->getLoginManager();
  if (!login.getIsLogin()) return {false, std::nullopt};
  if (freePackageOpen_ && !isDidReceiveFreePackageGoods()) return {true, "免费金币"};
  if (auto title = getRebateHomeRedPointTitle()) return {true, std::move(title)};
  // The day count is tested first, which spares older accounts the walk through all goods.
  if (login.getDaysOfRegisterAfter() <= kFirstDoubleDays && isExistFirstItemsGoods()) return {true, "首次双倍"};
  return {false, std::nullopt};
}

void StoreManager::setIsHasUnread(bool flag) {
  isHasUnread_ = flag;
  sendMsg(EVENT_DID_UPDATE_STORE_IS_HAS_UNREAD);
}

bool StoreManager::isExistFirstItemsGoods() {
  const PayManager& pay = gMgr->getPayManager();
  // Loops over a copy, so it does not depend on the cached tab list, which initConfig would
  // replace under it. Only goods on tabs that passed the filter there count.
  for (const StoreTabData& tab : std::vector(getTabDataArr())) {
    for (const Goods& goods : getGoodsDataArrWithTid(tab.tid)) {
      if (!goods->firstItems.empty() && !pay.hasPaid(goods->id)) return true;
    }
  }
  return false;
}

// Carries the player's id, so players who share a device each have their own mark.
std::string StoreManager::freePackageKey() const {
  return std::to_string(getValue(kPid)) + "_didReceiveFreePackageGoods";
}

bool StoreManager::isDidReceiveFreePackageGoods() const {
  // Without a stored mark the package counts as not received.
  return gTodayMgr->read(freePackageKey()).boolean().value_or(false);
}

void StoreManager::setDidReceiveFreePackageGoods(bool received) { gTodayMgr->write(freePackageKey(), received); }

// Null while the package is closed or already taken. The goods are built here once, not looked up
// in the table, and all callers share that one constant object.
Goods StoreManager::getFreePackageGoodsData() {
  if (!freePackageOpen_ || isDidReceiveFreePackageGoods()) return nullptr;
  if (!freePackageGoods_) {
    freePackageGoods_ = std::make_shared<const GoodsData>(
        GoodsData{.id = -2,
                  .name = "免费礼包",
                  .icon = "icon_shop_gold_03_19.png",
                  .shopSubtitle = "<div1 fontcolor=#78563B>可随机开出</div1><div1>\n</div1><div1 "
                                  "fontcolor=#78563B>实物碎片、金币、道具</div1>"});
  }
  return freePackageGoods_;
}

// The value is a percentage. Above 100 it is told as a multiple: 150 becomes 1.5 and "倍", while
// 100 itself stays "100%". Zero or less gives nothing. Only an absent argument falls back on the
// stored rebate; a 0 passed in does not.
std::optional<std::string> StoreManager::getRebateTitle(std::optional<double> value) const {
  const double rebate = value.value_or(getRebateValue());
  if (rebate > 100) return numberText(rebate / 100) + "倍";
  if (rebate > 0) return numberText(rebate) + "%";
  return std::nullopt;
}

std::optional<std::string> StoreManager::getRebateHomeRedPointTitle() const {
  return titleInto(hallMallTips_, getRebateTitle());
}

std::optional<std::string> StoreManager::getRebateTabRedPointTitle() const {
  return titleInto(mallTips_, getRebateTitle());
}

std::optional<std::string> StoreManager::getPayRebateRedPointTitle(std::optional<double> value) const {
  return titleInto(payTips_, getRebateTitle(value));
}

std::vector<ItemData> StoreManager::getFirstGiftItemDataArr(const GoodsData& goods) const {
  std::vector<ItemData> items;
  for (const GoodsItem& entry : goods.firstItems) {
    ItemData item = makeItemData(entry);
    // Tells the bonus items apart from the bought ones once both are in one list.
    item.isFirstGift = true;
    items.push_back(std::move(item));
  }
  return items;
}

// The bonus alone, worked out from the first item only: a count of 200 at a rebate of 50 gives 200
// * 0.5 = 100.
std::optional<ItemData> StoreManager::getRebateGiftItemData(const GoodsData* goods) const {
  if (!goods || !goods->isRebate || getRebateValue() <= 0 || goods->items.empty()) return std::nullopt;
  // A copy, since the goods are shared and their own count must stay as it is.
  GoodsItem entry = goods->items.front();
  entry.count = bounded(entry.count * (getRebateValue() / 100), Bound::kCount);
  ItemData item = makeItemData(entry);
  item.isRebateGift = true;
  return item;
}

SendResult StoreManager::requestBuyGoods(std::optional<int64_t> uid, std::optional<int64_t> goodsId) {
  if (!uid || !goodsId) return {false, kArgumentError};
  // The goods id travels in the callback, because responseBuyGoods takes it from there and not
  // from the answer.
  return sendGameServerRequest(*this, "shopping_buy_goods", Json::Object{{"uid", *uid}, {"goodsId", *goodsId}},
                               [this, id = *goodsId](int code, const Json& data) { responseBuyGoods(code, data, id); });
}

SendResult StoreManager::requestGetFreePackageAward(std::optional<int64_t> uid) {
  if (!uid) return {false, kArgumentError};
  return sendGameServerRequest(*this, "shopping_get_free_package_award", Json::Object{{"uid", *uid}},
                               [this](int code, const Json& data) { responseGetFreePackageAward(code, data); });
}

SendResult StoreManager::requestShopRebateGetInfo(std::optional<int64_t> uid) {
  if (!uid) return {false, kArgumentError};
  return sendGameServerRequest(*this, "shopping_rebate_get_info", Json::Object{{"uid", *uid}},
                               [this](int code, const Json& data) { responseShopRebateGetInfo(code, data); });
}

void StoreManager::responseBuyGoods(int code, const Json& data, int64_t goodsId) {
  // Sent whatever the code is, so listeners must look at `code` before they use the award.
  sendMsg(EVENT_RESPONSE_BUY_GOODS, {.data = AwardData::create(data), .code = code, .goodsId = goodsId});
}

void StoreManager::responseGetFreePackageAward(int code, const Json& data) {
  // The "already received" code sets the mark too, so a package that the server counts as taken is
  // no longer offered. The mark comes before the event, so listeners that ask again see the new
  // state.
  if (code == kOk || code == kFreePackageAlreadyReceived) setDidReceiveFreePackageGoods(true);
  FreePackageAnswer answer{.code = code};
  if (code == kOk) answer.data = AwardData::create(data);
  sendMsg(EVENT_RESPONSE_GET_FREE_PACKAGE_AWARD, answer);
}

// Any other code leaves the earlier texts, rebate and timer as they are, but the event still goes
// out.
void StoreManager::responseShopRebateGetInfo(int code, const Json& data) {
  if (code == kOk) {
    hallMallTips_ = data["hallMallTips"].string();
    mallTips_ = data["mallTips"].string();
    payTips_ = data["payTips"].string();
    payConfirmTips_ = data["payConfirmTips"].string();
    // A share in hundredths: none below zero, and none so large that the gift it multiplies leaves the finite.
    buffTimes_.reset();
    // The old value is cleared beforehand, so a share that cannot be read means no rebate, not the
    // previous one.
    if (double times = 0; readJson(data["buffTimes"], asCount(times))) buffTimes_ = times;
    buffTimestamp_ = data["buffTimestamp"].integer();
    DownloadManager& images = DownloadManager::getInstance();
    // Despite its name this is the address of a picture, the one getPayRebateIcon hands out. It is
    // fetched ahead unless it is already on the device.
    if (payConfirmTips_ && !images.getDownloadedPath(*payConfirmTips_)) images.downloadImage(*payConfirmTips_);
    // Must follow the reading of `mallTips_` and `buffTimes_`, from which the bubble text is made.
    markRebateTabs();
    if (buffTimestamp_) scheduleRebateRefresh(*buffTimestamp_);
  }
  sendMsg(EVENT_RESPONSE_SHOP_REBATE_GET_INFO, {.data = data, .code = code});
}

// Writes into the cached list itself, so getTabDataArr shows the marks. The gold tab gets its
// point with or without a title, the diamond tab only with one, and every other tab loses its
// point. Tabs built anew by initConfig start unmarked until the next good answer.
void StoreManager::markRebateTabs() {
  const std::optional<std::string> title = getRebateTabRedPointTitle();
  if (!storeTabDataArr_) initConfig();
  for (StoreTabData& tab : *storeTabDataArr_) {
    if (tab.tid == static_cast<int64_t>(StoreTabId::kGold)) {
      tab.hasRedPoint = true;
      tab.redBubble = title.value_or("");
    } else if (tab.tid == static_cast<int64_t>(StoreTabId::kDiamond) && title) {
      tab.hasRedPoint = true;
      tab.redBubble = *title;
    } else {
      tab.hasRedPoint = false;
    }
  }
}

void StoreManager::scheduleRebateRefresh(int64_t endTime) {
  // Cancelled first, so at most one refresh is waiting.
  rebateTimer_.cancel();
  const int64_t now = ZyTime::GetCurrentTime();
  // An end that has passed plans nothing; otherwise an answer that repeats an old end would set
  // off one request after another.
  if (endTime <= now) return;
  // With the end at 1000 and now at 940 the delay is 60. The player's id is read when the timer
  // fires, so the request is for whoever is the player then.
  rebateTimer_ = runtime().scheduler.after(*this, static_cast<double>(endTime - now),
                                           [this] { requestShopRebateGetInfo(getValue(kPid)); });
}

}  // namespace lumora
