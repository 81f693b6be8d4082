#include "app/views/alert/reddiamond/FundAndBoardViews.h"

#include "app/uikit/ViewRegistry.h"
#include "app/views/alert/reddiamond/HongzuanInvestAlertLayer.h"
#include "app/views/alert/reddiamond/HongzuanRichAlertLayer.h"

namespace lumora {

void registerFundAndBoardViews(ViewRegistry& views) {
  // No parameters: both read the model, and the board asks the server.
  views.add<HongbaoInvestAlertLayer>("HongbaoInvestAlertLayer");
  views.add<RichgameAlertLayer>("RichgameAlertLayer");
}

}  // namespace lumora
