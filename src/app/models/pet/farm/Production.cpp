/*
 * Turns the pets at work into rates: treasure brought per second, gold sold per second, and the
 * surplus that goes to storage. getProductSpeed() measures the farm as it stands and keeps the
 * outcome in saved_, while ratesOf() and incomeOf() turn such figures into income. The online
 * methods measure afresh, but calOfflineData() reads saved_ as it is, so an absence is paid at the
 * last measured speed. That is why load() must come before any offline calculation.
 */
#include "app/models/pet/farm/Production.h"

#include <algorithm>
#include <cmath>

#include "app/configs/Table.h"
#include "app/configs/Tables.h"
#include "app/configs/rows/EggRows.h"
#include "app/configs/rows/FarmRows.h"
#include "app/configs/rows/PetRows.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/farm/Roster.h"
#include "app/models/pet/farm/Skills.h"
#include "app/models/pet/farm/Staff.h"
#include "app/models/pet/save/PetSave.h"
#include "app/models/pet/save/TamperGuard.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/utils/ZyTime.h"
#include "base/Runtime.h"

namespace lumora {
namespace {

constexpr Key<ProductSpeed> kProductSpeedData{"kProductSpeedData"};

constexpr double kMillisecondsPerSecond = 1000;
/// A meal shorter than this holds nobody up, and neither do the smaller pets behind it.
constexpr double kNoQueueSeconds = 0.5;
constexpr double kAwayTickSeconds = 10;

/// The stretches that count as walking; the rest of the path is the queue at the feeder and the cave.
bool isWalkedTo(int point) { return (point >= 7 && point <= 15) || (point >= 22 && point <= 43); }

// A stretch is judged by the id of the point it ends at: the one ending at 7 counts, the one
// ending at 16 does not. The constructor calls this, so gTables must be loaded before a Production
// is made.
double pathLength() {
  const auto& points = gTables->points().rows();
  double length = 0;
  for (size_t to = 1; to < points.size(); ++to) {
    const PointRow& from = points[to - 1];
    if (isWalkedTo(points[to].id)) length += std::hypot(double{points[to].x} - from.x, double{points[to].y} - from.y);
  }
  return length;
}

const PetRow& rowOf(const PetPtr& pet) { return gTables->pets().at(pet->level); }

}  // namespace

Production::Production(PetManager& pets) : PetPart(pets), totalDistance_(pathLength()) {}

void Production::load() {
  saved_ = pets_.save().getValueForKey(kProductSpeedData);
  std::erase_if(saved_.speedDetail,
                [](const SpeedDetail& share) { return !share.data || !gTables->pets().find(share.data->level); });
  pets_.save().follow(kProductSpeedData, saved_);
}

ProductSpeed Production::getProductSpeed() {
  PetList hunters = pets_.roster().records();
  std::erase_if(hunters, [](const PetPtr& pet) { return !pet->isWorking() || pet->posId <= 0; });
  // The order is needed by getWaitTime(), which reads this list as the queue at the feeder.
  sortByLevel(hunters);

  // With a full team, bring 100, a load factor of 1.5 and a trip of 33 seconds, a hunter's rate is
  // 1.1 * 100 * 1.5 / 33 = 5 a second.
  const double team = hunters.size() == Roster::kMaxHunters ? kFullTeamBonus : 1;
  const double load = pets_.skills().factor(SkillId::kLoad, SkillId::kBonusLoad);
  // Clears the total and the shares of the previous run, since the loop below only adds to them.
  saved_ = {.collectSpeed = getCollectSpeed()};
  for (const PetPtr& pet : hunters) {
    const double rate = team * rowOf(pet).bring * load / tripSeconds(hunters, pet);
    saved_.productSpeed += rate;
    saved_.speedDetail.push_back({pet, rate});
  }
  pets_.save().saveRecords();
  return saved_;
}

double Production::tripSeconds(const PetList& hunters, const PetPtr& pet) const {
  using enum SkillId;
  const Skills& skills = pets_.skills();
  const PetRow& row = rowOf(pet);
  const double walk = totalDistance_ / (row.wspeed * skills.factor(kWalk));
  const double eat = std::max(kMinEatSeconds, row.food / pets_.staff().getEffectiveFeedSpeed());
  const double dig = row.dTime / (kMillisecondsPerSecond * skills.factor(kDig, kBonusDig));
  const double unload = row.uTime / (kMillisecondsPerSecond * skills.factor(kStore, kBonusStore));
  return walk + dig + unload + eat + getWaitTime(hunters, pet);
}

// Adds up the meals ahead of the pet until the first short one. At a feed speed of 10, foods of
// 30, 20, 4 and 3 give waits of 0, 3, 5 and 5 seconds: the meal of 0.4 ends the sum for itself and
// for those behind it.
double Production::getWaitTime(const PetList& hunters, const PetPtr& pet) const {
  const double feedSpeed = pets_.staff().getEffectiveFeedSpeed();
  double wait = 0;
  for (const PetPtr& ahead : hunters) {
    const double meal = rowOf(ahead).food / feedSpeed;
    if (ahead == pet || meal < kNoQueueSeconds) break;
    wait += meal;
  }
  return wait;
}

double Production::getCollectSpeed() const {
  const StockmanRow& stockman = pets_.staff().getStockmanData();
  if (stockman.level == 0) return stockman.amount;
  const double amount = stockman.amount * pets_.skills().factor(SkillId::kCollectAmount);
  const double interval = stockman.frequency / pets_.skills().factor(SkillId::kCollectTime) / kMillisecondsPerSecond;
  // A zero interval gives no sales instead of a division by zero.
  return interval != 0 ? amount / interval : 0;
}

// Sales are limited by the slower side. With 50 brought, 30 collected and 20 percent, the score is
// 6 a second and the storage 4; with only 20 brought they are 4 and -2, and incomeOf() raises the
// negative storage to 0.
OfflineSpeed Production::ratesOf(const ProductSpeed& speed) const {
  const double percent = gTables->eggs().at(pets_.roster().getTopPetLevel()).rwPercent;
  return {.scoreSpeed = std::min(speed.productSpeed, speed.collectSpeed) * percent / 100,
          .storageSpeed = (speed.productSpeed - speed.collectSpeed) * percent / 100,
          .productSpeed = speed.productSpeed,
          .speedDetail = speed.speedDetail};
}

Income Production::incomeOf(const ProductSpeed& speed, double seconds) const {
  const OfflineSpeed rates = ratesOf(speed);
  if (seconds <= 0 || rates.scoreSpeed <= 0) return {};
  return {.score = seconds * rates.scoreSpeed, .storage = std::max(seconds * rates.storageSpeed, 0.0)};
}

Income Production::calOnlineData(double seconds) { return incomeOf(getProductSpeed(), seconds); }

OfflineSpeed Production::calOfflineSpeed() { return ratesOf(getProductSpeed()); }

OfflineData Production::calOfflineData(int64_t seconds, bool apply) {
  if (pets_.staff().getStockmanData().level == 0) return {};

  OfflineData result{incomeOf(saved_, static_cast<double>(seconds)), seconds, saved_.speedDetail};
  if (result.score > 0) {
    // Splits the gold by each hunter's part of the total rate. A positive score implies a
    // productSpeed above zero, so the division holds.
    for (SpeedDetail& share : result.detail) share.score = result.score * share.productSpeed / saved_.productSpeed;
  }
  if (!apply) return result;

  if (result.score > 0) pets_.wallet().addGold(result.score);
  if (result.storage > 0) pets_.wallet().addStorage(result.storage);
  offlineData_ = result;
  return result;
}

void Production::setEnterHomeTime(std::optional<int64_t> time) {
  enterHomeTime_ = time;
  const auto left = pets_.save().findValue(petkey::kExitHomeTime);
  secondsAway_ = time && left ? *time - *left : 0;
}

void Production::startOnlineScoreSchedule() {
  // A second call replaces the running timer, so two never tick side by side.
  awayTimer_.cancel();
  awayTimer_ = runtime().scheduler.every(*this, kAwayTickSeconds, [this] {
    if (!pets_.guard().checkTimeChanged() || pets_.guard().isDataChanged()) return stopOnlineScoreSchedule();
    // Nothing is paid: only the saved figures are kept fresh.
    getProductSpeed();
    pets_.save().setValueForKey(petkey::kExitHomeTime, ZyTime::GetCurrentTime());
  });
}

}  // namespace lumora
