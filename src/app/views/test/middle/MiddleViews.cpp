#include "app/views/test/middle/MiddleViews.h"

#include <stdexcept>

#include "app/uikit/ViewRegistry.h"
#include "app/views/test/middle/TestAdNetworks.h"
#include "app/views/test/middle/TestMiddleDeviceLayer.h"
#include "app/views/test/middle/TestMiddlePayLayer.h"
#include "app/views/test/middle/TestPushLayer.h"
#include "base/Runtime.h"

namespace lumora {
namespace {

/// A panel opened without a title takes this one.
template <class Panel>
void addPanel(ViewRegistry& views, const char* className, const char* title) {
  views.add(className, [title](const Json& params) -> std::unique_ptr<Node> {
    if (runtime().kIsRelease) throw std::logic_error("the developer panels exist only with the release flag off");
    Json named = params.isObject() ? params : Json(Json::Object{});
    if (!named.contains("name")) named.set("name", title);
    return create<Panel>(std::move(named));
  });
}

}  // namespace

void registerMiddleViews(ViewRegistry& views) {
  addPanel<TestNormalAdLayer>(views, "TestNormalAdLayer", "广告调试");
  addPanel<TestGdtAdLayer>(views, "TestGdtAdLayer", "广点通广告");
  addPanel<TestPemoAdLayer>(views, "TestPemoAdLayer", "pemo广告");
  addPanel<TestLombAdLayer>(views, "TestLombAdLayer", "lomb广告");
  addPanel<TestMiddleDeviceLayer>(views, "TestMiddleDeviceLayer", "设备接口");
  addPanel<TestPasteboardLayer>(views, "TestPasteboardLayer", "粘贴板");
  addPanel<TestMiddleWebViewLayer>(views, "TestMiddleWebViewLayer", "网页");
  addPanel<TestMiddlePayLayer>(views, "TestMiddlePayLayer", "支付接口");
  addPanel<TestMiddleShareLayer>(views, "TestMiddleShareLayer", "分享接口");
  addPanel<TestMiddleStLayer>(views, "TestMiddleStLayer", "统计接口");
  addPanel<TestPushLayer>(views, "TestPushLayer", "推送接口");
}

}  // namespace lumora
