// A round entry to advertisements, with a count. The farm does not show it at present.
#pragma once

#include "app/uikit/button/ZyButton.h"
#include "app/views/public/RedPointNode.h"
#include "engine/render/Sprite.h"

namespace lumora {

class HomeAdNativeNode : public ZyButton {
 public:
  void updateRedPoint(int count) { redPoint_->showCount(count); }

 protected:
  void init() override {
    ZyButton::init();
    setContentSize({120, 110});
    setBackground(kNormalButtonState, create<Sprite>("#menu_icon_advertisement.png"));
    setOnScale(1.06f);
    redPoint_ = add<RedPointNode>(0);
    redPoint_->setPosition({85, 105});
  }

 private:
  Weak<RedPointNode> redPoint_;
};

}  // namespace lumora
