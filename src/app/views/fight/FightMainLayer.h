// The battle screen: three against three, one pair at a time, until a side has no pet left.
#pragma once

#include "app/views/fight/FightArena.h"
#include "app/views/fight/FightParams.h"

namespace lumora {

class FightChooser;
class FightGuess;

/// It leads from one step of a round to the next. FightRounds keeps the score; FightChooser, FightGuess and the two
/// fighters play the steps.
class FightMainLayer : public LayerBase, public PetFightDelegate {
 public:
  explicit FightMainLayer(FightParams params) : params_(std::move(params)) {}

  const FightRounds& rounds() const { return *rounds_; }
  /// Ends the duel.
  void change() override;

 protected:
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

 private:
  void applyRivalBuff() const;
  void initLayout();
  void initButtons(bool hinted);
  void initBuffStrip() const;
  int64_t stHimInfo() const;

  void startBattle();
  void startNextRound();
  void checkForStartFight();
  void prepFight();
  void startFight();
  void winnerReturnBack(FightSide side);
  void loserDieAway(FightSide side);
  void fightOver(bool won);

  void speedOnClicked();
  void showSpeed() const;
  void chkAutoOnClicked();
  void skipOnClicked();
  void giveupOnClicked();
  /// Stops whatever is playing or pending.
  void breakOff();
  void emptyFighters();

  FightParams params_;
  int myTopLevel_ = 0;
  bool autoFight_ = false;
  std::optional<FightRounds> rounds_;
  std::optional<FightArena> arena_;
  Weak<FightChooser> chooser_;
  Weak<FightGuess> guess_;
};

}  // namespace lumora
