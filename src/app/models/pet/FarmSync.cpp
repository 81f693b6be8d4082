#include "app/models/pet/FarmSync.h"

#include <algorithm>
#include <array>
#include <set>

#include "app/models/CallOrder.h"
#include "app/models/Managers.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/guide/GuideManager.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/PetTables.h"
#include "app/models/pet/PlayerFlags.h"
#include "app/models/pet/farm/EggShop.h"
#include "app/models/pet/farm/Roster.h"
#include "app/models/pet/farm/Staff.h"
#include "app/models/pet/reddiamond/Activities.h"
#include "app/models/pet/reddiamond/Cashout.h"
#include "app/models/pet/reddiamond/RedDiamondRewards.h"
#include "app/models/pet/reddiamond/SeatBoxes.h"
#include "app/models/pet/save/PetSave.h"
#include "app/models/pet/social/Mailbox.h"
#include "app/models/pet/wallet/ClaimDoubts.h"
#include "app/models/pet/wallet/DiamondLedger.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/models/sign/SignManager.h"
#include "app/models/user/WumkManager.h"
#include "app/utils/MsgManager.h"
#include "app/utils/ZyTime.h"
#include "base/Bounded.h"
#include "base/JsonFields.h"
#include "base/Runtime.h"

namespace lumora {
namespace {

/// The first pause before a failed pull goes again; each failure doubles it, up to the longest, as the balances' asks.
constexpr double kFirstPullAgainDelay = 2;
constexpr double kLongestPullAgainDelay = kLongestAskAgainDelay;

/// Purchases further below the top level no longer matter, and are not uploaded.
constexpr int kUploadedEggLevels = 20;

struct UploadedPet {
  PetId id = 0;
  int level = 0;
  PetElement property{};
  int picId = 0;

  static void fields(auto& self, auto&& field) {
    field("id", asCount(self.id));
    field("level", self.level);
    field("property", self.property);
    field("picId", self.picId);
  }
};

/// `c` refine boxes of the quality `t`.
struct HeldBoxes {
  int t = 0;
  int c = 0;

  static void fields(auto& self, auto&& field) {
    field("t", self.t);
    field("c", asCount(self.c));
  }
};

struct PulledData {
  struct Sign {
    std::optional<int> day;
    std::optional<int> total;
    std::optional<int64_t> activityEnd;

    static void fields(auto& self, auto&& field) {
      field("day", asCount(self.day));
      field("total", asCount(self.total));
      field("activity_end_tp", asWhole(self.activityEnd));
    }
  };

  struct Withdrawal {
    std::optional<int64_t> freeTaskEnd;

    static void fields(auto& self, auto&& field) { field("free_task_end_tp", asWhole(self.freeTaskEnd)); }
  };

  Stated<std::vector<MailData>> plunderMsgList;
  std::optional<FundData> fund;
  std::optional<BalanceRecord> total;
  Stated<TimedActivity> rdBox;
  Stated<TimedActivity> rdDraw;
  Stated<int64_t> adTl;
  Sign sign;
  Withdrawal wd;
  Stated<int64_t> loginDayTl;
  Stated<std::string> IDCard;
  Stated<LjbData> ljbData;

  static void fields(auto& self, auto&& field) {
    field("plunderMsgList", self.plunderMsgList);
    field("fund", self.fund);
    field("total", self.total);
    field("rdBox", self.rdBox);
    field("rdDraw", self.rdDraw);
    field("adTl", self.adTl);
    field("sign", self.sign);
    field("wd", self.wd);
    field("loginDayTl", self.loginDayTl);
    field("IDCard", self.IDCard);
    field("ljbData", self.ljbData);
  }
};

Json levelRecord(int level) { return Json::Object{{"level", level}}; }

/// What a copy of a farm holds besides the player's level, which alone is no farm.
constexpr std::array kFarmFields{"total",   "feeder",   "stockman",    "hatchery", "pets",
                                 "boughts", "dwnBoxTl", "dwnBoxCount", "lhBoxs"};

bool isFarmCopy(const Json& data) {
  return data.isObject() && std::ranges::any_of(kFarmFields, [&](const char* name) { return !data[name].isNull(); });
}

/// A field of the server's copy: 0 or empty when it is missing, nothing when it or its record is nonsense. Its numbers
/// (amounts, levels, counts) are all counts.
template <class T>
std::optional<T> copied(const Json& record, std::string_view name) {
  if (!record.isNull() && !record.isObject() && !isEmptyTable(record)) return std::nullopt;
  T value{};
  if (record[name].isNull()) return value;
  if constexpr (std::is_arithmetic_v<T>) {
    if (!readJson(record[name], asCount(value))) return std::nullopt;
  } else if (!readJson(record[name], value)) {
    return std::nullopt;
  }
  return value;
}

/// The highest id that a restored pet keeps. The save holds numbers as doubles, exact up to `kWholeLimit`, and this
/// leaves room below it for every pet that the farm will number after the restored ones.
constexpr PetId kLastRestoredId = kWholeLimit<PetId> / 2;

bool isRestorableId(PetId id) { return id > 0 && id <= kLastRestoredId; }

PetList rebuildRecords(const PetManager& pets, const std::vector<UploadedPet>& uploaded, const Json& data) {
  const Roster& roster = pets.roster();
  PetList list;
  const auto nextSeat = [&] { return static_cast<int>(list.size()) + 1; };
  for (const UploadedPet& entry : uploaded) {
    const PetPtr pet = roster.createPetData(entry.level, entry.id, nextSeat());
    if (!pet) continue;
    if (isElement(entry.property)) pet->property = entry.property;
    list.push_back(pet);
  }
  PetId lastId = 1;
  for (const PetPtr& pet : list) {
    if (isRestorableId(pet->id)) lastId = std::max(lastId, pet->id);
  }
  // A pet without an id of its own would be merged, sold or opened in another's place: it is numbered anew.
  std::set<PetId> taken;
  for (const PetPtr& pet : list) {
    if (!isRestorableId(pet->id) || taken.contains(pet->id)) pet->id = ++lastId;
    taken.insert(pet->id);
  }

  const int boxLevel = std::clamp(fromJsonOr(data["player"]["level"], 1), 1, pets.tables().getMaxPetLevel());
  const auto addBoxes = [&](int quality, int count) {
    for (; count > 0 && nextSeat() <= Roster::kMaxSeats; --count) {
      list.push_back(roster.createPetData(boxLevel, ++lastId, nextSeat()));
      pets.boxes().makeBox(*list.back(), quality, BoxSyncFlag::kAccepted);
    }
  };
  addBoxes(0, copied<int>(data, "dwnBoxCount").value_or(0));
  for (const HeldBoxes& held : fromJsonOr<std::vector<HeldBoxes>>(data["lhBoxs"])) {
    if (pets.boxes().getLHBoxData(held.t)) addBoxes(held.t, held.c);
  }
  return list;
}

void applyPulled(const PetManager& pets, const PulledData& pulled, BalanceAsk ask) {
  if (const auto& reports = pulled.plunderMsgList; reports.readable) {
    pets.mailbox().setPlunderReports(reports.value.value_or(std::vector<MailData>{}));
  }
  if (pulled.fund) pets.activities().setHongzuanInvestData(*pulled.fund);
  if (pulled.total) pets.diamonds().takeRecord(*pulled.total, ask);
  if (pulled.rdBox.readable) pets.activities().setRdBoxData(pulled.rdBox.value);
  if (pulled.rdDraw.readable) pets.activities().setRdDrawData(pulled.rdDraw.value);
  // Counts that the cash-out's limits are checked against, by a difference.
  if (pulled.adTl.readable) {
    const auto& videos = pulled.adTl.value;
    gMgr->getAdManager().setAdTotal(videos ? std::optional(bounded(*videos, Bound::kCount)) : std::nullopt);
  }

  SignManager& sign = gMgr->getSignManager();
  // A pull asked before the last draw was answered shows the sign as it stood before that draw, which set it since: the
  // claims keyed by the sign day, as the draw's doubling, would be looked for under the day before.
  const bool olderThanTheDraw = sign.olderThanTheLastDraw();
  if (pulled.sign.day && !olderThanTheDraw) {
    sign.getSignInfo().rdSignDay = pulled.sign.day;
    pets.rewards().takeSignDay(*pulled.sign.day);
  }
  // The record has told of the draws that it shows: one of an earlier day can no longer go as it went, and nothing
  // else will tell of it.
  pets.doubts().endEarlierDays(/*byItsRecord=*/true);
  if (pulled.sign.total) sign.takeRecordedSignCount(*pulled.sign.total);
  if (pulled.sign.activityEnd) sign.activity().setSignActEndTime(*pulled.sign.activityEnd);
  if (pulled.wd.freeTaskEnd) gMgr->getWumkRdManager().setWumkActEndTime(*pulled.wd.freeTaskEnd);

  if (pulled.loginDayTl.readable) pets.flags().setLoginDay(bounded(pulled.loginDayTl.value.value_or(0), Bound::kCount));
  if (pulled.IDCard.readable) {
    pets.flags().takeRecordedIDCard(pulled.IDCard.value);
    // An attestation in doubt went through if the server holds the card: it shows what it paid, as its answer would.
    const bool attested = pulled.IDCard.value.has_value();
    if (pets.doubts().recordShows({"realNameAuth"}, attested) && attested) pets.flags().showAttestFoundMade();
  }
  if (pulled.ljbData.readable) pets.cashout().setLjbData(pulled.ljbData.value);
}

}  // namespace

SendResult FarmSync::requestUpload() {
  const Wallet& wallet = pets_.wallet();
  const Staff& staff = pets_.staff();
  const int top = pets_.roster().getTopPetLevel();
  Json farm = Json::Object{
      {"player", levelRecord(top)},
      {"feeder", levelRecord(staff.getFeederData().level)},
      {"stockman", levelRecord(staff.getStockmanData().level)},
      {"hatchery", levelRecord(staff.getHatcheryData().level)},
      {"total",
       Json::Object{{"gold", wallet.getGold()}, {"trial", wallet.getTrial()}, {"storage", wallet.getStorage()}}}};
  for (const PetPtr& pet : pets_.roster().getPetDatas(true)) {
    farm.member("pets").push(toJson(UploadedPet{pet->id, pet->level, pet->property, pet->picId}));
  }
  for (const EggBoughtRecord& bought : pets_.eggs().getEggBoughtDatas()) {
    if (bought.level >= top - kUploadedEggLevels) farm.member("boughts").push(toJson(bought));
  }
  return callServer(*this, "updateData", std::move(farm), [this](const Answer<>& answer) {
    if (answer.ok()) pets_.save().setValueForKey(petkey::kUploadSuccessTime, ZyTime::GetCurrentTime());
    sendMsg(EVENT_RESPONSE_UPLOAD, answer);
  });
}

bool FarmSync::hasUnsentChanges() const {
  const PetSave& save = pets_.save();
  return save.getValueForKey(petkey::kPetsChangeTime) > save.getValueForKey(petkey::kUploadSuccessTime);
}

bool FarmSync::saveChanges() {
  pets_.roster().savePetDatas();
  return hasUnsentChanges();
}

void FarmSync::saveAndUploadChanges() {
  if (saveChanges()) requestUpload();
}

bool FarmSync::didDownloadComplete(const Json& data) {
  // The per-field defaults are for a copy with fields missing. Taken for no copy at all, they would leave an empty
  // farm, and the next upload would make that the server's copy too. Not even an empty list or record passes, which
  // elsewhere may stand for an empty record: a farm's copy always has fields of the farm, and a refused restore can be
  // tried again where a wiped farm is lost.
  if (!isFarmCopy(data)) return false;
  gMgr->getGuideManager().setAllGuideComplete();

  PetSave& save = pets_.save();
  save.restore(petkey::kIsOldPlayer, 1);
  if (const auto boughts = copied<std::vector<EggBoughtRecord>>(data, "boughts")) pets_.eggs().restore(*boughts);
  for (const auto& [name, key] :
       {std::pair{"gold", petkey::kGold}, {"storage", petkey::kStorage}, {"trial", petkey::kTrial}}) {
    if (const auto amount = copied<double>(data["total"], name)) save.restore(key, *amount);
  }
  for (const auto& [name, key] : {std::pair{"feeder", petkey::kFeederLevel},
                                  {"stockman", petkey::kStockmanLevel},
                                  {"hatchery", petkey::kHatcheryLevel}}) {
    if (const auto level = copied<int>(data[name], "level")) save.restore(key, std::max(*level, 1));
  }
  if (const auto dropped = copied<int>(data, "dwnBoxTl")) save.restore(petkey::kDPedBoxCount, *dropped);
  if (const auto uploaded = copied<std::vector<UploadedPet>>(data, "pets")) {
    pets_.roster().restore(rebuildRecords(pets_, *uploaded, data));
  }
  pets_.initData(false);
  sendMsg(EVENT_FARM_RESTORED);
  return true;
}

SendResult FarmSync::requestPullData() {
  pets_.mailbox().clearList();
  return pull(LostReply::kTold);
}

void FarmSync::forgetThePlayer() {
  // The earlier player's pauses and records are theirs: the next player's first failure is asked again soon, and a
  // record asked for the earlier player that comes late sets nothing of the next one's.
  pullAgain_.cancel();
  pullAgainDelay_ = 0;
  pullsOnTheirWay_ = 0;
}

SendResult FarmSync::pull(LostReply lostReply) {
  const BalanceAsk ask = pets_.diamonds().asking();
  ++pullsOnTheirWay_;
  const SendResult sent = callServer<PulledData>(
      *this, "pullData", {},
      [this, ask](const auto& answer) {
        if (answersAnEarlierPlayer()) return;
        --pullsOnTheirWay_;
        const bool firstFailure = pullAgainDelay_ == 0;
        if (answer.ok()) {
          // Come, also by the player's own ask while a repeat waited for its pause: nothing is asked again.
          pullAgain_.cancel();
          pullAgainDelay_ = 0;
          applyPulled(pets_, answer.data, ask);
        } else {
          pullAgainLater();
        }
        // Without it the diamond balance is a placeholder, shown on the farm and refusing every spend: asked until it
        // comes, at the balances' own pace, which the pulls that fail again do not hurry.
        if (!answer.ok() && firstFailure && !pets_.wallet().isDiamondKnown()) pets_.diamonds().askUntilTheyCome();
        sendMsg(EVENT_RESPONSE_PULL_DATA, {answer.code});
      },
      lostReply);
  if (!sent) {
    --pullsOnTheirWay_;
    pullAgainLater();
  }
  return sent;
}

void FarmSync::pullAgainLater() {
  if (pullAgain_.pending()) return;
  pullAgainDelay_ = std::clamp(pullAgainDelay_ * 2, kFirstPullAgainDelay, kLongestPullAgainDelay);
  pullAgain_ = runtime().scheduler.after(*this, pullAgainDelay_, [this] {
    // One on its way asks again by itself should it fail.
    if (pullsOnTheirWay_ == 0) pull(LostReply::kQuiet);
  });
}

}  // namespace lumora
