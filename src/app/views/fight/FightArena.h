// What the parts of the battle screen share: the course of the fight, and the cards and fighters that show it.
#pragma once

#include "app/models/pet/battle/FightRounds.h"
#include "app/views/public/PetFightNode.h"

namespace lumora {

class FightArena {
 public:
  static constexpr float kCardScale = 0.82f;

  /// Puts the cards and the two fight nodes into the screen's layout.
  FightArena(Node& layout, FightRounds& rounds, FightMode mode, int speed);

  Node& layout() const { return layout_; }
  /// The fighters' parent, in whose space all points here are.
  Node& pnlMain() const { return pnlMain_; }
  FightRounds& rounds() const { return rounds_; }
  FightMode mode() const { return mode_; }

  int speed() const { return speed_; }
  void setSpeed(int speed);
  /// A time at normal speed, as it is at the present one.
  double scaled(double seconds) const { return seconds / speed_; }

  const std::vector<Weak<PetCardNode>>& cards(FightSide side) const { return of(side).cards; }
  PetFightNode& fighter(FightSide side) const { return *of(side).fighter; }
  Vec2 duelSpot(FightSide side) const { return of(side).duelSpot; }
  Vec2 centreOf(const Node& card) const { return pnlMain_.toLocal(card.worldPosition()); }
  /// Where a side's fighter comes from and goes back to: the gate for the rival, its card for the player.
  Vec2 entrance(FightSide side) const;

  /// Makes the cards follow the course of the fight.
  void showFightStates() const;
  void revealRivals() const;

 private:
  struct Side {
    std::vector<Weak<PetCardNode>> cards;
    Weak<PetFightNode> fighter;
    Vec2 duelSpot;
  };

  const Side& of(FightSide side) const { return side == FightSide::kPlayer ? mine_ : rivals_; }
  Side buildSide(FightSide owner);

  Node& layout_;
  Node& pnlMain_;
  FightRounds& rounds_;
  FightMode mode_;
  int speed_;
  Side rivals_;
  Side mine_;
};

}  // namespace lumora
