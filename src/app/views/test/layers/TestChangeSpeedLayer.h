// "速度配置": a pet walks the farm's hunting path round and round, at a walking and an animation speed that can be
// typed, to judge how a level's pet looks at a given speed.
#pragma once

#include <vector>

#include "app/configs/rows/FarmRows.h"
#include "app/views/test/TestPicker.h"

namespace lumora {

class Skeleton;

class TestChangeSpeedLayer : public TestLayerBase, public PickerDelegate {
 public:
  /// Points from 1 to this one lead in once; the loop runs from kLoopStart to kLoopEnd.
  static constexpr int kLoopStart = 6;
  static constexpr int kLoopEnd = 43;

  using TestLayerBase::TestLayerBase;

  /// The point after `index` on the walk.
  static int nextPointIndex(int index) { return index >= kLoopEnd ? kLoopStart : index + 1; }

  void goAhead();
  void itemPickerDidChangeValue(TestPickerNode& picker, const Json& record) override;
  /// Takes the two speeds; a text that is no number, and a walking speed of 0 or less, keep the old value.
  void okOnClicked();

  double getWalkSpeed() const { return wspeed_; }
  double getAnimSpeed() const { return aspeed_; }
  int getPointIndex() const { return pIndex_; }
  void setPointIndex(int index) { pIndex_ = index; }
  Node* getPetNode() const { return petNode_.get(); }

  // Hooks of the older speed screen that this panel grew from.
  void reloadView() {}
  void searchOnClicked() {}
  void backOnClicked() { close(); }

 protected:
  void init() override;
  void onEnterTransitionFinish() override;

 private:
  void initLayout();
  std::unique_ptr<Node> newRunningPet(int kind, int level);
  void resetPet(int kind, int level);
  void setAnimSpeed(double speed);
  void changeForm(int index, double seconds, float scale, float rotation);
  const PointRow* point(int index) const;

  int pIndex_ = 1;
  double wspeed_ = 200;
  double aspeed_ = 2;
  std::vector<PointRow> pointConfigs_;
  bool moving_ = false;
  Weak<TestPickerNode> spineNamePicker_;
  Weak<testui::TestInputNode> walkSpeed_;
  Weak<testui::TestInputNode> animSpeed_;
  Weak<Node> petNode_;
  Weak<Node> spriteHolder_;
  Weak<Skeleton> spine_;
  Weak<Node> pnlWork_;
};

}  // namespace lumora
