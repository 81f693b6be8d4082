// The base of the layer that holds a scene's own screen, below its guides, dialogs and toasts.
#pragma once

#include "app/uikit/MarqueeBox.h"

namespace lumora {

class SceneRootLayer : public LayerBase {
 public:
  /// Called when the controller is built and again when it has entered.
  virtual void reloadProfile() {}
  virtual void reloadView() {}

  /// Adds nothing while notices or red diamonds are switched off, or during a store review.
  void addMarqueeBox(Vec2 position, int zOrder, MarqueeBox::Params params = {});
  /// Shows the next notices, unless one is scrolling.
  void scrollShowMarquee();
  /// Clears the notice that is scrolling, or else shows the next.
  void clearShowMarquee();

 protected:
  void onEnterTransitionFinish() override;

 private:
  Weak<MarqueeBox> marquee_;
};

/// A picture at least as wide as the screen, in its middle.
class SceneBackgroundLayer : public LayerBase {
 public:
  explicit SceneBackgroundLayer(std::string bgImage = "image/scene_bg/scene_bg_03.jpg")
      : bgImage_(std::move(bgImage)) {}

 protected:
  void init() override;

 private:
  std::string bgImage_;
};

/// What the framework needs of the tutorial's host.
class GuideHostLayer : public LayerBase {
 public:
  virtual bool isGuideShowing() const { return false; }
  virtual void removeGuideLayer() {}
};

}  // namespace lumora
