// One mail or notice in full, with the button that collects what is attached.
#pragma once

#include "app/uikit/dialog/AlertLayerBase.h"

namespace lumora {

struct MailData;

class MailDetailAlertLayer : public AlertLayerBase {
 public:
  explicit MailDetailAlertLayer(int64_t mailId) : mailId_(mailId) {}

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

  int64_t mailId_;
};

Weak<MailDetailAlertLayer> showMailDetail(int64_t mailId);

}  // namespace lumora
