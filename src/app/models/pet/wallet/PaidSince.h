// What a claim found paid without its reply paid: the rise of the red-diamond balance since the claim went.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "app/models/pet/PetPart.h"
#include "app/models/pet/wallet/ClaimDoubts.h"
#include "base/Scheduler.h"

namespace lumora {

/// For the claims whose prize the server draws, so that the game cannot tell it without the reply.
class PaidSince : public PetPart {
 public:
  explicit PaidSince(PetManager& pets);

  /// Once the balances come, calls `show` with what the claim paid: the rise since it first went, by what its doubt
  /// recorded (read before the claim is settled), or none when no balance can tell it (nothing recorded, as for a claim
  /// sent before the server had told any balance, or one whose figure a payment of an unknown amount made void): it
  /// was paid, and a screen says so without a figure rather than show 0. Balances refused or lost are asked again until
  /// they come.
  ///
  /// `pays` is what the claim pays where the game knows it and `show` judges the rise by it, as for a day's task: it is
  /// saved with what waits, so that a prize restored after a kill is judged the same way (`AsSent::pays`).
  void showWhenBalancesCome(const std::optional<AsSent>& asSent, std::function<void(std::optional<int64_t> paid)> show,
                            std::optional<int64_t> pays = std::nullopt);
  /// `redDiamond` is known to have been paid for another claim: what waits counts from beyond it, where its figure was
  /// recorded after calls that `which` takes (not yet holding that payment). One whose place is unknown moves.
  void paidByAnother(int64_t redDiamond, const std::function<bool(const CallPlace&)>& which = {});
  /// `redDiamond` may have been paid for another claim, whose reply was lost and which nothing settles, such as a
  /// merge's: a prize judged by its amount counts from beyond it, so that the rise is not taken for its own.
  void mayHavePaid(int64_t redDiamond);
  /// Another claim has moved the balances by an amount that the game does not know: no rise from a figure recorded
  /// after calls that `which` takes tells what a waiting claim paid any more, and each is shown without a figure.
  void paidUnknown(const std::function<bool(const CallPlace&)>& which);
  /// What waits, as the doubts save it: a kill before the balances come does not lose the prize, which the farm shows
  /// after the restart (`ClaimDoubts::takeRestoredPrizes`).
  std::vector<AsSent> waiting() const;
  /// The store has been read again, as after a restore or another player's login: what waited is on disk for that
  /// store, or gone with the player, and is dropped here.
  void forgetWaiting() { waiting_.clear(); }
  /// Whether a prize whose balances have come waits still, behind another claim in doubt that the figure it counts
  /// from does not hold (`ClaimDoubts::unsettledSince`): shown now, that claim's payment or price would be in it.
  bool holdsForAnother() const;
  /// Whether a prize waits here without a figure: a payment of an unknown amount that the balances will hold.
  bool waitsWithoutAFigure() const;

 private:
  void balancesCame(bool ok);
  /// While a prize judged by its amount is held, asks what settles every claim in doubt: at once, and again after a
  /// growing pause while it is still held, so that a settling ask that fails (or whose failure asks the balances, which
  /// come held again) neither floods the server nor leaves the prize waiting for good.
  void settleTheHeld();

  struct Waiting {
    std::optional<int64_t> balance;
    /// Where that balance was recorded among the calls, where it is known.
    std::optional<CallPlace> recordedAfter;
    /// What the claim pays, where `show` judges the rise by it.
    std::optional<int64_t> pays;
    /// The last call that had gone when the claim was found paid: balances asked before it may be older than that.
    uint64_t after = 0;
    std::function<void(std::optional<int64_t>)> show;
    /// Told by the balances being read.
    bool due = false;
    /// Told by balances that came, and held behind another claim in doubt.
    bool held = false;
  };
  std::vector<Waiting> waiting_;
  Timer settleAgain_;
  double settleAgainDelay_ = 0;
};

}  // namespace lumora
