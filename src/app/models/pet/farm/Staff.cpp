/*
 * Keeps a copy of the present table row for each of the three buildings, and a level-up overwrites
 * that copy in place once the gold is paid. The advice compares those rows with what the top pet
 * eats, what the farm produces and how long eggs hatch. One set of checks asks for confirmation
 * when a building is already ample, the other shows a hint when it lags, and between the two
 * margins neither speaks.
 */
#include "app/models/pet/farm/Staff.h"

#include <algorithm>

#include "app/configs/Table.h"
#include "app/configs/Tables.h"
#include "app/configs/rows/EggRows.h"
#include "app/configs/rows/PetRows.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/farm/EggShop.h"
#include "app/models/pet/farm/Production.h"
#include "app/models/pet/farm/Roster.h"
#include "app/models/pet/farm/Skills.h"
#include "app/models/pet/save/PetSave.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/models/st/STManager.h"
#include "app/utils/ZyTime.h"

namespace lumora {
namespace {

// A building is strong enough, or too weak, by these margins.
constexpr double kFeederAmple = 1.2;
constexpr double kFeederWeak = 2.2;
constexpr double kStockmanAmple = 1.3;
constexpr double kStockmanWeak = 1.2;
constexpr double kBusyMealSeconds = 10;
constexpr double kSlowMealSeconds = 5;
constexpr double kAmpleHatchSeconds = 60;
constexpr int64_t kSlowHatchSeconds = 15;
/// The eggs that a player mostly hatches lie this far below the top pet.
constexpr int kUsualEggGap = 4;

template <class Row>
const Row& nearestRow(const Table<Row>& table, int level) {
  // A saved level outside the table takes the nearest end: in a table of levels 1 to 50, 0 gives
  // row 1 and 99 gives row 50. The rows must be in rising order, for the ends serve as the bounds.
  return table.at(std::clamp(level, table.front().level, table.back().level));
}

}  // namespace

void Staff::load() {
  const PetSave& save = pets_.save();
  feeder_ = nearestRow(gTables->feeder(), save.getValueForKey(petkey::kFeederLevel));
  stockman_ = nearestRow(gTables->stockman(), save.getValueForKey(petkey::kStockmanLevel));
  hatchery_ = nearestRow(gTables->hatchery(), save.getValueForKey(petkey::kHatcheryLevel));
  lastHatchTime_ = hatchery_.hTime;
}

const FeederRow* Staff::getFeederCfg(int level) const { return gTables->feeder().find(level); }
const StockmanRow* Staff::getStockmanCfg(int level) const { return gTables->stockman().find(level); }
const HatcheryRow* Staff::getHatcheryCfg(int level) const { return gTables->hatchery().find(level); }
int Staff::getMaxFeederLevel() const { return gTables->feeder().back().level; }
int Staff::getMaxStockmanLevel() const { return gTables->stockman().back().level; }
int Staff::getMaxHatcheryLevel() const { return gTables->hatchery().back().level; }

double Staff::topPetFood() const { return gTables->pets().at(pets_.roster().getTopPetLevel()).food; }

double Staff::getEffectiveFeedSpeed() const {
  return feeder_.speed * pets_.skills().factor(SkillId::kFeed, SkillId::kBonusFeed);
}

double Staff::getTopPetFoodTime() const { return topPetFood() / getEffectiveFeedSpeed(); }

// Uses the bare speed, without the skills: 300 food at speed 25 takes 12 seconds and counts as
// busy, whatever the skills add.
bool Staff::isFeederTooBusy() const { return topPetFood() / feeder_.speed > kBusyMealSeconds; }

// Shared by the three buildings: `current` is the member to overwrite, `next` the row above it or
// null at the top. Gold equal to the price is enough. With `checkOnly` the answer is the same, but
// nothing is paid, saved or reported.
template <class Row>
int Staff::levelUp(Row& current, const Row* next, double discount, const Books& books, bool checkOnly) {
  if (!next) return kAtTopLevel;
  Wallet& wallet = pets_.wallet();
  const double price = next->price * discount;
  if (wallet.getGold() < price) return kGoldShort;
  if (checkOnly) return next->level;

  // Replaced before the report below, which reads the levels from the members and so tells the new
  // one; the gold it tells is what remains after paying.
  current = *next;
  wallet.addGold(-price);
  wallet.addConsumed(books.purpose, price);
  pets_.save().setValueForKey(books.levelKey, next->level);
  gZySTMgr->stLEBuidingLevelUp(books.name, pets_.roster().getTopPetLevel(), feeder_.level, stockman_.level,
                               hatchery_.level, price, wallet.getGold());
  return next->level;
}

int Staff::setFeederLevelUp(bool checkOnly) {
  // Taken before levelUp overwrites the row. A mere check or a refused level-up sets it too, and
  // it then equals the present speed.
  prepFeedSpeed_ = feeder_.speed;
  return levelUp(feeder_, getFeederCfg(feeder_.level + 1), pets_.skills().factor(SkillId::kFeederCost),
                 {"饲养员", petkey::kFeederLevel, &ConsumedData::feeder}, checkOnly);
}

int Staff::setStockmanLevelUp(bool checkOnly) {
  return levelUp(stockman_, getStockmanCfg(stockman_.level + 1), pets_.skills().factor(SkillId::kStockmanCost),
                 {"仓管员", petkey::kStockmanLevel, &ConsumedData::stockman}, checkOnly);
}

int Staff::setHatcheryLevelUp(bool checkOnly) {
  lastHatchTime_ = hatchery_.hTime;
  return levelUp(hatchery_, getHatcheryCfg(hatchery_.level + 1), 1,
                 {"孵化加速器", petkey::kHatcheryLevel, &ConsumedData::hatchery}, checkOnly);
}

// True when the top pet's meal lasts less than 1/1.2, about 0.83 seconds.
bool Staff::feederLvupNeedConform() const { return getEffectiveFeedSpeed() > kFeederAmple * topPetFood(); }

std::optional<AlertId> Staff::stockmanLvupNeedConform() const {
  const ProductSpeed speed = pets_.production().getProductSpeed();
  // With production at 100, collecting must exceed 130 before a confirmation is asked. Which alert
  // it is then depends on whether the top pet's meal, skills included, takes under 5 seconds.
  if (speed.productSpeed * kStockmanAmple >= speed.collectSpeed) return std::nullopt;
  return getTopPetFoodTime() < kSlowMealSeconds ? AlertId::kCgyUpConform1 : AlertId::kCgyUpConform2;
}

bool Staff::hatcheryLvupNeedConform() const {
  // A top pet of level 10 is judged by eggs of level 6; up to level 5 it is level 1.
  const int level = std::max(pets_.roster().getTopPetLevel() - kUsualEggGap, 1);
  // The hatch time must be more than 60 seconds below zero, not merely zero, for the hatchery to
  // count as ample.
  return pets_.eggs().getHatchSeconds(level) < -kAmpleHatchSeconds;
}

bool Staff::feederLvupNeedGuide() const {
  if (feeder_.level <= 0 || !getFeederCfg(feeder_.level + 1)) return false;
  // The hint shows once the top pet's meal takes longer than 2.2 seconds. Being at the top level
  // was ruled out above, as no level-up could follow the hint.
  return getEffectiveFeedSpeed() < topPetFood() / kFeederWeak;
}

bool Staff::stockmanLvupNeedGuide() const {
  if (stockman_.level <= 0 || !getStockmanCfg(stockman_.level + 1)) return false;
  const ProductSpeed speed = pets_.production().getProductSpeed();
  // With production at 120, the hint shows when collecting falls below 100.
  return speed.collectSpeed < speed.productSpeed / kStockmanWeak;
}

bool Staff::hatcheryLvupNeedGuide() const {
  if (!getHatcheryCfg(hatchery_.level + 1)) return false;
  const auto soon = static_cast<double>(ZyTime::GetCurrentTime() + kSlowHatchSeconds);
  // One egg with more than 15 seconds left is enough; with no egg hatching there is no hint.
  return std::ranges::any_of(pets_.roster().records(), [&](const PetPtr& egg) {
    return egg->state == PetState::kHatching && egg->hatchEndTime > soon;
  });
}

}  // namespace lumora
