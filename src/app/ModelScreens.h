// Gives the models their view of the screens: where the player is, and the few dialogs that they open.
#pragma once

#include "app/models/ModelUi.h"

namespace lumora {

class ModelScreens final : public ModelUi {
 public:
  std::string getSceneName() override;
  bool isHomeScene() override;
  int getAlertCount() override;
  bool isGuideShowing() override;
  void checkIsSameDay() override;

  void showDataErrorAlert() override;
  void showDiamondNotenough(const std::string& text) override;
  void showAttestAlert(AttestPage page) override;
  void showSelfAdAlertLayer(const AdRequest& request, const SelfAd& ad) override;
  void enterAuthorizeScene() override;
};

}  // namespace lumora
