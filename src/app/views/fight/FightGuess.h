// The game of scissors, hammer and cloth before the strikes. It only shows what the damage rule will do anyway.
#pragma once

#include <functional>

#include "app/views/fight/FightArena.h"

namespace lumora {

class FightGuess : public NodeBase {
 public:
  /// `done` is called when the strikes may begin.
  FightGuess(FightArena& arena, std::function<void()> done) : arena_(arena), done_(std::move(done)) {}

  /// Both fighters hold their pets.
  void start();
  void stop();
  void setSpeed(int speed);

 protected:
  void init() override;

 private:
  /// The numbers are those in the clips' names.
  enum class Phase { kOpening = 1, kChange = 2, kWon = 3, kLost = 4, kDrawn = 5 };

  void onCaiquanActEnd();
  void showChange();
  void showResult();
  void playCaiquanAction(FightSide side, Phase phase);
  Skeleton& token(FightSide side) const { return side == FightSide::kPlayer ? *meToken_ : *himToken_; }
  PetData& pet(FightSide side) const { return *arena_.fighter(side).getPetData(); }

  FightArena& arena_;
  std::function<void()> done_;
  Weak<Skeleton> himToken_;
  Weak<Skeleton> meToken_;
  bool decided_ = true;
};

}  // namespace lumora
