// The publisher's other games, as a row of pictures. Each wears a badge until it has been tapped once.
#pragma once

#include <cstdint>
#include <vector>

#include "app/uikit/dialog/AlertLayerBase.h"
#include "common/ChannelAds.h"

namespace lumora {

class GridViewLayer;

class QRGamesAlertLayer : public AlertLayerBase {
 public:
  void close() override;

 protected:
  void init() override;

 private:
  void reloadView();

  std::vector<QrGameConfig> dataSource_;
  Weak<GridViewLayer> gridView_;
};

/// Whether the game has ever been tapped on this device.
bool isQrGameClicked(int64_t id);

Weak<QRGamesAlertLayer> showQrGamesAlert();

}  // namespace lumora
