// Celebrates the first pet of a new top level, and leads on to that level's red packet.
#pragma once

#include "app/models/pet/PetData.h"
#include "app/uikit/dialog/AlertLayerBase.h"

namespace lumora {

class GotNewPetAlertLayer : public AlertLayerBase {
 public:
  explicit GotNewPetAlertLayer(PetPtr pet) : AlertLayerBase(AlertId::kGotNewPet), petData_(std::move(pet)) {}

  void close() override { askTargetToClose(); }

 protected:
  void init() override;

 private:
  void initRedPacketRow();
  void playEntrance();
  void okOnClicked();

  PetPtr petData_;
};

Weak<GotNewPetAlertLayer> showGotNewPetAlert(PetPtr pet);

}  // namespace lumora
