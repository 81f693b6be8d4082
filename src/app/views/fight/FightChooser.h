// The start of a round: the countdown, the player's drag, and both pets' way to their duel spots.
#pragma once

#include <functional>

#include "app/views/fight/FightArena.h"

namespace lumora {

class BitmapLabel;

class FightChooser : public Layer {
 public:
  /// `arrived` is called whenever a pet reaches its spot. With `hinted`, a hand shows the drag in the first round.
  FightChooser(FightArena& arena, bool hinted, std::function<void()> arrived)
      : arena_(arena), guideOutFlag_(hinted), arrived_(std::move(arrived)) {}

  /// The tutorial's rules: no countdown, a tap shows nothing, a drop puts out the element lights, and no touch is
  /// heard while `talking` says that a line of dialogue is up.
  void setGuided(std::function<bool()> talking) { talking_ = std::move(talking); }
  bool isGuided() const { return talking_ != nullptr; }

  /// Lets the player choose until the countdown runs out; in the tutorial, until the player drags a card out.
  void openChoice();
  /// Sends out a side's pet unasked, `delay` seconds at normal speed from now.
  void autoPrepare(FightSide side, double delay = 0);
  /// Also ends the hint.
  void closeChoice();
  /// The hand shows the drag of that card to the duel spot, over and over, until the choice closes.
  void pointAt(const PetCardNode& card);

 protected:
  void init() override;

 private:
  struct Selection {
    Weak<PetCardNode> card;
    size_t place = 0;
    bool isDragging = false;
  };

  void startFightTime();
  void showHint();
  void sendOut(FightSide side, size_t place, double seconds);

  bool onTouchBegan(const Touch& touch);
  void onTouchMove(const Touch& touch);
  void onTouchEnded(const Touch& touch, bool cancelled);
  /// Lets go of the card, and answers whether it was being dragged out.
  bool releaseCard();
  static void showPetInfo(const PetCardNode& card);

  FightArena& arena_;
  bool guideOutFlag_;
  std::function<void()> arrived_;
  std::function<bool()> talking_;
  Weak<BitmapLabel> labStart_;
  Weak<Node> labNotice_;
  Weak<Node> handGuide_;
  Selection selection_;
};

}  // namespace lumora
