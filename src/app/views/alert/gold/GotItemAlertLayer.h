// The game's one reward popup. After the daily sign-in it also offers to double the reward for a video.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "app/models/pet/Reward.h"
#include "app/uikit/dialog/AlertLayerBase.h"
#include "app/views/public/VideoButton.h"

namespace lumora {

class AlertButtonsNode;
class Button;
class GotItemNode;

class GotItemAlertLayer : public AlertLayerBase {
 public:
  /// There must be at least one item.
  GotItemAlertLayer(Items items, std::optional<AlertId> fromAlertId, int awardPos)
      : AlertLayerBase(AlertId::kGotItems),
        itemDatas_(std::move(items)),
        fromAlertId_(fromAlertId),
        awardPos_(awardPos) {}

  void close() override { askTargetToClose(); }
  bool hasRedDiamond() const override;

 protected:
  void init() override;

 private:
  void initButtons();
  void initItems();
  void vedioOnClicked(Button& button, int rate);
  void showDoubled(int rate);

  Items itemDatas_;
  std::optional<AlertId> fromAlertId_;
  int awardPos_;
  Weak<AlertButtonsNode> midButtons_;
  /// Keeps the game from sending the doubling by itself while the dialog offers it.
  std::shared_ptr<const bool> offered_;
  std::vector<Weak<GotItemNode>> itemNodes_;
  VideoButton video_;
};

/// Opens nothing for no items; an item whose count is not above zero is left out. A sign-in award comes from
/// AlertId::kDailySign, with its slot on the wheel.
Weak<GotItemAlertLayer> showGainAwardAlert(Items items, std::optional<AlertId> fromAlertId = std::nullopt,
                                           int signPos = 0);

}  // namespace lumora
