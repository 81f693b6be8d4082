// Lets the player write to the game's operators, and copy the customer-service contacts.
#pragma once

#include "app/uikit/dialog/AlertLayerBase.h"

namespace lumora {

class EditBox;

/// It only collects the text: sending, closing and the service call are the controller's, when it carries the
/// feedback handlers; on any other controller the buttons just close the dialog.
class FeedbackAlertLayer : public AlertLayerBase {
 public:
  /// Characters, not bytes.
  static constexpr size_t kMaxLength = 140;

  void copyOnClicked(int contact);
  void sendOnClicked();
  /// No control of the layout calls this.
  void callServiceOnClicked();
  void close() override;

  bool isSending() const { return sending_; }

 protected:
  void init() override;
  void onEnterTransitionFinish() override;

 private:
  void initInput();

  Weak<EditBox> editbox_;
  /// Set while a message is on its way: Submit waits for its answer.
  bool sending_ = false;
};

Weak<FeedbackAlertLayer> showFeedbackAlert();

class ViewRegistry;
void registerFeedbackViews(ViewRegistry& views);

}  // namespace lumora
