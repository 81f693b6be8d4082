// What a claim found paid without its reply paid: the rise of the red-diamond balance since the claim went.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "app/models/pet/PetPart.h"
#include "app/models/pet/wallet/ClaimDoubts.h"

namespace lumora {

/// For the claims whose prize the server draws, so that the game cannot tell it without the reply.
class PaidSince : public PetPart {
 public:
  explicit PaidSince(PetManager& pets);

  /// Keeps the balance as a claim goes, in place of that of an earlier claim of the method. A retry of a claim in
  /// doubt keeps the balance of the first send.
  void sent(const ClaimKey& key);
  /// Once the balances come, calls `show` with what the claim paid: the rise since it went, or 0 when the game does
  /// not know it (the claim went before a restart, or the balances were refused).
  void showWhenBalancesCome(const ClaimKey& key, std::function<void(int64_t paid)> show);

 private:
  void balancesCame(bool ok);

  std::vector<std::pair<ClaimKey, int64_t>> balances_;
  struct Waiting {
    std::optional<int64_t> balance;
    std::function<void(int64_t)> show;
  };
  std::vector<Waiting> waiting_;
};

}  // namespace lumora
