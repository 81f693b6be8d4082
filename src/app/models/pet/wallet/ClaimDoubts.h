// The claims that the server pays whose reply never came, so that a retry neither pays twice nor is lost.
#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/models/CallOrder.h"
#include "app/models/pet/PetPart.h"
#include "base/Json.h"
#include "common/Envelope.h"

namespace lumora {

/// What the player is told when a retry finds that the earlier send was paid.
inline constexpr std::string_view kEarlierClaimPaidText = "上次联网请求成功了！";

/// Names one claim: its method, and the box, day, slot or task that it claims for (0 when it needs none).
struct ClaimKey {
  std::string method;
  int64_t id = 0;

  bool operator==(const ClaimKey&) const = default;

  static void fields(auto& self, auto&& field) {
    field("method", self.method);
    field("id", self.id);
  }
};

/// Where a call stands among those of every run: the calls of an earlier run, read back in their order from the saved
/// doubts, came before every call of this one.
struct CallPlace {
  /// 0 for an earlier run, 1 for this one.
  int run = 0;
  uint64_t call = 0;

  auto operator<=>(const CallPlace& other) const { return std::pair(run, call) <=> std::pair(other.run, other.call); }
  bool operator==(const CallPlace&) const = default;
  static CallPlace now();
};

/// What the game knew as a claim first went, kept with it on disk: a claim settled without its reply, even after a
/// restart, tells what it paid by how its record or the balances have moved since. Empty is unknown, as for a claim
/// saved by an older game.
struct AsSent {
  /// The red-diamond balance.
  std::optional<int64_t> redDiamond;
  /// The claim's own ladder, where it has one: the step reached and the amount held.
  std::optional<int64_t> step;
  std::optional<int64_t> amount;
  /// What the claim adds to the red-diamond balance, or below 0 takes, where the game knows it as the claim goes: a
  /// tier's price, a fund day's or a sign reward's amount. However the claim is settled, the others count from beyond
  /// it.
  std::optional<int64_t> pays;
  /// It moves the red-diamond balance by an amount that the game does not know, as the fund's price: no balance
  /// recorded for another claim before it counted tells what that one paid.
  bool paysUnknown = false;
  /// The day that it went, by the server's clock.
  std::optional<int64_t> day;
  /// The time that it went, by the server's clock.
  std::optional<int64_t> time;
  /// What it sent, where the game sends it again by itself once nothing on the screen offers it; null otherwise.
  Json params;
  /// The last call that had gone as its red-diamond balance was recorded, as `ClaimDoubts::asSent` tells it; not
  /// saved in this form.
  std::optional<CallPlace> recordedAfter;
};

class PaidSince;

/// A claim is on disk before it goes, and in doubt once a send of it may have been paid unanswered: its reply lost or
/// unsure, or the game killed on the way. While it is, the game sends the same claim again without a new video, and
/// the server's "done already" to that retry means that the earlier send went through. The same answer to a claim
/// that was not in doubt is the server's plain refusal. Only success, "done already" and the server's record end a
/// doubt: any other answer to a retry leaves the earlier send as unknown as it was. A record tells of a claim only when
/// it was asked after the claim's latest send came back: one asked before, or while the claim was on its way, may have
/// been read before the server had it.
class ClaimDoubts : public PetPart {
 public:
  /// The server's own failure, which may come after it has paid.
  static constexpr int kServerFault = 500;
  /// Tells the player of the server's own failure, for a claim whose screen says nothing of it: the claim stays in
  /// doubt, and goes again.
  static void tellServerFault(int code);

  /// What `settle` made of an answer.
  enum class Outcome {
    /// The claim is in doubt now, or still.
    kInDoubt,
    /// An earlier send went through: the player has been told, and the balances are on their way.
    kPaidEarlier,
    /// The answer stands as it is.
    kAnswered,
  };

  using PetPart::PetPart;
  void load();

  /// Sends a claim: records it on disk first, so that a kill on the way leaves it in doubt at the next start, and only
  /// then makes `call`, which sends it and gives back its SendResult. Refused, and the player told, when the save
  /// cannot be written: the claim must not go then. The first send of a claim records `asSent`, with the red-diamond
  /// balance; a retry keeps what the first recorded. A call that did not go forgets the claim, unless it was in doubt.
  ///
  ///     return pets_.doubts().send(claim, [&] {
  ///       return callServer<Reply>(*this, claim.method, params, [this, claim](const Answer<Reply>& answer) {
  ///         if (pets_.doubts().settle(claim, answer.code, {kDone}) == ClaimDoubts::Outcome::kPaidEarlier) ...
  ///       });
  ///     });
  SendResult send(const ClaimKey& key, AsSent asSent, auto&& call) {
    if (const SendResult saved = sending(key, std::move(asSent)); !saved) return saved;
    return sent(key, call());
  }
  SendResult send(const ClaimKey& key, auto&& call) { return send(key, AsSent{}, call); }

  bool inDoubt(const ClaimKey& key) const;
  /// A video was watched for a claim that then did not go, its record not written for want of room or its call
  /// refused: the video pays for the claim's next send, and none is asked again for it.
  void keepVideo(const ClaimKey& key);
  /// Whether the claim has had its video: it is in doubt, or its video was kept.
  bool hasVideo(const ClaimKey& key) const;
  /// The claims of that method whose video was kept, also over a restart, with what they were to send (null where
  /// that is unknown), and that are not on their way: for a claim that no screen offers again.
  std::vector<std::pair<ClaimKey, Json>> keptVideos(std::string_view method) const;
  /// The claim can no longer be made, its day gone or its offer ended: the video kept for it pays for nothing now. Only
  /// for a claim that cannot go again; one that may is sent with its video.
  void endKeptVideo(const ClaimKey& key);
  /// What the first send of a claim recorded, while the claim is here: read it before the answer settles the claim.
  std::optional<AsSent> asSent(const ClaimKey& key) const;
  /// The id of a claim of that method that is in doubt.
  std::optional<int64_t> idInDoubt(std::string_view method) const;
  /// The claims of that method in doubt, on their way again or not.
  std::vector<ClaimKey> inDoubtOf(std::string_view method) const;
  /// The claims of that method on their way or in doubt, whose answer the game has not had.
  std::vector<ClaimKey> unsettledOf(std::string_view method) const;
  /// The claims of that method in doubt that are not on their way, which a retry may send again.
  std::vector<ClaimKey> waitingForARetry(std::string_view method) const;
  /// Ends the doubts sent on an earlier day than today of the claims that the server pays once a day (a day's task,
  /// the sign-in draw): on another day the same send is a new claim, so that such a doubt can no longer be sent as it
  /// went. Each ends as `endUnsendable` ends one, once nothing can tell of it any more: with `byItsRecord`, those that
  /// a record shows, as the pull's sign day shows a draw, the record being read and telling of them; without, those
  /// that no record shows, as a day's task, at the next start or as the task is claimed again on its own day. One on
  /// its way is left to its answer.
  void endEarlierDays(bool byItsRecord);
  /// Reads the answer to a claim. `doneCodes` are the server's words for "claimed already". A lost reply and
  /// kServerFault put the claim in doubt; another refusal of a claim in doubt keeps it there.
  Outcome settle(const ClaimKey& key, int code, std::initializer_list<int> doneCodes);
  /// The claim in doubt among those that are one claim whichever of `methods` sends it, such as a tier's cash-out to
  /// either wallet; else `key`, which is one of them.
  ClaimKey sameClaim(std::span<const std::string_view> methods, ClaimKey key) const;
  /// Whether the record being read, whose reply's handler runs now, tells of the claim: it was asked after the
  /// claim's latest send came back. Outside a reply, the record is taken as read now.
  bool recordTellsOf(const ClaimKey& key) const;
  /// A record of the server's shows the claim done, or never made: either way nothing is in doubt any more, where
  /// the record tells of it.
  void forget(const ClaimKey& key);
  /// Reads a record of the server's that shows whether the claim is `done`. Whether it was in doubt and is done,
  /// which means an earlier send went through: the player has been told, and the balances are on their way.
  bool recordShows(const ClaimKey& key, bool done);
  /// A claim in doubt that can no longer be sent as it went, nor its record tell whether it was paid, such as a day's
  /// task of an earlier day: it ends, where the record tells of it, as a payment of an unknown amount for the figures
  /// recorded before a balance first told of it, which are settled by their own record or retry instead.
  void endUnsendable(const ClaimKey& key);
  /// The same for every claim of that method that the record being read tells of, such as the rewards of an activity
  /// that is over.
  void endAllUnsendable(std::string_view method);
  /// Whether a claim of that method, of a known amount, is on its way, or in doubt and no balance has told of it yet:
  /// a figure recorded now would wait for it, and nothing may settle it once its day has turned.
  bool balancesYetToTell(std::string_view method) const;
  /// Whether a claim of that method is on its way.
  bool onItsWay(std::string_view method) const;
  /// The server's record of an activity shows every claim of that method that it tells of as it stands.
  void forgetAll(std::string_view method);
  /// `redDiamond` is known to have been paid (or, below 0, taken) for another claim: every claim here counts what it
  /// paid net of that, so that a payment that the game has seen is not taken for one that it has not. So do the
  /// prizes that wait for the balances to be shown.
  void paidByAnother(int64_t redDiamond);
  /// `redDiamond` may have been paid for a claim whose reply was lost and that nothing settles or records, such as a
  /// merge's: the claims judged by their amount once their day has turned (a day's task), in doubt or waiting for the
  /// balances, count from beyond it. Unpaid, such a claim shows nothing rather than take the rise for its own.
  void mayHavePaid(int64_t redDiamond);
  /// A claim of an amount that the game does not know has been paid, answered: the balances recorded for the others
  /// before it tell nothing of what they paid, and each is settled by its record or its retry instead.
  void paidUnknown(const ClaimKey& paid);
  /// Whether another claim in doubt, of a known amount, may have moved the balance since this one was recorded, so that
  /// the balance alone cannot tell what this one paid until that one is settled.
  bool othersUnsettled(const ClaimKey& key) const;
  /// Whether `other` is one of those, for `key`.
  bool waitsFor(const ClaimKey& key, const ClaimKey& other) const;
  /// The same for a prize found paid that waits for the balances, by where its figure was recorded (unknown: before
  /// every call): until such a claim is settled, a rise from that figure may hold its payment or its price.
  bool unsettledSince(const std::optional<CallPlace>& recordedAfter) const;
  /// Whether any claim is in doubt, of whatever amount: a rise may hold what it paid.
  bool anyInDoubt() const;
  /// Every claim in doubt, of whatever method.
  std::vector<ClaimKey> allInDoubt() const;
  /// Whether a prize found paid waits for the balances without a figure, here or restored from the last run.
  bool waitsWithoutAFigure() const;
  /// The server has told the red-diamond balance: a claim whose latest send came back before it was asked is in that
  /// balance if it was paid, and so in every balance that a claim sent from now on records.
  void balanceTold();
  /// Has `waiting` moved by what is known to have been paid for other claims, while it waits for the balances; what
  /// waits there is saved with the doubts.
  void tellOfPayments(PaidSince& waiting);
  /// A prize that waits for the balances has come or gone, or its figure has moved: saved again.
  void prizesMoved() { save(); }
  /// The prizes that waited for the balances as the game last stopped, with the figures they count from, to be shown
  /// once the balances come; given once.
  std::vector<AsSent> takeRestoredPrizes() { return std::exchange(restoredPrizes_, {}); }

  /// Tells the player that a claim was found paid without its answer. Found by the records of the start, on its screens
  /// before the farm has first come up in this run, it waits for the farm: those screens go before it could be read.
  void tellPaidEarlier();
  /// Whether a telling waits for the farm; true once, however many claims the start found paid.
  /// It is kept on disk until taken, for a kill before the farm is up.
  bool takePaidEarlierForTheFarm();

 private:
  struct Doubt {
    ClaimKey key;
    AsSent asSent;
    /// Whether a send of it may have been paid without an answer; a claim found on disk at the start was.
    bool inDoubt = true;
    /// Its sends that have not been answered yet.
    int onTheWay = 0;
    /// When its latest send came back, or failed to go; none for one found on disk.
    AnswerMark cameBack;
    /// The last call that had gone as its red-diamond balance was recorded; the first of all for one saved without.
    CallPlace recordedAfter;
    /// The last call that had gone when a balance first came that would show it paid, had it been. Both are saved
    /// with the doubt, so that a payment found after a restart moves only the figures that do not hold it yet.
    std::optional<CallPlace> inBalancesAfter;
  };

  /// Records a claim about to be sent, on disk at once; refused when the save cannot be written.
  SendResult sending(const ClaimKey& key, AsSent asSent);
  /// Gives back what the send of a claim recorded by `sending` came to, and forgets the claim unless it went.
  SendResult sent(const ClaimKey& key, SendResult result);
  bool recordTellsOf(const Doubt& doubt) const;
  /// Ends a claim whose outcome nothing will tell: one in doubt leaves the figures recorded before a balance told of
  /// it unknown.
  void endWithoutItsOutcome(Doubt ended);
  void cameBack(Doubt& doubt) const;
  void unsent(const ClaimKey& key);
  Doubt* find(const ClaimKey& key);
  const Doubt* find(const ClaimKey& key) const;
  void erase(const ClaimKey& key);
  /// Saves the doubts, and the prizes that wait for the balances.
  void save();
  void paidEarlier();
  /// Writes the settling of a claim in doubt found paid, before its prize shows; unwritten, the claim is in doubt
  /// again, the player told why, and false.
  bool settledOnDisk(const Doubt& settled);
  /// A claim found paid without its answer: what it is known to have paid was in the balances since they first told
  /// of it, and so in every claim recorded after that, but not in those recorded before.
  void paidUnanswered(const Doubt& paid);
  /// Moves the balances recorded for the claims, here and waiting for the balances, recorded after the calls that
  /// `which` takes.
  void move(int64_t redDiamond, const std::function<bool(const CallPlace& recordedAfter)>& which);
  /// Leaves unknown the balances recorded for those claims, and those of every prize that waits for the balances: a
  /// rise from them tells nothing.
  void forgetBalances(const std::function<bool(const Doubt&)>& which,
                      const std::function<bool(const CallPlace& recordedAfter)>& waiting);

  /// The saved list holds every claim here, in doubt or on its way: a doubt outlives a kill.
  std::vector<Doubt> doubts_;
  struct Kept {
    ClaimKey key;
    AsSent asSent;
  };
  void saveKeptVideos();

  std::vector<PaidSince*> waitingPrizes_;
  /// Found on disk, and not yet waiting again.
  std::vector<AsSent> restoredPrizes_;
  /// The claims whose video was kept, until one of their sends goes; saved with what they were to send.
  std::vector<Kept> keptVideos_;
  /// The latest claim that did not go, and what it was to record.
  std::optional<Kept> unsaved_;
  bool paidEarlierForTheFarm_ = false;
};

}  // namespace lumora
