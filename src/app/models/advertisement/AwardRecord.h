// What a dialog promises for a rewarded video. Each position takes one of these shapes.
#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "app/configs/Item.h"
#include "app/configs/SkillId.h"
#include "app/models/pet/PetData.h"

namespace lumora {

/// The server alone decides the reward: kAdPosRotDraw, kAdPosAddRich, kAdRegisterRD, kAdRdBox and kAdRdDraw.
struct NoAward {};

struct AwardItem {
  ItemId id{};
  double count = 0;
  /// Gold of the quiz, which opens no got-items dialog.
  bool notNeedShow = false;
  /// Red diamonds: the day of the fund.
  std::optional<int> day;
  /// A super evolution: the pet, with its offer filled in.
  PetPtr petData;
};

/// Every position that is not named at another shape.
struct ItemsAward {
  std::vector<AwardItem> items;
  std::optional<int> taskId;  ///< kAdPosFrog
  std::optional<int> gid;     ///< kAdPosDiamondStore
};

inline ItemsAward itemAward(ItemId id, double count) { return {.items = {{.id = id, .count = count}}}; }

/// kAdPosSkill, kAdPosTuboshu
struct SkillsAward {
  std::vector<SkillId> skillIds;
};

/// kAdPosNewPetRD: the packet of a new level, `mt` times over.
struct NewPetAward {
  int level = 0;
  int mt = 1;
};

/// kAdPosSignRd: today's slot of the wheel, `mt` more times.
struct SignAward {
  int pos = 0;
  int mt = 1;
};

/// kAdRdLhBox, kAdRdDpBox
struct BoxAward {
  PetPtr box;
};

/// kAdPosSignAct: the reward for that many sign-ins.
struct SignActAward {
  int total = 0;
};

using AwardRecord = std::variant<NoAward, ItemsAward, SkillsAward, NewPetAward, SignAward, BoxAward, SignActAward>;

}  // namespace lumora
