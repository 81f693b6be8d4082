// One spend or grant of diamonds, with all that is needed to apply its effect, even in a later run.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/configs/AdPosition.h"
#include "app/configs/SkillId.h"
#include "app/models/pet/Reward.h"
#include "base/JsonFields.h"

namespace lumora {

/// The summary of a gold exchange.
struct ExchangeTotal {
  int type = 2;
  int64_t diamondTotal = 0;
  double goldTotal = 0;
  double critTotal = 0;

  static void fields(auto& self, auto&& field) {
    field("type", self.type);
    field("diamondTotal", self.diamondTotal);
    field("goldTotal", self.goldTotal);
    field("critTotal", self.critTotal);
  }
};

/// The reward of a video, and the frog's task or the store's good that it belongs to.
struct AwardItems {
  Items items;
  std::optional<int> taskId;
  std::optional<int> gid;
};

/// A plain list; with a task or a good, a record whose items stand under "1", "2" and so on.
template <>
struct JsonForm<AwardItems> {
  static bool read(const Json& json, AwardItems& award);
  static Json write(const AwardItems& award);
};

///     diamonds.requestChangeDiamond({.actId = kDiamondBuyEgg, .chgValue = -price, .level = level});
struct DiamondChange {
  AdPosition actId{};
  /// Negative for a spend.
  int64_t chgValue = 0;

  std::optional<ExchangeTotal> exgData;          ///< kDiamondExgGold
  std::optional<int> level;                      ///< kDiamondBuyEgg
  std::optional<std::vector<SkillId>> skillIds;  ///< kDiamondUseSkill
  std::optional<double> gold;                    ///< kDiamondBuyGold, kDiamondAddOfflineRw
  std::optional<int> pos;                        ///< kAdPosDraw
  std::optional<Items> items;                    ///< kDiamondAddFightRw, kAdPosDraw
  std::optional<bool> bought;                    ///< kDiamondBuyTrial
  std::optional<int> buffId;                     ///< kDiamondBuyTrial
  std::optional<int64_t> petId;                  ///< kDiamondBuyTrial (0 for none), kDiamondEndHatch
  std::optional<int> selIndex;                   ///< kDiamondBuyTrial
  std::optional<AwardItems> awardItems;          ///< The reward of a video.

  // Filled in by the ledger.
  int64_t curValue = 0;
  int64_t time = 0;
  /// The JSON text of all the other fields. It is compared as text, never rebuilt.
  std::optional<std::string> actKey;

  static void fields(auto& self, auto&& field) {
    field("actId", self.actId);
    field("chgValue", asWhole(self.chgValue));
    field("exgData", self.exgData);
    field("level", self.level);
    field("skillIds", self.skillIds);
    field("gold", asCount(self.gold));
    field("pos", self.pos);
    field("items", self.items);
    field("bought", self.bought);
    field("buffId", self.buffId);
    field("petId", self.petId);
    field("selIndex", self.selIndex);
    field("awardItems", self.awardItems);
    field("curValue", self.curValue);
    field("time", self.time);
    field("actKey", self.actKey);
  }
};

}  // namespace lumora
