// A background with a second picture that fades over it between two places. The farm does not use it at present.
#pragma once

#include "app/uikit/root/SceneRootLayer.h"
#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"

namespace lumora {

class HomeBackgroundLayer : public SceneBackgroundLayer {
 public:
  explicit HomeBackgroundLayer(std::string guoduImage = "image/scene_bg/scene_bg_04.jpg")
      : guoduImage_(std::move(guoduImage)) {}

  void hideGuoduBg() { fadeGuoduBg(0); }
  void showGuoduBg() { fadeGuoduBg(255); }

 protected:
  void init() override {
    SceneBackgroundLayer::init();
    Sprite* clouds = add<Sprite>(guoduImage_);
    clouds->setPosition(contentSize().center());
    clouds->extendSideways(contentSize().width);
    guoduBg_ = clouds;
  }

 private:
  void fadeGuoduBg(int opacity) {
    guoduBg_->stopAllActions();
    guoduBg_->runAction(act::fadeTo(0.3, opacity));
  }

  std::string guoduImage_;
  Weak<Node> guoduBg_;
};

}  // namespace lumora
