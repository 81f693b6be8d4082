/*
 * Fills a view registry with the builders that make views by class name. One builder, for the item
 * dialog, is written out here; the others come from a registration function of each feature, all
 * adding to the same registry. A new feature needs its header included and its function called in
 * the list below, or its views cannot be made by name.
 */
#include "app/views/Views.h"

#include "app/uikit/ViewRegistry.h"
#include "app/views/advertisement/AdViews.h"
#include "app/views/alert/account/FeedbackAlertLayer.h"
#include "app/views/alert/cashout/DirectCashout.h"
#include "app/views/alert/cashout/HongzuanWumkAlert.h"
#include "app/views/alert/customized/CustomizedViews.h"
#include "app/views/alert/gold/GotItemAlertLayer.h"
#include "app/views/alert/loginhelp/LoginHelpViews.h"
#include "app/views/alert/pay/PayViews.h"
#include "app/views/alert/reddiamond/FundAndBoardViews.h"
#include "app/views/alert/sign/SignViews.h"
#include "app/views/guide/GuideViews.h"
#include "app/views/legacy/LegacyViews.h"
#include "app/views/public/NoticeViews.h"
#include "app/views/setting/SettingViews.h"
#include "app/views/start/StartViews.h"
#include "app/views/test/TestViews.h"
#include "app/views/test/layers/ContentPanels.h"
#include "app/views/test/layers/cadence/CadencePanels.h"
#include "app/views/test/layers/labs/LabViews.h"
#include "app/views/test/layers/network/NetworkPanels.h"
#include "app/views/test/layers/pay/PayPanels.h"
#include "app/views/test/layers/values/TestValueLayers.h"
#include "app/views/test/middle/MiddleViews.h"
#include "base/JsonFields.h"

namespace lumora {

void registerViews(ViewRegistry& views) {
  // One view already in the registry is enough to skip the whole list. This call must therefore
  // come before anything else adds a view, or the features' views stay out.
  if (!views.empty()) return;
  // {"items": [{"id": 101, "count": 500}]}
  views.add("GotItemAlertLayer", [](const Json& params) -> std::unique_ptr<Node> {
    // The items are read when the view is made, not at registration, so each creation uses its own
    // parameters.
    return create<GotItemAlertLayer>(fromJsonOr<Items>(params["items"]), std::nullopt, 0);
  });
  registerWumkViews(views);
  registerLegacyViews(views);
  registerLegacyAdViews(views);
  registerStartViews(views);
  registerGuideViews(views);
  registerTestViews(views);
  registerNetworkTestViews(views);
  registerPayTestViews(views);
  registerLoginHelpViews(views);
  registerSignViews(views);
  registerCustomizedViews(views);
  registerMiddleViews(views);
  registerPayViews(views);
  registerDirectCashoutViews(views);
  registerFundAndBoardViews(views);
  registerFeedbackViews(views);
  registerNoticeViews(views);
  registerSettingViews(views);
  registerContentPanels(views);
  registerValueLayers(views);
  registerCadencePanels(views);
  registerLabViews(views);
}

}  // namespace lumora
