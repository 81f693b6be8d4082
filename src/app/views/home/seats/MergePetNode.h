// Two pets shake, rush together and burst into a new one. It also claims the red diamonds that the merge has earned.
#pragma once

#include <functional>

#include "app/models/pet/PetData.h"
#include "app/uikit/ViewBase.h"

namespace lumora {

/// Drawn round its origin. It removes itself.
class MergePetNode : public NodeBase {
 public:
  struct Params {
    PetData srcData{.type = 2, .level = 2, .picId = 2};
    PetData desData{.type = 2, .level = 2, .picId = 2};
    PetData newData{.type = 2, .level = 3, .picId = 3};
    /// Shows the new pet. Without it, this node does.
    std::function<void()> callback;
  };

  explicit MergePetNode(Params params) : params_(std::move(params)) {}

 protected:
  void init() override;

 private:
  void addParent(const PetData& pet, float x);
  void showNewPet();
  void claimRedDiamonds();

  Params params_;
};

/// The burst of light in which a pet, or a member of the staff, appears.
void playComposeEffect(Node& parent, Vec2 position);

}  // namespace lumora
