#include "app/models/pet/wallet/PaidSince.h"

#include <algorithm>
#include <utility>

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
  waiting_.push_back({asSent ? asSent->redDiamond : std::nullopt, std::move(show)});
}

void PaidSince::balancesCame(bool ok) {
  const int64_t now = pets_.wallet().getRedDiamond();
  // A listener may send another claim meanwhile.
  for (const Waiting& waiting : std::exchange(waiting_, {})) {
    waiting.show(ok && waiting.balance ? std::max<int64_t>(now - *waiting.balance, 0) : 0);
  }
}

}  // namespace lumora
