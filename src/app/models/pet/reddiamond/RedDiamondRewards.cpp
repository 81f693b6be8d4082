#include "app/models/pet/reddiamond/RedDiamondRewards.h"

#include <algorithm>
#include <cmath>

#include "app/configs/Table.h"
#include "app/configs/Tables.h"
#include "app/configs/rows/FarmRows.h"
#include "app/configs/rows/RedDiamondRows.h"
#include "app/models/Managers.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/advertisement/AdTasks.h"
#include "app/models/pet/FarmSync.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/PetTables.h"
#include "app/models/pet/PlayerFlags.h"
#include "app/models/pet/farm/Production.h"
#include "app/models/pet/farm/Roster.h"
#include "app/models/pet/reddiamond/Activities.h"
#include "app/models/pet/reddiamond/SeatBoxes.h"
#include "app/models/pet/save/PetSave.h"
#include "app/models/pet/save/SaveKeys.h"
#include "app/models/pet/wallet/ClaimDoubts.h"
#include "app/models/pet/wallet/DiamondLedger.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/models/sign/SignManager.h"
#include "app/utils/MsgManager.h"
#include "app/utils/NetworkManager.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/TodayManager.h"
#include "app/utils/WeightedChoice.h"
#include "app/utils/ZyTime.h"
#include "base/Bounded.h"
#include "base/JsonFields.h"
#include "base/Runtime.h"

namespace lumora {
namespace {

constexpr std::string_view kDrawClaim = "signIn2";
constexpr std::string_view kLevelPacketClaim = "recvMergePetRw";
constexpr std::string_view kSignAdClaim = "signInRetOpenAd2";
constexpr std::string_view kNewcomerClaim = "newRecvRd";

/// Merges further below the top level earn nothing.
constexpr int kRewardedLevels = 10;

/// A merge's claim that waits for the seat boxes in doubt to be judged.
struct HeldMerge {
  int level = 0;
  int64_t amount = 0;

  static void fields(auto& self, auto&& field) {
    field("level", asWhole(self.level));
    field("amount", asCount(self.amount));
  }
};
/// Saved with the merge that earned them, so that a kill while they wait does not lose them.
constexpr Key<std::vector<HeldMerge>> kHeldMerges{"kHeldMerges"};

struct MergeReply : RedDiamondGrant {
  /// The server's count of merge rewards at that level.
  int64_t count = 0;

  static void fields(auto& self, auto&& field) {
    RedDiamondGrant::fields(self, field);
    field("count", asCount(self.count));
  }
};

struct LevelReply : RedDiamondGrant {
  struct Config {
    double baseRd = 0;

    static void fields(auto& self, auto&& field) { field("baseRd", self.baseRd); }
  } cfg;

  static void fields(auto& self, auto&& field) {
    RedDiamondGrant::fields(self, field);
    field("cfg", self.cfg);
  }
};

struct SignReply : BalanceRecord {
  int signDay = 0;
  std::optional<double> addRd;
  std::optional<double> chgValue;

  static void fields(auto& self, auto&& field) {
    BalanceRecord::fields(self, field);
    field("signDay", asCount(self.signDay));
    field("addRd", asCount(self.addRd));
    field("chgValue", asCount(self.chgValue));
  }
};

/// The task is done and not yet claimed on the record of today.
bool isDue(TaskId id) {
  const std::vector<TaskData> tasks = gMgr->getAdManager().tasks().getTaskDatas();
  const auto task = std::ranges::find(tasks, id, &TaskData::id);
  return task != tasks.end() && task->complete() && task->status == TaskStatus::kOpen;
}

}  // namespace

RedDiamondRewards::RedDiamondRewards(PetManager& pets) : PetPart(pets), paid_(pets) {
  regMsg(
      this,
      [this](const Answer<>& answer) {
        // Their own retry settles them, so they need not wait for the start's pull: they go after it whatever its
        // answer, and after every later pull that comes.
        const bool atTheStart = !std::exchange(pulled_, true);
        if (answer.ok() || atTheStart) sendUnofferedAgain();
        // Merges held when the game last stopped: the boxes that they wait for are judged by balances asked now.
        if (!heldMerges_.empty() && pets_.boxes().boxesWaitFor({"rcWtMergePetRw"})) pets_.diamonds().askUntilTheyCome();
        sendHeldMerges();
      },
      EVENT_RESPONSE_PULL_DATA);
  regMsg(
      this,
      [this](const NetworkStatusChange& change) {
        if (change.status != kCCNetworkStatusNotReachable) sendUnofferedAgain();
      },
      EVENT_NETWORK_STATUS_CHANGE);
  regMsg(
      this,
      [this](const Answer<BalanceRecord>& answer) {
        // Balances asked since a merge's reply was lost hold its payment, if it was paid.
        if (answer.ok() && mergeLost_ && !mergeLost_->olderThanAnswer()) {
          mergeLost_.reset();
          lostMerges_ = 0;
        }
        sendHeldMerges();
      },
      EVENT_RESPONSE_GET_DIAMOND);
  for (const auto event : {EVENT_RESPONSE_REC_RD_DP_BOX_RW, EVENT_RESPONSE_REC_RD_LH_BOX_RW}) {
    regMsg(
        this, [this](const Answer<BoxReward>&) { sendHeldMerges(); }, event);
  }
}

Reward RedDiamondRewards::accept(const RedDiamondGrant& grant, std::optional<int64_t> known) {
  pets_.wallet().setTotalRedDiamond(grant.rDiamond);
  // A claim in doubt did not pay what this answer shows paid, whether the reply tells it or the claim knows it.
  const int64_t paid = known.value_or(grant.addRd);
  pets_.doubts().paidByAnother(paid);
  return {{redDiamonds(paid)}};
}

const PetRedDiamondRow* RedDiamondRewards::getPetRDRewardData(int level) const {
  return gTables->petRedDiamonds(pets_.tables().getRdCfgTag().value_or("")).find(level);
}

std::optional<int64_t> RedDiamondRewards::getMergeRDReward(int level) const {
  if (!gParamsManager->isRdOpen() || level < pets_.roster().getTopPetLevel() - kRewardedLevels) return std::nullopt;
  const PetRedDiamondRow* row = getPetRDRewardData(level);
  const int64_t claimed = pets_.roster().getMergeRdCount(level);
  if (!row || claimed >= row->limit || row->mergeRw <= 0) return std::nullopt;

  Random& random = runtime().random;
  const auto choice = random.weightedIndex(std::vector<double>(row->weights.begin(), row->weights.end()));
  if (!choice) return std::nullopt;
  const auto [first, second] = row->values[*choice];
  const double damped = random.between(first, second) * rateAt(gTables->params().mergeRewardSteps, claimed);
  return std::max<int64_t>(wholeOf<int64_t>(damped, Bound::kCount), 1);
}

SendResult RedDiamondRewards::requestRecvMergePetReward(int level, int64_t amount) {
  if (pets_.boxes().boxesWaitFor({"rcWtMergePetRw", level})) {
    // It goes once the balances have judged the boxes; the merge shows its reward meanwhile.
    heldMerges_.emplace_back(level, amount);
    saveHeldMerges();
    pets_.diamonds().askUntilTheyCome();
    return {};
  }
  const Json::Object params{{"nowLv", pets_.roster().getTopPetLevel()}, {"lv", level}, {"rd", amount}};
  const SendResult sent =
      callServer<MergeReply>(*this, "rcWtMergePetRw", params, [this, level, amount](const auto& answer) {
        mergesOnTheWay_ = std::max(mergesOnTheWay_ - 1, 0);
        // Nothing sends a merge's claim again, the next merge being a claim of its own: a lost reply leaves nothing in
        // doubt, and the balances, asked at once, show whether the server paid it.
        pets_.doubts().forget({"rcWtMergePetRw", level});
        if (answer.code == Reply::kTransportFailure) {
          if (!mergeLost_) lostMerges_ = 0;
          mergeLost_ = AnswerMark::now();
          lostMerges_ = bounded(addSaturating(lostMerges_, amount), Bound::kCount);
          // The merge showed its reward as it was made: a day's task judged by the rise does not take it for its own.
          pets_.doubts().mayHavePaid(amount);
          pets_.diamonds().askUntilTheyCome();
        }
        if (answer.ok()) {
          // The reply tells the balance alone: the server pays what the merge asked.
          accept(answer.data, amount);
          Roster& roster = pets_.roster();
          roster.setMergeRdCount(level, std::max(roster.getMergeRdCount(level) + 1, answer.data.count));
        }
        sendMsg(EVENT_RESPONSE_RECV_MERGE_PET_REWARD, {answer.code, {{redDiamonds(amount)}}});
      });
  if (sent) ++mergesOnTheWay_;
  return sent;
}

void RedDiamondRewards::load() {
  heldMerges_.clear();
  for (const HeldMerge& held : pets_.save().getValueForKey(kHeldMerges))
    heldMerges_.emplace_back(held.level, held.amount);
}

void RedDiamondRewards::saveHeldMerges() {
  if (heldMerges_.empty()) {
    pets_.save().removeValue(kHeldMerges);
    return;
  }
  std::vector<HeldMerge> saved;
  for (const auto& [level, amount] : heldMerges_) saved.push_back({level, amount});
  pets_.save().setValueForKey(kHeldMerges, saved);
}

void RedDiamondRewards::sendHeldMerges() {
  if (heldMerges_.empty() || pets_.boxes().boxesWaitFor({"rcWtMergePetRw"})) return;
  const auto held = std::exchange(heldMerges_, {});
  saveHeldMerges();
  for (const auto& [level, amount] : held) requestRecvMergePetReward(level, amount);
}

SendResult RedDiamondRewards::requestRecvMergePetRw(int level, int multiple, bool newPet) {
  return sendLevelPacket(level, multiple, newPet, /*offered=*/true);
}

SendResult RedDiamondRewards::sendLevelPacket(int level, int multiple, bool newPet, bool offered) {
  const Json::Object params{{"lv", level}, {"mt", multiple}, {"newPet", newPet ? 1 : 0}};
  const ClaimKey claim{std::string(kLevelPacketClaim), level};
  // What the level's row offers, which the server pays: a seat box in doubt does not take it for its own prize.
  const PetRedDiamondRow* row = getPetRDRewardData(level);
  const std::optional<int64_t> pays =
      row ? std::optional(bounded(row->newPetRw * (newPet ? multiple : 1), Bound::kCount)) : std::nullopt;
  // A lost reply or a refusal is told to the player whose dialog offers the packet again; one sent by itself is quiet.
  const SendResult sent = pets_.doubts().send(claim, {.pays = pays, .params = params}, [&] {
    return callServer<LevelReply>(
        *this, claim.method, params,
        [this, claim, level, multiple, newPet, offered](const auto& answer) {
          const std::optional<AsSent> asSent = pets_.doubts().asSent(claim);
          const bool paidEarlier =
              pets_.doubts().settle(claim, answer.code, {kLevelPacketTaken}) == ClaimDoubts::Outcome::kPaidEarlier;
          ClaimDoubts::tellServerFault(answer.code);
          if (paidEarlier) {
            if (!offered) showUnoffered(std::nullopt, asSent);
            return sendMsg(EVENT_RESPONSE_RECV_MERGE_PET_RW, {NetCode::OK, {{}, newPet}});
          }
          Item paid = redDiamonds(0);
          if (answer.ok()) {
            paid.count = answer.data.cfg.baseRd * (newPet ? multiple : 1);
            // The reply tells the balance and the level's base, not what was added.
            accept(answer.data, wholeOf<int64_t>(paid.count, Bound::kCount));
            if (!newPet) pets_.roster().setMergeRdCount(level, pets_.roster().getMergeRdCount(level) + 1);
            if (!offered) showUnoffered(wholeOf<int64_t>(paid.count), asSent);
          }
          // Shown on the farm already when nothing offered it.
          const Items shown = offered ? Items{paid} : Items{};
          sendMsg(EVENT_RESPONSE_RECV_MERGE_PET_RW, {answer.code, {{shown}, newPet}});
        },
        offered ? LostReply::kTold : LostReply::kQuiet);
  });
  // The dialog that waits for it, its video kept, offers it again: the player has been told why it did not go.
  if (!sent && offered) sendMsg(EVENT_RESPONSE_RECV_MERGE_PET_RW, {Reply::kTransportFailure, {{}, newPet}});
  return sent;
}

SendResult RedDiamondRewards::requestGetSignDrawAward(int slot) {
  // A draw whose reply was lost is drawn again as it was, on its day: the server may have paid that slot. On a later
  // day the server pays a draw anew, for the slot that the wheel picks.
  pets_.doubts().endEarlierDays(/*byItsRecord=*/true);
  slot = static_cast<int>(pets_.doubts().idInDoubt(kDrawClaim).value_or(slot));
  const ClaimKey claim{std::string(kDrawClaim), slot};
  // Its doubt ends unknown once the day has turned: it must not come between a seat box's figure and its balances.
  if (const SendResult waits = pets_.boxes().waitForTheBoxes(claim); !waits) return waits;
  // The sign day that the server's record moves once this draw is paid, and what the wheel's slot pays.
  const AsSent asSent{.step = gMgr->getSignManager().getSignInfo().rdSignDay,
                      .pays = gMgr->getSignManager().wheel().redDiamondsOf(slot)};
  return pets_.doubts().send(claim, asSent, [&] {
    const SendResult sent = callServer<SignReply>(
        *this, kDrawClaim, Json::Object{{"optId", slot}}, [this, claim, slot](const auto& answer) {
          // A draw that went for an earlier player was theirs: the next player's sign-in is not taken by it, nor is its
          // prize shown to them, nor does it end the wait of a draw of theirs on its way.
          if (answersAnEarlierPlayer()) return pets_.boxes().claimAnswered();
          gMgr->getSignManager().drawCameBack();
          const SignReply& reply = answer.data;
          SignDrawReward reward;
          if (pets_.doubts().settle(claim, answer.code, {kAlreadyDrawn}) == ClaimDoubts::Outcome::kPaidEarlier) {
            // The draw's own items are the dialog's to show; the balances are on their way. The day that follows is a
            // guess, which the sign's record corrects: a pull since the lost reply may have counted this draw already.
            gMgr->getSignManager().signDrawSuccess(gMgr->getSignManager().getSignInfo().rdSignDay.value_or(0) + 1);
            pets_.sync().requestPullData();
            reward.pos = slot;
            sendMsg(EVENT_RESPONSE_GET_SIGN_DRAW_AWARD, {NetCode::OK, reward});
            return pets_.boxes().claimAnswered();
          }
          if (answer.ok()) {
            gMgr->getSignManager().signDrawSuccess(reply.signDay);
            pets_.wallet().setTotalDiamond(reply.diamond);
            pets_.wallet().setTotalRedDiamond(reply.rDiamond);
            pets_.doubts().paidByAnother(wholeOf<int64_t>(reply.addRd.value_or(0), Bound::kCount));
            reward.pos = slot;
            reward.signDay = reply.signDay;
            if (reply.addRd) reward.items.push_back({ItemId::kRedDiamond, *reply.addRd});
            if (reply.chgValue) reward.items.push_back({ItemId::kDiamond, *reply.chgValue});
          }
          if (answer.code == kAlreadyDrawn) setTodayValue(petkey::kTodayDrawed, true);
          ClaimDoubts::tellServerFault(answer.code);
          sendMsg(EVENT_RESPONSE_GET_SIGN_DRAW_AWARD, {answer.code, reward});
          pets_.boxes().claimAnswered();
        });
    if (sent) gMgr->getSignManager().drawGoes();
    return sent;
  });
}

SendResult RedDiamondRewards::requestSignAdAward(int slot, int extraMultiple) {
  return sendSignAd(slot, extraMultiple, /*offered=*/true);
}

SendResult RedDiamondRewards::sendSignAd(int slot, int extraMultiple, bool offered) {
  const Json::Object params{{"optId", slot}, {"rdMt", extraMultiple}};
  // Keyed by the sign day as it was sent: a pull on the way may move it.
  const ClaimKey claim = signAdClaim();
  // The doubling pays the slot again, `extraMultiple` times.
  const std::optional<int64_t> slotPays = gMgr->getSignManager().wheel().redDiamondsOf(slot);
  const std::optional<int64_t> pays = slotPays ? std::optional(*slotPays * extraMultiple) : std::nullopt;
  // A later draw voids its doubt: it must not come between a seat box's figure and its balances. Sent by itself, it
  // goes again at the next chance, without a word.
  if (!offered && pets_.boxes().boxesWaitFor(claim)) return {false, {}};
  if (const SendResult waits = offered ? pets_.boxes().waitForTheBoxes(claim) : SendResult{}; !waits) {
    sendMsg(EVENT_RESPONSE_SIGN_AD_AWARD, {Reply::kTransportFailure});
    return waits;
  }
  const SendResult sent = pets_.doubts().send(claim, AsSent{.pays = pays, .params = params}, [&] {
    return callServer<BalanceRecord>(*this, claim.method, params, [this, claim, pays, offered](const auto& answer) {
      // A doubling that went for an earlier player was theirs, as their draw was: its prize is not shown to the next.
      if (answersAnEarlierPlayer()) return pets_.boxes().claimAnswered();
      const std::optional<AsSent> asSent = pets_.doubts().asSent(claim);
      // Shown on the farm already when nothing offered it.
      const Reward shown{offered && pays ? Items{redDiamonds(*pays)} : Items{}};
      if (pets_.doubts().settle(claim, answer.code, {kSignAdAlreadyTaken}) == ClaimDoubts::Outcome::kPaidEarlier) {
        if (!offered) showUnoffered(std::nullopt, asSent);
        sendMsg(EVENT_RESPONSE_SIGN_AD_AWARD, {NetCode::OK, shown});
        return pets_.boxes().claimAnswered();
      }
      if (answer.ok()) {
        pets_.wallet().setTotalDiamond(answer.data.diamond);
        pets_.wallet().setTotalRedDiamond(answer.data.rDiamond);
        pets_.doubts().paidByAnother(pays.value_or(0));
        if (!offered && asSent && asSent->redDiamond && answer.data.rDiamond) {
          showUnoffered(*answer.data.rDiamond - *asSent->redDiamond, asSent);
        }
      }
      toastFailure(answer.code, {{kSignAdAlreadyTaken, "今天已经领取过签到奖励"}}, kCannotClaimText);
      sendMsg(EVENT_RESPONSE_SIGN_AD_AWARD, {answer.code, answer.ok() ? shown : Reward{}});
      pets_.boxes().claimAnswered();
    });
  });
  if (!sent && offered) sendMsg(EVENT_RESPONSE_SIGN_AD_AWARD, {Reply::kTransportFailure});
  return sent;
}

std::shared_ptr<const bool> RedDiamondRewards::offerLevelPacket(int level) {
  return offer({std::string(kLevelPacketClaim), level});
}

std::shared_ptr<const bool> RedDiamondRewards::offerSignAd() { return offer(signAdClaim()); }

std::shared_ptr<const bool> RedDiamondRewards::offerNewcomerPacket() { return offer({std::string(kNewcomerClaim)}); }

void RedDiamondRewards::sendNewcomerPacketAgain() {
  // Once the farm will not offer it again: its answer shows on the farm, as the answer of a packet whose dialog is
  // closed does.
  const ClaimDoubts& doubts = pets_.doubts();
  const bool hasVideo = !doubts.waitingForARetry(kNewcomerClaim).empty() || !doubts.keptVideos(kNewcomerClaim).empty();
  if (hasVideo && !isOffered({std::string(kNewcomerClaim)}) && !pets_.flags().isNewcomerPacketToOffer()) {
    requestRegisterRw();
  }
}

std::shared_ptr<const bool> RedDiamondRewards::offer(ClaimKey claim) {
  auto mark = std::make_shared<const bool>(true);
  std::erase_if(offered_, [](const auto& offered) { return offered.second.expired(); });
  offered_.emplace_back(std::move(claim), mark);
  return mark;
}

bool RedDiamondRewards::isOffered(const ClaimKey& claim) const {
  return std::ranges::any_of(offered_,
                             [&](const auto& offered) { return offered.first == claim && !offered.second.expired(); });
}

void RedDiamondRewards::sendUnofferedAgain() {
  ClaimDoubts& doubts = pets_.doubts();
  for (const ClaimKey& key : doubts.waitingForARetry(kLevelPacketClaim)) {
    // Its dialog is up, and sends it again as the player taps.
    if (isOffered(key)) continue;
    const Json params = doubts.asSent(key).value_or(AsSent{}).params;
    // Saved by an older game, it is sent as the packet's dialog sends it without a video.
    sendLevelPacket(static_cast<int>(key.id), fromJsonOr(params["mt"], 1), fromJsonOr(params["newPet"], 1) == 1,
                    /*offered=*/false);
  }
  // One whose video was watched while its record could not be saved goes as it was to.
  for (const auto& [key, params] : doubts.keptVideos(kLevelPacketClaim)) {
    if (!params["mt"].isNumber() || isOffered(key)) continue;
    sendLevelPacket(static_cast<int>(key.id), fromJsonOr(params["mt"], 1), fromJsonOr(params["newPet"], 1) == 1,
                    /*offered=*/false);
  }
  // A doubling goes with its draw's slot, which the server holds until the next draw: only while no later draw has
  // moved the sign day, also after midnight.
  std::vector<std::pair<ClaimKey, Json>> doublings = doubts.keptVideos(kSignAdClaim);
  for (const ClaimKey& key : doubts.waitingForARetry(kSignAdClaim)) {
    doublings.emplace_back(key, doubts.asSent(key).value_or(AsSent{}).params);
  }
  for (const auto& [key, params] : doublings) {
    if (key != signAdClaim() || !params["optId"].isNumber() || isOffered(key)) continue;
    sendSignAd(fromJsonOr(params["optId"], 0), fromJsonOr(params["rdMt"], 1), /*offered=*/false);
  }
  sendNewcomerPacketAgain();
}

void RedDiamondRewards::takeSignDay(int signDay) {
  ClaimDoubts& doubts = pets_.doubts();
  for (const ClaimKey& key : doubts.waitingForARetry(kDrawClaim)) {
    const std::optional<AsSent> asSent = doubts.asSent(key);
    // Sent before any record had told the sign day, or saved by an older game: its retry settles it.
    if (!asSent || !asSent->step) continue;
    // The server moves the sign day with each draw that it pays, and with nothing else.
    const bool drawn = signDay != *asSent->step;
    if (!doubts.recordShows(key, drawn)) continue;
    if (asSent->day == ZyTime::GetToday()) gMgr->getSignManager().signDrawSuccess(signDay);
    if (drawn) showDrawFoundTaken(static_cast<int>(key.id), asSent);
  }
  // The doubling of an earlier draw can no longer go: the server doubles only its latest, and nothing tells whether
  // that one was paid. A figure recorded before the balances told of it counts without it.
  for (const ClaimKey& key : doubts.waitingForARetry(kSignAdClaim)) {
    if (key.id != signDay) doubts.endUnsendable(key);
  }
  // So can one whose video was kept once a later draw has counted past it, and that video pays for nothing; a record
  // older than its own draw, with a sign day before it, leaves it to go.
  for (const auto& [key, params] : doubts.keptVideos(kSignAdClaim)) {
    if (key.id < signDay) doubts.endKeptVideo(key);
  }
}

void RedDiamondRewards::showDrawFoundTaken(int slot, const std::optional<AsSent>& asSent) {
  const auto show = [this, slot](Items items) {
    // Found by the pull of a start, before the farm listens: the farm shows it once it is there.
    if (!pets_.production().getEnterHomeTime()) return pets_.activities().showOnTheFarm(std::move(items));
    // As its answer: the sign-in's wheel, where it is up, turns to the slot; else the farm or the screen that is up.
    SignDrawReward reward;
    reward.pos = slot;
    reward.items = std::move(items);
    sendMsg(EVENT_RESPONSE_GET_SIGN_DRAW_AWARD, {NetCode::OK, reward});
  };
  // The slot's amount as it went; a wheel of diamonds pays its slot's, which no red-diamond balance tells.
  if (asSent && asSent->pays) return show({redDiamonds(*asSent->pays)});
  const std::vector<SignSlot> slots = gMgr->getSignManager().wheel().getSignDrawConfigs();
  const auto shown = std::ranges::find(slots, slot, &SignSlot::id);
  if (shown != slots.end() && shown->item.id != ItemId::kRedDiamond) return show({shown->item});
  // Else the rise of the balances since it went.
  paid_.showWhenBalancesCome(asSent, [show](std::optional<int64_t> paid) {
    if (paid && *paid > 0) show({redDiamonds(*paid)});
  });
}

void RedDiamondRewards::takeNewcomerRecord(bool taken) {
  const ClaimKey claim{std::string(kNewcomerClaim)};
  const std::optional<AsSent> asSent = pets_.doubts().asSent(claim);
  // Untaken, the packet is offered again, and its claim in doubt goes without a second video.
  if (taken && pets_.doubts().recordShows(claim, true)) showUnoffered(std::nullopt, asSent);
}

void RedDiamondRewards::showUnoffered(std::optional<int64_t> paid, const std::optional<AsSent>& asSent) {
  // Unknown, the amount is not shown: the player has been told that it was paid.
  const auto show = [this](std::optional<int64_t> amount) {
    if (amount && *amount > 0) pets_.activities().showOnTheFarm({redDiamonds(*amount)});
  };
  if (paid) return show(paid);
  // Found paid, a claim whose amount the game knows as it goes paid that amount, which the other claims have counted
  // already: no rise need tell it, and a figure that another claim's end left unknown does not hide it, nor, waiting
  // without a figure, keep a day's task from being shown.
  if (asSent && asSent->pays && *asSent->pays > 0) return show(asSent->pays);
  paid_.showWhenBalancesCome(asSent, show);
}

void RedDiamondRewards::showTaskPaidByTheBalances(const AsSent& asSent) {
  if (!asSent.pays || *asSent.pays <= 0 || !asSent.redDiamond) return;
  paid_.showWhenBalancesCome(
      asSent,
      [this, pays = *asSent.pays](std::optional<int64_t> paid) {
        // The task claimed again on the new day, its answer still to come, may have paid the same amount into that
        // rise: better unshown than shown unpaid.
        if (pets_.doubts().onItsWay("recvDayTaskRw")) return;
        if (paid && *paid >= pays) pets_.activities().showOnTheFarm({redDiamonds(pays)});
      },
      asSent.pays);
}

ClaimKey RedDiamondRewards::signAdClaim() {
  return {"signInRetOpenAd2", gMgr->getSignManager().getSignInfo().rdSignDay.value_or(0)};
}

SendResult RedDiamondRewards::requestRecvTaskRw(TaskId id, TaskType type) {
  const std::string_view method = type == TaskType::kOnce ? "recvTaskRw" : "recvDayTaskRw";
  const Json::Object params{{"id", id}, {"type", type}};
  const ClaimKey claim{std::string(method), static_cast<int64_t>(id)};
  // A day's claim whose reply was lost can no longer go as it went once the task is done again on a later day: the
  // server pays this one as that day's, whose record it marks.
  if (type == TaskType::kDaily && isDue(id)) pets_.doubts().endEarlierDays(/*byItsRecord=*/false);
  // A day's task can be sent again on its day only: its doubt must not come between a seat box's figure and the
  // balances that are to judge it, for once the day has turned nothing would settle it, and the box would wait for
  // good. It waits for the boxes, as a claim of an unknown amount does.
  if (SeatBoxes::endsUnknown(method)) {
    if (const SendResult waits = pets_.boxes().waitForTheBoxes(claim); !waits) return waits;
  }
  // A claim of the day's last seconds may be answered on the next day, whose record knows nothing of it; a retry of one
  // in doubt claims for the day that the first send went.
  const int64_t claimedOn = pets_.doubts().asSent(claim).value_or(AsSent{}).day.value_or(ZyTime::GetToday());
  // What the task's row pays: the seat boxes in doubt count from beyond it however the claim is settled.
  const TaskRow* row = gTables->tasks().find(id);
  const AsSent asSent{.pays = row ? std::optional<int64_t>(row->rdReward) : std::nullopt};
  return pets_.doubts().send(claim, asSent, [&] {
    return callServer<RedDiamondGrant>(
        *this, method, params, [this, claim, id, type, claimedOn, pays = asSent.pays](const auto& answer) {
          Reward reward;
          int code = answer.code;
          if (pets_.doubts().settle(claim, code, {kTaskAlreadyTaken}) == ClaimDoubts::Outcome::kPaidEarlier) {
            code = NetCode::OK;
          }
          // The reply tells the balance alone: the server pays the task's row.
          if (answer.ok()) accept(answer.data, pays);
          if (code == NetCode::OK || code == kTaskAlreadyTaken) {
            reward.items = gMgr->getAdManager().tasks().didRecvTaskRw(id, type, claimedOn).value_or(Items{});
          }
          toastFailure(code, {{kTaskAlreadyTaken, "今日任务奖励已经领取"}}, kCannotClaimText);
          sendMsg(EVENT_RESPONSE_RECV_TASK_RW, {code, reward});
          if (SeatBoxes::endsUnknown(claim.method)) pets_.boxes().claimAnswered();
        });
  });
}

SendResult RedDiamondRewards::requestRegisterRw() {
  const ClaimKey claim{std::string(kNewcomerClaim)};
  // The server draws the amount, which only a rise of the balances tells once a reply is lost.
  if (const SendResult waits = pets_.boxes().waitForTheBoxes(claim); !waits) {
    sendMsg(EVENT_RESPONSE_RECV_REG_RW, {Reply::kTransportFailure});
    return waits;
  }
  const SendResult sent = pets_.doubts().send(claim, [&] {
    return callServer<RedDiamondGrant>(*this, claim.method, {}, [this, claim](const auto& answer) {
      const std::optional<AsSent> asSent = pets_.doubts().asSent(claim);
      if (pets_.doubts().settle(claim, answer.code, {kPacketAlreadyTaken}) == ClaimDoubts::Outcome::kPaidEarlier) {
        // The server drew the amount: the balances, on their way, tell it.
        return paid_.showWhenBalancesCome(asSent, [this](std::optional<int64_t> paid) {
          sendMsg(EVENT_RESPONSE_RECV_REG_RW,
                  {NetCode::OK, {pets_.wallet().getRedDiamond(), paid.value_or(0), /*amountUnknown=*/!paid}});
        });
      }
      if (answer.ok()) accept(answer.data);
      toastFailure(answer.code, {{kPacketAlreadyTaken, "新人专属红包已经领取过"}}, kCannotClaimText);
      sendMsg(EVENT_RESPONSE_RECV_REG_RW, answer);
    });
  });
  if (!sent) sendMsg(EVENT_RESPONSE_RECV_REG_RW, {Reply::kTransportFailure});
  return sent;
}

}  // namespace lumora
