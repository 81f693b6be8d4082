// The ad dialog of the older kind: one of four frames round a view ad or a rewarded video of a position, closed by the
// ad's own events or by the frame's close button.
#pragma once

#include <optional>

#include "app/configs/AdPosition.h"
#include "app/uikit/dialog/AlertLayerBase.h"
#include "app/views/advertisement/ADUiBgLayers.h"

namespace lumora {

struct ADAlertParams {
  AdPosition positionId = kAdPosHehua;
  bool hasBlock = true;
  /// The frame, 1 to 4.
  int uiId = 1;
  bool isTest = false;
  /// The kind of ad, when the ad group has drawn no unit for the position.
  AdType adType = AdType::kVideo;

  static void fields(auto& self, auto&& field) {
    field("positionId", self.positionId);
    field("hasBlock", self.hasBlock);
    field("uiId", self.uiId);
    field("isTest", self.isTest);
    field("adType", self.adType);
  }
};

class ADAlertLayer : public AlertLayerBase, private ADUiBgOwner {
 public:
  explicit ADAlertLayer(const Json& params);
  explicit ADAlertLayer(ADAlertParams params);

  AdType getAdType() const { return adType_; }
  ADUiBgLayerBase* getBackground() const { return background_.get(); }
  /// Clears the position's ad and lets the delegate decide.
  void close() override;

 protected:
  void init() override;
  void onEnterTransitionFinish() override;

 private:
  void closeOnClicked() override;
  void videoOnClicked() override;
  void reportClose();
  void showBackground();
  void handleShowed(const AdEvent& event);
  bool isMine(const AdEvent& event) const;

  ADAlertParams params_;
  AdType adType_ = AdType::kVideo;
  bool needsConfirm_ = false;
  bool closed_ = false;
  Weak<ADUiBgLayerBase> background_;
  AdPanelInfo panel_;
  /// The last "showed" message, reported with the close.
  std::optional<AdEvent> showed_;
};

Weak<ADAlertLayer> showADAlertLayer(const ADAlertParams& params);

}  // namespace lumora
