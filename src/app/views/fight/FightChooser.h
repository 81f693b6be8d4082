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

  /// Lets the player choose until the countdown runs out.
  void openChoice();
  /// Sends out a side's pet unasked, `delay` seconds at normal speed from now.
  void autoPrepare(FightSide side, double delay = 0);
  /// Also ends the hint.
  void closeChoice();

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
  Weak<BitmapLabel> labStart_;
  Weak<Node> labNotice_;
  Weak<Node> handGuide_;
  Selection selection_;
};

}  // namespace lumora
