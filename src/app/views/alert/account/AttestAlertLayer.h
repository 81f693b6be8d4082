// The real-name dialog: its offer, its form, and the two notices for minors who may not play now.
#pragma once

#include "app/models/ModelUi.h"
#include "app/uikit/dialog/AlertLayerBase.h"

namespace lumora {

class EditBox;

class AttestAlertLayer : public AlertLayerBase {
 public:
  explicit AttestAlertLayer(AttestPage page) : AlertLayerBase(AlertId::kAttest), page_(page) {}

  /// Where the online parameters enforce the page, this only says why it stays.
  void close() override;

 protected:
  void init() override;
  void onEnterTransitionFinish() override;

 private:
  void reloadView();
  EditBox* addInput(std::string_view place, std::string name, size_t maxLength, std::string placeHolder);
  void rightBtnOnClicked();
  void submitForm();
  void handleResponseAttest(int code);

  AttestPage page_;
  bool attestEnforced_ = false;
  bool playLimitEnforced_ = false;
  Weak<EditBox> nameInput_;
  Weak<EditBox> uidInput_;
};

/// Does nothing while one is open.
Weak<AttestAlertLayer> showAttestAlert(AttestPage page = AttestPage::kIntroduction);

/// The diamonds that an attestation earns, as the dialogs print them.
std::string attestRewardText();

}  // namespace lumora
