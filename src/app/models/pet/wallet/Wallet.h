// The five currencies. Gold, storage and trial coins live on the phone; both kinds of diamonds mirror the server's.
#pragma once

#include <cstdint>
#include <optional>

#include "app/models/pet/PetPart.h"
#include "app/models/pet/Reward.h"
#include "base/Event.h"
#include "common/Key.h"

namespace lumora {

struct GoldChange {
  /// The gold now held.
  double gold = 0;
};

/// Gold has grown.
inline constexpr Event<> EVENT_ADD_GOLD{"event_add_gold"};
inline constexpr Event<> EVENT_CHANGE_TRIAL{"event_change_trial"};
inline constexpr Event<> EVENT_ADD_DIAMOND{"event_add_diamond"};
inline constexpr Event<GoldChange> EVENT_RES_CHANGE{"event_res_change"};
inline constexpr Event<GoldChange> EVENT_GOLD_EXCHANGE{"event_gold_exchange"};
/// A balance of diamonds or red diamonds has changed, whoever changed it: every figure of one follows this.
inline constexpr Event<> EVENT_BALANCE_CHANGED{"event_balance_changed"};

/// The totals spent, by purpose.
struct ConsumedData {
  double eggGold = 0;
  double eggDiamond = 0;
  double feeder = 0;
  double hatchery = 0;
  double stockman = 0;

  static void fields(auto& self, auto&& field) {
    field("eggGold", self.eggGold);
    field("eggDiamond", self.eggDiamond);
    field("feeder", self.feeder);
    field("hatchery", self.hatchery);
    field("stockman", self.stockman);
  }
};

class Wallet : public PetPart {
 public:
  /// A currency above this takes no further change, and loads as 0.
  static constexpr double kCurrencyCap = 1e74;

  using PetPart::PetPart;
  void load();

  double getGold() const { return gold_; }
  /// Treasure in the warehouse that has not been sold yet.
  double getStorage() const { return storage_; }
  double getTrial() const { return trial_; }
  int64_t getDiamond() const { return diamond_; }
  int64_t getRedDiamond() const { return redDiamond_; }
  /// Whether the server has told the diamond balance in this run; before that the figure is only a placeholder, and
  /// nothing can be known to be too dear.
  bool isDiamondKnown() const { return diamondKnown_; }
  /// Whether a price in diamonds is known to be more than the player holds. While the balance is unknown no price is:
  /// a spend then waits for the balance, and is not sent to the store for diamonds that the server may hold.
  bool isTooDear(int64_t price) const { return diamondKnown_ && diamond_ < price; }
  /// The red-diamond balance once the server has told it in this run; before that the figure is only a placeholder.
  std::optional<int64_t> knownRedDiamond() const {
    return redDiamondKnown_ ? std::optional(redDiamond_) : std::nullopt;
  }
  /// The red diamonds in yuan, cut to the cent.
  double getRmb() const;

  /// A negative amount spends. These give the new value, or 0 when refused.
  double addGold(double amount);
  double addStorage(double amount);
  double addTrial(double amount);
  /// On the phone only. Real changes go through the DiamondLedger.
  int64_t addDiamond(int64_t amount);

  /// Adds gold and has the screens show it.
  void goldReward(double amount);
  void goldExchange(double goldTotal);
  /// Pays the gold and the trial coins among the items; all else is the server's to pay.
  void payLocalItems(const Items& items);

  /// A balance as the server tells it. Without one the old balance stays, and so it does for a reply to a call that
  /// went before the one whose answer told the balance held: the server read it earlier, before what was paid or spent
  /// since, and a late reply must not set the figure back.
  void setTotalDiamond(std::optional<int64_t> balance);
  /// So too for the red diamonds.
  void setTotalRedDiamond(std::optional<int64_t> balance);

  /// These replace the value and nothing else, so the tamper guard will object.
  void setGold(double value) { gold_ = value; }
  void setStorage(double value) { storage_ = value; }
  void setTrial(double value) { trial_ = value; }
  void setDiamond(int64_t value) { diamond_ = value; }

  const ConsumedData& getConsumedData() const { return consumed_; }
  void addConsumed(double ConsumedData::*purpose, double amount);

 private:
  bool add(double& currency, Key<double> key, double amount);
  void showDiamond(int64_t figure);

  double gold_ = 0;
  double storage_ = 0;
  double trial_ = 0;
  int64_t diamond_ = 0;
  int64_t redDiamond_ = 0;
  bool diamondKnown_ = false;
  bool redDiamondKnown_ = false;
  /// The calls whose answers told the balances held, where a reply told them.
  std::optional<uint64_t> diamondCall_;
  std::optional<uint64_t> redDiamondCall_;
  ConsumedData consumed_;
};

}  // namespace lumora
