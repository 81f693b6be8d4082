// "增减道具": adds or clears gold, diamonds and trial coins, and puts a pet of any level on a free seat.
#pragma once

#include "app/views/test/TestLayerBase.h"

namespace lumora {

class TestAddItemsLayer : public TestLayerBase {
 public:
  using TestLayerBase::TestLayerBase;

  /// The quantity field as a number; nothing for text that is no number, and for 0.
  std::optional<double> quantity() const;

  void clearGold();
  void clearDiamonds();
  void clearTrial();
  void addGold();
  void addDiamonds();
  void addTrial();
  void addPet();

 protected:
  void init() override;

 private:
  void changeGold(double change);
  void requestDiamonds(double change);

  Weak<testui::TestInputNode> editBox2_;
  Weak<testui::TestInputNode> petLevel_;
  /// A balance beyond one change's limit is being cleared, a change at a time.
  bool clearing_ = false;
};

}  // namespace lumora
