// The controller's side of the feedback dialog: it sends the player's message to the player server.
#pragma once

#include <string>

#include "base/Owner.h"

namespace lumora {

class AlertLayerBase;

class FeedbackAlertProtocal {
 public:
  /// The answers end with `owner`, the controller that carries these handlers.
  explicit FeedbackAlertProtocal(const Owner& owner) : owner_(owner) {}

  /// True when the message went out: the dialog then waits for EVENT_RESPONSE_FEEDBACK, which
  /// follows the toast of the answer. Only an answer with code 200
  /// closes the dialog; after any other the text stays in it, so that the player can send again.
  bool feedbackAlertDidClickedSend(AlertLayerBase& dialog, const std::string& text) const;
  void feedbackAlertDidClickedCallService(AlertLayerBase& dialog) const;
  void feedbackAlertDidClickedClose(AlertLayerBase& dialog) const;

 protected:
  ~FeedbackAlertProtocal() = default;

 private:
  const Owner& owner_;
};

}  // namespace lumora
