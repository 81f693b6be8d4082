#include "app/views/advertisement/AdViews.h"

#include "app/models/Managers.h"
#include "app/models/advertisement/AdGroup.h"
#include "app/models/advertisement/AdManager.h"
#include "app/uikit/ViewRegistry.h"
#include "app/views/advertisement/ADAlertLayer.h"
#include "app/views/advertisement/ADNormalLayer.h"
#include "app/views/advertisement/ADTestNode.h"
#include "app/views/advertisement/ADUiBgLayers.h"
#include "base/JsonFields.h"

namespace lumora {
namespace {

/// Above the screens of every scene.
constexpr int kAboveScene = 10;

/// No server assigns an ad group any more: a sample brings its own in "adsInfo", as the server's answer would.
template <class View>
ViewMaker withGroup() {
  return [](const Json& params) -> std::unique_ptr<Node> {
    if (const auto info = fromJson<AdsInfo>(params["adsInfo"])) gMgr->getAdManager().group().setAdsInfo(info);
    auto view = create<View>(params);
    view->setZOrder(kAboveScene);
    return view;
  };
}

}  // namespace

void registerLegacyAdViews(ViewRegistry& views) {
  // {"positionId": 2, "uiId": 1, "hasBlock": true, "adType": 5, "adsInfo": {"posList": [{"positionId": 2,
  //  "items": [{"id": 101, "count": 5000}], "posConfig": {"nativeTitle": "alert_title_gxhd.png", ...}}]}}
  views.add("ADAlertLayer", withGroup<ADAlertLayer>());
  views.add("ADNormalLayer", withGroup<ADNormalLayer>());
  views.add("ADTestNode", withGroup<ADTestNode>());
  views.add("ADUiBg1Layer", withGroup<ADUiBg1Layer>());
  views.add("ADUiBg2Layer", withGroup<ADUiBg2Layer>());
  views.add("ADUiBg3Layer", withGroup<ADUiBg3Layer>());
  views.add("ADUiBg4Layer", withGroup<ADUiBg4Layer>());
}

}  // namespace lumora
