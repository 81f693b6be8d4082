// The base of the two strokes of luck that are to be had for a video: a super evolution and free eggs.
#pragma once

#include "app/configs/ToastId.h"
#include "app/models/alert/Placeholders.h"
#include "app/uikit/dialog/AlertLayerBase.h"
#include "app/views/public/AlertButtonsNode.h"
#include "app/views/public/VideoButton.h"

namespace lumora {

class PetOfferAlertLayer : public AlertLayerBase {
 public:
  void close() override { askTargetToClose(); }

 protected:
  /// Also unrolls the "nodeTitleAnim" of the layout with that title and lights its "nodeGlowAnim", to a fanfare.
  void setOfferLayout(std::string_view name, std::string_view titleFrame);
  /// A video watched to its end shows the toast and hides the dialog.
  AlertButton videoButton(VideoButton::Request request, ToastId toast, Placeholders values);

 private:
  VideoButton video_;
};

}  // namespace lumora
