// The trial shop: every buff for the tower, and trial coins for a video.
#pragma once

#include "app/uikit/dialog/AlertLayerBase.h"
#include "app/views/public/VideoButton.h"

namespace lumora {

class GridViewLayer;
class ZyButton;
struct BuffRow;

class TrialShopAlertLayer : public AlertLayerBase {
 protected:
  void init() override;

 private:
  std::unique_ptr<Node> gridCellAtIndex(size_t index);
  std::unique_ptr<Node> videoCell();
  std::unique_ptr<Node> buffCell(const BuffRow& buff);
  void refreshVideoCell();
  void videoOnClicked();
  /// Every cell shows its badge or state anew.
  void refreshCells();

  enum class VideoState { kAvailable = 0, kCooling = 2, kUsedUp = 9 };

  /// Null stands for the video.
  std::vector<const BuffRow*> entries_;
  Weak<GridViewLayer> grid_;
  Weak<ZyButton> videoCell_;
  /// Unknown until its cell has been built.
  std::optional<VideoState> videoState_;
  VideoButton video_;
};

Weak<TrialShopAlertLayer> showTrialShopAlert();

}  // namespace lumora
