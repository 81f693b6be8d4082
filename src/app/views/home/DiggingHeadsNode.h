// The heads of the pets that are in the cave, each in a ring that fills as it digs. The farm does not show it at
// present.
#pragma once

#include <array>

#include "app/models/pet/PetData.h"
#include "app/uikit/ViewBase.h"

namespace lumora {

class ProgressBar;
class Sprite;

class DiggingHeadsNode : public NodeBase {
 public:
  /// False when all five places are taken.
  bool enterCave(const PetData& pet);
  void startDig(const PetData& pet);
  void exitCave(const PetData& pet);

 protected:
  void init() override;
  void update(double dt) override;

 private:
  struct Slot {
    Weak<Sprite> head;
    Weak<ProgressBar> ring;
    std::optional<PetId> pet;
    double endTime = 0;
    double total = 0;
  };

  Slot* slotOf(std::optional<PetId> pet);

  std::array<Slot, 5> slots_;
};

}  // namespace lumora
