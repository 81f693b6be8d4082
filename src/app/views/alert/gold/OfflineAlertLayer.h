// Shows what each pet earned while the player was away, and offers to multiply the gold.
#pragma once

#include "app/models/pet/farm/Production.h"
#include "app/uikit/dialog/AlertLayerBase.h"
#include "app/views/public/VideoButton.h"

namespace lumora {

class AlertButtonsNode;
class Button;
class GridViewLayer;
struct AdOptionParams;

/// The earnings have been paid already; a way pays what its rate adds to them.
class OfflineAlertLayer : public AlertLayerBase {
 public:
  explicit OfflineAlertLayer(OfflineData data) : AlertLayerBase(AlertId::kOfflineScore), data_(std::move(data)) {}

  void close() override { askTargetToClose(); }

 protected:
  void init() override;
  void onExitTransitionStart() override;

 private:
  void initButtons();
  void initList();
  void diamondOnClicked(const AdOptionParams& params);
  void vedioOnClicked(Button& button, const AdOptionParams& params);
  void showMultiplied(int rate);
  /// In the place of the offer, once that is gone.
  void showPaleHoard();

  OfflineData data_;
  Weak<AlertButtonsNode> midButtons_;
  Weak<GridViewLayer> gridView_;
  VideoButton video_;
};

/// Takes the place of one that is open.
Weak<OfflineAlertLayer> showOfflineScoreAlert(OfflineData data);

}  // namespace lumora
