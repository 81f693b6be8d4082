// Panels for the native side's device operations: customer service, camera, vibrator and the device's values; the
// clipboard; and a web page over the panel.
#pragma once

#include <optional>
#include <string>

#include "app/views/test/TestLayerBase.h"
#include "base/Event.h"

namespace lumora {

class WebView;

/// What the native side may hand a developer panel back: a text, or nothing.
struct TestCallBack {
  std::optional<std::string> data;
};
inline constexpr Event<TestCallBack> kEventCallBack{"kEventCallBack"};
inline constexpr Event<TestCallBack> kPayCallBack{"kPayCallBack"};

/// "事件回调:" or "支付回调:" and the payload's text, "nil" without one.
std::string callBackText(std::string_view prefix, const TestCallBack& payload);

class TestMiddleDeviceLayer : public TestLayerBase {
 public:
  using TestLayerBase::TestLayerBase;

  /// Eleven lines, each after a line break.
  static std::string deviceText();

 protected:
  void init() override;
  void onExitTransitionStart() override;
};

class TestPasteboardLayer : public TestLayerBase {
 public:
  using TestLayerBase::TestLayerBase;

  void copyText();
  void pasteText();

 protected:
  void init() override;
};

class TestMiddleWebViewLayer : public TestLayerBase {
 public:
  using TestLayerBase::TestLayerBase;

  /// Each makes a further view and remembers only the newest.
  void newView();
  void reload();
  void removeView();
  WebView* webView() const { return webView_.get(); }

 protected:
  void init() override;

 private:
  Weak<WebView> webView_;
};

}  // namespace lumora
