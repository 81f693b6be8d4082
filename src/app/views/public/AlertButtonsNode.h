// The column of large buttons at the foot of result and reward dialogs.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "app/models/advertisement/AdPositions.h"
#include "app/uikit/ViewBase.h"

namespace lumora {

class Button;

/// One entry of the column. Its node has its layout's name, such as "node_btn_close"; the button is "button".
struct AlertButton {
  enum Kind {
    kShare = 1,
    kDiamond = 2,        ///< Shows `params.diamond` and `params.rate`.
    kVedioRwRate = 3,    ///< Shows `params.rate`.
    kVedioAddCount = 4,  ///< More plunder chances for a video.
    kDoubled = 5,        ///< A stamp, not a button.
    kCountOver = 6,      ///< A note, not a button.
    kResearch = 7,       ///< Shows `count`, the chances left.
    kNextFloor = 8,
    kRefight = 9,
    kVedioUpFree = 10,
    kTowerEnd = 11,
    kUpStrength = 12,
    kReceive = 97,
    kOk = 98,
    kClose = 99,
  };

  Kind id = kOk;
  std::function<void(Button&)> callback;
  AdOptionParams params{};
  int count = 0;
};

/// The entry of kind 2, 3 or 4 with the position's rate and price; nothing when the position makes no such offer now.
std::optional<AlertButton> offerButton(AlertButton::Kind kind, AdPosition position,
                                       std::function<void(Button&, const AdOptionParams&)> callback);

/// Each entry takes 400 x 137 points.
class AlertButtonsNode : public NodeBase {
 public:
  /// The column is centred on the node's origin, or hangs from it.
  enum class Align { kCenter, kTopCenter };

  explicit AlertButtonsNode(std::vector<AlertButton> datas = {}, Align align = Align::kCenter)
      : dataSource_(std::move(datas)), align_(align) {}

  /// Safe from a button's own callback.
  void resetData(std::vector<AlertButton> datas);

 protected:
  void init() override { reloadView(); }

 private:
  void reloadView();

  std::vector<AlertButton> dataSource_;
  Align align_;
};

}  // namespace lumora
