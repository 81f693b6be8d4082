// "骨骼动画": plays each pet's skeleton clips with their sounds; a picker chooses the pet.
#pragma once

#include <array>
#include <string_view>

#include "app/views/test/TestPicker.h"

namespace lumora {

class Skeleton;

class TestSpineLayer : public TestLayerBase, public PickerDelegate {
 public:
  static constexpr std::array<std::string_view, 7> kActions = {"attack1", "attack2", "attack3", "attack4",
                                                               "idle",    "dead",    "walk"};
  static constexpr int kButtonsPerRow = 4;
  static constexpr float kSpineScale = 0.8f;

  using TestLayerBase::TestLayerBase;

  /// The pets of the table up to level 99 by level, then the six beasts of the tutorial by picture.
  static std::vector<Json> petRecords();

  void createSpine(int kind, int picId, std::string_view animation = {});
  /// From 1, in the order of kActions.
  void changeAction(int index, std::string_view name);
  void itemPickerDidChangeValue(TestPickerNode& picker, const Json& record) override;

  Skeleton* getSpine() const { return spine_.get(); }
  int getCurPicId() const { return curPicId_; }
  char getSoundIndex() const { return soundIndex_; }

 protected:
  void init() override;

 private:
  void animationFinished(std::string_view clip);
  void animationEvent(std::string_view event);

  Weak<Node> holder_;
  Weak<Skeleton> spine_;
  int curPicId_ = 1;
  char soundIndex_ = '1';
};

}  // namespace lumora
