// The red-diamond fund: bought once, it pays one bonus a login day for thirty days, from the third day after a video.
#pragma once

#include "app/models/pet/reddiamond/Activities.h"
#include "app/uikit/dialog/AlertLayerBase.h"
#include "app/views/public/VideoButton.h"

namespace lumora {

class Button;
class GridViewLayer;

class HongbaoInvestAlertLayer : public AlertLayerBase {
 public:
  HongbaoInvestAlertLayer() : AlertLayerBase(AlertId::kHongzuanInvest) {}

  void close() override;

 protected:
  void init() override;
  void onEnterTransitionFinish() override;

 private:
  void initLayout();
  void reloadView(bool animated);
  std::unique_ptr<Node> gridCellAtIndex(size_t index);
  void investOnClicked();
  void getOnClicked(Button& button, const FundDay& row);
  void handleResponseHongzuanInvest(int code);
  void handleResponseHongzuanInvestData();
  void handleResponseGetHongzuanBonus(const Answer<Reward>& answer);

  /// Read once: the rows scroll to this day however the record changes meanwhile.
  int loginTl_ = 0;
  std::vector<FundDay> rows_;
  Weak<GridViewLayer> grid_;
  Weak<Button> btnInvest_;
  VideoButton video_;
};

void showHongzuanInvestAlert();

}  // namespace lumora
