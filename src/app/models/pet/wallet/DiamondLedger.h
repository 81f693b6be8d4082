// Spends and grants diamonds through the player server, so that each change is paid and applied exactly once.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/models/ServerCall.h"
#include "app/models/pet/PetPart.h"
#include "app/models/pet/wallet/DiamondChange.h"
#include "base/JsonFields.h"
#include "base/Scheduler.h"

namespace lumora {

/// The server's balances, with the key of the last change that it applied.
struct BalanceRecord {
  std::optional<int64_t> diamond;
  std::optional<int64_t> rDiamond;
  std::string actKey;

  static void fields(auto& self, auto&& field) {
    field("diamond", asCount(self.diamond));
    field("rDiamond", asCount(self.rDiamond));
    field("actKey", self.actKey);
  }
};

struct DiamondAnswer {
  /// The server holds fewer diamonds than the change needs, and has told its balance.
  static constexpr int kBalanceShort = 94;

  int code = 0;
  AdPosition actId{};
  DiamondChange params;
  /// The change went through and the balance rose.
  bool diamondUp = false;

  bool ok() const { return code == NetCode::OK; }
  bool toldBalance() const { return ok() || code == kBalanceShort; }
};

struct DiamondEgg {
  int count = 1;
  int level = 0;
};

/// Where the changes stood as a record of the balances was asked: it tells of them only if none went after it.
struct BalanceAsk {
  int changesSent = 0;
  /// No change was on its way, which the record might have been read before.
  bool settles = true;
};

/// Sent after the effect of a confirmed change has been applied.
inline constexpr Event<DiamondAnswer> EVENT_RESPONSE_CHANGE_DIAMOND{"responseChangeDiamond"};
inline constexpr Event<Answer<BalanceRecord>> EVENT_RESPONSE_GET_DIAMOND{"responseGetDiamond"};
/// An egg has been paid for, and waits among the free eggs.
inline constexpr Event<DiamondEgg> EVENT_DIAMOND_BUY_EGG{"event_diamond_buy_egg"};

/// A change's key is on disk before the change is sent, and stays there until its fate is known. When the reply is
/// lost, the next balance record tells whether the server applied that key; if so, the effect is replayed from it.
/// The balances are asked for again, less and less often, until one comes: no screen waits for a tap that asks.
/// The longest pause, in seconds, before balances that failed to come are asked for again.
inline constexpr double kLongestAskAgainDelay = 60;

class DiamondLedger : public PetPart {
 public:
  using PetPart::PetPart;
  void load();

  /// Tells the player itself why it refuses. A spend with a `statPosition` is reported to the statistics.
  SendResult requestChangeDiamond(DiamondChange change, std::optional<AdPosition> statPosition = {}, int statIndex = 0);
  /// A quiet ask is one that the player did not cause, or one behind a failure that they have been told of already.
  SendResult requestGetDiamond(LostReply lostReply = LostReply::kTold);
  /// Asks the balances quietly, and again after each failure, less and less often, until they come: for a claim whose
  /// reply was lost, or one found paid earlier, which the balances settle or show.
  SendResult askUntilTheyCome();
  /// Whether a change of this run is still unsettled.
  bool getChangeDiamondRequesting() const { return requesting_; }
  /// Whether a change, on its way or with its reply lost (also in an earlier run), keeps a new one from going.
  bool isUnsettled() const { return inFlight_ || pendingKey_; }
  /// Whether a change of that action is on its way, so that an answer will follow.
  bool isInFlight(AdPosition actId) const { return inFlight_ == actId; }
  bool isInFlight() const { return inFlight_.has_value(); }
  /// Whether a change of that action, on its way or with its reply lost (also in an earlier run), may yet pay for
  /// what `same` finds in it. A thing that diamonds may yet pay for is bought no other way meanwhile.
  bool mayBePaying(AdPosition actId, const std::function<bool(const DiamondChange&)>& same = {}) const;

  /// For a record of the balances that is about to be asked, such as the start's pull.
  BalanceAsk asking() const { return {changesSent_, !inFlight_}; }
  /// Takes a record asked at `ask`. One asked before the last change went, or while it was on its way, may have been
  /// read before the server had it: it tells nothing of that change, and its diamonds may be older than those that the
  /// change's answer brought.
  void takeRecord(const BalanceRecord& total, BalanceAsk ask);
  /// Takes the balances, and settles a change whose reply never came.
  void setTotalData(const BalanceRecord& total);
  /// Applies the effect of a change that the server has confirmed.
  void dealWithChangeDiamond(const DiamondChange& change);

 private:
  SendResult send(DiamondChange change);
  void responseChangeDiamond(const DiamondChange& change, int code, std::optional<int64_t> balance);
  void takeBalances(const BalanceRecord& total);
  void clearPending();
  /// While a change is unsettled, or balances are wanted, and none has come, the next ask waits longer each time.
  void askAgainLater();

  /// Mirrors the saved key, which the tamper guard may keep from being written or removed.
  std::optional<std::string> pendingKey_;
  bool requesting_ = false;
  std::optional<AdPosition> inFlight_;
  /// Counts the changes sent, so that a balance record asked before the last of them is known as older.
  int changesSent_ = 0;
  Timer askAgain_;
  double askAgainDelay_ = 0;
  /// Whether balances are wanted for a claim, besides a change.
  bool wanted_ = false;
};

}  // namespace lumora
