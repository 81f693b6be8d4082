// The course of one fight, without its looks: who is ready, who has been chosen, and who has won.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "app/models/pet/PetData.h"
#include "app/models/pet/battle/BattleRules.h"

namespace lumora {

enum class FightState { kDead = -1, kReady = 0, kOut = 1 };

inline constexpr std::array kFightSides{FightSide::kRival, FightSide::kPlayer};

/// Whether `first` strikes before `second`: the faster does, and a coin decides a tie.
bool strikesFirst(const PetData& first, const PetData& second);

/// A round is beginChoosing(), prepare() for each side, beginDuel() and endDuel(). A pet is named by its place in its
/// line-up.
class FightRounds {
 public:
  static constexpr int kChoosingSeconds = 10;

  /// Brings every pet to full life.
  FightRounds(BattleRules& rules, FightMode mode, PetList mine, PetList rivals);

  const PetList& team(FightSide side) const { return of(side).pets; }
  FightState stateOf(FightSide side, size_t place) const { return of(side).states.at(place); }
  int readyCount(FightSide side) const;
  /// From 1.
  int huiheIndex() const { return huiheIndex_; }
  bool isOver() const { return over_; }

  void beginChoosing();
  /// The pet that goes out unasked: the player's first ready one, or any of the rival's.
  std::optional<size_t> getFightObject(FightSide side) const;
  void openChoice() { startTimeRemain_ = kChoosingSeconds; }
  void countDown() { --startTimeRemain_; }
  void closeChoice() { startTimeRemain_ = 0; }
  int startTimeRemain() const { return startTimeRemain_; }
  bool isChoiceOpen() const { return startTimeRemain_ > 0 && !of(FightSide::kPlayer).prepared; }
  /// The player's pet is out from here on. The rival's does not give itself away until the duel begins.
  void prepare(FightSide side, size_t place);
  /// Shows a pet as out before its duel: in the tutorial the rival's gives itself away when it comes out.
  void markOut(FightSide side, size_t place) { of(side).states.at(place) = FightState::kOut; }
  bool bothPrepared() const { return of(FightSide::kPlayer).prepared && of(FightSide::kRival).prepared; }

  void beginDuel();
  /// Goes by the two pets' life. Once a side has no pet left, it tells whether the player has won.
  std::optional<bool> endDuel();
  void finish();

  /// Fights out one duel at once, from the pets' present life.
  void quickPK(PetData& a, PetData& b);
  /// Fights out all that is left, in line-up order, and tells whether the player has won.
  bool quickFight();

 private:
  struct Side {
    PetList pets;
    std::vector<FightState> states;
    std::optional<size_t> prepared;
  };

  Side& of(FightSide side) { return side == FightSide::kPlayer ? mine_ : rivals_; }
  const Side& of(FightSide side) const { return side == FightSide::kPlayer ? mine_ : rivals_; }
  static PetData* getFighter(const PetList& team);
  void circleFight(PetData* striker, PetData* struck);

  BattleRules& rules_;
  FightMode mode_;
  Side mine_;
  Side rivals_;
  int startTimeRemain_ = 0;
  int huiheIndex_ = 1;
  bool over_ = false;
};

}  // namespace lumora
