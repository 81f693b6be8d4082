#include "app/models/pet/reddiamond/SeatBoxes.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

#include "app/configs/Table.h"
#include "app/configs/Tables.h"
#include "app/configs/ToastId.h"
#include "app/configs/rows/RedDiamondRows.h"
#include "app/models/Managers.h"
#include "app/models/ModelUi.h"
#include "app/models/pet/FarmSync.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/farm/Roster.h"
#include "app/models/pet/farm/SkyDrop.h"
#include "app/models/pet/reddiamond/Activities.h"
#include "app/models/pet/reddiamond/Cashout.h"
#include "app/models/pet/reddiamond/RedDiamondRewards.h"
#include "app/models/pet/save/PetSave.h"
#include "app/models/pet/social/Invitations.h"
#include "app/models/pet/social/Mailbox.h"
#include "app/models/pet/wallet/ClaimDoubts.h"
#include "app/models/pet/wallet/DiamondLedger.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/models/sign/SignActivity.h"
#include "app/models/sign/SignManager.h"
#include "app/utils/MsgManager.h"
#include "app/utils/WeightedChoice.h"
#include "base/Runtime.h"

namespace lumora {
namespace {

constexpr FailureText kBandExhausted{940, "天降宝箱次数超过区间等级累计数"};
constexpr FailureText kTooManyHeld{941, "天降宝箱当前存在超过最大限制"};
constexpr std::string_view kAnotherClaimUnsettled = "上一笔红钻操作尚未确认，请稍后再试";
/// The claims whose amount the game does not know as they go: the prizes of the red-diamond box, the wheel and the
/// newcomer's packet are the server's draw, and the fund's price is the server's alone. Each waits for the seat boxes,
/// and they for each.
constexpr std::array<std::string_view, 4> kUnknownAmounts{"rcRdBox", "rcRdDraw", "newRecvRd", "buyFund"};
/// The claims of a known amount whose doubt can end without its outcome known: a day's task and the sign-in draw,
/// which the server pays once a day, so that their doubt cannot be sent again once the day has turned; the draw's
/// doubling, which a later draw voids; the sign activity's rewards, which nothing settles once the activity is over.
/// Each waits for the seat boxes, and a box's claim is held while one of them is on its way or in doubt and not yet
/// told of by the balances; each ends as a payment of an unknown amount (`ClaimDoubts::endUnsendable`).
constexpr std::array<std::string_view, 4> kEndingUnknown{"recvDayTaskRw", "signIn2", "signInRetOpenAd2",
                                                         "rcSignActivityReward"};

struct DropReply {
  /// The server's count of dropped boxes.
  std::optional<int> tl;

  static void fields(auto& self, auto&& field) { field("tl", self.tl); }
};

/// What settles a claim in doubt that the seat boxes wait for: the server's record that shows it, or, where no screen
/// offers it again, the game's own send of it, which its "done already" settles.
struct Settler {
  std::string_view method;
  /// Whether the ask went.
  bool (*ask)(PetManager&);
  /// The record asked, which is not asked again while one is on its way; none for a claim sent again, which does not
  /// go twice at once, and for a record that goes one at a time by itself.
  std::string_view record = {};
};

constexpr std::string_view kPullRecord = "pullData";
constexpr std::string_view kTiersRecord = "redPacketPullData";
constexpr std::string_view kMailsRecord = "pullMails";
constexpr std::string_view kSignActivityRecord = "fetchSignActivityData";

bool pullTheFarm(PetManager& pets) { return bool(pets.sync().requestPullData()); }
bool sendUnoffered(PetManager& pets) {
  pets.rewards().sendUnofferedAgain();
  return true;
}
bool askTheTiers(PetManager& pets) { return bool(pets.cashout().requestRedPacketPullData()); }
bool askTheFund(PetManager& pets) {
  pets.activities().requestHongzuanInvestData();
  return true;
}
bool askTheTimedRecords(PetManager& pets) {
  pets.activities().askWhatEndsTheirDoubts();
  return true;
}

/// Every claim that a seat box in doubt may wait for, by its method. A one-time or day task has none: its button
/// offers it again, and its retry settles it.
constexpr Settler kWhatSettles[] = {
    // The pull's sign day, moved since the draw went, shows it taken.
    {"signIn2", pullTheFarm, kPullRecord},
    {"signInRetOpenAd2", sendUnoffered},
    {"recvMergePetRw", sendUnoffered},
    {"rcSignActivityReward",
     [](PetManager&) { return bool(gMgr->getSignManager().activity().requestContinuousSignData()); },
     kSignActivityRecord},
    {"recvFundItem", askTheFund},
    {"buyFund", askTheFund},
    // A tier's cash-out is one claim to whichever wallet: the tiers' record shows it used, cooling or free.
    {"redPacketWxCashout", askTheTiers, kTiersRecord},
    {"redPacketAlipayCashout", askTheTiers, kTiersRecord},
    {"brlWithdraw", askTheTiers, kTiersRecord},
    {"rcMailAttachment", [](PetManager& pets) { return bool(pets.mailbox().requestPullMails()); }, kMailsRecord},
    {"rcInviteAchieve",
     [](PetManager& pets) {
       pets.invitations().requestGetInviteData();
       return true;
     }},
    // Their records, or the pull where none is held.
    {"rcRdBox", askTheTimedRecords},
    {"rcRdDraw", askTheTimedRecords},
    // Its prize is the server's draw; nothing offers it again once the farm will not.
    {"newRecvRd",
     [](PetManager& pets) {
       pets.rewards().sendNewcomerPacketAgain();
       return true;
     }},
};

bool isRefusal(int code) { return code == kBandExhausted.code || code == kTooManyHeld.code; }

BoxSyncFlag flagAfterDropReport(int code) {
  if (code == NetCode::OK) return BoxSyncFlag::kAccepted;
  if (code == Reply::kTransportFailure) return BoxSyncFlag::kUnreported;
  // A code below 1 must not turn into one of the named flags.
  return isRefusal(code) ? BoxSyncFlag::kRefused : static_cast<BoxSyncFlag>(-std::max(code, 0));
}

}  // namespace

/// What differs between opening the two kinds.
struct SeatBoxes::Opening {
  std::string_view method;
  Event<Answer<BoxReward>> event;
  std::string_view unknownText;
  bool refusalStopsDrops;
};

const SeatBoxes::Opening SeatBoxes::kSkyDrop{"rcDwnBox", EVENT_RESPONSE_REC_RD_DP_BOX_RW,
                                             "天降宝箱数据异常，请重启游戏", true};
const SeatBoxes::Opening SeatBoxes::kRefine{"rcLhBox", EVENT_RESPONSE_REC_RD_LH_BOX_RW, "炼化宝箱数据异常，请重启游戏",
                                            false};

SeatBoxes::SeatBoxes(PetManager& pets) : PetPart(pets) {
  // An ask of a record is on its way until its answer, or the loss of it, comes.
  const auto answered = [this](std::string_view record) { return [this, record] { asking_.erase(record); }; };
  regMsg(this, answered(kPullRecord), EVENT_RESPONSE_PULL_DATA);
  regMsg(this, answered(kTiersRecord), EVENT_RESPONSE_RED_PACKET_PULL_DATA);
  regMsg(this, answered(kMailsRecord), EVENT_RESPONSE_PULL_MAILS);
  regMsg(this, answered(kSignActivityRecord), EVENT_RESPONSE_SIGN_ACTIVITY_DATA);
}

const RefineBoxRow* SeatBoxes::getLHBoxData(int quality) const { return gTables->refineBoxes().find(quality); }

int SeatBoxes::drawRefineQuality() const {
  Weights weights;
  for (const RefineBoxRow& row : gTables->refineBoxes()) weights[row.id] = row.weight;
  return getRandomWithWeightMap(weights).value_or(gTables->refineBoxes().front().id);
}

void SeatBoxes::makeBox(PetData& record, int quality, BoxSyncFlag flag) const {
  record.state = PetState::kBox;
  record.quality = quality;
  record.setBoxFlag(flag);
  if (const RefineBoxRow* row = getLHBoxData(quality)) {
    const auto words = split(row->luckWord, ",");
    record.boxName = row->boxName;
    record.luckWord = runtime().random.pick(words);
  }
}

void SeatBoxes::setFlag(PetId id, BoxSyncFlag flag) {
  if (const PetPtr box = findBox(id)) box->setBoxFlag(flag);
}

PetPtr SeatBoxes::findBox(PetId id) const {
  // After a restore the id may belong to a pet.
  PetPtr record = pets_.roster().getPetDataById(id);
  return record && record->isBox() ? record : nullptr;
}

void SeatBoxes::requestGotRdDpBox(PetData& box) {
  if (box.boxFlag() != BoxSyncFlag::kUnreported) return;
  const Json::Object params{{"lv", pets_.roster().getTopPetLevel()}, {"id", box.id}};
  const auto sent = callServer<DropReply>(*this, "addDwnBox", params, [this, id = box.id](const auto& answer) {
    setFlag(id, flagAfterDropReport(answer.code));
    if (isRefusal(answer.code)) pets_.skyDrop().stopBoxes();
    if (answer.code == kBandExhausted.code && answer.data.tl) pets_.skyDrop().setDroppedBoxCount(*answer.data.tl);
    toastFailure(answer.code, {kBandExhausted, kTooManyHeld}, tryLaterText(answer.code));
    pets_.save().saveRecords();
    sendMsg(EVENT_RESPONSE_GOT_RD_DP_BOX, {answer.code});
  });
  if (sent) box.setBoxFlag(BoxSyncFlag::kReporting);
}

void SeatBoxes::requestGotRdLhBox(PetData& box) {
  if (box.boxFlag() != BoxSyncFlag::kUnreported) return;
  const Json::Object params{{"t", box.quality}, {"id", box.id}};
  const auto sent = callServer(*this, "addLhBox", params, [this, id = box.id](const Answer<>& answer) {
    setFlag(id, answer.ok() ? BoxSyncFlag::kAccepted : BoxSyncFlag::kUnreported);
    toastFailure(answer.code, {}, tryLaterText(answer.code));
    sendMsg(EVENT_RESPONSE_GOT_RD_LH_BOX, answer);
  });
  if (sent) box.setBoxFlag(BoxSyncFlag::kReporting);
}

SendResult SeatBoxes::requestRecRdDpBoxRw(const PetData& box) {
  return claim(box.id, Json::Object{{"lv", pets_.roster().getTopPetLevel()}, {"id", box.id}}, kSkyDrop);
}

SendResult SeatBoxes::requestRecRdLhBoxRw(const PetData& box) {
  return claim(box.id, Json::Object{{"t", box.quality}, {"id", box.id}}, kRefine);
}

SendResult SeatBoxes::claim(PetId id, Json params, const Opening& kind) {
  SendResult sent = waitForTheUnknownAmounts();
  if (!sent) {
    opened(id, kind, Reply::kTransportFailure, {});
    return sent;
  }
  // Its prize is the server's draw as well: while another box waits for the balances, their rise would be that one's
  // whole, and this box, found unpaid by what is left, would be claimed again and open the next of its kind. It goes
  // once they have judged the other.
  // So does a box that no figure could judge yet, the balances unknown or yet to tell a claim in that may end without
  // its outcome known: it goes once they have come.
  if (!pets_.doubts().inDoubt({std::string(kind.method), id}) &&
      (boxesWaitFor({std::string(kind.method), id}) || noFigureYet())) {
    opening_.insert(id);
    held_.insert_or_assign(id, Doubt{.kind = &kind, .params = std::move(params)});
    if (endingUnknownOnItsWay()) return {};
    const SendResult asked = pets_.diamonds().askUntilTheyCome();
    if (!asked && !pets_.wallet().knownRedDiamond()) {
      // The balances that would free it cannot go: the player is told, and the dialog freed, the video kept.
      held_.erase(id);
      opening_.erase(id);
      addToastByConfigId(ToastId::kNetworkRetry);
      opened(id, kind, Reply::kTransportFailure, {});
      return asked;
    }
    return {};
  }
  sent = open(id, std::move(params), kind);
  // The claim goes after a video, whose dialog waits for its answer: one that did not go is answered as a lost one.
  // The player has been told why, and the video is kept for the next tap.
  if (!sent) opened(id, kind, Reply::kTransportFailure, {});
  return sent;
}

SendResult SeatBoxes::open(PetId id, Json params, const Opening& kind) {
  const ClaimKey claim{std::string(kind.method), id};
  const std::optional<AsSent> asSent = pets_.doubts().asSent(claim);
  // The claim went before a restart as well as in this run: its doubt holds the balance as it went.
  if (!pets_.doubts().inDoubt(claim) || !asSent || !asSent->redDiamond) return send(id, std::move(params), kind);
  const SendResult sent = pets_.diamonds().requestGetDiamond();
  if (sent) {
    opening_.insert(id);
    doubts_.insert_or_assign(id, Doubt{.kind = &kind, .params = std::move(params), .retrying = true});
  }
  return sent;
}

SendResult SeatBoxes::send(PetId id, Json params, const Opening& kind) {
  const ClaimKey claim{std::string(kind.method), id};
  return pets_.doubts().send(claim, [&] {
    opening_.insert(id);
    Doubt doubt{.kind = &kind, .params = params};
    const SendResult sent = callServer<RedDiamondGrant>(
        *this, kind.method, std::move(params), [this, id, &kind, claim, doubt = std::move(doubt)](const auto& answer) {
          opening_.erase(id);
          onTheWay_.erase(id);
          doubts_.erase(id);
          int code = answer.code;
          Items items;
          // A box that the server no longer knows, after a claim whose reply was lost, is the box it paid for.
          const ClaimDoubts::Outcome outcome = pets_.doubts().settle(claim, code, {kUnknownBox});
          if (outcome == ClaimDoubts::Outcome::kPaidEarlier) {
            code = NetCode::OK;
          } else if (outcome == ClaimDoubts::Outcome::kInDoubt) {
            // The balances are on their way, and settle it.
            doubts_.emplace(id, doubt);
          } else if (answer.ok()) {
            items = pets_.rewards().accept(answer.data).items;
          } else if (answer.code != kUnknownBox && unpaidVideos_.contains(id)) {
            // Refused, the box is as unpaid as the balances showed it: the video watched for it still pays for it.
            pets_.doubts().keepVideo(claim);
          } else if (answer.code == kUnknownBox) {
            setFlag(id, BoxSyncFlag::kRefused);
            if (kind.refusalStopsDrops) pets_.skyDrop().stopBoxes();
          }
          if (answer.code == NetCode::OK || answer.code == kUnknownBox) unpaidVideos_.erase(id);
          opened(id, kind, code, std::move(items));
          sendHeld(std::nullopt);
        });
    if (sent) {
      onTheWay_.insert(id);
    } else {
      opening_.erase(id);
    }
    return sent;
  });
}

const SeatBoxes::Opening* SeatBoxes::kindOf(std::string_view method) {
  if (method == kSkyDrop.method) return &kSkyDrop;
  if (method == kRefine.method) return &kRefine;
  return nullptr;
}

std::vector<ClaimKey> SeatBoxes::judgedByBalance() const {
  std::vector<ClaimKey> keys;
  for (const Opening* kind : {&kSkyDrop, &kRefine}) {
    for (ClaimKey& key : pets_.doubts().inDoubtOf(kind->method)) {
      const std::optional<AsSent> asSent = pets_.doubts().asSent(key);
      if (asSent && asSent->redDiamond) keys.push_back(std::move(key));
    }
  }
  return keys;
}

bool SeatBoxes::boxesWaitFor(const ClaimKey& claim) const {
  const bool ofABox = kindOf(claim.method) != nullptr;
  // A box held in memory goes once the balances have come, and is judged by a rise that this claim's would swell.
  const bool ownHeld = ofABox && held_.contains(static_cast<PetId>(claim.id));
  if (held_.size() > (ownHeld ? 1u : 0u)) return true;
  return boxesOnTheirWayOrInDoubt(claim);
}

bool SeatBoxes::boxesOnTheirWayOrInDoubt(const ClaimKey& claim) const {
  // A box's claim on its way may yet be lost, and then judged by a rise that this claim's would swell.
  const bool ownWay = kindOf(claim.method) && onTheWay_.contains(static_cast<PetId>(claim.id));
  if (onTheWay_.size() > (ownWay ? 1u : 0u)) return true;
  const std::vector<ClaimKey> boxes = judgedByBalance();
  return !std::ranges::all_of(boxes, [&](const ClaimKey& box) { return pets_.doubts().waitsFor(box, claim); });
}

bool SeatBoxes::noFigureYet() const {
  if (!pets_.wallet().knownRedDiamond()) return true;
  return std::ranges::any_of(kEndingUnknown,
                             [&](std::string_view method) { return pets_.doubts().balancesYetToTell(method); });
}

bool SeatBoxes::endingUnknownOnItsWay() const {
  return std::ranges::any_of(kEndingUnknown, [&](std::string_view method) { return pets_.doubts().onItsWay(method); });
}

bool SeatBoxes::endsUnknown(std::string_view method) {
  return std::ranges::find(kEndingUnknown, method) != kEndingUnknown.end();
}

SendResult SeatBoxes::waitForTheBoxes(const ClaimKey& claim) {
  if (!boxesWaitFor(claim)) return {};
  addToast(std::string(kAnotherClaimUnsettled));
  pets_.diamonds().askUntilTheyCome();
  return {false, kAnotherClaimUnsettled};
}

SendResult SeatBoxes::waitForTheUnknownAmounts() {
  const auto unsettled = [&](std::string_view method) { return !pets_.doubts().unsettledOf(method).empty(); };
  // So are a merge's and a move's on the board, whose lost reply only balances asked since settle.
  const bool unsettledElsewhere = pets_.rewards().isMergeUnsettled() || pets_.activities().isMoveUnsettled();
  if (std::ranges::none_of(kUnknownAmounts, unsettled) && !unsettledElsewhere) return {};
  addToast(std::string(kAnotherClaimUnsettled));
  if (unsettledElsewhere) pets_.diamonds().askUntilTheyCome();
  std::vector<ClaimKey> inDoubt;
  for (const std::string_view method : kUnknownAmounts) {
    std::ranges::move(pets_.doubts().inDoubtOf(method), std::back_inserter(inDoubt));
  }
  askWhatSettles(inDoubt);
  return {false, kAnotherClaimUnsettled};
}

void SeatBoxes::askWhatSettles(const std::vector<ClaimKey>& claims) {
  std::vector<const Settler*> asks;
  for (const ClaimKey& claim : claims) {
    const auto settler = std::ranges::find(kWhatSettles, claim.method, &Settler::method);
    if (settler == std::end(kWhatSettles)) continue;
    // One ask serves every claim that it settles.
    const bool asked = std::ranges::any_of(
        asks, [&](const Settler* other) { return other->ask == settler->ask && other->record == settler->record; });
    if (!asked) asks.push_back(&*settler);
  }
  for (const Settler* settler : asks) {
    if (settler->record.empty()) {
      settler->ask(pets_);
    } else if (asking_.insert(settler->record).second && !settler->ask(pets_)) {
      asking_.erase(settler->record);
    }
  }
}

std::vector<ClaimKey> SeatBoxes::awaitedBy(const ClaimKey& box) const {
  std::vector<ClaimKey> awaited;
  for (const Settler& settler : kWhatSettles) {
    for (ClaimKey& other : pets_.doubts().inDoubtOf(settler.method)) {
      if (pets_.doubts().waitsFor(box, other)) awaited.push_back(std::move(other));
    }
  }
  return awaited;
}

void SeatBoxes::notMade(const ClaimKey& key) {
  pets_.doubts().recordShows(key, /*done=*/false);
  pets_.doubts().keepVideo(key);
  unpaidVideos_.insert(static_cast<PetId>(key.id));
}

void SeatBoxes::settleByBalance(int code) {
  const bool came = code == NetCode::OK;
  // This run's boxes waiting for a retry, and those in doubt since an earlier run, which no tap has asked of yet.
  std::vector<ClaimKey> keys;
  for (const auto& [id, doubt] : doubts_) keys.push_back({std::string(doubt.kind->method), id});
  for (ClaimKey& key : judgedByBalance()) {
    if (std::ranges::find(keys, key) == keys.end()) keys.push_back(std::move(key));
  }
  for (const ClaimKey& key : keys) {
    const PetId id = static_cast<PetId>(key.id);
    const auto found = doubts_.find(id);
    const bool ofThisRun = found != doubts_.end() && found->second.kind->method == key.method;
    const std::optional<AsSent> asSent = pets_.doubts().asSent(key);
    if (!pets_.doubts().inDoubt(key) || !asSent || !asSent->redDiamond) {
      if (ofThisRun) doubts_.erase(found);
      continue;
    }
    const Opening* const ofKind = ofThisRun ? found->second.kind : kindOf(key.method);
    if (!ofKind) continue;
    const Opening& kind = *ofKind;
    const bool retrying = ofThisRun && found->second.retrying;
    // Balances asked before the claim came back may be older than its payment: those asked since are on their way.
    if (came && !pets_.doubts().recordTellsOf(key)) continue;
    // Another claim in doubt may have paid or taken its known amount meanwhile: until it is settled, the balance
    // cannot tell this box paid from unpaid, and a retry could open another box of the kind.
    if (came && pets_.doubts().othersUnsettled(key)) {
      if (retrying) {
        found->second.retrying = false;
        opening_.erase(id);
        addToast(std::string(kAnotherClaimUnsettled));
        opened(id, kind, Reply::kTransportFailure, {});
        // What settles each claim that it waits for is asked: a record, or the claim's own send where no screen offers
        // it again.
        askWhatSettles(awaitedBy(key));
      }
      continue;
    }
    const int64_t paid = pets_.wallet().getRedDiamond() - *asSent->redDiamond;
    if (came && paid > 0) {
      // One found on disk is shown by the farm, as one whose dialog is gone; while the farm is not up, as at the start
      // or on another screen, it waits there, on disk, with the other prizes kept for the farm.
      // Its settling is on disk before its prize shows; unwritten, the box stays in doubt, and the next balances
      // settle it.
      if (!pets_.doubts().recordShows(key, /*done=*/true) && pets_.doubts().inDoubt(key)) continue;
      if (ofThisRun) doubts_.erase(found);
      opening_.erase(id);
      // The rise is this box's: no other claim in doubt takes it for its own.
      pets_.doubts().paidByAnother(paid);
      opened(id, kind, NetCode::OK, {redDiamonds(paid)});
    } else if (retrying) {
      found->second.retrying = false;
      opening_.erase(id);
      // Unpaid, the same claim goes again; without the balances the retry waits for the next tap, and the player is
      // told why, as for the claim's own failure.
      if (!came) {
        opened(id, kind, code, {});
      } else if (const Json params = found->second.params; !send(id, params, kind)) {
        opened(id, kind, Reply::kTransportFailure, {});
      }
    } else if (came) {
      // Unpaid, and nothing else pays meanwhile: the box is not in doubt any more, so that a claim of a prize that the
      // server draws need not wait for it, and its next tap goes with the video watched.
      if (ofThisRun) doubts_.erase(found);
      notMade(key);
    }
  }
  sendHeld(code);
}

void SeatBoxes::sendHeld(std::optional<int> code) {
  for (auto& [id, held] : std::exchange(held_, {})) {
    const Opening& kind = *held.kind;
    const ClaimKey key{std::string(kind.method), id};
    // The other held boxes do not hold this one: they go in turn, each behind the last one's claim on its way.
    const bool waits = boxesOnTheirWayOrInDoubt(key);
    const bool noFigure = noFigureYet();
    // Without balances, or with a box's claim still on its way, whose answer comes first, it waits on.
    if (waits && (!code || onTheWay_.size() > (onTheWay_.contains(id) ? 1u : 0u))) {
      held_.insert_or_assign(id, std::move(held));
      continue;
    }
    // Without a balance known no figure could judge it, and it goes once one has come: the balances are asked until
    // they do, and the player hears once that they failed.
    if (code && *code == Reply::kTransportFailure && !pets_.wallet().knownRedDiamond()) {
      // The network is unreachable: the balances are asked on behind it, and the dialog is freed, the video kept.
      opening_.erase(id);
      addToastByConfigId(ToastId::kNetworkRetry);
      opened(id, kind, *code, {});
      continue;
    }
    if (code && *code != NetCode::OK && !pets_.wallet().knownRedDiamond()) {
      if (!std::exchange(held.told, true)) {
        toastFailure(*code, {}, tryLaterText(*code));
        if (*code == Reply::kTransportFailure) addToastByConfigId(ToastId::kNetworkRetry);
      }
      held_.insert_or_assign(id, std::move(held));
      continue;
    }
    // A claim that may end unknown on its way is followed by its answer, and one in doubt by the balances that its
    // loss asked, which tell of it: balances that came without telling of it were asked before it came back. Unknown
    // balances are asked until they come.
    if (!waits && noFigure && (!code || *code == NetCode::OK)) {
      held_.insert_or_assign(id, std::move(held));
      if ((code || !pets_.wallet().knownRedDiamond()) && !endingUnknownOnItsWay()) {
        pets_.diamonds().askUntilTheyCome();
      }
      continue;
    }
    opening_.erase(id);
    if (!waits && !noFigure) {
      // A claim whose amount the game does not know, unsettled, would swell the rise or void the figure: refused and
      // told as a tap would be, the video kept.
      if (!waitForTheUnknownAmounts() || !send(id, std::move(held.params), kind)) {
        opened(id, kind, Reply::kTransportFailure, {});
      }
    } else if (*code == NetCode::OK) {
      // The balances could not judge the other box yet: this one waits for the next tap, its video kept.
      addToast(std::string(kAnotherClaimUnsettled));
      opened(id, kind, Reply::kTransportFailure, {});
    } else {
      // The balances were asked quietly, behind the other box's claim: the player hears of their loss here.
      if (*code == Reply::kTransportFailure) addToastByConfigId(ToastId::kNetworkRetry);
      opened(id, kind, *code, {});
    }
  }
}

void SeatBoxes::opened(PetId id, const Opening& kind, int code, Items items) {
  const PetPtr box = findBox(id);
  BoxReward reward;
  reward.items = std::move(items);
  reward.seatId = box ? box->seatId : 0;
  if (code == NetCode::OK) {
    pets_.roster().removePetData(box);
    pets_.roster().resetPetDataDict();
    // Off its seat on disk before its prize shows: back on it after a kill, with its claim settled, it would be
    // claimed again for a new video.
    pets_.save().flush();
  } else {
    toastFailure(code, {{kUnknownBox, kind.unknownText}}, tryLaterText(code));
  }
  sendMsg(kind.event, {code, reward});
}

}  // namespace lumora
