// The pages of the handbook, one for each kind of pet that has been reached.
#pragma once

#include <vector>

#include "app/uikit/dialog/AlertLayerBase.h"
#include "app/views/alert/pet/PetKind.h"

namespace lumora {

class MYPageView;

class PetDetailAlertLayer : public AlertLayerBase {
 public:
  /// `curIdx` counts from 1.
  PetDetailAlertLayer(std::vector<PetKind> configs, int curIdx) : configs_(std::move(configs)), firstPage_(curIdx) {}

 protected:
  void init() override;

 private:
  void initPageView();
  void prepOnClicked();
  void nextOnClicked();
  void setBtnEnable(int page);

  std::vector<PetKind> configs_;
  int firstPage_;
  Weak<MYPageView> pageView_;
};

Weak<PetDetailAlertLayer> showPetDetailAlert(std::vector<PetKind> configs, int curIdx);

}  // namespace lumora
