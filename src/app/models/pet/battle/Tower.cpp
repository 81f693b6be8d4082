/*
 * Keeps a trial run in one TrialData: the floors with guardians scaled from the player's top pet,
 * the highest floor won and the buffs held. getTowerNpcDatas hands out the floors, and makes new
 * ones when the saved set is gone or no win is on record; saveTowerData records a win and pays for
 * it. Buying a buff changes counts alone, and the change methods later put its element on pets as
 * property2. Effects are looked up through heldBuffRow, so a buff with a count of 0 does nothing.
 * load comes first, since the rest works on data_.
 */
#include "app/models/pet/battle/Tower.h"

#include <algorithm>
#include <cmath>

#include "app/configs/Table.h"
#include "app/configs/Tables.h"
#include "app/configs/rows/BattleRows.h"
#include "app/configs/rows/PetRows.h"
#include "app/models/pet/Lookup.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/PetTables.h"
#include "app/models/pet/battle/BattleRules.h"
#include "app/models/pet/farm/Roster.h"
#include "app/models/pet/save/PetSave.h"
#include "app/models/pet/wallet/DiamondLedger.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/utils/Logging.h"
#include "app/utils/TodayManager.h"
#include "app/utils/UserDefaultManager.h"
#include "app/utils/ZyTime.h"
#include "base/Bounded.h"
#include "base/Runtime.h"

namespace lumora {
namespace {

constexpr Key<TrialData> kTrialData{"trialdata"};

/// A whole number of hundredths from the range.
double drawShare(const std::array<double, 2>& range) {
  // In a double, 0.29 * 100 falls just short of 29, so the product is rounded before it is made
  // whole. A range of 0.25 to 0.4 draws from 25 to 40, and makeFloor divides by 100 again.
  const auto hundredths = [](double share) { return wholeOf<int>(std::round(share * 100)); };
  return runtime().random.between(hundredths(range.front()), hundredths(range.back()));
}

// Scales the top pet's stats, then works backwards: the stats give the sword, the sword gives the
// level, and the level's row gives the speed. Each step needs the one before it, so the order is
// fixed.
PetPtr makeGuardian(const Roster& roster, double factor) {
  const PetRow& top = gTables->pets().at(roster.getTopPetLevel());
  FightConfig config;
  for (const Stat stat : kStats) config[stat] = std::floor(top[stat] * factor);
  const double sword = config.sword();
  const int level = BattleRules::getPetLevelBySword(sword);
  config.speed = gTables->pets().at(level).speed;

  PetPtr guardian = roster.createPetData(level);
  // createPetData is given only the level, so the scaled figures are put in afterwards. makeFloor
  // reads the sword without testing for it and relies on its being set here.
  guardian->sword = sword;
  guardian->config = config;
  return guardian;
}

// Accepts saved floors only if they are numbered from 1 without a gap, each has a full team, and
// each guardian has a level in the table and a valid element. id counts along as all_of goes from
// front to back, so a list that begins 1, 2, 4 fails at its third floor.
bool isWhole(const std::vector<TowerFloorData>& floors) {
  const auto canFight = [](const PetPtr& pet) { return gTables->pets().find(pet->level) && isElement(pet->property); };
  int id = 0;
  return floors.size() == Tower::kFloorCount && std::ranges::all_of(floors, [&](const TowerFloorData& floor) {
           return floor.ID == ++id && floor.warDatas.size() == kTeamSize &&
                  std::ranges::all_of(floor.warDatas, canFight);
         });
}

}  // namespace

void Tower::load() {
  data_ = pets_.save().getValueForKey(kTrialData);
  data_.passedId = std::clamp(data_.passedId, 0, kFloorCount);
  // The empty list makes the next getTowerNpcDatas() reset the tower, and the progress and buffs
  // loaded here go with it.
  if (!isWhole(data_.npcDatas)) data_.npcDatas.clear();
}

void Tower::saveTrialData() { pets_.save().setValueForKey(kTrialData, data_); }

const std::vector<TowerFloorData>& Tower::getTowerNpcDatas() {
  // The first saveTowerData() stamps this time and a reset leaves it alone, so later calls keep
  // the floors they find.
  const bool everWon = gUserDefaultMgr->findValue(petkey::kTowerNpcDatasInitTime).has_value();
  if (data_.npcDatas.empty() || !everWon) resetTowerNpcDatas();
  return data_.npcDatas;
}

const TowerFloorData* Tower::getTowerNpcDataById(int id) const {
  return findBy(data_.npcDatas, &TowerFloorData::ID, id);
}

// Every generation starts a new trial run: the items and trial elements of the last one end with its floors.
void Tower::resetTowerNpcDatas() {
  data_ = {};
  for (int id = 1; id <= kFloorCount; ++id) data_.npcDatas.push_back(makeFloor(gTables->trialFloors().at(id)));
  saveTrialData();
  // The buffs behind these elements went with data_, so a pet that kept one would wear an element
  // that nothing pays for.
  for (const PetPtr& pet : pets_.roster().records()) {
    pet->property2 = PetElement::kNone;
    pet->config.reset();
  }
  pets_.save().saveRecords();
}

TowerFloorData Tower::makeFloor(const TrialRow& row) const {
  const Roster& roster = pets_.roster();
  TowerFloorData floor{.ID = row.id,
                       .gReward = row.bonusFactor * gTables->trialRewards().at(roster.getTopPetLevel()).bReward,
                       .tReward = static_cast<double>(row.tReward)};
  for (const auto& range : {row.NPC1, row.NPC2, row.NPC3}) {
    // With a dWeight of 2 and a draw of 65 the factor is 2 * 65 / 100 = 1.3, and the guardian gets
    // 1.3 times the top pet's stats, rounded down.
    floor.warDatas.push_back(makeGuardian(roster, row.dWeight * drawShare(range) / 100));
    floor.tSword += *floor.warDatas.back()->sword;
  }
  sortByLevel(floor.warDatas);
  // Holds only after the sort, which puts the lowest level last.
  const PetData& weakest = *floor.warDatas.back();
  floor.player = {.type = weakest.type, .level = weakest.level, .picId = weakest.picId};
  return floor;
}

RandomLineUp Tower::getTowerNpcData() const {
  constexpr PetId kFirstId = 101;
  constexpr int kLevelsBelow = 5;
  constexpr int kLevelsAbove = 2;
  constexpr int kFirstUid = 1000;
  constexpr int kLastUid = 2000;

  Random& random = runtime().random;
  const int top = pets_.roster().getTopPetLevel();
  const int highest = std::min(pets_.tables().getMaxPetLevel(), top + kLevelsAbove);
  RandomLineUp lineUp{.uid = random.between(kFirstUid, kLastUid)};
  for (int place = 0; place < kTeamSize; ++place) {
    // A top level of 3 draws from 1 to 5, and one of 20 from 15 to 22 if the table reaches that
    // far. The line-up takes the highest level drawn as its own.
    const int level = random.between(std::max(1, top - kLevelsBelow), highest);
    lineUp.warDatas.push_back(pets_.roster().createPetData(level, kFirstId + place));
    lineUp.level = std::max(lineUp.level, level);
  }
  return lineUp;
}

bool Tower::canResetToday() const {
  // Without a win on record the current time stands in for the missing one and counts as today, so
  // the answer is no.
  return !getTodayValue(petkey::kTowerResetFlag) &&
         !ZyTime::IsToday(getValue(petkey::kTowerNpcDatasInitTime, ZyTime::GetCurrentTime()));
}

void Tower::saveTowerData(int floorId, double trialCoins) {
  // Winning floor 4 again after floor 6 leaves passedId at 6, yet the coins below are still paid.
  if (floorId > data_.passedId) {
    data_.passedId = floorId;
    saveTrialData();
  }
  if (!gUserDefaultMgr->findValue(petkey::kTowerNpcDatasInitTime)) {
    setValue(petkey::kTowerNpcDatasInitTime, ZyTime::GetCurrentTime());
  }
  pets_.wallet().addTrial(trialCoins);
}

const std::vector<BuffRow>& Tower::getTrialBuffConfigs() const { return gTables->buffs().rows(); }

const BuffRow* Tower::getTrialBuffConfig(int buffId) const { return gTables->buffs().find(buffId); }

BuffPurchase Tower::buyTrialBuff(int buffId, BuffPayment payment) {
  const BuffRow* row = getTrialBuffConfig(buffId);
  if (!row) {
    print_manager("there is no trial buff {}", buffId);
    return BuffPurchase::kNoSuchBuff;
  }
  if (payment == BuffPayment::kTrialCoins) {
    // Comes before any coins are taken, because a diamond purchase that completes later would set
    // an exclusive buff bought here back to 0.
    if (isBeingPaid(buffId)) return BuffPurchase::kBeingPaid;
    const auto price = static_cast<double>(row->tPrice);
    if (pets_.wallet().getTrial() < price) return BuffPurchase::kCoinsShort;
    pets_.wallet().addTrial(-price);
  }
  while (const int replaced = getSameBuffTypeID(buffId)) findBy(data_.buffDatas, &HeldBuff::id, replaced)->count = 0;
  // An exclusive buff that is already held counts as its own rival in the loop above, so it drops
  // to 0 first and ends at 1 however often it is bought. Other buffs pile up, from 2 to 3 for
  // example.
  ++findOrAdd(data_.buffDatas, &HeldBuff::id, buffId).count;
  saveTrialData();
  return BuffPurchase::kBought;
}

bool Tower::isBeingPaid(int buffId) const {
  const BuffRow* wanted = getTrialBuffConfig(buffId);
  const auto same = [&](const DiamondChange& change) {
    const BuffRow* paid = change.buffId ? getTrialBuffConfig(*change.buffId) : nullptr;
    if (!paid || !wanted) return false;
    return paid->id == wanted->id || (paid->isExclusive() && wanted->isExclusive() && paid->type == wanted->type);
  };
  return pets_.diamonds().mayBePaying(kDiamondBuyTrial, same);
}

const HeldBuff* Tower::getTrialBuffData(int buffId) const { return findBy(data_.buffDatas, &HeldBuff::id, buffId); }

int Tower::getTrialBoughtCount(int buffId) const {
  const HeldBuff* held = getTrialBuffData(buffId);
  return held ? held->count : 0;
}

// An entry stays in buffDatas after its count falls to 0, so finding one does not prove that the
// buff is held; the count decides.
const BuffRow* Tower::heldBuffRow(int buffId) const {
  return getTrialBoughtCount(buffId) > 0 ? getTrialBuffConfig(buffId) : nullptr;
}

int Tower::getSameBuffTypeID(int buffId) const {
  const BuffRow* wanted = getTrialBuffConfig(buffId);
  if (!wanted || !wanted->isExclusive()) return 0;
  // The search does not skip buffId, so the answer can be the wanted buff itself.
  for (const BuffRow& row : gTables->buffs()) {
    if (row.type == wanted->type && row.isExclusive() && heldBuffRow(row.id)) return row.id;
  }
  return 0;
}

std::optional<BuffAddInfo> Tower::getBuffAddInfo(int buffId) const {
  const BuffRow* row = heldBuffRow(buffId);
  if (!row) return std::nullopt;
  BuffAddInfo info{.id = buffId, .buffCount = getTrialBoughtCount(buffId)};
  if (row->type != BuffType::kRaiseStat) return info;

  info.buffKey = row->effect.key;
  // An effect without a value compares as less than 0 and falls through to the percentage. Three
  // pieces of a buff worth 50 give an addValue of 150 and leave addPercent at 0.
  if (row->effect.value > 0) {
    info.addValue = *row->effect.value * info.buffCount;
  } else if (row->effect.percent > 0) {
    info.addPercent = *row->effect.percent * info.buffCount;
  }
  return info;
}

// Pets of another element than the buff converts lose any trial element they wore. The shared
// records are changed in place, but neither saved nor charged to the buff's count.
void Tower::changePetsProperty(const PetList& pets, int buffId) const {
  const BuffRow* row = heldBuffRow(buffId);
  if (!row || row->type != BuffType::kConvertGuardians) return;
  for (const PetPtr& pet : pets)
    pet->property2 = pet->property == row->effect.from ? row->effect.to : PetElement::kNone;
}

void Tower::changePetProperty(PetData& pet, int buffId) {
  const BuffRow* row = heldBuffRow(buffId);
  if (!row || row->type != BuffType::kForceTrait) return;
  // Must run before property2 is overwritten, since the old element is the only trace of which
  // buff the pet was using.
  delTrialData(pet);
  pet.property2 = row->effect.to;
  pets_.save().saveRecords();
}

// Finds the buff by its effect: the first held one that forces the element the pet wears loses one
// piece, and the search stops there. The pet keeps its element, which is left to the caller to
// change.
void Tower::delTrialData(const PetData& pet) {
  for (const BuffRow& row : gTables->buffs()) {
    if (row.type != BuffType::kForceTrait || row.effect.to != pet.property2 || !heldBuffRow(row.id)) continue;
    --findBy(data_.buffDatas, &HeldBuff::id, row.id)->count;
    saveTrialData();
    return;
  }
}

}  // namespace lumora
