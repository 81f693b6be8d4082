// A page of the web over the game's view. Only a phone's shell can make one: elsewhere newWebView() gives nothing.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace lumora {

class WebView : public Node {
 public:
  struct Callbacks {
    /// Whether a load that starts may go on; without one every load goes on.
    std::function<bool(WebView& view, const std::string& url)> shouldStartLoading;
    std::function<void(WebView& view, const std::string& url)> didFinishLoading;
    std::function<void(WebView& view, const std::string& url)> didFailLoading;
  };

  virtual void loadURL(const std::string& url) = 0;
  virtual void setScalesPageToFit(bool scales) = 0;

  void setCallbacks(Callbacks callbacks) { callbacks_ = std::move(callbacks); }
  const Callbacks& callbacks() const { return callbacks_; }

 private:
  Callbacks callbacks_;
};

using WebViewMaker = std::function<std::unique_ptr<WebView>()>;

/// A phone's shell installs its maker before the game starts; an empty one takes it away.
void setWebViewMaker(WebViewMaker maker);
/// Null where the platform offers no web view.
std::unique_ptr<WebView> newWebView();

}  // namespace lumora
