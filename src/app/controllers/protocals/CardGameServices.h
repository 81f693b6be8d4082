// What the card-game handlers of the controllers need from a card game: a bag, a shop, a player's beans, messages and
// chat, a table, and the dialogs of those screens. This game has none of them; whoever brings one plugs it in here,
// and until then each handler does what it can and stops where the missing service would begin.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/configs/AccountIds.h"
#include "app/configs/AlertId.h"
#include "base/Geometry.h"
#include "base/Json.h"
#include "common/Envelope.h"

namespace lumora {

/// One copy of an item in the bag.
struct CardItem {
  int64_t id = 0;          ///< The kind of item.
  int64_t instanceId = 0;  ///< This copy.
  std::string name;
  int64_t count = 0;
  int level = 0;  ///< The player level that using or wearing it needs.
  int type = 0;
  std::optional<int64_t> expiry;  ///< When a timed item runs out.
  std::vector<int> roomLevels;    ///< The rooms that a seat ticket opens.
};

/// A goods item of the shop.
struct CardGoods {
  int64_t id = 0;
  bool paidWithMoney = false;
  std::optional<int64_t> packageId;  ///< Set on the goods of a gift package when it is bought.
};

/// What the merge dialog knows: the fragments the player has, and what so many of them make.
struct FragmentMerge {
  int64_t fragmentId = 0;
  int64_t owned = 0;
  int64_t needed = 0;
  int64_t productId = 0;
  int64_t productCount = 0;
};

/// The currencies of the profile bar's plus buttons.
enum class CardCurrency { kGold, kDiamond, kBean };

/// The bag manager.
class BagService {
 public:
  virtual void markSeen(const CardItem& item) = 0;
  virtual bool canInstall(const CardItem& item) const = 0;
  /// The part that an item of this type goes into when it is put on.
  virtual int partFor(const CardItem& item) const = 0;
  /// Answers the refusal's text when the request could not go out.
  virtual std::optional<std::string> install(int64_t uid, int part, const CardItem& item) = 0;
  virtual void uninstall(int64_t uid, int part) = 0;
  virtual void use(int64_t uid, const CardItem& item, int64_t count) = 0;
  /// Whether the request went out.
  virtual bool exchangeHuafei(const CardItem& item, const std::string& phone) = 0;
  virtual void merge(int64_t fragmentId, int64_t fragments, int64_t productId, int64_t products) = 0;
  virtual void sell(const CardItem& item, int64_t count, double price) = 0;
  /// Whether the bag holds this item as a coupon.
  virtual bool isCoupon(const CardItem& item) const = 0;

 protected:
  ~BagService() = default;
};

/// The payment, goods, package and surpass managers, as the shop's dialogs use them.
class ShopService {
 public:
  /// The controller's purchase: goods paid with money go to the payment, the others to the purchase dialog.
  virtual void buyGoods(const CardGoods& goods, bool isRecharge, const std::string& reason,
                        std::optional<int64_t> coupon) = 0;
  /// The goods that the shop offers for topping that currency up.
  virtual std::optional<CardGoods> goodsForAdding(CardCurrency currency) const = 0;
  /// The quick charge of gift package 20, when it offers one.
  virtual std::optional<CardGoods> package20QuickCharge() const = 0;
  virtual bool isLeavingSurpassGame() const = 0;

 protected:
  ~ShopService() = default;
};

/// The card-game side of the player: level, beans and whether they ever paid.
class PlayerService {
 public:
  virtual int getNewLevel() const = 0;
  virtual double getBean() const = 0;
  virtual void addBean(double delta) = 0;
  virtual bool hasPaid() const = 0;

 protected:
  ~PlayerService() = default;
};

/// The message, game and rank-match managers.
class SocialService {
 public:
  virtual void requestMessageAward(int64_t messageId) = 0;
  virtual void sendChat(int64_t uid, const std::string& text) = 0;
  virtual std::optional<std::string> rankMatchRules() const = 0;

 protected:
  ~SocialService() = default;
};

/// The card table and its settlement layer.
class TableService {
 public:
  virtual void setAutoPlay(bool on) = 0;
  virtual void pressSettleContinue() = 0;
  virtual void startNextGame() = 0;

 protected:
  ~TableService() = default;
};

/// The openers of the card game's dialogs.
class CardDialogs {
 public:
  virtual void showItemDetail(const CardItem& item, Rect at) = 0;
  virtual void showEquipPicker(int part, Rect at) = 0;
  virtual void showSale(const CardItem& item, bool timed) = 0;
  virtual void showMergeFragment(const CardItem& item) = 0;
  virtual void showLevelTooLow(const CardItem& item) = 0;
  virtual void showExchangeHuafei(const CardItem& item) = 0;
  virtual void showExchangeReal(const CardItem& item) = 0;
  virtual void showHongBaoKa(const CardItem& item) = 0;
  virtual void showHongBaoKaConfirm(const CardItem& item, const std::string& phone, const std::string& name) = 0;
  virtual void showExchangeFailed(const CardItem& item) = 0;
  virtual void showExchangeRealConfirm(const CardItem& item, const std::string& phone, const std::string& name,
                                       const std::string& area, const std::string& address) = 0;
  virtual void showGuestLoginHint(GuestLimit limit, const std::string& text) = 0;
  virtual void showVersionError(const std::string& text) = 0;
  virtual void showPackage20(const CardGoods& goods) = 0;
  virtual void showQuickCharge(AlertId id, const CardGoods& goods, const std::string& reason) = 0;
  virtual void showPlayerDetails() = 0;

 protected:
  ~CardDialogs() = default;
};

/// The card game's click statistics.
class CardStatistics {
 public:
  /// "购买钻石" or "购买道具".
  virtual void purchaseButtonClicked(std::string_view what) = 0;
  virtual void packageClicked(std::string_view package, std::string_view button) = 0;
  /// "规则" for the button, "自动弹规则" when the rules showed by themselves.
  virtual void rankMatchClicked(std::string_view what) = 0;

 protected:
  ~CardStatistics() = default;
};

/// Null where the game has no such thing, which is everywhere today.
struct CardGame {
  BagService* bag = nullptr;
  ShopService* shop = nullptr;
  PlayerService* player = nullptr;
  SocialService* social = nullptr;
  TableService* table = nullptr;
  CardDialogs* dialogs = nullptr;
  CardStatistics* statistics = nullptr;
};

CardGame& cardGame();

void logMissingCardService(std::string_view what);

/// Answers the service, and logs what the handler stops for when there is none.
template <class Service>
Service* cardService(Service* service, std::string_view what) {
  if (!service) logMissingCardService(what);
  return service;
}

namespace cardgame {

/// The game server's messages of the card game, over its socket; while that is not connected each is refused with
/// "网络未连接无法请求".

/// Sets the player's password through the user manager, which announces the answer with "responseSetPassword".
SendResult requestSetPassword(int64_t uid, const std::string& newPassword, const std::string& oldPassword);
/// Buys goods for game currency. Either value absent is refused with "参数错误".
SendResult requestBuyGoods(std::optional<int64_t> uid, std::optional<int64_t> goodsId);
/// Logs in as another account, as the older login does.
void switchAccount(int64_t account, const std::string& password);

}  // namespace cardgame

}  // namespace lumora
