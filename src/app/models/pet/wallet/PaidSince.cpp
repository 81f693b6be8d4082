#include "app/models/pet/wallet/PaidSince.h"

#include <algorithm>
#include <utility>

#include "app/models/CallOrder.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/wallet/DiamondLedger.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/utils/MsgManager.h"

namespace lumora {

PaidSince::PaidSince(PetManager& pets) : PetPart(pets) {
  regMsg(
      this, [this](const Answer<BalanceRecord>& answer) { balancesCame(answer.ok()); }, EVENT_RESPONSE_GET_DIAMOND);
}

void PaidSince::showWhenBalancesCome(const std::optional<AsSent>& asSent, std::function<void(int64_t)> show) {
  waiting_.push_back({asSent ? asSent->redDiamond : std::nullopt, lastCallNumber(), std::move(show)});
}

void PaidSince::balancesCame(bool ok) {
  // The ledger asks again until they come.
  if (!ok) return;
  const int64_t now = pets_.wallet().getRedDiamond();
  const std::optional<uint64_t> asked = callBeingAnswered();
  // Finding the claim paid asked for the balances as the last call before it waited: any asked earlier may be older
  // than the payment. A listener may send another claim meanwhile.
  std::vector<Waiting> waiting = std::exchange(waiting_, {});
  for (Waiting& claim : waiting) {
    if (asked && *asked < claim.after) {
      waiting_.push_back(std::move(claim));
    } else {
      claim.show(claim.balance ? std::max<int64_t>(now - *claim.balance, 0) : 0);
    }
  }
}

}  // namespace lumora
