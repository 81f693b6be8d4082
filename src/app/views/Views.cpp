#include "app/views/Views.h"

#include "app/uikit/ViewRegistry.h"
#include "app/views/advertisement/AdViews.h"
#include "app/views/alert/account/FeedbackAlertLayer.h"
#include "app/views/alert/cashout/HongzuanWumkAlert.h"
#include "app/views/alert/gold/GotItemAlertLayer.h"
#include "app/views/public/LegacyViews.h"
#include "app/views/public/NoticeViews.h"
#include "app/views/setting/SettingViews.h"
#include "app/views/start/StartViews.h"
#include "base/JsonFields.h"

namespace lumora {

void registerViews(ViewRegistry& views) {
  if (!views.empty()) return;
  // {"items": [{"id": 101, "count": 500}]}
  views.add("GotItemAlertLayer", [](const Json& params) -> std::unique_ptr<Node> {
    return create<GotItemAlertLayer>(fromJsonOr<Items>(params["items"]), std::nullopt, 0);
  });
  registerWumkViews(views);
  registerLegacyViews(views);
  registerLegacyAdViews(views);
  registerStartViews(views);
  registerFeedbackViews(views);
  registerNoticeViews(views);
  registerSettingViews(views);
}

}  // namespace lumora
