#include "app/views/setting/SettingViews.h"

#include "app/uikit/ViewRegistry.h"
#include "app/views/setting/RulesLayer.h"
#include "app/views/setting/SettingAlertLayer.h"
#include "base/JsonFields.h"

namespace lumora {
namespace {

/// {"size": [w, h]}, or the default.
Size sizeOr(const Json& params, Size fallback) {
  const auto size = fromJsonOr<std::vector<float>>(params["size"]);
  return size.size() == 2 ? Size{size[0], size[1]} : fallback;
}

}  // namespace

void registerSettingViews(ViewRegistry& views) {
  // {"size": [958, 567], "markTabId": 3}
  views.add("setting.SettingAlertLayer", [](const Json& params) -> std::unique_ptr<Node> {
    return create<setting::SettingAlertLayer>(sizeOr(params, setting::SettingAlertLayer::kDefaultSize),
                                              fromJson<int64_t>(params["markTabId"]));
  });
  // {"size": [690, 476], "subId": 2}; shown at once, as the page of a dialog would be.
  views.add("RulesLayer", [](const Json& params) -> std::unique_ptr<Node> {
    auto page = create<setting::RulesLayer>(sizeOr(params, setting::RulesLayer::kDefaultSize),
                                            fromJson<int64_t>(params["subId"]));
    page->showPanel();
    return page;
  });
}

}  // namespace lumora
