#include "app/models/pet/wallet/ClaimDoubts.h"

#include <algorithm>

#include "app/models/ModelUi.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/save/PetSave.h"
#include "app/models/pet/wallet/DiamondLedger.h"
#include "common/Envelope.h"

namespace lumora {
namespace {

constexpr Key<std::vector<ClaimKey>> kClaimsInDoubt{"kClaimsInDoubt"};

}  // namespace

void ClaimDoubts::load() { keys_ = pets_.save().getValueForKey(kClaimsInDoubt); }

bool ClaimDoubts::inDoubt(const ClaimKey& key) const { return std::ranges::find(keys_, key) != keys_.end(); }

std::optional<int64_t> ClaimDoubts::idInDoubt(std::string_view method) const {
  const auto found = std::ranges::find(keys_, method, &ClaimKey::method);
  return found != keys_.end() ? std::optional(found->id) : std::nullopt;
}

ClaimDoubts::Outcome ClaimDoubts::settle(const ClaimKey& key, int code, std::initializer_list<int> doneCodes) {
  if (code == Reply::kTransportFailure) {
    if (!inDoubt(key)) {
      keys_.push_back(key);
      save();
    }
    // Should the server have paid, the figures show it without waiting for the retry.
    pets_.diamonds().requestGetDiamond();
    return Outcome::kInDoubt;
  }
  const bool wasInDoubt = inDoubt(key);
  forget(key);
  if (!wasInDoubt || std::ranges::find(doneCodes, code) == doneCodes.end()) return Outcome::kAnswered;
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
  const bool wasInDoubt = inDoubt(key);
  forget(key);
  if (!wasInDoubt || !done) return false;
  paidEarlier();
  return true;
}

void ClaimDoubts::paidEarlier() {
  addToast(std::string(kEarlierClaimPaidText));
  // The server paid it then, and only it knows the balances since.
  pets_.diamonds().requestGetDiamond();
}

void ClaimDoubts::forget(const ClaimKey& key) {
  if (std::erase(keys_, key) > 0) save();
}

void ClaimDoubts::forgetAll(std::string_view method) {
  if (std::erase_if(keys_, [&](const ClaimKey& key) { return key.method == method; }) > 0) save();
}

void ClaimDoubts::save() {
  if (keys_.empty()) {
    pets_.save().removeValue(kClaimsInDoubt);
  } else {
    pets_.save().setValueForKey(kClaimsInDoubt, keys_);
  }
}

}  // namespace lumora
