// The battle screen: three against three, one pair at a time, until a side has no pet left.
#pragma once

#include "app/views/alert/battle/FightResultAlertLayer.h"
#include "app/views/fight/FightArena.h"
#include "app/views/public/FightParams.h"

namespace lumora {

class FightChooser;
class FightGuess;
class FightGuide;

/// The ways out of a fight. The scene's controller knows where they lead.
class FightExits {
 public:
  virtual void backOnClicked() = 0;
  virtual void continueOnClicked() = 0;
  virtual void refightOnClicked() = 0;
  virtual void nextGkOnClicked() = 0;

 protected:
  ~FightExits() = default;
};

/// It leads from one step of a round to the next. FightRounds keeps the score; FightChooser, FightGuess and the two
/// fighters play the steps.
class FightMainLayer : public LayerBase, public PetFightDelegate, public FightResultDelegate {
 public:
  FightMainLayer(FightParams params, FightExits& exits);
  ~FightMainLayer() override;

  const FightRounds& rounds() const { return *rounds_; }
  /// Ends the duel.
  void change() override;

  void FightResultLayerDidContinue() override { exits_.continueOnClicked(); }
  void FightResultLayerDidReFight() override { exits_.refightOnClicked(); }
  void FightResultLayerDidNextGk() override { exits_.nextGkOnClicked(); }
  void FightResultLayerDidClose() override { exits_.backOnClicked(); }

 protected:
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

 private:
  void applyRivalBuff() const;
  void initLayout();
  void readAheadWhatTheFightOpensWith() const;
  void initButtons(bool hinted);
  void initGuide(Node& layout);
  void initBuffStrip() const;
  int64_t stHimInfo() const;

  void startBattle();
  void startNextRound();
  void autoPrepareRival(double delay);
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
  FightExits& exits_;
  int myTopLevel_ = 0;
  bool autoFight_ = false;
  std::optional<FightRounds> rounds_;
  std::optional<FightArena> arena_;
  Weak<FightChooser> chooser_;
  Weak<FightGuess> guess_;
  /// In the tutorial fight only.
  std::unique_ptr<FightGuide> guide_;
};

}  // namespace lumora
