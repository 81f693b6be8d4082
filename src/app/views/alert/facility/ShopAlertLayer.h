// The egg store: a row for each level that the player has reached.
#pragma once

#include <vector>

#include "app/uikit/dialog/AlertLayerBase.h"
#include "app/views/alert/facility/FarmDelegate.h"
#include "app/views/alert/facility/ShopCellNode.h"
#include "app/views/public/VideoButton.h"

namespace lumora {

class TableView;

/// It buys nothing itself: the farm does, and the advertising model gives the egg of a video.
class ShopAlertLayer : public AlertLayerBase, public ShopCellDelegate {
 public:
  explicit ShopAlertLayer(Weak<FarmDelegate> farm) : farm_(std::move(farm)) {}

  void buyByGoldOnClicked(int level) override;
  void buyByDiamondOnClicked(int level, ShopCellNode& cell) override;
  void vedioOnClicked(int level, ShopCellNode& cell) override;
  bool getOnClicked(int level) override;

 protected:
  void init() override;
  void onEnterTransitionFinish() override;

 private:
  void initHeader();
  void initTable();
  void reloadView();
  void scrollToBestEggs();

  Weak<FarmDelegate> farm_;
  /// As it was when the store opened.
  int topLevel_ = 0;
  std::vector<const EggRow*> dataSource_;
  Weak<TableView> table_;
  Weak<ShopCellNode> diamondCell_;
  VideoButton video_;
};

Weak<ShopAlertLayer> showShopAlert(Weak<FarmDelegate> farm);

}  // namespace lumora
