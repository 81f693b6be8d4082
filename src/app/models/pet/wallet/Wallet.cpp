#include "app/models/pet/wallet/Wallet.h"

#include <utility>

#include "app/configs/Item.h"
#include "app/models/CallOrder.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/save/PetSave.h"
#include "app/models/pet/save/TamperGuard.h"
#include "app/models/pet/wallet/ClaimDoubts.h"
#include "app/utils/MsgManager.h"

namespace lumora {
namespace {

constexpr Key<ConsumedData> kConsumedData{"consumeddata"};

/// Whether a balance told now may replace the figure held, whose telling call is `held`: not from a reply to a call
/// that went before that one, as the server read it earlier, before what was paid or spent since. A reply that may
/// tell it becomes the new mark; outside any reply the mark stays.
bool toldLater(std::optional<uint64_t>& held) {
  const std::optional<uint64_t> asked = callBeingAnswered();
  if (!asked) return true;
  if (held && *asked < *held) return false;
  held = asked;
  return true;
}

}  // namespace

void Wallet::load() {
  const auto saved = [this](Key<double> key) {
    const double value = pets_.save().getValueForKey(key);
    return value > kCurrencyCap ? 0 : value;
  };
  gold_ = saved(petkey::kGold);
  storage_ = saved(petkey::kStorage);
  trial_ = saved(petkey::kTrial);
  diamond_ = 0;
  redDiamond_ = 0;
  diamondKnown_ = false;
  redDiamondKnown_ = false;
  // Balances asked before this store was read may be another player's, as when one logs in while the earlier one's
  // are on their way: only those asked since tell its figures.
  diamondCall_ = lastCallNumber() + 1;
  redDiamondCall_ = lastCallNumber() + 1;
  consumed_ = pets_.save().getValueForKey(kConsumedData);
  pets_.guard().refreshCheckValue();
}

double Wallet::getRmb() const {
  constexpr int kCentsPerYuan = 100;
  const int64_t cents = redDiamond_ / (kRedDiamondsPerYuan / kCentsPerYuan);
  return static_cast<double>(cents) / kCentsPerYuan;
}

bool Wallet::add(double& currency, Key<double> key, double amount) {
  if (currency > kCurrencyCap) return false;
  // A failed check stops the saving, not the change.
  pets_.guard().checkDataChanged();
  currency += amount;
  pets_.save().setValueForKey(key, currency);
  pets_.guard().refreshCheckValue();
  return true;
}

double Wallet::addGold(double amount) {
  if (!add(gold_, petkey::kGold, amount)) return 0;
  if (amount > 0) sendMsg(EVENT_ADD_GOLD);
  return gold_;
}

double Wallet::addStorage(double amount) { return add(storage_, petkey::kStorage, amount) ? storage_ : 0; }

double Wallet::addTrial(double amount) {
  if (!add(trial_, petkey::kTrial, amount)) return 0;
  sendMsg(EVENT_CHANGE_TRIAL);
  return trial_;
}

int64_t Wallet::addDiamond(int64_t amount) {
  pets_.guard().checkDataChanged();
  // A change on the phone alone tells nothing of the server's balance, and is no reply to set aside as late.
  showDiamond(diamond_ + amount);
  if (amount > 0) sendMsg(EVENT_ADD_DIAMOND);
  return diamond_;
}

void Wallet::goldReward(double amount) {
  addGold(amount);
  sendMsg(EVENT_RES_CHANGE, {gold_});
}

void Wallet::goldExchange(double goldTotal) {
  addGold(goldTotal);
  sendMsg(EVENT_GOLD_EXCHANGE, {gold_});
}

void Wallet::payLocalItems(const Items& items) {
  for (const Item& item : items) {
    if (item.id == ItemId::kGold) goldReward(item.count);
    if (item.id == ItemId::kTrialCoin) addTrial(item.count);
  }
}

void Wallet::setTotalDiamond(std::optional<int64_t> balance) {
  if (balance && !toldLater(diamondCall_)) return;
  diamondKnown_ = diamondKnown_ || balance.has_value();
  showDiamond(balance.value_or(diamond_));
}

void Wallet::showDiamond(int64_t figure) {
  const int64_t before = std::exchange(diamond_, figure);
  pets_.guard().refreshCheckValue();
  if (diamond_ != before) sendMsg(EVENT_BALANCE_CHANGED);
}

void Wallet::setTotalRedDiamond(std::optional<int64_t> balance) {
  if (balance && !toldLater(redDiamondCall_)) return;
  const int64_t before = std::exchange(redDiamond_, balance.value_or(redDiamond_));
  redDiamondKnown_ = redDiamondKnown_ || balance.has_value();
  if (balance) pets_.doubts().balanceTold();
  if (redDiamond_ != before) sendMsg(EVENT_BALANCE_CHANGED);
}

void Wallet::addConsumed(double ConsumedData::*purpose, double amount) {
  consumed_.*purpose += amount;
  pets_.save().setValueForKey(kConsumedData, consumed_);
}

}  // namespace lumora
