// Offers to finish one egg's hatching for diamonds, or to go to the hatchery.
#pragma once

#include "app/models/pet/PetData.h"
#include "app/uikit/dialog/AlertLayerBase.h"
#include "app/views/alert/facility/FarmDelegate.h"

namespace lumora {

class Button;
class ImgValueNode;
struct DiamondAnswer;

class PetHatchingAlertLayer : public AlertLayerBase {
 public:
  PetHatchingAlertLayer(PetPtr egg, Weak<FarmDelegate> farm) : petData_(std::move(egg)), farm_(std::move(farm)) {}

  /// 0 once the egg is ready.
  int64_t calCompleteDiamond() const;
  /// Hides the dialog when nothing is left to pay for.
  void reloadView();

 protected:
  void init() override;
  void onEnterTransitionFinish() override;

 private:
  void lvUpOnClicked();
  void buyOnClicked();
  void handleResponseChangeDiamond(const DiamondAnswer& answer);

  PetPtr petData_;
  Weak<FarmDelegate> farm_;
  Weak<Button> btnComplete_;
  Weak<ImgValueNode> price_;
};

Weak<PetHatchingAlertLayer> showPetHatchingAlert(PetPtr egg, Weak<FarmDelegate> farm);

}  // namespace lumora
