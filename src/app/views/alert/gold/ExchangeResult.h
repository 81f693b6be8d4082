// The draw behind an exchange of diamonds for gold.
#pragma once

#include <cstdint>
#include <vector>

#include "app/models/pet/wallet/DiamondChange.h"

namespace lumora {

inline constexpr int64_t kDiamondsPerExchange = 10;

struct ExchangeDeal {
  int count = 0;
  /// The least that it yields, in base amounts.
  int guaranteed = 0;

  constexpr int64_t price() const { return count * kDiamondsPerExchange; }
};
inline constexpr ExchangeDeal kSingleExchange{.count = 1, .guaranteed = 1};
inline constexpr ExchangeDeal kTenExchanges{.count = 10, .guaranteed = 12};

struct ExchangeRecord {
  int rate = 1;
  /// 0 when a video pays.
  int64_t diamond = 0;
  double gold = 0;
};

struct ExchangeResult {
  std::vector<ExchangeRecord> records;
  ExchangeTotal total;
};

/// Each exchange yields `baseGold`, or by chance a multiple of it.
ExchangeResult calExchangeResult(ExchangeDeal deal, double baseGold, bool free);

}  // namespace lumora
