/*
 * Draws a rate for each exchange of a deal, then turns the rates into records and sums them up.
 */
#include "app/views/alert/gold/ExchangeResult.h"

#include <array>
#include <numeric>

#include "app/utils/WeightedChoice.h"
#include "base/Runtime.h"

namespace lumora {
namespace {

constexpr int kSingleLuckPercent = 10;
constexpr int kSingleLuckyRate = 2;
constexpr int kBulkLuckPercent = 30;
/// From rate to weight. The help page tells odds of its own.
constexpr std::array<std::pair<int, int>, 8> kBulkLuckyRates{
    {{3, 17}, {4, 15}, {5, 12}, {6, 10}, {7, 9}, {8, 7}, {9, 6}, {10, 5}}};

// The weights add up to 81, so a rate of 3 comes up in 17 of 81 such draws.
int drawBulkRate() { return getRandomWithWeightMap(kBulkLuckyRates).value(); }

int drawRate(bool single) {
  const int roll = runtime().random.between(1, 100);
  if (single) return roll <= kSingleLuckPercent ? kSingleLuckyRate : 1;
  return roll <= kBulkLuckPercent ? drawBulkRate() : 1;
}

std::vector<int> drawRates(ExchangeDeal deal) {
  std::vector<int> rates(deal.count);
  for (int& rate : rates) rate = drawRate(deal.count == 1);
  // Ten plain rates add up to 10, short of the 12. A single lucky one gives at least 9 + 3 = 12,
  // so the redraw happens just when all ten are 1, and always reaches the minimum.
  if (std::reduce(rates.begin(), rates.end()) < deal.guaranteed) {
    int& lucky = runtime().random.pick(rates);
    lucky = drawBulkRate();
  }
  return rates;
}

}  // namespace

ExchangeResult calExchangeResult(ExchangeDeal deal, double baseGold, bool free) {
  ExchangeResult result;
  for (const int rate : drawRates(deal)) {
    const ExchangeRecord record{.rate = rate, .diamond = free ? 0 : kDiamondsPerExchange, .gold = baseGold * rate};
    result.records.push_back(record);
    result.total.diamondTotal += record.diamond;
    result.total.goldTotal += record.gold;
    // Takes the whole yield of a lucky exchange, not the surplus: base 100 at rate 3 adds 300.
    if (rate > 1) result.total.critTotal += record.gold;
  }
  return result;
}

}  // namespace lumora
