/*
 * Runs the timed skills from two stored moments, the end of use and the end of cooling, and works
 * the state out from the clock whenever it is asked for. Definitions come from the tables and the
 * times from the save, joined by id in load(). startSkill() sets both moments and saves them;
 * buffs then fade by themselves, with no timer needed here. The stored status serves
 * resetSkillStatus(), which compares it with the clock to find skills that have just ended.
 */
#include "app/models/pet/farm/Skills.h"

#include <algorithm>
#include <utility>

#include "app/configs/Table.h"
#include "app/configs/Tables.h"
#include "app/models/pet/Lookup.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/farm/Staff.h"
#include "app/models/pet/save/PetSave.h"
#include "app/utils/MsgManager.h"
#include "app/utils/ZyTime.h"

namespace lumora {
namespace {

constexpr Key<std::vector<SkillData>> kSkillDatas{"skilldatas"};

/// A skill that ends this much later than it possibly could shows that the clock has gone back.
constexpr int64_t kClockMarginSeconds = 10;

/// The hundreds of an id tell whose skill it is.
constexpr int kFeederHundred = 1;
constexpr int kStockmanHundred = 2;
// Integer division drops the last two digits: 203 gives 2, a stockman's skill.
int hundredOf(SkillId id) { return static_cast<int>(id) / 100; }

// With a use end of 1060 and a cooling end of 1360, the skill is active up to 1059, cooling from
// 1060 to 1359 and ready from 1360. A skill never started has zeros in both and is ready.
SkillState stateByClock(const SkillData& skill) {
  const int64_t now = ZyTime::GetCurrentTime();
  if (now < skill.useEndTime) return SkillState::kActive;
  return now < skill.coolEndTime ? SkillState::kCooling : SkillState::kReady;
}

}  // namespace

void Skills::load() {
  const auto saved = pets_.save().getValueForKey(kSkillDatas);
  skills_.clear();
  for (const SkillRow& row : gTables->skills()) {
    SkillData skill{.id = row.id, .level = row.level, .cTime = row.cTime};
    if (const SkillData* times = findBy(saved, &SkillData::id, row.id)) {
      skill.useEndTime = times->useEndTime;
      // A skill that cools with its end in the past would have its countdown end and restart for ever.
      skill.coolEndTime = std::max(times->coolEndTime, times->useEndTime);
    }
    // Set at once, so a skill that ran out before loading is not announced as ended by the next
    // resetSkillStatus().
    skill.status = stateByClock(skill);
    skills_.push_back(skill);
  }
}

Skills::Rows Skills::rowsOf(SkillGroup group) {
  Rows rows;
  for (const SkillRow& row : gTables->skills()) {
    if (groupOf(row.id) == group) rows.push_back(&row);
  }
  return rows;
}

const SkillRow* Skills::getSkillConfig(SkillId id) const { return gTables->skills().find(id); }

const SkillData* Skills::getSkillData(SkillId id) const { return findBy(skills_, &SkillData::id, id); }

int Skills::ownerLevel(SkillId id) const {
  if (hundredOf(id) == kFeederHundred) return pets_.staff().getFeederData().level;
  if (hundredOf(id) == kStockmanHundred) return pets_.staff().getStockmanData().level;
  // Skills of neither owner count as owned at level 1.
  return 1;
}

std::optional<SkillState> Skills::getSkillState(SkillId id) const {
  const SkillData* skill = getSkillData(id);
  if (!skill) return std::nullopt;
  if (ownerLevel(id) < skill->level) return SkillState::kLocked;
  // A start sets the end to at most now + cTime. At 1000 with a cTime of 60, an end beyond 1070 is
  // therefore taken as cooling, so a clock set back does not stretch the boost.
  if (skill->useEndTime > ZyTime::GetCurrentTime() + skill->cTime + kClockMarginSeconds) return SkillState::kCooling;
  return stateByClock(*skill);
}

double Skills::getSkillBuff(SkillId id) const {
  // An id without data has no state and so gives 0 before its row is touched.
  return getSkillState(id) == SkillState::kActive ? getSkillConfig(id)->value / 100 : 0;
}

bool Skills::isEffecting(int hundred) const {
  return std::ranges::any_of(skills_, [&](const SkillData& skill) {
    return hundredOf(skill.id) == hundred && getSkillState(skill.id) == SkillState::kActive;
  });
}

bool Skills::isFeederSkillEffecting() const { return isEffecting(kFeederHundred); }

bool Skills::isStockmanSkillEffecting() const { return isEffecting(kStockmanHundred); }

std::vector<SkillId> Skills::getCanStartSkills(SkillKind kind) const {
  std::vector<SkillId> ids;
  for (const SkillData& skill : skills_) {
    const SkillGroup group = groupOf(skill.id);
    // kBoth passes both tests; bonus skills belong to neither group and are never offered.
    const bool wanted = (group == SkillGroup::kFeeder && kind != SkillKind::kStockman) ||
                        (group == SkillGroup::kStockman && kind != SkillKind::kFeeder);
    if (wanted && getSkillState(skill.id) == SkillState::kReady) ids.push_back(skill.id);
  }
  return ids;
}

bool Skills::startSkill(SkillId id) {
  if (getSkillState(id) != SkillState::kReady) return false;
  // The ready state shows that the record exists, so the pointer is not null.
  SkillData& skill = *findBy(skills_, &SkillData::id, id);
  skill.useEndTime = ZyTime::GetCurrentTime() + skill.cTime;
  // Cooling is counted from the end of use: started at 1000 with a cTime of 60 and a cooling of
  // 300, the skill is ready again at 1360.
  skill.coolEndTime = skill.useEndTime + getSkillConfig(id)->cooling;
  skill.status = SkillState::kActive;
  pets_.save().setValueForKey(kSkillDatas, skills_);
  return true;
}

void Skills::startSkills(const std::vector<SkillId>& ids) {
  for (const SkillId id : ids) startSkill(id);
  sendMsg(EVENT_SKILL_START, {ids});
}

void Skills::resetSkillStatus() {
  // Announced afterwards: a listener may well refresh the statuses again.
  std::vector<SkillId> ended;
  for (SkillData& skill : skills_) {
    // Stores the new status while handing back the old one, so each ending is noticed once.
    const SkillState before = std::exchange(skill.status, stateByClock(skill));
    if (before == SkillState::kActive && skill.status != SkillState::kActive) ended.push_back(skill.id);
  }
  for (const SkillId id : ended) sendMsg(EVENT_SKILL_END, {id});
}

int Skills::getSkillPoint() const { return pets_.save().getValueForKey(petkey::kSkillPoint); }

}  // namespace lumora
