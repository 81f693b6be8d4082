/*
 * Enters the hand-test panels for advertising, device, payment, sharing, statistics and push into
 * the view registry, each as a type, a lookup name and a Chinese title.
 */
#include "app/views/test/middle/MiddleViews.h"

#include "app/uikit/ViewRegistry.h"
#include "app/views/test/TestViews.h"
#include "app/views/test/middle/TestAdNetworks.h"
#include "app/views/test/middle/TestMiddleDeviceLayer.h"
#include "app/views/test/middle/TestMiddlePayLayer.h"
#include "app/views/test/middle/TestPushLayer.h"

namespace lumora {

void registerMiddleViews(ViewRegistry& views) {
  // The lookup name is plain text beside the template argument, so the compiler does not notice
  // when the two differ. Renaming a class means changing its string here and wherever the panel is
  // opened by name.
  addTestPanel<TestNormalAdLayer>(views, "TestNormalAdLayer", "广告调试");
  addTestPanel<TestGdtAdLayer>(views, "TestGdtAdLayer", "广点通广告");
  addTestPanel<TestPemoAdLayer>(views, "TestPemoAdLayer", "pemo广告");
  addTestPanel<TestLombAdLayer>(views, "TestLombAdLayer", "lomb广告");
  addTestPanel<TestMiddleDeviceLayer>(views, "TestMiddleDeviceLayer", "设备接口");
  addTestPanel<TestPasteboardLayer>(views, "TestPasteboardLayer", "粘贴板");
  addTestPanel<TestMiddleWebViewLayer>(views, "TestMiddleWebViewLayer", "网页");
  addTestPanel<TestMiddlePayLayer>(views, "TestMiddlePayLayer", "支付接口");
  addTestPanel<TestMiddleShareLayer>(views, "TestMiddleShareLayer", "分享接口");
  addTestPanel<TestMiddleStLayer>(views, "TestMiddleStLayer", "统计接口");
  addTestPanel<TestPushLayer>(views, "TestPushLayer", "推送接口");
}

}  // namespace lumora
