// What the cash-out dialog tells a player about a tier, and when it refuses one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace lumora {

struct CashoutTier;

/// The player's figures that a tier is checked against.
struct CashoutStanding {
  int64_t now = 0;
  int64_t redDiamonds = 0;
  /// The red diamonds in yuan, cut to the cent.
  double rmb = 0;
  int topLevel = 0;
  int64_t loginDays = 0;
  int64_t videos = 0;

  static CashoutStanding current();
};

struct TierRequirement {
  std::string text;
  /// The text is about friends who have not been counted yet.
  bool needsFriendCount = false;
};

/// Nothing for a tier that is out of reach anyway: used up, cooling, or not covered by the balance.
std::optional<TierRequirement> requirementOf(const CashoutTier& tier, const CashoutStanding& player);

/// Why the tier cannot be cashed out now. `lastCode` is the server's last answer about it.
std::optional<std::string> refusalOf(const CashoutTier& tier, const CashoutStanding& player, int lastCode);

/// Red diamonds as this dialog writes them, cut to three digits: "3000", "1.00万", "10.0万", "200万".
std::string cashoutNumberStr(int64_t redDiamonds);

}  // namespace lumora
