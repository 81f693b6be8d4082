// The guides that never block the player: frames round the buildings, and the hand that shows a pet the way out.
#pragma once

#include <map>

#include "app/models/guide/GuideManager.h"
#include "app/views/home/FarmPart.h"

namespace lumora {

/// There is one normal frame at a time, and any number of multiple ones beside it. Each answers whether it did
/// anything.
class FarmGuides : public FarmPart {
 public:
  using FarmPart::FarmPart;

  /// A forced one replaces the frame that is up, and scrolls the farm to where it can be seen.
  bool executeNormalGuide(GuideStep id, const Node& target, bool forced = false);
  bool completeNormalGuide(GuideStep id);
  bool executeMultipleGuide(GuideStep id, const Node& target);
  bool completeMutipleGuide(GuideStep id);

  /// A pet waits at the trough, and there is no feeder.
  void waitForFeed();
  void didFinishMainline();
  void didStoreWithoutStockman();
  /// `count` is that of this run; 0 when the storehouse was empty.
  void didCollectByHand(int count);

  void showWayToWork(Node& seat);
  void dismissHintsOver(const Node& seat);

 private:
  Node* createGuideLayer(GuideStep id, const Node& target);

  Weak<Node> normalFrame_;
  GuideStep normalId_{};
  std::map<GuideStep, Weak<Node>> multipleFrames_;
  bool petWaitsForFood_ = false;
  Weak<Node> hand_;
  Weak<Node> handSeat_;
};

}  // namespace lumora
