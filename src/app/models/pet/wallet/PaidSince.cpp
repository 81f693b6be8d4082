#include "app/models/pet/wallet/PaidSince.h"

#include <algorithm>

#include "app/models/pet/PetManager.h"
#include "app/models/pet/wallet/DiamondLedger.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/utils/MsgManager.h"

namespace lumora {

PaidSince::PaidSince(PetManager& pets) : PetPart(pets) {
  regMsg(
      this, [this](const Answer<BalanceRecord>& answer) { balancesCame(answer.ok()); }, EVENT_RESPONSE_GET_DIAMOND);
}

void PaidSince::sent(const ClaimKey& key) {
  if (pets_.doubts().inDoubt(key)) return;
  // An earlier claim of the method is settled by now: one in doubt would have been sent again instead.
  std::erase_if(balances_, [&key](const auto& kept) { return kept.first.method == key.method; });
  balances_.emplace_back(key, pets_.wallet().getRedDiamond());
}

void PaidSince::showWhenBalancesCome(const ClaimKey& key, std::function<void(int64_t)> show) {
  const auto kept = std::ranges::find(balances_, key, &std::pair<ClaimKey, int64_t>::first);
  std::optional<int64_t> balance;
  if (kept != balances_.end()) {
    balance = kept->second;
    balances_.erase(kept);
  }
  waiting_.push_back({balance, std::move(show)});
}

void PaidSince::balancesCame(bool ok) {
  const int64_t now = pets_.wallet().getRedDiamond();
  // A listener may send another claim meanwhile.
  for (const Waiting& waiting : std::exchange(waiting_, {})) {
    waiting.show(ok && waiting.balance ? std::max<int64_t>(now - *waiting.balance, 0) : 0);
  }
}

}  // namespace lumora
