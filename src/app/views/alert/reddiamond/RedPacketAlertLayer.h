// What the two red packets share: each pays once, and closes into the farm's start-up chain.
#pragma once

#include "app/uikit/dialog/AlertLayerBase.h"
#include "app/views/public/VideoButton.h"

namespace lumora {

class RedPacketAlertLayer : public AlertLayerBase {
 public:
  void close() override { askTargetToClose(); }

 protected:
  using AlertLayerBase::AlertLayerBase;

  /// Sets the layout up with its close button, and reports the offer.
  void initPacket(std::string_view layout, AdPosition position);
  /// Slams the node down like a seal.
  static void stamp(Node& node);

  VideoButton video_;
};

}  // namespace lumora
