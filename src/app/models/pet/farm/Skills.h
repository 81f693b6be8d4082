// The staff's timed boosts: ready, then active, then cooling.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/configs/SkillId.h"
#include "app/models/pet/PetPart.h"
#include "base/Event.h"

namespace lumora {

struct SkillRow;

enum class SkillState { kLocked = -1, kReady = 0, kActive = 1, kCooling = 2 };
enum class SkillKind { kBoth = 0, kFeeder = 1, kStockman = 2 };

struct SkillData {
  SkillId id{};
  int level = 0;
  int64_t cTime = 0;
  /// As of the last start or resetSkillStatus(); never kLocked.
  SkillState status = SkillState::kReady;
  int64_t useEndTime = 0;
  int64_t coolEndTime = 0;

  static void fields(auto& self, auto&& field) {
    field("id", self.id);
    field("level", self.level);
    field("cTime", self.cTime);
    field("status", self.status);
    field("useEndTime", self.useEndTime);
    field("coolEndTime", self.coolEndTime);
  }
};

struct SkillStart {
  /// Those that were asked for, whether or not they could start.
  std::vector<SkillId> ids;
};

struct SkillEnd {
  SkillId id{};
};

inline constexpr Event<SkillStart> EVENT_SKILL_START{"event_skill_start"};
inline constexpr Event<SkillEnd> EVENT_SKILL_END{"event_skill_end"};

class Skills : public PetPart {
 public:
  using Rows = std::vector<const SkillRow*>;

  using PetPart::PetPart;
  void load();

  Rows getFeederSkills() const { return rowsOf(SkillGroup::kFeeder); }
  Rows getStockmanSkills() const { return rowsOf(SkillGroup::kStockman); }
  /// The bonus skills.
  Rows getAddSkills() const { return rowsOf(SkillGroup::kBonus); }

  /// These three give nothing for an id without a row.
  const SkillRow* getSkillConfig(SkillId id) const;
  const SkillData* getSkillData(SkillId id) const;
  std::optional<SkillState> getSkillState(SkillId id) const;

  /// The skill's value as a fraction while it is active, else 0.
  double getSkillBuff(SkillId id) const;
  /// 1 plus the effects of these skills: what a rate is multiplied by.
  double factor(auto... ids) const { return (1 + ... + getSkillBuff(ids)); }
  bool isFeederSkillEffecting() const;
  bool isStockmanSkillEffecting() const;

  std::vector<SkillId> getCanStartSkills(SkillKind kind) const;
  bool startSkill(SkillId id);
  void startSkills(const std::vector<SkillId>& ids);
  /// Brings the statuses up to date, and announces each skill that has stopped being active.
  void resetSkillStatus();

  int getSkillPoint() const;

 private:
  static Rows rowsOf(SkillGroup group);
  int ownerLevel(SkillId id) const;
  bool isEffecting(int hundred) const;

  std::vector<SkillData> skills_;
};

}  // namespace lumora
