/*
 * Carries a fight to its end in one of two ways. Played by rounds, it tracks each side's states
 * and chosen places, while the caller takes the damage off and endDuel() reads the life that is
 * left. Fought at once, quickFight() goes by life alone and leaves the states, the round number
 * and isOver() as they were. Life is written to the pet records that the line-ups point to.
 */
#include "app/models/pet/battle/FightRounds.h"

#include <algorithm>

#include "base/Runtime.h"

namespace lumora {

using enum FightSide;

bool strikesFirst(const PetData& first, const PetData& second) {
  const double lead = first.stats().speed - second.stats().speed;
  return lead > 0 || (lead == 0 && runtime().random.between(1, 2) == 1);
}

FightRounds::FightRounds(BattleRules& rules, FightMode mode, PetList mine, PetList rivals)
    : rules_(rules), mode_(mode) {
  mine_.pets = std::move(mine);
  rivals_.pets = std::move(rivals);
  for (FightSide side : kFightSides) {
    of(side).states.assign(team(side).size(), FightState::kReady);
    for (const PetPtr& pet : team(side)) pet->blood = pet->stats().blood;
  }
  for (const PetPtr& pet : rivals_.pets) pet->changed = false;
  // The log belongs to the rules and outlives a fight, so each new fight starts it empty.
  rules_.setFightLogs();
}

int FightRounds::readyCount(FightSide side) const {
  return static_cast<int>(std::ranges::count(of(side).states, FightState::kReady));
}

void FightRounds::beginChoosing() { mine_.prepared = rivals_.prepared = std::nullopt; }

std::optional<size_t> FightRounds::getFightObject(FightSide side) const {
  std::vector<size_t> ready;
  for (size_t place = 0; place < team(side).size(); ++place) {
    if (stateOf(side, place) == FightState::kReady) ready.push_back(place);
  }
  if (ready.empty()) return std::nullopt;
  return side == kPlayer ? ready.front() : runtime().random.pick(ready);
}

void FightRounds::prepare(FightSide side, size_t place) {
  of(side).prepared = place;
  // Being out takes the pet from readyCount() and from what getFightObject() can pick.
  if (side == kPlayer) mine_.states.at(place) = FightState::kOut;
}

void FightRounds::beginDuel() {
  closeChoice();
  // Both sides must be prepared by now: value() throws here without the rival's choice, and in
  // endDuel() without either.
  rivals_.states.at(rivals_.prepared.value()) = FightState::kOut;
}

std::optional<bool> FightRounds::endDuel() {
  for (Side* side : {&rivals_, &mine_}) {
    const size_t place = side->prepared.value();
    // A survivor is ready again and keeps its remaining life for later rounds.
    side->states[place] = side->pets[place]->blood > 0 ? FightState::kReady : FightState::kDead;
  }
  // The rival is checked first, so the player wins if neither side has a ready pet.
  if (readyCount(kRival) == 0) return true;
  if (readyCount(kPlayer) == 0) return false;
  ++huiheIndex_;
  return std::nullopt;
}

void FightRounds::finish() {
  closeChoice();
  over_ = true;
}

void FightRounds::quickPK(PetData& a, PetData& b) { strikesFirst(a, b) ? circleFight(&a, &b) : circleFight(&b, &a); }

bool FightRounds::quickFight() {
  while (true) {
    PetData* mine = getFighter(mine_.pets);
    PetData* rival = getFighter(rivals_.pets);
    // Each duel leaves one of the two without life, so the next search passes over it. The
    // survivor fights on with what it has left.
    if (!mine || !rival) return mine != nullptr;
    quickPK(*mine, *rival);
  }
}

PetData* FightRounds::getFighter(const PetList& team) {
  const auto living = std::ranges::find_if(team, [](const PetPtr& pet) { return pet->blood > 0; });
  return living == team.end() ? nullptr : living->get();
}

void FightRounds::circleFight(PetData* striker, PetData* struck) {
  // Swapping after each hit makes the two take turns, so the side has to be found anew by the
  // record's address. It only affects the wording of the log.
  for (; striker->blood > 0 && struck->blood > 0; std::swap(striker, struck)) {
    const bool hitsMine = std::ranges::count(mine_.pets, struck, &PetPtr::get) > 0;
    struck->blood -= rules_.getAttackResult(mode_, *striker, *struck, hitsMine ? kPlayer : kRival).value;
  }
}

}  // namespace lumora
