// What the two dialogs that stand in for an advertising network share: they answer with a native video's events.
#pragma once

#include "app/uikit/dialog/AlertLayerBase.h"
#include "app/utils/bridge/BridgeEvents.h"

namespace lumora {

/// Only its "btnClose" closes it.
class AdAlertLayerBase : public AlertLayerBase {
 public:
  void close() override;

 protected:
  AdAlertLayerBase(const AdRequest& request, AdType reportedType);

  void raise(Event<AdEvent> event) const { sendMsg(event, payload_); }
  /// Shows the close button and reports the end; the reward follows a frame later.
  void finishPlaying();

 private:
  AdEvent payload_;
};

}  // namespace lumora
