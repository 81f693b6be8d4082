#include "app/views/alert/customized/CustomizedViews.h"

#include "app/models/Managers.h"
#include "app/models/customized/CustomizedManager.h"
#include "app/uikit/ViewRegistry.h"
#include "app/utils/GameStateConfig.h"
#include "app/utils/UserDefaultManager.h"
#include "app/views/alert/customized/CustomizedSignAlertLayer.h"
#include "base/JsonFields.h"

namespace lumora {

void registerCustomizedViews(ViewRegistry& views) {
  // {"isAuto": false, "fromCenter": true, "sign": {"enableAward": true, "items": [{"id": 101, "count": 5000}]}}:
  // "sign" stands in for the server's sign-in state, and "fromCenter" for how the game was started.
  views.add("CustomizedSignAlertLayer", [](const Json& params) -> std::unique_ptr<Node> {
    if (const auto fromCenter = fromJson<bool>(params["fromCenter"])) setValue(kDebugLaunchFromCenter, *fromCenter);
    if (params["sign"].isObject()) {
      gMgr->getManager<CustomizedManager>().setCustomizedSignData(CustomizedSignData::create(params["sign"]));
    }
    return create<CustomizedSignAlertLayer>(fromJsonOr<bool>(params["isAuto"]));
  });
  views.add<CustomizedSignHelpLayer>("CustomizedSignHelpLayer");
}

}  // namespace lumora
