#include "app/models/pet/wallet/PaidSince.h"

#include <algorithm>
#include <utility>

#include "app/models/CallOrder.h"
#include "app/models/ModelUi.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/reddiamond/SeatBoxes.h"
#include "app/models/pet/save/PetSave.h"
#include "app/models/pet/wallet/DiamondLedger.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/utils/MsgManager.h"
#include "base/Bounded.h"
#include "base/Runtime.h"

namespace lumora {
namespace {

/// The first pause before what settles a held prize is asked again; it doubles up to the balances' longest.
constexpr double kFirstSettleAgainDelay = 2;

}  // namespace

PaidSince::PaidSince(PetManager& pets) : PetPart(pets) {
  regMsg(
      this, [this](const Answer<BalanceRecord>& answer) { balancesCame(answer.ok()); }, EVENT_RESPONSE_GET_DIAMOND);
}

void PaidSince::showWhenBalancesCome(const std::optional<AsSent>& asSent,
                                     std::function<void(std::optional<int64_t>)> show, std::optional<int64_t> pays) {
  pets_.doubts().tellOfPayments(*this);
  waiting_.push_back({.balance = asSent ? asSent->redDiamond : std::nullopt,
                      .recordedAfter = asSent ? asSent->recordedAfter : std::nullopt,
                      .pays = pays,
                      .after = lastCallNumber(),
                      .show = std::move(show)});
  pets_.doubts().prizesMoved();
}

std::vector<AsSent> PaidSince::waiting() const {
  std::vector<AsSent> waiting;
  waiting.reserve(waiting_.size());
  for (const Waiting& claim : waiting_)
    waiting.push_back({.redDiamond = claim.balance, .pays = claim.pays, .recordedAfter = claim.recordedAfter});
  return waiting;
}

namespace {

bool takes(const std::function<bool(const CallPlace&)>& which, const std::optional<CallPlace>& place) {
  return !which || !place || which(*place);
}

}  // namespace

void PaidSince::paidByAnother(int64_t redDiamond, const std::function<bool(const CallPlace&)>& which) {
  for (Waiting& claim : waiting_) {
    if (!takes(which, claim.recordedAfter)) continue;
    // Counts from outside, each within its bounds: so is their sum, however many others pay meanwhile.
    if (claim.balance) *claim.balance = bounded(addSaturating(*claim.balance, redDiamond), Bound::kCount);
  }
}

void PaidSince::mayHavePaid(int64_t redDiamond) {
  for (Waiting& claim : waiting_) {
    if (claim.pays && claim.balance) *claim.balance = bounded(addSaturating(*claim.balance, redDiamond), Bound::kCount);
  }
}

void PaidSince::paidUnknown(const std::function<bool(const CallPlace&)>& which) {
  for (Waiting& claim : waiting_) {
    if (takes(which, claim.recordedAfter)) claim.balance.reset();
  }
}

bool PaidSince::waitsWithoutAFigure() const {
  return std::ranges::any_of(waiting_, [](const Waiting& claim) { return !claim.balance; });
}

bool PaidSince::holdsForAnother() const {
  return std::ranges::any_of(waiting_, [](const Waiting& claim) { return claim.held; });
}

void PaidSince::settleTheHeld() {
  // One judged by its amount, a day's task whose day is gone and whose screen offers nothing, waits held for claims
  // that a player may never tap for again, as a cash-out's whose screen is not opened: what settles each is asked
  // (their record, or their own send where no screen offers them), and its settling asks the balances that show it.
  if (std::ranges::none_of(waiting_, [](const Waiting& claim) { return claim.held && claim.pays; })) {
    settleAgain_.cancel();
    settleAgainDelay_ = 0;
    return;
  }
  // Asked within the pause, by balances that a failed settling asked, it waits for the pause's end.
  if (settleAgain_.pending()) return;
  // Settled meanwhile, the held prize waits for balances that tell it released.
  const std::vector<ClaimKey> inDoubt = pets_.doubts().allInDoubt();
  if (inDoubt.empty()) {
    pets_.diamonds().askUntilTheyCome();
  } else {
    pets_.boxes().askWhatSettles(inDoubt);
  }
  settleAgainDelay_ = std::clamp(settleAgainDelay_ * 2, kFirstSettleAgainDelay, kLongestAskAgainDelay);
  settleAgain_ = runtime().scheduler.after(*this, settleAgainDelay_, [this] { settleTheHeld(); });
}

void PaidSince::balancesCame(bool ok) {
  // The ledger asks again until they come.
  if (!ok) return;
  const std::optional<uint64_t> asked = callBeingAnswered();
  // A claim judged by its amount, such as a day's task ended after midnight, tells its rise apart from nothing that the
  // same rise may hold: a payment of an unknown amount that waits here without a figure voids its figure, and so it
  // shows nothing, rather than take that payment for its own.
  if (pets_.doubts().waitsWithoutAFigure()) {
    for (Waiting& claim : waiting_) {
      if (claim.pays) claim.balance.reset();
    }
    pets_.doubts().prizesMoved();
  }
  // Finding the claim paid asked for the balances as the last call before it waited: any asked earlier may be older
  // than the payment.
  for (Waiting& claim : waiting_) {
    claim.due = !asked || *asked >= claim.after;
    // Another claim in doubt may have paid or taken its known amount beyond the figure: the rise would hold it, and
    // shown now, the prize would be that claim's too, or be lessened by its price. It waits for that claim's settling,
    // which asks the balances again.
    // One judged by its amount waits for every claim in doubt, whatever its amount: an unknown one would pass for it.
    claim.held = claim.due && claim.balance &&
                 (pets_.doubts().unsettledSince(claim.recordedAfter) || (claim.pays && pets_.doubts().anyInDoubt()));
    if (claim.held) claim.due = false;
  }
  settleTheHeld();
  // Balances asked before a prize was found paid tell nothing of it, and their answer may have ended the ask that
  // finding it made: newer ones are asked, until they come.
  const bool older = std::ranges::any_of(waiting_, [](const Waiting& claim) { return !claim.due && !claim.held; });
  // One at a time: what one rise paid is shown once, for the first claim that it tells of, and every other claim,
  // here or in doubt, counts from beyond it. A listener may send another claim meanwhile, which waits for the next.
  const auto due = [](const Waiting& claim) { return claim.due; };
  for (auto found = std::ranges::find_if(waiting_, due); found != waiting_.end();
       found = std::ranges::find_if(waiting_, due)) {
    Waiting claim = std::move(*found);
    waiting_.erase(found);
    const int64_t now = pets_.wallet().getRedDiamond();
    const std::optional<int64_t> paid =
        claim.balance ? std::optional(std::max<int64_t>(now - *claim.balance, 0)) : std::nullopt;
    // One judged by its amount takes that amount of the rise, where it holds it, and leaves the rest to the others.
    const std::optional<int64_t> taken = paid && claim.pays && *paid >= *claim.pays ? claim.pays : paid;
    if (taken) pets_.doubts().paidByAnother(*taken);
    pets_.doubts().prizesMoved();
    // Off the disk before it shows, or a kill would show it again at the next start.
    if (!pets_.save().flush()) {
      // Unwritten, it waits for the next balances, and the others count from where they did.
      if (taken) pets_.doubts().paidByAnother(-*taken);
      claim.due = false;
      waiting_.push_back(std::move(claim));
      pets_.doubts().prizesMoved();
      addToast(std::string(pets_.save().unsavedToast()));
      continue;
    }
    claim.show(paid);
  }
  if (older) pets_.diamonds().askUntilTheyCome();
}

}  // namespace lumora
