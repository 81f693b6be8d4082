/*
 * Sets up both teams' cards and fighters in the battle layout and keeps them in step with the
 * fight. The constructor runs buildSide for the rivals and then for the player, and the other
 * methods work on the two sides it returns. A change of speed must go through setSpeed, which
 * updates both the divisor of scaled() and the fighters; the speed must not be 0.
 */
#include "app/views/fight/FightArena.h"

#include "app/uikit/NodeEx.h"
#include "app/utils/NumberText.h"
#include "engine/text/Label.h"

namespace lumora {
namespace {

constexpr float kCardSpacing = 168;
constexpr float kGateY = 785;

struct SideLayout {
  const char* war;
  const char* sword;
  const char* spot;
  const char* fighter;
  float cardY;
};

constexpr SideLayout kMine{"pnlMeWar", "labMySword", "mePoint", "meFighter", 112};
constexpr SideLayout kRivals{"pnlHimWar", "labHimSword", "himPoint", "himFighter", 52};

}  // namespace

// buildSide reads the layout, rounds, mode and speed, so those members must stay declared before
// rivals_ and mine_.
FightArena::FightArena(Node& layout, FightRounds& rounds, FightMode mode, int speed)
    : layout_(layout),
      pnlMain_(view(layout, "pnlMain")),
      rounds_(rounds),
      mode_(mode),
      speed_(speed),
      rivals_(buildSide(FightSide::kRival)),
      mine_(buildSide(FightSide::kPlayer)) {}

FightArena::Side FightArena::buildSide(FightSide owner) {
  const SideLayout& names = owner == FightSide::kPlayer ? kMine : kRivals;
  const PetList& team = rounds_.team(owner);
  view<Label>(layout_, names.sword).setText(getNumberStr(BattleRules::getPetsSword(team)));

  Side side;
  Node& row = view(layout_, names.war);
  // The first card is one spacing left of the centre: a row 600 wide puts three cards at 132, 300
  // and 468.
  float x = row.contentSize().width / 2 - kCardSpacing;
  for (const PetPtr& pet : team) {
    auto* card = row.add<PetCardNode>(owner, mode_, pet);
    side.cards.emplace_back(card);
    card->setName("card" + std::to_string(side.cards.size()));
    card->setScale(kCardScale);
    card->setPosition({x, names.cardY});
    card->showBloodBar();
    card->setPetInfoVisible(true);
    x += kCardSpacing;
  }
  side.fighter = pnlMain_.addChild(create<PetFightNode>(owner, mode_, speed_), 1);
  side.fighter->setName(names.fighter);
  side.duelSpot = view(pnlMain_, names.spot).position();
  return side;
}

void FightArena::setSpeed(int speed) {
  speed_ = speed;
  for (FightSide side : kFightSides) fighter(side).setSpeed(speed);
}

Vec2 FightArena::entrance(FightSide side) const {
  if (side == FightSide::kRival) return {pnlMain_.contentSize().width / 2, kGateY};
  // The player's fighter must have its pet node by now, as it is dereferenced here.
  return centreOf(*fighter(side).getPetNode());
}

void FightArena::showFightStates() const {
  for (FightSide side : kFightSides) {
    // place runs from 0 in the order of the team, which is the order in which buildSide made the
    // cards.
    for (size_t place = 0; const auto& card : cards(side)) card->setFightState(rounds_.stateOf(side, place++));
  }
}

void FightArena::revealRivals() const {
  for (const auto& card : rivals_.cards) card->setPetInfoVisible(true);
}

}  // namespace lumora
