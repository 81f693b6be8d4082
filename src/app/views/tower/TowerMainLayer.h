// The trial tower's screen: fifteen levels along a road, the reset, and the way to the shop.
#pragma once

#include <deque>

#include "app/uikit/root/SceneRootLayer.h"
#include "app/views/public/TowerSceneParams.h"
#include "app/views/tower/TowerLevelMediator.h"
#include "app/views/tower/TowerRoad.h"

namespace lumora {

struct DiamondAnswer;

// Owns the level mediators and the road that places them. The members below params_ are filled by
// init(), not by the constructor.
class TowerMainLayer : public LayerBase {
 public:
  explicit TowerMainLayer(const TowerSceneParams& params) : params_(params) {}

 protected:
  void init() override;
  void onEnterTransitionFinish() override;

 private:
  void initLevels();
  void initButtons();
  void reloadView();
  void reloadScore();
  void reloadRedPoint();
  void handleResponseChangeDiamond(const DiamondAnswer& answer);

  // A negative `dy` brings later levels down towards the player; a positive one goes back.
  void dragRoad(double dy);
  void scrollToGk(int level) { dragRoad(road_->dragToReach(level)); }

  static void fightOnClicked(const TowerLevelMediator& level);
  void resetOnClicked();
  void didResetTrial();
  void storeOnClicked();

  TowerSceneParams params_;
  // Empty until initLevels() has read the layout; dragRoad() and scrollToGk() use it unchecked.
  std::optional<TowerRoad> road_;
  // Index 0 is level 1. A deque does not relocate its elements as more are appended.
  std::deque<TowerLevelMediator> levels_;
  Weak<Node> pnlMain_;
};

// Holds the parameters until init() hands them to the layer it adds.
class TowerRootLayer : public SceneRootLayer {
 public:
  explicit TowerRootLayer(const TowerSceneParams& params) : params_(params) {}

 protected:
  void init() override { add<TowerMainLayer>(params_); }

 private:
  TowerSceneParams params_;
};

}  // namespace lumora
