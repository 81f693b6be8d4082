// Asks for consent to the service agreement and the privacy policy. The only other way out is to leave the game.
#pragma once

#include "app/uikit/dialog/AlertLayerBase.h"
#include "common/Key.h"

namespace lumora {

/// In the user defaults. Nothing takes the consent back.
inline constexpr Key<bool> kAgreeSrvAndSct{"kAgreeSrvAndSct"};

class XieyiAlertLayer : public AlertLayerBase {
 public:
  XieyiAlertLayer() : AlertLayerBase(AlertId::kServiceAndSecret) {}

 protected:
  void init() override;

 private:
  void agreeOnClicked();
};

Weak<XieyiAlertLayer> showXieyiAlert();

/// Makes "btnServer" and "btnSecret" of a layout open the two documents in the browser.
void setAgreementLinks(const Node& root);

}  // namespace lumora
