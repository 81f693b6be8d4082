// The tutorial fight's script: the beasts talk before the battle, each rival introduces itself, one of the player's
// beasts offers to meet it, and both sides speak once more over the big egg at the end.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "app/views/fight/FightArena.h"

namespace lumora {

class FightChooser;
class FightEndGuideLayer;
class MainGuideNode;

class FightGuide {
 public:
  /// The lines, by the `guideLine` of their steps.
  enum Line : int { kOpening = 4, kBeast = 5, kEnding = 6 };

  struct Hooks {
    /// The opening line is over: the battle begins.
    std::function<void()> fightOnClicked;
    /// The rival's beast stands at its duel spot.
    std::function<void()> checkForStartFight;
  };

  /// The two dialogue boxes go into `nodeGuide1` and `nodeGuide2` of `container`, whose actions hold the steps.
  FightGuide(FightArena& arena, Node& container, Weak<FightChooser> chooser, Hooks hooks);

  /// Touches on the screen are refused while a line is up.
  bool isTalking() const { return endGuideId_ > 0; }

  /// A second after the screen has come in, the opening line.
  void begin();
  /// The rival's turn to choose: a beast not yet introduced comes first, in line-up order.
  void autoPrepareRival();
  /// Both beasts stand ready: the boxes go.
  void duelStarts();
  /// The quick fight cuts the script short; the opening counts as seen.
  void skip();
  /// The overlay, the player's beasts above it, then the closing line, the egg and the farm.
  void fightOver(bool won);

  void startFightGuide(int line, std::vector<int> ids, std::optional<size_t> himObj = {},
                       std::optional<size_t> meObj = {});
  /// From 1.
  void showFightGuide(size_t index);
  void showNextGuide(size_t index);
  /// Suggests which of the player's beasts to send against that rival.
  void guideMeOut(const PetData& rival);

 private:
  /// The step on screen: its text types, then the box waits and goes.
  void stepShown(MainGuideNode& node, size_t index, bool skipped);
  void endLine();
  /// The rival's beast takes its spot, shown as it is.
  void bringRivalIn();
  std::optional<size_t> rivalCard() const;
  PetCardNode& card(FightSide side, size_t place) const { return *arena_.cards(side).at(place); }
  void hideDialogs();

  FightArena& arena_;
  Node& container_;
  Weak<FightChooser> chooser_;
  Hooks hooks_;
  Weak<MainGuideNode> left_;
  Weak<MainGuideNode> right_;
  Weak<FightEndGuideLayer> endGuideLayer_;

  int curGuideLine_ = 0;
  std::vector<int> curGuideIds_;
  /// What the line leads to: the rival's card that has introduced itself, or the card that the hand points at.
  std::optional<size_t> himObj_;
  std::optional<size_t> meObj_;
  int endGuideId_ = 0;
  /// By the rival's line-up place: that beast has introduced itself.
  std::vector<bool> guideShowed_;
  /// The rival's card that is out in this round.
  std::optional<size_t> himOut_;
};

}  // namespace lumora
