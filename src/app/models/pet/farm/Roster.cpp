/*
 * Owns the list of records on the seats and the values derived from it: the top and lowest levels,
 * from which the numbers of seats and hunters follow. New records enter through add(), which also
 * re-indexes and saves; merge() and recycle() take records out with removePetData() and must see
 * to the re-indexing themselves. Levels once obtained are kept apart from the list, so they stay
 * known after the pet is gone. load() has to run first, because it also restores the last id given
 * out.
 */
#include "app/models/pet/farm/Roster.h"

#include <algorithm>

#include "app/configs/Table.h"
#include "app/configs/Tables.h"
#include "app/configs/rows/EggRows.h"
#include "app/configs/rows/FarmRows.h"
#include "app/configs/rows/PetRows.h"
#include "app/models/Managers.h"
#include "app/models/advertisement/AdLotteries.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/advertisement/AdTasks.h"
#include "app/models/advertisement/OnlineReward.h"
#include "app/models/pet/FarmSync.h"
#include "app/models/pet/Lookup.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/PetTables.h"
#include "app/models/pet/battle/Tower.h"
#include "app/models/pet/farm/Staff.h"
#include "app/models/pet/reddiamond/SeatBoxes.h"
#include "app/models/pet/save/PetSave.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/models/st/STManager.h"
#include "app/utils/Logging.h"
#include "app/utils/MsgManager.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/WeightedChoice.h"
#include "app/utils/ZyTime.h"

namespace lumora {
namespace {

constexpr Key<PetList> kPetDatas{"mypetdatas"};
constexpr Key<std::vector<GotPetRecord>> kGotPetDatas{"gotpetdatas"};

constexpr int kMinSeats = 8;
constexpr int kSeatsAboveLevel = 4;
constexpr int kHuntersAboveLevel = 2;
/// Two of them become a box, and the farm must keep one.
constexpr int kTopPetsToRefine = 3;
/// Where a pet goes on from whose saved point lies beyond the path.
constexpr int kResumePoint = 31;

constexpr int kSalesToLearn = 3;
constexpr int kCloggedLevelGap = 15;

/// Each of the given elements makes itself likely, and the two others possible.
PetElement drawElement(std::initializer_list<PetElement> favoured) {
  constexpr int kOwnWeight = 80;
  constexpr int kOtherWeight = 10;
  std::map<PetElement, int> weights;
  for (const PetElement element : {PetElement::kScissors, PetElement::kHammer, PetElement::kCloth}) {
    for (const PetElement source : favoured) weights[element] += source == element ? kOwnWeight : kOtherWeight;
  }
  return *getRandomWithWeightMap(weights);
}

}  // namespace

void Roster::load(bool loading) {
  PetSave& save = pets_.save();
  gotLevels_ = save.getValueForKey(kGotPetDatas);
  mergeRdCounts_.clear();
  for (const GotPetRecord& got : gotLevels_) mergeRdCounts_[got.level] = got.mergeRdCount;

  list_ = save.getValueForKey(kPetDatas);
  save.follow(kPetDatas, list_);
  // Has to come before repair(), which looks the level up with at() and counts on finding a row.
  std::erase_if(list_, [](const PetPtr& pet) { return !gTables->pets().find(pet->level); });
  lastPetId_ = save.getValueForKey(petkey::kLastPetId);
  // The saved counter may lag behind the list. Taking the highest id in use keeps a new record
  // from getting an id that a pet already has.
  for (const PetPtr& pet : list_) lastPetId_ = std::max(lastPetId_, pet->id);

  removeErrPetBox();
  // Must precede the repairs: a new seat is looked for within getMaxSeatCount(), which depends on
  // topLevel_. Boxes that are dropped must be gone by then, or they would still count towards that
  // level and hold their seats.
  resetPetDataDict(loading);
  for (const PetPtr& pet : list_) repair(*pet);
}

void Roster::restore(const PetList& pets) { pets_.save().restore(kPetDatas, pets); }

// Replaces each value that is out of range and leaves the others alone. A seat outside 1 to 20
// becomes the first free one, or 0 when none is free.
void Roster::repair(PetData& pet) const {
  const PetRow& row = gTables->pets().at(pet.level);
  if (pet.posId > gTables->points().back().id) pet.posId = kResumePoint;
  pet.posId = std::max(pet.posId, 0);
  if (!hasPetPicture(pet.picId)) pet.picId = pets_.tables().getPetPicId(pet.level);
  if (pet.type <= 0) pet.type = row.type;
  if (!isElement(pet.property)) pet.property = row.property;
  if (!isElement(pet.property2)) pet.property2 = PetElement::kNone;
  if (pet.state < PetState::kLanding || pet.state > PetState::kBox) pet.state = PetState::kNormal;
  if (pet.seatId < 1 || pet.seatId > kMaxSeats) pet.seatId = getEmptySeatId();
}

void Roster::removeErrPetBox() {
  std::erase_if(list_, [](const PetPtr& box) {
    const bool refused = box->isBox() && box->boxFlag() == BoxSyncFlag::kRefused;
    const bool unanswered = box->isSkyDropBox() && box->boxFlag() == BoxSyncFlag::kReporting;
    if (refused) print_manager("数据异常，该宝箱未得到服务器的认可");
    if (unanswered) print_manager("数据异常，该天降宝箱尚未成功通知服务器");
    return refused || unanswered;
  });
  // Their dialogs report these again.
  for (const PetPtr& box : list_) {
    if (!box->isBox()) continue;
    const bool unanswered = box->boxFlag() == BoxSyncFlag::kReporting;
    if (unanswered) print_manager("数据异常，该炼化宝箱尚未成功通知服务器");
    // A refined box whose report was cut off goes back to the start of reporting, as does one with
    // a flag below kRefused. Flags above kReporting, if they are not kRefused, stay as they are.
    if (unanswered || box->boxFlag() < BoxSyncFlag::kRefused) box->setBoxFlag(BoxSyncFlag::kUnreported);
  }
}

PetList Roster::getPetDatas(bool withoutBoxes) const {
  // Only the list is copied. The handles still point to the farm's own records, so a change made
  // to a pet through the copy is a change on the farm.
  PetList pets = list_;
  if (withoutBoxes || !gParamsManager->isRdOpen()) std::erase_if(pets, std::mem_fn(&PetData::isBox));
  return pets;
}

PetPtr Roster::getPetDataById(PetId id) const {
  const PetPtr* found = findBy(list_, &PetData::id, id);
  return found ? *found : nullptr;
}

bool Roster::holds(const PetPtr& pet) const { return std::ranges::find(list_, pet) != list_.end(); }

int Roster::getMaxSeatCount(std::optional<int> level) const {
  // Top level 1 gives the minimum of 8 seats, level 10 gives 14, and from level 16 on it stays at
  // 20.
  return std::clamp(level.value_or(topLevel_) + kSeatsAboveLevel, kMinSeats, kMaxSeats);
}

int Roster::getMaxRunCount(std::optional<int> level) const {
  // Level 1 allows 3 hunters, and from level 10 on it stays at 12, the number that earns the full
  // team bonus in Production.
  return std::min(level.value_or(topLevel_) + kHuntersAboveLevel, kMaxHunters);
}

int Roster::getEmptySeatId() const {
  for (int seat = 1; seat <= getMaxSeatCount(); ++seat) {
    if (!findBy(list_, &PetData::seatId, seat)) return seat;
  }
  return 0;
}

// Counts every record, so a box takes up room even while getPetDatas() leaves it out.
bool Roster::isCanGetPet() const { return getMaxSeatCount() > std::ssize(list_); }

bool Roster::isNeedCollectNotice() const {
  if (pets_.save().getValueForKey(petkey::kRecycleCount) >= kSalesToLearn) return false;
  // Every seat must be taken and the gap must exceed 15: levels 40 and 24 give the notice, 40 and
  // 25 do not.
  return getMaxSeatCount() == std::ssize(list_) && topLevel_ - lowestLevel_ > kCloggedLevelGap;
}

PetPtr Roster::createPetData(int level, PetId id, int seatId, std::optional<int> picId) const {
  const PetRow* row = gTables->pets().find(level);
  if (!row) return nullptr;
  return std::make_shared<PetData>(PetData{.id = id,
                                           .type = row->type,
                                           .level = level,
                                           .picId = picId ? *picId : pets_.tables().getPetPicId(level),
                                           .blood = row->blood,
                                           .seatId = seatId,
                                           .property = drawElement({row->property})});
}

PetPtr Roster::getPet(int level, PetState state) {
  const int seat = getEmptySeatId();
  // The id is only tried here; add() makes it the last one. A full farm or an unknown level
  // therefore uses up no id.
  PetPtr pet = seat != 0 ? createPetData(level, lastPetId_ + 1, seat) : nullptr;
  if (!pet) return nullptr;
  pet->state = state;
  add(pet);
  return pet;
}

// Expects a record with the newest id, because that id becomes the last one given out. The record
// must be in the list before the re-indexing, which also saves.
void Roster::add(const PetPtr& pet) {
  list_.push_back(pet);
  lastPetId_ = pet->id;
  pets_.save().setValueForKey(petkey::kLastPetId, lastPetId_);
  resetPetDataDict(false, pet);
}

void Roster::setPetWork(const PetPtr& pet) {
  pet->action = PetAction::kSentToWork;
  // Production leaves out hunters whose posId is 0, so the pet has to start from point 1 to be
  // counted.
  pet->posId = 1;
  pets_.save().saveRecords();
}

void Roster::changeSeat(const PetPtr& pet, int seatId) {
  pet->seatId = seatId;
  pets_.save().saveRecords();
}

void Roster::exchange(const PetPtr& a, const PetPtr& b) {
  if (!a || !b || a->seatId == b->seatId) return;
  std::swap(a->seatId, b->seatId);
  pets_.save().saveRecords();
}

// The checks run from the most basic to the most specific, and the first that fails supplies the
// message. A level with a row above it can merge at once; the top level also needs red diamonds to
// be open and three grown pets of that level, the two being merged included.
MergeResult Roster::isCanMerge(const PetPtr& dragged, const PetPtr& target) const {
  if (!holds(dragged) || !holds(target) || dragged == target) return {MergeCode::kInvalid, "合成错误"};
  if (dragged->level != target->level) return {MergeCode::kLevelsDiffer, "级别不同"};
  if (dragged->isWorking() || target->isWorking()) return {MergeCode::kWorking, "寻宝之中"};
  if (!dragged->isPet() || !target->isPet()) return {MergeCode::kHatching, "孵化之中"};
  if (gTables->pets().find(target->level + 1)) return {};

  if (!gParamsManager->isRdOpen()) return {MergeCode::kTopLevel, "最高等级的宠物不能合成"};
  const auto isTopPet = [&](const PetPtr& pet) { return pet->isPet() && pet->level == target->level; };
  if (std::ranges::count_if(list_, isTopPet) < kTopPetsToRefine) {
    return {MergeCode::kTopLevel, "至少拥有3只100级神兽才能合成"};
  }
  return {};
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): both records must live on while they leave the list.
MergeResult Roster::merge(PetPtr dragged, PetPtr target) {
  if (MergeResult check = isCanMerge(dragged, target); !check) return check;

  AdManager& ads = gMgr->getAdManager();
  const bool refines = target->level == pets_.tables().getMaxPetLevel();
  // Takes over the target's seat while the target still holds it; both parents leave the list
  // before the new record is added. isCanMerge() has made sure that the next level has a row.
  const PetPtr pet = createPetData(refines ? target->level : target->level + 1, ++lastPetId_, target->seatId);
  ads.tasks().taskProgressUp(TaskId::kMergePet);
  if (refines) {
    SeatBoxes& boxes = pets_.boxes();
    boxes.makeBox(*pet, boxes.drawRefineQuality(), BoxSyncFlag::kUnreported);
    pets_.save().count(petkey::kMergeMaxPet);
    boxes.requestGotRdLhBox(*pet);
  }
  pet->property = drawElement({dragged->property, target->property});

  // The parents leave without re-indexing, so add() still compares with the top level from before
  // the merge. Two pets of level 30 on a farm with top level 30 thus give a 31 that counts as new,
  // while two of level 29 give a 30 that does not.
  for (const PetPtr& parent : {dragged, target}) {
    pets_.tower().delTrialData(*parent);
    removePetData(parent);
  }
  add(pet);
  // Must follow add(), which sets the newFlag that decides whether the new pet is announced.
  setPetGotFlag(pet, "合成");
  ads.lotteries().checkForSuperLvup(*pet);
  if (refines) pets_.sync().requestUpload();
  return {.pet = pet};
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the record must live on while it leaves the list.
void Roster::recycle(PetPtr pet) {
  // A record that has left the farm, while its dialog was open, must not be paid for.
  if (!holds(pet)) return;
  const double price = gTables->eggs().at(pet->level).cprice;
  pets_.wallet().addGold(price);
  removePetData(pet);
  // Selling the highest pet can lower topLevel_, and with it the number of seats. The statistics
  // below report the level after the sale.
  resetPetDataDict();
  pets_.save().count(petkey::kRecycleCount);
  pets_.tower().delTrialData(*pet);
  gZySTMgr->stLECollectPet(topLevel_, pet->level, price, pets_.wallet().getGold());
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a handle inside the list would change under std::erase.
void Roster::removePetData(PetPtr pet) { std::erase(list_, pet); }

void Roster::resetPetDataDict(bool loading, const PetPtr& newPet) {
  // Kept before the recount, because both the statistics and the new-pet flag depend on whether
  // the top has risen, not on its value.
  const int previousTop = topLevel_;
  topLevel_ = list_.empty() ? 1 : std::ranges::max(list_, {}, &PetData::level)->level;
  lowestLevel_ = list_.empty() ? 0 : std::ranges::min(list_, {}, &PetData::level)->level;

  if (!loading && topLevel_ > previousTop) {
    const Staff& staff = pets_.staff();
    gZySTMgr->stLETopPetLevelUp(pets_.wallet().getGold(), topLevel_, staff.getFeederData().level,
                                staff.getStockmanData().level, staff.getHatcheryData().level);
  }
  if (newPet && newPet->level > previousTop) {
    newPet->newFlag = 1;
    // With red diamonds open, the dialog of the new level uploads when it closes.
    if (!gParamsManager->isRdOpen()) pets_.sync().requestUpload();
  }
  pets_.save().setValueForKey(petkey::kPetsChangeTime, ZyTime::GetCurrentTime());
  pets_.save().saveRecords();
}

void Roster::savePetDatas() {
  pets_.save().setValueForKey(petkey::kExitHomeTime, ZyTime::GetCurrentTime());
  pets_.save().saveRecords();
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the broadcast's listeners may replace the caller's handle.
void Roster::setPetGotFlag(PetPtr pet, std::string_view source) {
  if (!isLevelGot(pet->level)) {
    // The record must exist before setMergeRdCount() is called, which saves gotLevels_ only when
    // it finds the level there. The default gotFlag of 1 is what makes isLevelGot() true from now
    // on.
    findOrAdd(gotLevels_, &GotPetRecord::level, pet->level) = {.level = pet->level, .type = pet->type};
    setMergeRdCount(pet->level, 0);
    if (pet->newFlag == 1) sendMsg(EVENT_GOT_NEW_PET, {pet});
    gMgr->getAdManager().online().startOnlineSchedule();
  }
  gZySTMgr->stLEGotPet(topLevel_, pet->level, source);
}

bool Roster::isLevelGot(int level) const {
  const GotPetRecord* got = findBy(gotLevels_, &GotPetRecord::level, level);
  return got && got->gotFlag == 1;
}

int64_t Roster::getMergeRdCount(int level) const {
  const auto count = mergeRdCounts_.find(level);
  return count != mergeRdCounts_.end() ? count->second : 0;
}

// Keeps the map and the saved record in step. A level without a record changes in the map only,
// and nothing is written.
void Roster::setMergeRdCount(int level, int64_t count) {
  mergeRdCounts_[level] = count;
  if (GotPetRecord* got = findBy(gotLevels_, &GotPetRecord::level, level)) {
    got->mergeRdCount = count;
    pets_.save().setValueForKey(kGotPetDatas, gotLevels_);
  }
}

}  // namespace lumora
