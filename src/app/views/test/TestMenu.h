// The debug entry of builds with the release flag off: a grey "调试" button on every scene, which can be dragged out
// of the way, and the menu of developer panels and shortcuts that it opens.
#pragma once

#include "app/views/test/TestLayerBase.h"

namespace lumora {

/// The menu's rows, in order. A row has a `name` and one action: `viewName` (a panel, found by the last part of the
/// name in the view registry), `sceneName`, `fightGuide` or `skipGuide`. A group row opens a sub-menu of its `params`.
const Json& TestConfig();
/// The rows on the production server.
Json productionRows();
/// Folds every group that holds a single row into that row, at every depth.
Json prepareRows(const Json& rows);

/// The draggable button. It covers the screen, so that a touch elsewhere can fade it.
class TestMenuLayer : public NodeBase {
 public:
  static constexpr Size kButtonSize{176, 88};
  /// A move further than this from the button's centre starts a drag.
  static constexpr float kDragDistance = 44;

  void showTestMenu();
  /// Runs a row of the menu, or of any panel opened from it.
  static void homeDidSelected(TestLayerBase& menu, const Json& row);
  Node* getButton() const { return node_.get(); }

 protected:
  void init() override;

 private:
  bool touchBegan(const Touch& touch);
  void touchMoved(const Touch& touch);
  void touchEnded(const Touch& touch);

  Weak<Node> node_;
  bool didMove_ = false;
  Vec2 lastLocation_;
};

/// The debug root of a scene, between the scene and the tutorial.
class TestRootLayer : public LayerBase {
 public:
  void showTestMenu();

 protected:
  void init() override;

 private:
  Weak<TestMenuLayer> entry_;
};

/// The menu: a grid of its rows in three columns.
class TestHomeLayer : public TestLayerBase {
 public:
  using TestLayerBase::TestLayerBase;
  const Json& getDataSource() const { return dataSource_; }

 protected:
  void init() override;

 private:
  void initLayout();
  std::unique_ptr<Node> gridCellAtIndex(size_t index);

  Json dataSource_;
  float cellWidth_ = 0;
  float cellHeight_ = 80;
};

/// The shortcut row "跳过引导": the tutorial's steps below 40 done, the feeder and the stockman one level up, and a
/// pet of level 10 on a free seat.
void skipGuide();
/// The row "战斗引导": the tutorial fight.
void startGuideFight();

}  // namespace lumora
