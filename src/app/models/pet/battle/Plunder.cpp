/*
 * Manages the chances to plunder, the mails already avenged and the rivals to choose from. Chances
 * are saved with the time of their last change, and time that has passed since then is turned into
 * new ones up to a maximum. Rivals come from the server or, when it finds none, are made up here;
 * both kinds pass through prepareRival() before listeners get them. Ids up to kLastMadeUpPid mark
 * the made-up ones, whose plunder is not reported.
 */
#include "app/models/pet/battle/Plunder.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/configs/Table.h"
#include "app/configs/Tables.h"
#include "app/configs/rows/BattleRows.h"
#include "app/configs/rows/FarmRows.h"
#include "app/configs/rows/PetRows.h"
#include "app/models/ModelUi.h"
#include "app/models/pet/Lookup.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/PetTables.h"
#include "app/models/pet/PlayerFlags.h"
#include "app/models/pet/battle/BattleRules.h"
#include "app/models/pet/farm/Roster.h"
#include "app/models/pet/farm/Staff.h"
#include "app/models/pet/save/PetSave.h"
#include "app/utils/MsgManager.h"
#include "app/utils/WeightedChoice.h"
#include "app/utils/ZyTime.h"
#include "base/Runtime.h"

namespace lumora {
namespace {

constexpr Key<std::map<int64_t, int>> kPlundedMailIds{"kPlundedMailIds"};

constexpr int kNoRival = 70;
constexpr int kSearchFailed = 77;

/// The players of the server have higher ids than these.
constexpr int64_t kFirstMadeUpPid = 10'000'000;
constexpr int64_t kLastMadeUpPid = 10'090'000;
// A made-up rival: its level around the top pet's, its empty seats, and its buildings around its level.
constexpr int kLevelsBelow = 3;
constexpr int kLevelsAbove = 1;
constexpr int kMostEmptySeats = 5;
constexpr int kBuildingsBelow = 1;
constexpr int kBuildingsAbove = 2;

/// A rival's pet is out hunting when a draw from 1 to 100 is below this, somewhere between these points.
constexpr int kHuntingRate = 80;
constexpr int kFirstHuntingPoint = 5;
constexpr int kLastHuntingPoint = 40;

std::string drawLocation() {
  std::vector<std::pair<std::string, int>> provinces;
  for (const AreaRow& area : gTables->areas()) {
    // Rows of one province must stand together, since only the previous entry is compared. The
    // weight of its first row counts for the whole province.
    if (provinces.empty() || provinces.back().first != area.province)
      provinces.emplace_back(area.province, area.weight);
  }
  const auto province = getRandomWithWeightMap(provinces);

  std::vector<std::string> cities;
  for (const AreaRow& area : gTables->areas()) {
    if (area.province == province && area.city) cities.push_back(*area.city);
  }
  // If no province was drawn, no city matches either, so the fallback also keeps an empty
  // `province` from being read.
  return cities.empty() ? "未知地址" : *province + "●" + runtime().random.pick(cities);
}

}  // namespace

void Plunder::load() {
  chances_ = std::clamp(pets_.save().getValueForKey(petkey::kPlunderCount), 0, kMaxChances);
  avenged_ = pets_.save().getValueForKey(kPlundedMailIds);
}

int Plunder::addPlunderCount() {
  // A stored time of 0 or less counts from the epoch, which gives a very large number of chances;
  // plunderReward() cuts it to what is missing.
  const int64_t lastChange = std::max<int64_t>(pets_.save().getValueForKey(petkey::kLastPlunderTime), 0);
  // Only whole intervals count: two and a half give 2 chances. Less than one, or a clock that was
  // set back, gives nothing and leaves the stored time alone.
  plunderReward((ZyTime::GetCurrentTime() - lastChange) / kSecondsPerChance);
  if (chances_ > 0) pets_.flags().offerPlunderRedPoint();
  return chances_;
}

void Plunder::plunderReward(int64_t chances) {
  if (chances_ >= kMaxChances || chances <= 0) return;
  // The limit is applied in 64 bits before the cast, so a huge count cannot overflow: with two
  // chances missing, 1,000,000 adds 2.
  setChances(chances_ + static_cast<int>(std::min<int64_t>(chances, kMaxChances - chances_)));
  sendMsg(EVENT_ADD_PLUNDER_COUNT);
}

void Plunder::plunderOfflineUser(std::optional<int64_t> mailId) {
  // With no chance left the count and its time stay as they are, but the mail is still marked as
  // avenged.
  if (chances_ > 0) setChances(chances_ - 1);
  updatePlundedData(mailId);
}

void Plunder::setChances(int chances) {
  chances_ = chances;
  pets_.save().setValueForKey(petkey::kPlunderCount, chances);
  // Each call starts the wait for the next chance afresh, whether a chance was gained or spent.
  pets_.save().setValueForKey(petkey::kLastPlunderTime, ZyTime::GetCurrentTime());
}

void Plunder::updatePlundedData(std::optional<int64_t> mailId) {
  if (!mailId) return;
  avenged_[*mailId] = 1;
  pets_.save().setValueForKey(kPlundedMailIds, avenged_);
}

const PlunderRewardRow* Plunder::getPlunderRwCfg(int level) const { return gTables->plunderRewards().find(level); }

OfflineUserData Plunder::getOfflineUserData(std::optional<int> wantedLevel) const {
  Random& random = runtime().random;
  const Roster& roster = pets_.roster();
  const int top = roster.getTopPetLevel();
  const int highest = pets_.tables().getMaxPetLevel();
  // With a top pet of level 10 the draw is from 7 to 11; with one of level 2 it is from 1 to 3. A
  // wanted level is used as it is, once brought into the table's range.
  const int level = wantedLevel
                        ? std::clamp(*wantedLevel, 1, highest)
                        : random.between(std::max(1, top - kLevelsBelow), std::min(highest, top + kLevelsAbove));

  OfflineUserData rival;
  const int seats = roster.getMaxSeatCount(level);
  // Enough pets for a full team, and at most five seats empty: 12 seats give 7 to 12 pets, 6 seats
  // give 3 to 6.
  const int petCount = random.between(std::max(seats - kMostEmptySeats, kTeamSize), seats);
  for (int seat = 1; seat <= petCount; ++seat) {
    // The first pet has the rival's own level, so the level shown for the player is that of its
    // best pet.
    rival.pets.push_back(roster.createPetData(seat == 1 ? level : random.between(1, level), seat, seat));
  }

  const auto building = [&](int maxLevel) {
    // A rival of level 10 draws from 9 to 12, and the result is then cut to the building's highest
    // level.
    return BuildingLevel{std::min(maxLevel, random.between(level - kBuildingsBelow, level + kBuildingsAbove))};
  };
  rival.feeder = building(pets_.staff().getMaxFeederLevel());
  rival.stockman = building(pets_.staff().getMaxStockmanLevel());
  rival.hatchery = building(pets_.staff().getMaxHatcheryLevel());

  const int64_t pid = random.between(kFirstMadeUpPid, kLastMadeUpPid);
  rival.player = {.pid = pid, .name = fmt::format("玩家{}", pid), .level = level, .location = drawLocation()};
  return rival;
}

void Plunder::setNPCWorkingPet(int level, const PetList& pets) const {
  Random& random = runtime().random;
  int placesLeft = pets_.roster().getMaxRunCount(level);
  for (const PetPtr& pet : pets) {
    // The comparison is strict, so 79 draws in 100 send a pet out. Pets early in the list are
    // asked first, and once the places are used up the rest stay home.
    const bool hunts = placesLeft > 0 && random.between(1, 100) < kHuntingRate;
    pet->action = hunts ? PetAction::kWalk : PetAction::kRest;
    pet->posId = hunts ? random.between(kFirstHuntingPoint, kLastHuntingPoint) : 0;
    if (hunts) --placesLeft;
  }
}

SendResult Plunder::requestMatchPlunderData(std::optional<int64_t> pid) {
  Json params = Json::Object{{"level", pets_.roster().getTopPetLevel()}};
  if (pid) params.set("pid", *pid);
  return callServer<OfflineUserData>(*this, "matchPlunderData", std::move(params),
                                     [this](const auto& answer) { responseMatchPlunderData(answer); });
}

void Plunder::responseMatchPlunderData(Answer<OfflineUserData> answer) const {
  // The whole answer is replaced, code included, so a made-up rival takes the same path as a found
  // one and listeners see a success.
  if (answer.code == kNoRival) answer = {NetCode::OK, getOfflineUserData()};
  if (answer.ok()) prepareRival(answer.data);
  if (answer.code == kSearchFailed) addToastByConfigId(ToastId::kSearchUserFail);
  sendMsg(EVENT_RESPONSE_MATCH_PLUNDER_DATA, answer);
}

void Plunder::prepareRival(OfflineUserData& rival) const {
  const PetTables& tables = pets_.tables();
  rival.player.level = std::clamp(rival.player.level, 1, tables.getMaxPetLevel());
  std::erase_if(rival.pets, [](const PetPtr& pet) { return pet->level < 1; });
  sortByLevel(rival.pets);
  for (const PetPtr& pet : rival.pets) {
    // Levels below 1 are gone by now and higher ones are cut here, so the row that is dereferenced
    // next exists.
    pet->level = std::min(pet->level, tables.getMaxPetLevel());
    const PetRow& row = *tables.getPetConfig(pet->level);
    // A picture that does not exist would leave a blank card and a fight that waits for its strikes for ever.
    if (!hasPetPicture(pet->picId)) pet->picId = tables.getPetPicId(pet->level);
    if (!isElement(pet->property)) pet->property = row.property;
    pet->state = PetState::kNormal;
    pet->type = row.type;
    pet->blood = row.blood;
  }
  BattleRules::markSoldiers(rival.pets);
  // The marked pets stand at the front, so the first mark of 0 ends the team. With three pets or
  // fewer there is none, and all of them are taken.
  rival.warDatas.assign(rival.pets.begin(), std::ranges::find(rival.pets, 0, &PetData::soldier));
  setNPCWorkingPet(rival.player.level, rival.pets);
}

void Plunder::requestFinishPlunder(int64_t pid, double gold) {
  // For a made-up rival no request goes out, and so no EVENT_RESPONSE_FINISH_PLUNDER follows.
  if (pid <= kLastMadeUpPid) return;
  callServer(*this, "finishPlunder", Json::Object{{"pid", pid}, {"gold", gold}},
             [](const Answer<>& answer) { sendMsg(EVENT_RESPONSE_FINISH_PLUNDER, answer); });
}

}  // namespace lumora
