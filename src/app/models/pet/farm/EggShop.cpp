/*
 * Prices eggs from the number already bought at each level, and books purchases and free eggs in
 * the save table. A price is never stored with the purchases: it is worked out from the row and
 * the count on each request, so adding a purchase raises the next price. getBestBuyData picks the
 * recommended egg, by value at first and later from a saved rotation that buyPetByGold moves
 * along. The buying methods do not check the balance, so callers ask isCanBuyByGold or
 * isCanBuyByDiamond beforehand.
 */
#include "app/models/pet/farm/EggShop.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/configs/Table.h"
#include "app/configs/Tables.h"
#include "app/configs/rows/EggRows.h"
#include "app/models/Managers.h"
#include "app/models/advertisement/AdLotteries.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/advertisement/AdPositions.h"
#include "app/models/pet/Lookup.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/PetTables.h"
#include "app/models/pet/farm/Roster.h"
#include "app/models/pet/farm/Staff.h"
#include "app/models/pet/save/PetSave.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/models/st/STManager.h"
#include "base/Bounded.h"

namespace lumora {
namespace {

constexpr Key<std::vector<EggBoughtRecord>> kEggBoughts{"eggboughts"};
constexpr Key<std::vector<FreeEggRecord>> kFreeEggDatas{"freeeggdatas"};
constexpr Key<std::vector<EggOffer>> kMaxBuyDatas{"kMaxBuyDatas"};

/// The recommended egg lies this many levels below the top pet.
constexpr int kBestBuyFarthest = 10;
// With a top pet of level 30 the choice runs from level 20 to 25; with one of level 4 both ends
// are held at 1.
constexpr int kBestBuyNearest = 5;
constexpr int kStoreOpenLevel = 8;

// The increase compounds: a base of 100 at 7 percent costs 100 * 1.07 * 1.07 = 114.49 after two
// purchases.
double grownPrice(double base, double percent, int purchases) { return base * std::pow(1 + percent / 100, purchases); }

/// What the save file or the server holds for a level that does not exist is dropped.
template <class Record>
std::vector<Record> withRows(std::vector<Record> records) {
  // Prices and hatching times are looked up with at(), which needs a row for the level.
  std::erase_if(records, [](const Record& record) { return !gTables->eggs().find(record.level); });
  return records;
}

/// A count below zero would make the eggs cheaper than new; it reads as none.
std::vector<EggBoughtRecord> withoutNegativeCounts(std::vector<EggBoughtRecord> boughts) {
  for (EggBoughtRecord& bought : boughts) {
    bought.gCount = std::max(bought.gCount, 0);
    bought.dCount = std::max(bought.dCount, 0);
  }
  return boughts;
}

}  // namespace

void EggShop::load() {
  const PetSave& save = pets_.save();
  boughts_ = withoutNegativeCounts(withRows(save.getValueForKey(kEggBoughts)));
  freeEggs_ = withRows(save.getValueForKey(kFreeEggDatas));
  rotation_ = withRows(save.getValueForKey(kMaxBuyDatas));
  // Rows dropped from the rotation can leave this index past its end; getBestBuyData tests the
  // range before using it.
  rotationRow_ = save.getValueForKey(petkey::kBestBuyIndex);
}

// boughts_ itself stays as it was, so prices do not change until load() reads the table again.
void EggShop::restore(const std::vector<EggBoughtRecord>& boughts) {
  pets_.save().restore(kEggBoughts, withoutNegativeCounts(boughts));
}

EggOffer EggShop::getGoldPrice(int level) const {
  const EggRow& row = gTables->eggs().at(level);
  const EggBoughtRecord* bought = getEggBoughtData(level);
  const double price = grownPrice(row.gprice, row.gaddPercent, bought ? bought->gCount : 0);
  // A limit of 0 or less means that there is no ceiling. The test uses the price before rounding
  // down: with a limit of 500, a price of 499.8 is offered at 499 and does not count as capped.
  const bool capped = row.gpriceLimit > 0 && price >= row.gpriceLimit;
  return {.level = level, .price = std::floor(capped ? row.gpriceLimit : price), .isMax = capped};
}

int64_t EggShop::getDiamondPrice(int level) const {
  // More than anybody holds, and still a whole number.
  constexpr double kUnaffordable = 1e15;
  const EggRow& row = gTables->eggs().at(level);
  const EggBoughtRecord* bought = getEggBoughtData(level);
  const double price = grownPrice(static_cast<double>(row.dprice), row.daddPercent, bought ? bought->dCount : 0);
  // A large count can push the power to infinity, which has no whole number; fmin brings it down
  // to the cap before the conversion.
  return wholeOf<int64_t>(std::fmin(price, kUnaffordable), Bound::kCount);
}

bool EggShop::isCanBuyByGold(int level) const { return getGoldPrice(level).price <= pets_.wallet().getGold(); }

bool EggShop::isCanBuyByDiamond(int level) const { return !pets_.wallet().isTooDear(getDiamondPrice(level)); }

EggOffer EggShop::getBestBuyData() {
  // A saved rotation takes precedence over the search below. The index counts from 1, so row 1 is
  // element 0, and an empty rotation fails the test whatever the index.
  if (rotationRow_ > 0 && rotationRow_ <= std::ssize(rotation_)) return rotation_[rotationRow_ - 1];

  const int top = pets_.roster().getTopPetLevel();
  const int lowest = std::max(top - kBestBuyFarthest, 1);
  const int highest = std::max(top - kBestBuyNearest, 1);
  std::vector<EggOffer> window;
  for (int level = lowest; level <= highest; ++level) window.push_back(getGoldPrice(level));

  // Both conditions are needed: below the highest level the window would still move up with the
  // top pet, and an uncapped price would still rise, so the stored offers would go stale.
  if (top == pets_.tables().getMaxPetLevel() && std::ranges::all_of(window, &EggOffer::isMax)) {
    rotation_ = std::move(window);
    pets_.save().setValueForKey(kMaxBuyDatas, rotation_);
    // Starts at the highest level in the window; purchases then step down to row 1 and wrap round.
    setRotationRow(static_cast<int>(rotation_.size()));
    return rotation_.back();
  }
  // A pet is worth two of the level below.
  return std::ranges::min(window, {}, [&](const EggOffer& egg) { return std::ldexp(egg.price, lowest - egg.level); });
}

// Saved at once along with the field, so that the rotation goes on from the same egg after the
// next load().
void EggShop::setRotationRow(int row) {
  rotationRow_ = row;
  pets_.save().setValueForKey(petkey::kBestBuyIndex, row);
}

void EggShop::buyPetByGold(int level, bool bestBuy) {
  Wallet& wallet = pets_.wallet();
  // Read before addEggBought(), which raises the count and with it the price; the other way round
  // the player would pay for the next egg.
  const double price = getGoldPrice(level).price;
  addEggBought(level, true, false);
  wallet.addGold(-price);
  wallet.addConsumed(&ConsumedData::eggGold, price);
  if (bestBuy) {
    gMgr->getAdManager().lotteries().addEggsBuyCount();
    // Only a purchase of the recommended egg moves the turn. With six rows it goes 6, 5, 4, 3, 2,
    // 1 and back to 6.
    if (!rotation_.empty()) setRotationRow(rotationRow_ > 1 ? rotationRow_ - 1 : static_cast<int>(rotation_.size()));
  }
  reportEgg(level, "金币", price, wallet.getGold());
}

// No diamonds are taken from the wallet here; only the count, the consumed total and the report
// change. The price is again read before the count goes up.
void EggShop::didPetByDiamond(int level) {
  if (!gTables->eggs().find(level)) return;
  const auto price = static_cast<double>(getDiamondPrice(level));
  addEggBought(level, false, true);
  pets_.wallet().addConsumed(&ConsumedData::eggDiamond, price);
  reportEgg(level, "钻石", price, static_cast<double>(pets_.wallet().getDiamond()));
}

const EggBoughtRecord* EggShop::getEggBoughtData(int level) const {
  return findBy(boughts_, &EggBoughtRecord::level, level);
}

void EggShop::addEggBought(int level, bool byGold, bool byDiamond) {
  EggBoughtRecord& bought = findOrAdd(boughts_, &EggBoughtRecord::level, level);
  // A restored count may stand at the largest number there is.
  if (byGold && bought.gCount < std::numeric_limits<int>::max()) ++bought.gCount;
  // Adding to the largest int would be undefined behaviour, so a full count stays where it is.
  if (byDiamond && bought.dCount < std::numeric_limits<int>::max()) ++bought.dCount;
  pets_.save().setValueForKey(kEggBoughts, boughts_);
}

void EggShop::gotFreePetEggs(int level, int count) {
  // An egg without a row would be dropped by the next load() anyway.
  if (!gTables->eggs().find(level)) return;
  addFreeEggs(level, count);
  reportEgg(level, "免费购买", 0, pets_.wallet().getGold());
}

int EggShop::getFreeEggCount(int level) const {
  const FreeEggRecord* held = findBy(freeEggs_, &FreeEggRecord::level, level);
  return held ? std::max(held->count, 0) : 0;
}

// Gives 0 both after the last egg is used and when there was none, so a caller that must tell
// these apart asks getFreeEggCount() first.
int EggShop::useFreeEgg(int level) {
  if (getFreeEggCount(level) > 0) addFreeEggs(level, -1);
  return getFreeEggCount(level);
}

void EggShop::addFreeEggs(int level, int count) {
  // Builds on the count as read, where a negative one is 0: a stored -3 plus 2 eggs gives 2, not
  // -1.
  const int total = getFreeEggCount(level) + count;
  findOrAdd(freeEggs_, &FreeEggRecord::level, level).count = total;
  pets_.save().setValueForKey(kFreeEggDatas, freeEggs_);
}

bool EggShop::getEggShopRedPointFlag() const {
  // Below this level neither a video nor a free egg already held raises the flag.
  if (pets_.roster().getTopPetLevel() < kStoreOpenLevel) return false;
  return gMgr->getAdManager().positions().checkAdAllowShowByPositionId(kAdPosEggStore, AdKind::kVideo) ||
         std::ranges::any_of(freeEggs_, [](const FreeEggRecord& held) { return held.count > 0; });
}

double EggShop::getHatchSeconds(int level) const {
  // The hatchery takes a fixed time off, and the division turns thousandths into seconds: 90000
  // less 30000 gives 60. A hatchery that takes off more than the egg needs gives a result below 0.
  return (gTables->eggs().at(level).hTime - pets_.staff().getHatcheryData().hTime) / 1000;
}

// currency is the balance after the purchase, in whatever the egg was paid with; free eggs report
// a price of 0 beside the gold balance.
void EggShop::reportEgg(int level, std::string_view source, double price, double currency) const {
  const HatcheryRow& hatchery = pets_.staff().getHatcheryData();
  gZySTMgr->stLEGotPetEgg(pets_.roster().getTopPetLevel(), level, hatchery.level, hatchery.hTime, source, price,
                          currency);
}

}  // namespace lumora
