// A banner or native ad of the older kind, embedded in a screen: it keeps the ad refreshed, and out of the way of
// dialogs.
#pragma once

#include <optional>

#include "app/configs/AdPosition.h"
#include "app/uikit/ViewBase.h"
#include "app/views/advertisement/AdPanels.h"

namespace lumora {

class Json;

struct ADNormalParams {
  AdPosition positionId = kAdPosLiaoshi;
  AdType adType = AdType::kBanner;
  bool isTest = false;
  std::optional<AdPanelInfo> adPanelInfo;
};

class ADNormalLayer : public LayerBase {
 public:
  /// {"positionId", "adType", "isTest", "adPanelInfo": {"adStyle", "adPos": [x, y], "adSize": [w, h]}}
  explicit ADNormalLayer(const Json& params);
  explicit ADNormalLayer(ADNormalParams params);

  /// What the panel would have, were the refresh still running.
  bool getWantsVisible() const { return wantsVisible_; }
  bool isRefreshing() const { return !stopped_; }
  std::optional<double> getRefreshInterval() const;

 protected:
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

 private:
  void showAd();
  void setWantsVisible(bool visible);
  bool hidesUnderDialogs() const;

  ADNormalParams params_;
  AdPanelInfo panel_;
  bool wantsVisible_ = true;
  bool stopped_ = false;
};

}  // namespace lumora
