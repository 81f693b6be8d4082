// The newcomer's red packet, opened with a video.
#pragma once

#include <memory>

#include "app/views/alert/reddiamond/RedPacketAlertLayer.h"

namespace lumora {

class Button;
struct RedDiamondGrant;

class RegisterHongzuanAlertLayer : public RedPacketAlertLayer {
 public:
  RegisterHongzuanAlertLayer() : RedPacketAlertLayer(AlertId::kRegisterHongzuan) {}

 protected:
  void init() override;
  void onEnterTransitionFinish() override;

 private:
  /// Offers the claim, at first and again after a failure.
  void runOpenAction();
  void openOnClicked();
  void showOpened(const RedDiamondGrant& grant);

  Weak<Button> btnOpen_;
  /// Kept while the dialog is up, which offers the claim.
  std::shared_ptr<const bool> offered_;
};

void showRegisterHongzuanAlert();

}  // namespace lumora
