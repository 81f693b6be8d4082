#include "app/models/pet/wallet/ClaimDoubts.h"

#include <algorithm>

#include "app/models/ModelUi.h"
#include "app/models/ServerCall.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/save/PetSave.h"
#include "app/models/pet/wallet/DiamondLedger.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/network/NetCode.h"
#include "base/Bounded.h"
#include "common/Envelope.h"

namespace lumora {
namespace {

/// A claim as it is saved; an older game saved only its key.
struct SavedDoubt {
  ClaimKey key;
  AsSent asSent;

  static void fields(auto& self, auto&& field) {
    field("method", self.key.method);
    field("id", self.key.id);
    field("redDiamond", self.asSent.redDiamond);
    field("step", self.asSent.step);
    field("amount", self.asSent.amount);
  }
};

constexpr Key<std::vector<SavedDoubt>> kClaimsInDoubt{"kClaimsInDoubt"};

}  // namespace

void ClaimDoubts::load() {
  doubts_.clear();
  for (SavedDoubt& saved : pets_.save().getValueForKey(kClaimsInDoubt)) {
    doubts_.push_back({.key = std::move(saved.key), .asSent = saved.asSent});
  }
}

SendResult ClaimDoubts::sending(const ClaimKey& key, AsSent asSent) {
  Doubt* doubt = find(key);
  if (!doubt) {
    if (!asSent.redDiamond) asSent.redDiamond = pets_.wallet().getRedDiamond();
    doubt = &doubts_.emplace_back(Doubt{.key = key, .asSent = asSent, .inDoubt = false});
  }
  ++doubt->onTheWay;
  save();
  // A claim killed on its way without its record on disk would be offered again with a new video.
  if (!pets_.save().flush()) {
    unsent(key);
    addToast(std::string(kUnsavedText));
    return {false, kUnsavedText};
  }
  return {};
}

SendResult ClaimDoubts::sent(const ClaimKey& key, SendResult result) {
  if (!result) unsent(key);
  return result;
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
  return doubt ? std::optional(doubt->asSent) : std::nullopt;
}

std::optional<int64_t> ClaimDoubts::idInDoubt(std::string_view method) const {
  const auto found =
      std::ranges::find_if(doubts_, [&](const Doubt& doubt) { return doubt.inDoubt && doubt.key.method == method; });
  return found != doubts_.end() ? std::optional(found->key.id) : std::nullopt;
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
    pets_.diamonds().requestGetDiamond(LostReply::kQuiet);
    return Outcome::kInDoubt;
  }
  const bool done = std::ranges::find(doneCodes, code) != doneCodes.end();
  const bool settles = code == NetCode::OK || done;
  // A refusal of the retry says nothing of the send before it.
  if (wasInDoubt && !settles) return Outcome::kInDoubt;
  // A plain refusal leaves a send of the claim that is still on its way.
  if (doubt && (settles || doubt->onTheWay == 0)) erase(key);
  if (!wasInDoubt || !done) return Outcome::kAnswered;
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
  const bool wasInDoubt = doubt->inDoubt;
  erase(key);
  if (!wasInDoubt || !done) return false;
  paidEarlier();
  return true;
}

void ClaimDoubts::paidEarlier() {
  addToast(std::string(kEarlierClaimPaidText));
  // The server paid it then, and only it knows the balances since.
  pets_.diamonds().requestGetDiamond(LostReply::kQuiet);
}

void ClaimDoubts::forget(const ClaimKey& key) {
  const Doubt* doubt = find(key);
  if (doubt && recordTellsOf(*doubt)) erase(key);
}

void ClaimDoubts::forgetAll(std::string_view method) {
  const auto told = [&](const Doubt& doubt) { return doubt.key.method == method && recordTellsOf(doubt); };
  if (std::erase_if(doubts_, told) > 0) save();
}

void ClaimDoubts::paidByAnother(int64_t redDiamond) {
  if (redDiamond == 0) return;
  bool moved = false;
  for (Doubt& doubt : doubts_) {
    if (!doubt.asSent.redDiamond) continue;
    // Each is a balance within its bounds, and so is their sum, however many claims pay meanwhile.
    doubt.asSent.redDiamond = bounded(addSaturating(*doubt.asSent.redDiamond, redDiamond), Bound::kCount);
    moved = true;
  }
  if (moved) save();
}

void ClaimDoubts::erase(const ClaimKey& key) {
  if (std::erase_if(doubts_, [&](const Doubt& doubt) { return doubt.key == key; }) > 0) save();
}

void ClaimDoubts::save() {
  if (doubts_.empty()) {
    pets_.save().removeValue(kClaimsInDoubt);
    return;
  }
  std::vector<SavedDoubt> saved;
  saved.reserve(doubts_.size());
  for (const Doubt& doubt : doubts_) saved.push_back({doubt.key, doubt.asSent});
  pets_.save().setValueForKey(kClaimsInDoubt, saved);
}

}  // namespace lumora
