// The diamond store: three small packs a day for a video each and, behind an online switch, goods for money.
#pragma once

#include <vector>

#include "app/models/advertisement/DiamondStoreGoods.h"
#include "app/uikit/dialog/AlertLayerBase.h"
#include "app/views/public/VideoButton.h"

namespace lumora {

class DiamondGoodsCell;
class GridViewLayer;

/// The shortage form opens when a spend has been refused.
enum class StoreForm { kPlain, kShortage };

class DiamondStoreAlertLayer : public AlertLayerBase {
 public:
  explicit DiamondStoreAlertLayer(StoreForm form) : form_(form) {}

 protected:
  void init() override;
  void onEnterTransitionFinish() override;

 private:
  void initForm();
  void initGrid();
  void reloadView();
  std::unique_ptr<Node> gridCellAtIndex(size_t index);
  void cellOnClicked(DiamondGoodsCell& cell);
  void claim(DiamondGoodsCell& cell);
  void refreshCells();
  void didADActived();

  StoreForm form_;
  bool showPayDiamond_ = false;
  bool adShowed_ = false;
  std::vector<StoreGood> dataSource_;
  Weak<GridViewLayer> gridView_;
  VideoButton video_;
};

Weak<DiamondStoreAlertLayer> showDiamondNotenough(StoreForm form = StoreForm::kPlain);

}  // namespace lumora
