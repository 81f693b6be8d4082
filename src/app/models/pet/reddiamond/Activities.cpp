#include "app/models/pet/reddiamond/Activities.h"

#include <algorithm>
#include <numeric>
#include <string_view>
#include <utility>

#include "app/configs/Table.h"
#include "app/configs/Tables.h"
#include "app/models/pet/FarmSync.h"
#include "app/models/pet/Lookup.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/farm/Production.h"
#include "app/models/pet/reddiamond/RedDiamondRewards.h"
#include "app/models/pet/reddiamond/SeatBoxes.h"
#include "app/models/pet/save/PetSave.h"
#include "app/models/pet/wallet/ClaimDoubts.h"
#include "app/models/pet/wallet/DiamondLedger.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/utils/MsgManager.h"
#include "app/utils/ZyTime.h"
#include "base/JsonFields.h"

namespace lumora {
namespace {

constexpr int64_t kReshowSeconds = 7200;
/// What claims paid after their dialogs had gone, while the farm was not up to show it.
constexpr Key<std::vector<Items>> kPrizesForTheFarm{"kPrizesForTheFarm"};

constexpr FailureText kBoxExpired{920, "红钻宝箱过期"};
constexpr FailureText kDrawExpired{921, "红钻抽奖过期"};
constexpr FailureText kNothingLeft{922, "当前暂无宝箱可领取"};
constexpr FailureText kStillCooling{923, "冷却时间未到"};

/// What the calls of the box and of the draw are answered with.
struct ActivityReply : RedDiamondGrant {
  std::optional<std::vector<int64_t>> rds;
  std::optional<int> count;
  std::optional<int64_t> rcEndTp;
  /// The prize's place in the server's order, from 0.
  std::optional<int> index;

  void copyClaimsInto(std::optional<TimedActivity>& activity) const {
    if (!activity) return;
    activity->count = count.value_or(activity->count);
    activity->rcEndTp = rcEndTp.value_or(activity->rcEndTp);
  }

  void copyInto(std::optional<TimedActivity>& activity) const {
    copyClaimsInto(activity);
    if (activity && rds) activity->rds = *rds;
  }

  /// As a record of the box or the draw, whose dialog places its prizes in rising order.
  void copyRecordInto(std::optional<TimedActivity>& activity, bool sorted) const;

  static void fields(auto& self, auto&& field) {
    RedDiamondGrant::fields(self, field);
    field("rds", self.rds);
    field("count", asCount(self.count));
    field("rcEndTp", asWhole(self.rcEndTp));
    field("index", self.index);
  }
};

/// The server's word that the fund is bought already.
constexpr int kFundBought = 301;
/// And that the day was claimed already.
constexpr int kFundDayTaken = 303;

/// Of the data pull, what the fund's dialog shows.
struct FundPull {
  struct Balance {
    std::optional<int64_t> rDiamond;

    static void fields(auto& self, auto&& field) { field("rDiamond", asCount(self.rDiamond)); }
  };

  std::optional<FundData> fund;
  std::optional<Balance> total;

  static void fields(auto& self, auto&& field) {
    field("fund", self.fund);
    field("total", self.total);
  }
};

struct WheelReply : RedDiamondGrant {
  std::optional<int> freeCount;
  std::optional<int> adCount;

  static void fields(auto& self, auto&& field) {
    RedDiamondGrant::fields(self, field);
    field("freeCount", self.freeCount);
    field("adCount", self.adCount);
  }
};

std::optional<TimedActivity> reshown(std::optional<TimedActivity> activity) {
  const int64_t now = ZyTime::GetCurrentTime();
  if (activity && activity->count == 0 && now - kReshowSeconds > activity->rcEndTp && now < activity->endTp) {
    activity->count = 1;
  }
  return activity;
}

void sortPrizes(TimedActivity& draw) {
  std::vector<int> places(draw.rds.size());
  std::iota(places.begin(), places.end(), 0);
  std::ranges::stable_sort(places, {}, [&](int place) { return draw.rds[place]; });
  draw.rdsSort.clear();
  draw.rdsDict.clear();
  for (const int place : places) {
    draw.rdsSort.push_back(draw.rds[place]);
    draw.rdsDict[place + 1] = static_cast<int>(draw.rdsSort.size());
  }
}

void ActivityReply::copyRecordInto(std::optional<TimedActivity>& activity, bool sorted) const {
  copyInto(activity);
  if (activity && sorted) sortPrizes(*activity);
}

int sortedPlace(const std::optional<TimedActivity>& draw, std::optional<int> index) {
  if (!draw || !index || *index < 0 || *index >= std::ssize(draw->rdsDict)) return 0;
  return draw->rdsDict.at(*index + 1);
}

/// The record that `reply` brings, over the one held.
std::optional<TimedActivity> recordOver(std::optional<TimedActivity> held, const ActivityReply& reply, bool sorted) {
  reply.copyRecordInto(held, sorted);
  return held;
}

}  // namespace

struct Activities::Timed {
  std::string_view method;
  std::string_view recordMethod;
  std::optional<TimedActivity> Activities::*data;
  SingleCall Activities::*call;
  AnswerMark Activities::*answered;
  Event<Answer<>> recordEvent;
  FailureText over;
  /// The draw's dialog places its prizes in rising order.
  bool sorted;
  /// Tells the dialogs of a claim's answer; `place` is the prize's among the sorted prizes, from 1, or 0.
  void (*announce)(int code, Reward reward, int place);
};

const Activities::Timed Activities::kBox{"rcRdBox",
                                         "getRdBoxData",
                                         &Activities::box_,
                                         &Activities::boxClaim_,
                                         &Activities::boxAnswered_,
                                         EVENT_RESPONSE_GET_RD_BOX_DATA,
                                         kBoxExpired,
                                         false,
                                         [](int code, Reward reward, int) {
                                           sendMsg(EVENT_RESPONSE_REC_RD_BOX_RW, {code, std::move(reward)});
                                         }};

const Activities::Timed Activities::kDraw{"rcRdDraw",
                                          "getRdDrawData",
                                          &Activities::draw_,
                                          &Activities::drawClaim_,
                                          &Activities::drawAnswered_,
                                          EVENT_RESPONSE_GET_RD_DRAW_DATA,
                                          kDrawExpired,
                                          true,
                                          [](int code, Reward reward, int place) {
                                            sendMsg(EVENT_RESPONSE_REC_RD_DRAW_RW, {code, {std::move(reward), place}});
                                          }};

Activities::Activities(PetManager& pets) : PetPart(pets), paid_(pets) {
  for (const FundRow& row : gTables->fund()) fundDays_.push_back({row});
  listenWhileAway();
  regMsg(
      this,
      [this](const Answer<>& answer) {
        if (answer.ok()) showRestoredPrizes();
      },
      EVENT_RESPONSE_PULL_DATA);
  // The start's pull may fail: balances that come by another road show them as well.
  regMsg(
      this,
      [this](const Answer<BalanceRecord>& answer) {
        // Balances asked since a move's reply was lost hold what its cell paid or took.
        if (answer.ok() && moveLost_ && !moveLost_->olderThanAnswer()) moveLost_.reset();
        if (answer.ok()) showRestoredPrizes();
      },
      EVENT_RESPONSE_GET_DIAMOND);
}

void Activities::showRestoredPrizes() {
  const std::vector<AsSent> prizes = pets_.doubts().takeRestoredPrizes();
  for (const AsSent& prize : prizes) {
    // A day's task is judged by its amount, as before the kill.
    if (prize.pays) {
      pets_.rewards().showTaskPaidByTheBalances(prize);
      continue;
    }
    // Its dialog went with the game: the farm shows it, without a figure where none is known.
    paid_.showWhenBalancesCome(prize, [this](std::optional<int64_t> paid) {
      if (paid && *paid > 0) showOnTheFarm({redDiamonds(*paid)});
    });
  }
  if (!prizes.empty()) pets_.diamonds().askUntilTheyCome();
}

void Activities::listenWhileAway() {
  // The farm shows these when their dialogs are gone; answered on another screen, they wait for the farm. The box and
  // the wheel are opened from the farm, the packets come with its merges, and the fund and the sign-in are offered
  // there.
  const auto keep = [this](const auto& answer) {
    if (answer.ok() && !farmUp_ && !answer.data.items.empty()) keepForTheFarm(answer.data.items);
  };
  // A seat box found paid by balances that come before the farm listens, as at the start, or while another screen is
  // up, has no dialog to show it either.
  regMsg(this, keep, EVENT_RESPONSE_REC_RD_DP_BOX_RW);
  regMsg(this, keep, EVENT_RESPONSE_REC_RD_LH_BOX_RW);
  regMsg(this, keep, EVENT_RESPONSE_REC_RD_BOX_RW);
  regMsg(this, keep, EVENT_RESPONSE_REC_RD_DRAW_RW);
  regMsg(this, keep, EVENT_RESPONSE_GET_HONGZUAN_BONUS);
  regMsg(this, keep, EVENT_RESPONSE_RECV_MERGE_PET_RW);
  regMsg(this, keep, EVENT_RESPONSE_GET_SIGN_DRAW_AWARD);
  regMsg(this, keep, EVENT_RESPONSE_SIGN_AD_AWARD);
  const auto keepAmount = [this](const Answer<RedDiamondGrant>& answer) {
    if (answer.ok() && !farmUp_ && !answer.data.amountUnknown && answer.data.addRd > 0) {
      keepForTheFarm({redDiamonds(answer.data.addRd)});
    }
  };
  regMsg(this, keepAmount, EVENT_RESPONSE_RECV_REG_RW);
}

void Activities::setRdBoxData(std::optional<TimedActivity> box) { takeRecord(kBox, reshown(std::move(box))); }

SendResult Activities::requestGetRdBoxData() { return requestRecord(kBox); }

SendResult Activities::requestRecRdBoxRw() { return claim(kBox); }

void Activities::setRdDrawData(std::optional<TimedActivity> draw) { takeRecord(kDraw, reshown(std::move(draw))); }

SendResult Activities::requestGetRdDrawData() { return requestRecord(kDraw); }

SendResult Activities::requestRecRdDrawRw() { return claim(kDraw); }

ClaimKey Activities::claimOf(const Timed& kind) const {
  const std::optional<TimedActivity>& activity = this->*kind.data;
  const int64_t restEnd = activity ? activity->rcEndTp : 0;
  return {std::string(kind.method), pets_.doubts().idInDoubt(kind.method).value_or(restEnd)};
}

SendResult Activities::requestRecord(const Timed& kind) {
  return callServer<ActivityReply>(*this, kind.recordMethod, {}, [this, &kind](const auto& answer) {
    if (answer.ok()) takeRecord(kind, recordOver(this->*kind.data, answer.data, kind.sorted));
    toastFailure(answer.code, {}, kTryLaterText);
    sendMsg(kind.recordEvent, {answer.code});
  });
}

SendResult Activities::claim(const Timed& kind) {
  // The prize is the server's draw, which only a rise of the balances tells once a reply is lost.
  SendResult sent = pets_.boxes().waitForTheBoxes(claimOf(kind));
  if (sent) sent = claimOrAsk(kind);
  // The claim goes after a video, whose dialog waits for its answer: one that did not go is answered as a lost one.
  // The player has been told why, and the video is kept for the next tap.
  if (!sent) kind.announce(Reply::kTransportFailure, {}, 0);
  return sent;
}

SendResult Activities::claimOrAsk(const Timed& kind) {
  const ClaimKey key = claimOf(kind);
  if (!pets_.doubts().inDoubt(key)) return sendClaim(kind, key);
  return (this->*kind.call).send<ActivityReply>(kind.recordMethod, {}, [this, &kind, key](const auto& answer) {
    if (!answer.ok()) {
      toastFailure(answer.code, {}, kTryLaterText);
      return kind.announce(answer.code, {}, 0);
    }
    takeRecord(kind, recordOver(this->*kind.data, answer.data, kind.sorted));
    sendMsg(kind.recordEvent, {answer.code});
    // Found paid, it is shown; not made, it goes with the video watched for it.
    if (!pets_.doubts().hasVideo(key)) return;
    if (!sendClaim(kind, key)) kind.announce(Reply::kTransportFailure, {}, 0);
  });
}

SendResult Activities::sendClaim(const Timed& kind, const ClaimKey& key) {
  // A video kept since its record showed the claim not made: a refusal pays nothing, and the video pays still.
  const bool keptVideo = !pets_.doubts().inDoubt(key) && pets_.doubts().hasVideo(key);
  return pets_.doubts().send(key, [&] {
    return (this->*kind.call)
        .send<ActivityReply>(kind.method, {}, [this, &kind, key, keptVideo](const Answer<ActivityReply>& answer) {
          (this->*kind.answered).answered();
          const bool wasInDoubt = pets_.doubts().inDoubt(key);
          pets_.doubts().settle(key, answer.code, {});
          if (keptVideo && !answer.ok() && !pets_.doubts().inDoubt(key)) pets_.doubts().keepVideo(key);
          if (!answer.ok() && wasInDoubt) {
            // A refusal to a claim in doubt (in the rest, or none left) may come of the earlier send: the record tells.
            requestRecord(kind);
            return kind.announce(answer.code, {}, 0);
          }
          // Should the server have paid, the rest that its record shows began with this claim.
          if (pets_.doubts().inDoubt(key)) requestRecord(kind);
          Reward reward;
          int place = 0;
          std::optional<TimedActivity>& activity = this->*kind.data;
          if (answer.ok()) {
            answer.data.copyClaimsInto(activity);
            reward = pets_.rewards().accept(answer.data);
            place = sortedPlace(activity, answer.data.index);
          }
          toastFailure(answer.code, {kind.over, kNothingLeft, kStillCooling}, kTryLaterText);
          kind.announce(answer.code, reward, place);
        });
  });
}

void Activities::settleByRecord(const Timed& kind) {
  const std::optional<TimedActivity>& activity = this->*kind.data;
  const std::optional<int64_t> restEnd = pets_.doubts().idInDoubt(kind.method);
  // A claim on its way settles itself by its own reply.
  if (!activity || !restEnd || (this->*kind.call).inFlight()) return;
  const ClaimKey key{std::string(kind.method), *restEnd};
  if (activity->rcEndTp <= *restEnd) {
    // Only a paid claim starts a rest: none since it went means that the server did not pay it, where the record was
    // asked after it came back. Nothing is in doubt, and its video pays for its next send.
    if (!pets_.doubts().recordTellsOf(key)) return;
    pets_.doubts().recordShows(key, /*done=*/false);
    return pets_.doubts().keepVideo(key);
  }
  const std::optional<AsSent> asSent = pets_.doubts().asSent(key);
  if (!pets_.doubts().recordShows(key, /*done=*/true)) return;
  paid_.showWhenBalancesCome(asSent, [this, &kind](std::optional<int64_t> paid) { showPrize(kind, paid); });
}

void Activities::takeRecord(const Timed& kind, std::optional<TimedActivity> record) {
  std::optional<TimedActivity>& activity = this->*kind.data;
  const std::optional<TimedActivity> held = std::exchange(activity, std::move(record));
  if (held && activity && (this->*kind.answered).olderThanAnswer()) {
    activity->count = held->count;
    activity->rcEndTp = held->rcEndTp;
  }
  settleByRecord(kind);
}

void Activities::askWhatEndsTheirDoubts() {
  bool pull = false;
  for (const Timed* kind : {&kBox, &kDraw}) {
    if (!pets_.doubts().idInDoubt(kind->method)) continue;
    // A record is read over the one that the pull brought: with none, as after a start whose pull failed, the pull
    // itself is asked, which brings both.
    if (this->*kind->data) {
      requestRecord(*kind);
    } else {
      pull = true;
    }
  }
  if (pull) pets_.sync().requestPullData();
  if (pets_.doubts().inDoubt({"buyFund"})) requestHongzuanInvestData();
}

void Activities::showPrize(const Timed& kind, std::optional<int64_t> paid) {
  // Unknown, the prize is not shown: the player has been told that it was paid, and the dialog that waits is released.
  if (!paid || *paid <= 0) return kind.announce(NetCode::OK, {}, 0);
  // Found by the record of a start, before the farm listens: the farm shows it once it is there.
  if (!pets_.production().getEnterHomeTime()) return showOnTheFarm({redDiamonds(*paid)});
  const std::optional<TimedActivity>& activity = this->*kind.data;
  int place = 0;
  if (activity) {
    const auto found = std::ranges::find(activity->rdsSort, *paid);
    if (found != activity->rdsSort.end()) place = static_cast<int>(found - activity->rdsSort.begin()) + 1;
  }
  kind.announce(NetCode::OK, {{redDiamonds(*paid)}}, place);
}

void Activities::showOnTheFarm(Items prize) {
  if (!farmUp_) return keepForTheFarm(std::move(prize));
  sendMsg(EVENT_PRIZE_WITHOUT_DIALOG, prize);
}

void Activities::load() { unshownPrizes_ = pets_.save().getValueForKey(kPrizesForTheFarm); }

void Activities::keepForTheFarm(Items prize) {
  unshownPrizes_.push_back(std::move(prize));
  pets_.save().setValueForKey(kPrizesForTheFarm, unshownPrizes_);
  // Its claim is settled on disk already: a kill before this is written would lose the prize.
  pets_.save().flush();
}

std::vector<Items> Activities::takeUnshownPrizes() {
  if (unshownPrizes_.empty()) return {};
  pets_.save().removeValue(kPrizesForTheFarm);
  // They are off the disk before they show, or a kill would show them again at the next start; unwritten, they wait
  // for the next time the farm comes up.
  if (!pets_.save().flush()) {
    pets_.save().setValueForKey(kPrizesForTheFarm, unshownPrizes_);
    return {};
  }
  return std::exchange(unshownPrizes_, {});
}

void Activities::setHongzuanInvestData(FundData fund) {
  // A record asked before the purchase was answered had not counted it.
  if (fund_.buyed == 1 && fundBought_.olderThanAnswer()) fund.buyed = 1;
  fund_ = std::move(fund);
  pets_.doubts().recordShows({"buyFund"}, fund_.buyed == 1);
  for (FundDay& day : fundDays_) {
    const ClaimKey claim{"recvFundItem", day.id};
    if (std::ranges::count(fund_.recvIds, day.id) > 0) {
      day.status = FundStatus::kPaid;
      // Paid: what it paid is not taken for another claim in doubt, and it shows as its answer would have.
      const std::optional<AsSent> sent = pets_.doubts().asSent(claim);
      if (pets_.doubts().recordShows(claim, /*done=*/true) && sent && sent->pays && *sent->pays > 0) {
        showOnTheFarm({redDiamonds(*sent->pays)});
      }
    } else if (pets_.doubts().inDoubt(claim) && pets_.doubts().recordTellsOf(claim)) {
      // Not paid, and due still: nothing is in doubt, and a video watched for it pays for its next send.
      pets_.doubts().recordShows(claim, /*done=*/false);
      pets_.doubts().keepVideo(claim);
    }
    if (day.status == FundStatus::kNotDue && day.id <= fund_.loginTl) day.status = FundStatus::kDue;
  }
}

int Activities::getHongzuanInvestUnread() const {
  const auto due = std::ranges::count(fundDays_, FundStatus::kDue, &FundDay::status);
  return static_cast<int>(due) + (fund_.buyed == 1 ? 0 : 1);
}

SendResult Activities::requestHongzuanInvest() {
  const ClaimKey claim{"buyFund"};
  // The server asks its price, which neither the fund's table nor the reply names.
  if (const SendResult waits = pets_.boxes().waitForTheBoxes(claim); !waits) return waits;
  return pets_.doubts().send(claim, AsSent{.paysUnknown = true}, [&] {
    return callServer<RedDiamondGrant>(*this, claim.method, {}, [this, claim](const auto& answer) {
      fundBought_.answered();
      const bool paidEarlier =
          pets_.doubts().settle(claim, answer.code, {kFundBought}) == ClaimDoubts::Outcome::kPaidEarlier;
      // Bought by a send whose reply was lost: the pull brings the days as the server counts them.
      if (paidEarlier) requestHongzuanInvestData();
      if (answer.ok() || paidEarlier) {
        if (answer.ok()) {
          pets_.rewards().accept(answer.data);
          pets_.doubts().paidUnknown(claim);
        }
        for (FundDay& day : fundDays_) day.status = FundStatus::kNotDue;
        setHongzuanInvestData({.buyed = 1, .loginTl = 1});
      }
      if (paidEarlier) return sendMsg(EVENT_RESPONSE_HONGZUAN_INVEST, {NetCode::OK});
      toastFailure(answer.code, {{kFundBought, "不能重复购买红钻基金"}, {kFundDayTaken, "不能重复领取红钻投资奖励"}},
                   kCannotClaimText);
      if (answer.code == kFundBought) requestHongzuanInvestData();
      sendMsg(EVENT_RESPONSE_HONGZUAN_INVEST, {answer.code});
    });
  });
}

void Activities::requestHongzuanInvestData() {
  fundPull_.send<FundPull>("pullData", {}, [this](const Answer<FundPull>& answer) {
    if (answer.ok()) {
      if (answer.data.total) pets_.wallet().setTotalRedDiamond(answer.data.total->rDiamond);
      if (answer.data.fund) setHongzuanInvestData(*answer.data.fund);
    }
    sendMsg(EVENT_RESPONSE_HONGZUAN_INVEST_DATA, {answer.code});
  });
}

SendResult Activities::requestGetHongzuanbonus(int dayId) {
  const Json::Object params{{"id", dayId}};
  const ClaimKey claim{"recvFundItem", dayId};
  const FundDay* due = findBy(fundDays_, &FundDay::id, dayId);
  const AsSent asSent{.pays = due ? std::optional(due->reward) : std::nullopt};
  const SendResult sent = pets_.doubts().send(claim, asSent, [&] {
    return callServer<RedDiamondGrant>(*this, claim.method, params, [this, claim, dayId](const auto& answer) {
      Reward reward;
      const bool paidEarlier =
          pets_.doubts().settle(claim, answer.code, {kFundDayTaken}) == ClaimDoubts::Outcome::kPaidEarlier;
      if (answer.ok() || paidEarlier) {
        // The reply tells the balance alone: the server pays the day's row.
        const FundDay* paid = findBy(fundDays_, &FundDay::id, dayId);
        if (answer.ok()) pets_.rewards().accept(answer.data, paid ? std::optional(paid->reward) : std::nullopt);
        fund_.recvIds.push_back(dayId);
        if (FundDay* day = findBy(fundDays_, &FundDay::id, dayId)) {
          day->status = FundStatus::kPaid;
          reward.items = {redDiamonds(day->reward)};
        }
      }
      ClaimDoubts::tellServerFault(answer.code);
      sendMsg(EVENT_RESPONSE_GET_HONGZUAN_BONUS, {paidEarlier ? NetCode::OK : answer.code, reward});
    });
  });
  // The dialog offers the day again, a video kept for it: the player has been told why it did not go.
  if (!sent) sendMsg(EVENT_RESPONSE_GET_HONGZUAN_BONUS, {Reply::kTransportFailure});
  return sent;
}

SendResult Activities::requestRotDraw() {
  // Its prize is the server's draw, which only a rise of the balances tells once a reply is lost.
  if (const SendResult waits = pets_.boxes().waitForTheBoxes({"rotDw"}); !waits) return waits;
  return callServer<WheelReply>(*this, "rotDw", {}, [this](const auto& answer) {
    pets_.doubts().settle({"rotDw"}, answer.code, {});
    if (answer.ok()) {
      pets_.rewards().accept(answer.data);
      oldWheel_.freeCount = answer.data.freeCount.value_or(oldWheel_.freeCount);
    }
    sendMsg(EVENT_RESPONSE_ROT_DRAW, {answer.code});
  });
}

SendResult Activities::requestRotDrawOpenAd() {
  return callServer<WheelReply>(*this, "rotDwOpenAd", {}, [this](const auto& answer) {
    if (answer.ok()) {
      oldWheel_.freeCount = answer.data.freeCount.value_or(oldWheel_.freeCount);
      oldWheel_.adCount = answer.data.adCount.value_or(oldWheel_.adCount);
    }
    sendMsg(EVENT_RESPONSE_ROT_DRAW_OPEN_AD, {answer.code});
  });
}

SendResult Activities::requestGetRDRichData() {
  return callServer<BoardData>(*this, "getChessData", {}, [this](const auto& answer) {
    if (answer.ok()) takeBoardVideos(answer.data.adCount.value);
    sendMsg(EVENT_RESPONSE_GET_RD_RICH_DATA, answer);
  });
}

void Activities::takeBoardVideos(std::optional<int> left) {
  if (!left) return;
  ClaimDoubts& doubts = pets_.doubts();
  // Fewer left than as it went means paid; as many, not yet, and its retry goes without a video. More is a new day,
  // whose board knows nothing of it.
  if (const std::optional<int64_t> asSent = doubts.idInDoubt("chessOpenAd"); asSent && *asSent != *left) {
    doubts.recordShows({"chessOpenAd", *asSent}, *left < *asSent);
  }
  boardVideosLeft_ = *left;
}

SendResult Activities::requestRichPointData(int cells, BoardMove cause) {
  return moveOnBoard("chessThrowDice", Json::Object{{"num", cells}, {"costType", cause}},
                     EVENT_RESPONSE_RICH_POINT_DATA);
}

SendResult Activities::requestChessGueFgRet(int result) {
  return moveOnBoard("chessGueFgRet", Json::Object{{"retVal", result}}, EVENT_RESPONSE_CHESS_GUE_FG_RET);
}

SendResult Activities::requestChessOpenAd() {
  const ClaimKey claim = extraThrowClaim();
  return pets_.doubts().send(claim, [&] {
    return callServer<BoardData>(*this, claim.method, {}, [this, claim](const auto& answer) {
      // The throw that a video adds is the server's to count: a lost reply asks the board's record, which shows it.
      if (pets_.doubts().settle(claim, answer.code, {}) == ClaimDoubts::Outcome::kInDoubt) requestGetRDRichData();
      ClaimDoubts::tellServerFault(answer.code);
      if (answer.ok()) takeBoardVideos(answer.data.adCount.value);
      sendMsg(EVENT_RESPONSE_CHESS_OPEN_AD, answer);
    });
  });
}

SendResult Activities::moveOnBoard(std::string_view method, Json params, Event<Answer<BoardData>> event) {
  // What a cell pays is the server's draw, which only a rise of the balances tells once a reply is lost.
  if (const SendResult waits = pets_.boxes().waitForTheBoxes({std::string(method)}); !waits) return waits;
  const SendResult sent = callServer<BoardData>(*this, method, std::move(params), [this, event](const auto& answer) {
    movesOnTheWay_ = std::max(movesOnTheWay_ - 1, 0);
    // A move is never sent again, so one whose reply is lost is settled by the balances and the board's record.
    if (answer.code == Reply::kTransportFailure) {
      moveLost_ = AnswerMark::now();
      pets_.diamonds().askUntilTheyCome();
      requestGetRDRichData();
    }
    if (answer.ok()) {
      pets_.wallet().setTotalRedDiamond(answer.data.rDiamond);
      // What the cell paid or took is this move's: a claim in doubt counts from beyond it.
      const std::optional<BoardData::Landing>& landed = answer.data.info;
      if (landed && (landed->t == BoardCell::kRedDiamonds || landed->t == BoardCell::kLoseRedDiamonds ||
                     landed->t == BoardCell::kBigBox)) {
        pets_.doubts().paidByAnother(landed->count());
      }
    }
    // The board shows nothing of a failure; the server's own is told all the same.
    ClaimDoubts::tellServerFault(answer.code);
    sendMsg(event, answer);
  });
  if (sent) ++movesOnTheWay_;
  return sent;
}

}  // namespace lumora
