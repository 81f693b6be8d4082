#include "app/models/pet/wallet/ClaimDoubts.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

#include "app/models/ModelUi.h"
#include "app/models/ServerCall.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/farm/Production.h"
#include "app/models/pet/reddiamond/RedDiamondRewards.h"
#include "app/models/pet/save/PetSave.h"
#include "app/models/pet/wallet/DiamondLedger.h"
#include "app/models/pet/wallet/PaidSince.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/network/NetCode.h"
#include "app/utils/ZyTime.h"
#include "base/Bounded.h"
#include "base/JsonFields.h"
#include "common/Envelope.h"

namespace lumora {
namespace {

/// A claim as it is saved; an older game saved only its key, and then none of the places of its calls.
struct SavedDoubt {
  ClaimKey key;
  AsSent asSent;
  /// The places of `Doubt::recordedAfter` and `Doubt::inBalancesAfter` among all those saved, from 1 up.
  std::optional<int64_t> recordedAfter;
  std::optional<int64_t> inBalancesAfter;

  static void fields(auto& self, auto&& field) {
    field("method", self.key.method);
    field("id", self.key.id);
    field("redDiamond", self.asSent.redDiamond);
    field("step", self.asSent.step);
    field("amount", self.asSent.amount);
    field("pays", self.asSent.pays);
    field("paysUnknown", self.asSent.paysUnknown);
    field("day", asWhole(self.asSent.day));
    field("time", asWhole(self.asSent.time));
    field("params", self.asSent.params);
    field("recordedAfter", asCount(self.recordedAfter));
    field("inBalancesAfter", asCount(self.inBalancesAfter));
  }
};

/// A prize found paid that waits for the balances to tell what it paid.
struct SavedPrize {
  std::optional<int64_t> redDiamond;
  /// Its place among those of the saved doubts.
  std::optional<int64_t> recordedAfter;
  /// A day's task's amount, by which the rise is judged; absent for a prize that the rise tells.
  std::optional<int64_t> pays;

  static void fields(auto& self, auto&& field) {
    field("redDiamond", self.redDiamond);
    field("recordedAfter", asCount(self.recordedAfter));
    field("pays", asCount(self.pays));
  }
};

/// A claim that the server pays once a day, whatever was sent: on another day the same send is a new claim.
struct PaidOnceADay {
  std::string_view method;
  /// Whether a record of the server's shows it paid, which is read before its doubt ends.
  bool shownByARecord;
};
constexpr std::array kPaidOnceADay{PaidOnceADay{"recvDayTaskRw", false}, PaidOnceADay{"signIn2", true}};

constexpr Key<std::vector<SavedDoubt>> kClaimsInDoubt{"kClaimsInDoubt"};
constexpr Key<std::vector<SavedPrize>> kPrizesToShow{"kPrizesToShow"};
/// The claims whose video was watched and that have not gone since, with what they were to send.
constexpr Key<std::vector<SavedDoubt>> kKeptVideos{"kKeptVideos"};
/// A claim found paid without its answer, of which the player is yet to be told on the farm.
constexpr Key<bool> kPaidEarlierToTell{"kPaidEarlierToTell"};

}  // namespace

void ClaimDoubts::load() {
  doubts_.clear();
  const auto earlier = [](std::optional<int64_t> place) {
    return CallPlace{.call = static_cast<uint64_t>(place.value_or(0))};
  };
  for (SavedDoubt& saved : pets_.save().getValueForKey(kClaimsInDoubt)) {
    doubts_.push_back(
        {.key = std::move(saved.key),
         .asSent = std::move(saved.asSent),
         .recordedAfter = earlier(saved.recordedAfter),
         .inBalancesAfter = saved.inBalancesAfter ? std::optional(earlier(saved.inBalancesAfter)) : std::nullopt});
  }
  // What waits was saved with the doubts of the store read before: the same player's is restored from disk below.
  for (PaidSince* waiting : waitingPrizes_) waiting->forgetWaiting();
  restoredPrizes_.clear();
  for (const SavedPrize& saved : pets_.save().getValueForKey(kPrizesToShow)) {
    restoredPrizes_.push_back(
        {.redDiamond = saved.redDiamond,
         .pays = saved.pays,
         .recordedAfter = saved.recordedAfter ? std::optional(earlier(saved.recordedAfter)) : std::nullopt});
  }
  paidEarlierForTheFarm_ = pets_.save().getValueForKey(kPaidEarlierToTell);
  keptVideos_.clear();
  for (SavedDoubt& saved : pets_.save().getValueForKey(kKeptVideos)) {
    keptVideos_.push_back({std::move(saved.key), std::move(saved.asSent)});
  }
}

void ClaimDoubts::tellServerFault(int code) {
  if (code == kServerFault) addToast(tryLaterText(code));
}

CallPlace CallPlace::now() { return {.run = 1, .call = lastCallNumber()}; }

SendResult ClaimDoubts::sending(const ClaimKey& key, AsSent asSent) {
  Doubt* doubt = find(key);
  if (!doubt) {
    // A balance that the server has not told yet is no figure to judge a payment by: a claim sent meanwhile is
    // settled by its record or its retry, not by a rise from nothing.
    if (!asSent.redDiamond) {
      asSent.redDiamond = pets_.wallet().knownRedDiamond();
      // Judged by its amount once its day has turned, a day's task counts from beyond the merges whose replies were
      // lost and that no balances have told since, as it does from those lost while it waits (`mayHavePaid`).
      const auto kind = std::ranges::find(kPaidOnceADay, key.method, &PaidOnceADay::method);
      if (asSent.redDiamond && kind != kPaidOnceADay.end() && !kind->shownByARecord) {
        asSent.redDiamond =
            bounded(addSaturating(*asSent.redDiamond, pets_.rewards().lostMergesUnsettled()), Bound::kCount);
      }
    }
    if (!asSent.day) asSent.day = ZyTime::GetToday();
    if (!asSent.time) asSent.time = ZyTime::GetCurrentTime();
    doubt = &doubts_.emplace_back(
        Doubt{.key = key, .asSent = std::move(asSent), .inDoubt = false, .recordedAfter = CallPlace::now()});
  }
  ++doubt->onTheWay;
  save();
  // A claim killed on its way without its record on disk would be offered again with a new video.
  if (!pets_.save().flush()) {
    // Kept for the video that may have paid for it.
    unsaved_ = Kept{key, doubt->asSent};
    unsent(key);
    const std::string_view unsaved = pets_.save().unsavedToast();
    addToast(std::string(unsaved));
    return {false, unsaved};
  }
  return {};
}

SendResult ClaimDoubts::sent(const ClaimKey& key, SendResult result) {
  if (!result) {
    unsaved_ = Kept{key, find(key) ? find(key)->asSent : AsSent{}};
    unsent(key);
  } else if (std::erase_if(keptVideos_, [&](const Kept& kept) { return kept.key == key; }) > 0) {
    saveKeptVideos();
  }
  return result;
}

void ClaimDoubts::keepVideo(const ClaimKey& key) {
  if (find(key) || std::ranges::count(keptVideos_, key, &Kept::key) > 0) return;
  keptVideos_.push_back(unsaved_ && unsaved_->key == key ? *unsaved_ : Kept{key, {}});
  // Written with the next save that finds room: the video outlives a restart.
  saveKeptVideos();
}

bool ClaimDoubts::hasVideo(const ClaimKey& key) const {
  return inDoubt(key) || std::ranges::count(keptVideos_, key, &Kept::key) > 0;
}

std::vector<std::pair<ClaimKey, Json>> ClaimDoubts::keptVideos(std::string_view method) const {
  std::vector<std::pair<ClaimKey, Json>> kept;
  for (const Kept& video : keptVideos_) {
    if (video.key.method == method && !find(video.key)) kept.emplace_back(video.key, video.asSent.params);
  }
  return kept;
}

void ClaimDoubts::endKeptVideo(const ClaimKey& key) {
  if (std::erase_if(keptVideos_, [&](const Kept& kept) { return kept.key == key; }) > 0) saveKeptVideos();
}

void ClaimDoubts::saveKeptVideos() {
  if (keptVideos_.empty()) {
    pets_.save().removeValue(kKeptVideos);
    return;
  }
  std::vector<SavedDoubt> saved;
  saved.reserve(keptVideos_.size());
  for (const Kept& kept : keptVideos_) saved.push_back({kept.key, kept.asSent});
  pets_.save().setValueForKey(kKeptVideos, saved);
}

void ClaimDoubts::unsent(const ClaimKey& key) {
  Doubt* doubt = find(key);
  if (!doubt) return;
  cameBack(*doubt);
  if (doubt->inDoubt || doubt->onTheWay > 0) return;
  erase(key);
  // On disk it would be found in doubt after a kill, and go again without its video though nothing went.
  pets_.save().flush();
}

void ClaimDoubts::cameBack(Doubt& doubt) const {
  doubt.onTheWay = std::max(doubt.onTheWay - 1, 0);
  doubt.cameBack.answered();
}

bool ClaimDoubts::recordTellsOf(const Doubt& doubt) const {
  return doubt.onTheWay == 0 && !doubt.cameBack.olderThanAnswer();
}

bool ClaimDoubts::recordTellsOf(const ClaimKey& key) const {
  const Doubt* doubt = find(key);
  return !doubt || recordTellsOf(*doubt);
}

ClaimDoubts::Doubt* ClaimDoubts::find(const ClaimKey& key) {
  const auto found = std::ranges::find(doubts_, key, &Doubt::key);
  return found != doubts_.end() ? &*found : nullptr;
}

const ClaimDoubts::Doubt* ClaimDoubts::find(const ClaimKey& key) const {
  const auto found = std::ranges::find(doubts_, key, &Doubt::key);
  return found != doubts_.end() ? &*found : nullptr;
}

bool ClaimDoubts::inDoubt(const ClaimKey& key) const {
  const Doubt* doubt = find(key);
  return doubt && doubt->inDoubt;
}

std::optional<AsSent> ClaimDoubts::asSent(const ClaimKey& key) const {
  const Doubt* doubt = find(key);
  if (!doubt) return std::nullopt;
  AsSent asSent = doubt->asSent;
  asSent.recordedAfter = doubt->recordedAfter;
  return asSent;
}

std::optional<int64_t> ClaimDoubts::idInDoubt(std::string_view method) const {
  const auto found =
      std::ranges::find_if(doubts_, [&](const Doubt& doubt) { return doubt.inDoubt && doubt.key.method == method; });
  return found != doubts_.end() ? std::optional(found->key.id) : std::nullopt;
}

std::vector<ClaimKey> ClaimDoubts::inDoubtOf(std::string_view method) const {
  std::vector<ClaimKey> keys;
  for (const Doubt& doubt : doubts_) {
    if (doubt.inDoubt && doubt.key.method == method) keys.push_back(doubt.key);
  }
  return keys;
}

std::vector<ClaimKey> ClaimDoubts::unsettledOf(std::string_view method) const {
  std::vector<ClaimKey> keys;
  for (const Doubt& doubt : doubts_) {
    if (doubt.key.method == method) keys.push_back(doubt.key);
  }
  return keys;
}

std::vector<ClaimKey> ClaimDoubts::waitingForARetry(std::string_view method) const {
  std::vector<ClaimKey> keys;
  for (const Doubt& doubt : doubts_) {
    if (doubt.inDoubt && doubt.onTheWay == 0 && doubt.key.method == method) keys.push_back(doubt.key);
  }
  return keys;
}

void ClaimDoubts::endEarlierDays(bool byItsRecord) {
  const int64_t today = ZyTime::GetToday();
  std::vector<Doubt> ended;
  for (const Doubt& doubt : doubts_) {
    const auto kind = std::ranges::find(kPaidOnceADay, doubt.key.method, &PaidOnceADay::method);
    if (kind == kPaidOnceADay.end() || doubt.onTheWay > 0 || !doubt.asSent.day || *doubt.asSent.day >= today) continue;
    if (kind->shownByARecord != byItsRecord) continue;
    // A record asked before its latest send came back may not hold it yet: a later one tells of it.
    if (byItsRecord && !recordTellsOf(doubt)) continue;
    ended.push_back(doubt);
  }
  // Each ended voids the figures of the others, which are judged by their amounts from the figures they went with: all
  // end before any waits, or only the last would.
  for (const Doubt& doubt : ended) endWithoutItsOutcome(doubt);
  for (const Doubt& doubt : ended) {
    // No record shows a day's task, but its amount is known: the balances that come tell whether it was paid, and the
    // farm shows it once they do.
    if (!byItsRecord && doubt.inDoubt) {
      AsSent asSent = doubt.asSent;
      asSent.recordedAfter = doubt.recordedAfter;
      pets_.rewards().showTaskPaidByTheBalances(asSent);
    }
  }
}

ClaimDoubts::Outcome ClaimDoubts::settle(const ClaimKey& key, int code, std::initializer_list<int> doneCodes) {
  Doubt* doubt = find(key);
  const bool wasInDoubt = doubt && doubt->inDoubt;
  if (doubt) cameBack(*doubt);
  if (code == Reply::kTransportFailure || code == kServerFault) {
    if (!doubt) doubt = &doubts_.emplace_back(Doubt{.key = key, .cameBack = AnswerMark::now()});
    doubt->inDoubt = true;
    save();
    // Should the server have paid, the figures show it without waiting for the retry. The claim's own failure has
    // been told.
    pets_.diamonds().askUntilTheyCome();
    return Outcome::kInDoubt;
  }
  const bool done = std::ranges::find(doneCodes, code) != doneCodes.end();
  const bool settles = code == NetCode::OK || done;
  // A refusal of the retry says nothing of the send before it.
  if (wasInDoubt && !settles) return Outcome::kInDoubt;
  const std::optional<Doubt> settled = doubt ? std::optional(*doubt) : std::nullopt;
  // A plain refusal leaves a send of the claim that is still on its way.
  if (doubt && (settles || doubt->onTheWay == 0)) erase(key);
  if (!wasInDoubt || !done) {
    // Paid, the caller shows it next: on disk in doubt, a kill would have it judged again by the same rise.
    if (settled && settles) pets_.save().flush();
    return Outcome::kAnswered;
  }
  if (!settledOnDisk(*settled)) return Outcome::kInDoubt;
  paidUnanswered(*settled);
  paidEarlier();
  return Outcome::kPaidEarlier;
}

ClaimKey ClaimDoubts::sameClaim(std::span<const std::string_view> methods, ClaimKey key) const {
  for (const std::string_view method : methods) {
    ClaimKey other{std::string(method), key.id};
    if (inDoubt(other)) return other;
  }
  return key;
}

bool ClaimDoubts::recordShows(const ClaimKey& key, bool done) {
  const Doubt* doubt = find(key);
  if (!doubt || !recordTellsOf(*doubt)) return false;
  const Doubt settled = *doubt;
  erase(key);
  if (!settled.inDoubt || !done) return false;
  if (!settledOnDisk(settled)) return false;
  paidUnanswered(settled);
  paidEarlier();
  return true;
}

bool ClaimDoubts::settledOnDisk(const Doubt& settled) {
  // Its prize is shown next: a kill before the settling is written would find the claim in doubt at the next start,
  // and show what it paid again.
  if (pets_.save().flush()) return true;
  // Unwritten, it stays in doubt, and the next record or balance settles it once there is room.
  if (!find(settled.key)) doubts_.push_back(settled);
  save();
  addToast(std::string(pets_.save().unsavedToast()));
  return false;
}

void ClaimDoubts::paidEarlier() {
  // The figures that the payment moved for the other claims reach the disk with it, before its prize shows.
  pets_.save().flush();
  tellPaidEarlier();
  // The server paid it then, and only it knows the balances since.
  pets_.diamonds().askUntilTheyCome();
}

void ClaimDoubts::tellPaidEarlier() {
  if (!pets_.production().getEnterHomeTime() && !gModelUi->isHomeScene()) {
    // The claim is settled on disk already: a kill before the farm is up would leave the player never told.
    paidEarlierForTheFarm_ = true;
    pets_.save().setValueForKey(kPaidEarlierToTell, true);
    pets_.save().flush();
    return;
  }
  addToast(std::string(kEarlierClaimPaidText));
}

bool ClaimDoubts::takePaidEarlierForTheFarm() {
  if (!std::exchange(paidEarlierForTheFarm_, false)) return false;
  // Off the disk before it shows, or a kill would tell it again at the next start.
  pets_.save().removeValue(kPaidEarlierToTell);
  pets_.save().flush();
  return true;
}

void ClaimDoubts::forget(const ClaimKey& key) {
  const Doubt* doubt = find(key);
  if (doubt && recordTellsOf(*doubt)) erase(key);
}

void ClaimDoubts::endUnsendable(const ClaimKey& key) {
  const Doubt* doubt = find(key);
  if (!doubt || !recordTellsOf(*doubt)) return;
  endWithoutItsOutcome(*doubt);
}

void ClaimDoubts::endAllUnsendable(std::string_view method) {
  for (const ClaimKey& key : unsettledOf(method)) endUnsendable(key);
}

void ClaimDoubts::endWithoutItsOutcome(Doubt ended) {
  erase(ended.key);
  if (!ended.inDoubt) return;
  // Paid or not, no balance will tell: a figure recorded before the balances held it counts from nothing known.
  ended.asSent.paysUnknown = true;
  paidUnanswered(ended);
  // Whatever it paid is in the server's balances alone, which the figures show once they come.
  pets_.diamonds().askUntilTheyCome();
}

bool ClaimDoubts::balancesYetToTell(std::string_view method) const {
  return std::ranges::any_of(doubts_, [&](const Doubt& doubt) {
    return doubt.key.method == method && doubt.asSent.pays.value_or(0) != 0 &&
           (doubt.onTheWay > 0 || (doubt.inDoubt && !doubt.inBalancesAfter));
  });
}

bool ClaimDoubts::onItsWay(std::string_view method) const {
  return std::ranges::any_of(doubts_,
                             [&](const Doubt& doubt) { return doubt.key.method == method && doubt.onTheWay > 0; });
}

void ClaimDoubts::forgetAll(std::string_view method) {
  const auto told = [&](const Doubt& doubt) { return doubt.key.method == method && recordTellsOf(doubt); };
  if (std::erase_if(doubts_, told) > 0) save();
}

void ClaimDoubts::paidByAnother(int64_t redDiamond) {
  move(redDiamond, [](const CallPlace&) { return true; });
}

void ClaimDoubts::mayHavePaid(int64_t redDiamond) {
  if (redDiamond == 0) return;
  for (PaidSince* waiting : waitingPrizes_) waiting->mayHavePaid(redDiamond);
  const auto move = [&](std::optional<int64_t>& figure) {
    if (figure) figure = bounded(addSaturating(*figure, redDiamond), Bound::kCount);
  };
  for (AsSent& prize : restoredPrizes_) {
    if (prize.pays) move(prize.redDiamond);
  }
  for (Doubt& doubt : doubts_) {
    const auto kind = std::ranges::find(kPaidOnceADay, doubt.key.method, &PaidOnceADay::method);
    if (kind != kPaidOnceADay.end() && !kind->shownByARecord) move(doubt.asSent.redDiamond);
  }
  save();
}

void ClaimDoubts::paidUnknown(const ClaimKey& paid) {
  forgetBalances([&](const Doubt& other) { return other.key != paid; }, [](const CallPlace&) { return true; });
}

void ClaimDoubts::forgetBalances(const std::function<bool(const Doubt&)>& which,
                                 const std::function<bool(const CallPlace&)>& waiting) {
  // A prize found paid that waits for the balances counts from a figure that the payment may have voided too.
  for (PaidSince* prize : waitingPrizes_) prize->paidUnknown(waiting);
  bool forgot = false;
  for (AsSent& prize : restoredPrizes_) {
    if (!prize.redDiamond || (prize.recordedAfter && !waiting(*prize.recordedAfter))) continue;
    prize.redDiamond.reset();
    forgot = true;
  }
  for (Doubt& doubt : doubts_) {
    if (!doubt.asSent.redDiamond || !which(doubt)) continue;
    doubt.asSent.redDiamond.reset();
    forgot = true;
  }
  if (forgot || !waitingPrizes_.empty()) save();
}

void ClaimDoubts::paidUnanswered(const Doubt& paid) {
  // A figure recorded once the balances held the payment holds it already.
  const auto recordedBefore = [&](const CallPlace& recordedAfter) {
    return !paid.inBalancesAfter || recordedAfter < *paid.inBalancesAfter;
  };
  const auto before = [&](const Doubt& other) { return other.key != paid.key && recordedBefore(other.recordedAfter); };
  if (paid.asSent.paysUnknown) return forgetBalances(before, recordedBefore);
  if (!paid.asSent.pays) return;
  move(*paid.asSent.pays, recordedBefore);
}

void ClaimDoubts::move(int64_t redDiamond, const std::function<bool(const CallPlace&)>& which) {
  if (redDiamond == 0) return;
  for (PaidSince* waiting : waitingPrizes_) waiting->paidByAnother(redDiamond, which);
  bool moved = false;
  // So does one from the last run that waits for this run's balances.
  for (AsSent& prize : restoredPrizes_) {
    if (!prize.redDiamond || (prize.recordedAfter && !which(*prize.recordedAfter))) continue;
    prize.redDiamond = bounded(addSaturating(*prize.redDiamond, redDiamond), Bound::kCount);
    moved = true;
  }
  for (Doubt& doubt : doubts_) {
    if (!doubt.asSent.redDiamond || !which(doubt.recordedAfter)) continue;
    // Each is a balance within its bounds, and so is their sum, however many claims pay meanwhile.
    doubt.asSent.redDiamond = bounded(addSaturating(*doubt.asSent.redDiamond, redDiamond), Bound::kCount);
    moved = true;
  }
  if (moved || !waitingPrizes_.empty()) save();
}

bool ClaimDoubts::othersUnsettled(const ClaimKey& key) const {
  return std::ranges::any_of(doubts_, [&](const Doubt& other) { return waitsFor(key, other.key); });
}

bool ClaimDoubts::waitsFor(const ClaimKey& key, const ClaimKey& otherKey) const {
  const Doubt* doubt = find(key);
  const Doubt* other = find(otherKey);
  if (!doubt || !other || otherKey == key) return false;
  // A balance that told of the other before this one was recorded holds it in both figures, or in neither.
  return other->inDoubt && (other->asSent.pays.value_or(0) != 0 || other->asSent.paysUnknown) &&
         (!other->inBalancesAfter || doubt->recordedAfter < *other->inBalancesAfter);
}

bool ClaimDoubts::unsettledSince(const std::optional<CallPlace>& recordedAfter) const {
  return std::ranges::any_of(doubts_, [&](const Doubt& other) {
    return other.inDoubt && (other.asSent.pays.value_or(0) != 0 || other.asSent.paysUnknown) &&
           (!other.inBalancesAfter || !recordedAfter || *recordedAfter < *other.inBalancesAfter);
  });
}

bool ClaimDoubts::anyInDoubt() const { return std::ranges::any_of(doubts_, &Doubt::inDoubt); }

std::vector<ClaimKey> ClaimDoubts::allInDoubt() const {
  std::vector<ClaimKey> keys;
  for (const Doubt& doubt : doubts_) {
    if (doubt.inDoubt) keys.push_back(doubt.key);
  }
  return keys;
}

bool ClaimDoubts::waitsWithoutAFigure() const {
  return std::ranges::any_of(waitingPrizes_, &PaidSince::waitsWithoutAFigure) ||
         std::ranges::any_of(restoredPrizes_, [](const AsSent& prize) { return !prize.redDiamond; });
}

void ClaimDoubts::balanceTold() {
  for (Doubt& doubt : doubts_) {
    if ((doubt.asSent.pays || doubt.asSent.paysUnknown) && doubt.inDoubt && !doubt.inBalancesAfter &&
        recordTellsOf(doubt)) {
      doubt.inBalancesAfter = CallPlace::now();
    }
  }
}

void ClaimDoubts::tellOfPayments(PaidSince& waiting) {
  if (std::ranges::find(waitingPrizes_, &waiting) == waitingPrizes_.end()) waitingPrizes_.push_back(&waiting);
}

void ClaimDoubts::erase(const ClaimKey& key) {
  if (std::erase_if(doubts_, [&](const Doubt& doubt) { return doubt.key == key; }) == 0) return;
  save();
  // A prize held behind this claim may be shown now: balances asked from here hold whatever settled it.
  if (std::ranges::any_of(waitingPrizes_, [](const PaidSince* waiting) { return waiting->holdsForAnother(); })) {
    pets_.diamonds().askUntilTheyCome();
  }
}

void ClaimDoubts::save() {
  std::vector<AsSent> prizes = restoredPrizes_;
  for (const PaidSince* waiting : waitingPrizes_) std::ranges::move(waiting->waiting(), std::back_inserter(prizes));
  // Only their order matters: each place is saved as its rank among them all.
  std::vector<CallPlace> places;
  for (const Doubt& doubt : doubts_) {
    places.push_back(doubt.recordedAfter);
    if (doubt.inBalancesAfter) places.push_back(*doubt.inBalancesAfter);
  }
  for (const AsSent& prize : prizes) {
    if (prize.recordedAfter) places.push_back(*prize.recordedAfter);
  }
  std::ranges::sort(places);
  const auto rank = [&](const CallPlace& place) {
    return static_cast<int64_t>(std::ranges::lower_bound(places, place) - places.begin()) + 1;
  };
  std::vector<SavedDoubt> saved;
  saved.reserve(doubts_.size());
  for (const Doubt& doubt : doubts_) {
    saved.push_back(
        {.key = doubt.key,
         .asSent = doubt.asSent,
         .recordedAfter = rank(doubt.recordedAfter),
         .inBalancesAfter = doubt.inBalancesAfter ? std::optional(rank(*doubt.inBalancesAfter)) : std::nullopt});
  }
  saved.empty() ? pets_.save().removeValue(kClaimsInDoubt) : pets_.save().setValueForKey(kClaimsInDoubt, saved);
  std::vector<SavedPrize> savedPrizes;
  savedPrizes.reserve(prizes.size());
  for (const AsSent& prize : prizes) {
    savedPrizes.push_back(
        {.redDiamond = prize.redDiamond,
         .recordedAfter = prize.recordedAfter ? std::optional(rank(*prize.recordedAfter)) : std::nullopt,
         .pays = prize.pays});
  }
  savedPrizes.empty() ? pets_.save().removeValue(kPrizesToShow)
                      : pets_.save().setValueForKey(kPrizesToShow, savedPrizes);
}

}  // namespace lumora
