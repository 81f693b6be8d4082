#include "engine/widget/WebView.h"

namespace lumora {
namespace {

WebViewMaker& maker() {
  static WebViewMaker installed;
  return installed;
}

}  // namespace

void setWebViewMaker(WebViewMaker made) { maker() = std::move(made); }

std::unique_ptr<WebView> newWebView() { return maker() ? maker()() : nullptr; }

}  // namespace lumora
