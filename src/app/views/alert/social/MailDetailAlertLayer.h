// One mail or notice in full, with the button that collects what is attached.
#pragma once

#include "app/models/pet/social/Mailbox.h"
#include "app/uikit/dialog/AlertLayerBase.h"

namespace lumora {

class MailDetailAlertLayer : public AlertLayerBase {
 public:
  explicit MailDetailAlertLayer(MailData mail) : mail_(std::move(mail)) {}

 protected:
  void init() override;
  void onEnterTransitionFinish() override;

 private:
  void initFrame(const MailData& mail);
  void initContent(const MailData& mail);
  void initAttachments(const MailData& mail);
  void reloadCollectState();
  void getAwardOnClicked();
  void feedbackOnClicked();

  /// As it was listed when it was opened.
  MailData mail_;
};

Weak<MailDetailAlertLayer> showMailDetail(const MailData& mail);

}  // namespace lumora
