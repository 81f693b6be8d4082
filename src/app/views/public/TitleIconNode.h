// The picture of a player's title.
#pragma once

#include <string>

#include "app/uikit/NetImage.h"
#include "app/utils/ResourceNames.h"

namespace lumora {

/// Centred on its origin.
class TitleIconNode : public NodeBase {
 public:
  explicit TitleIconNode(int id = 101) : image_(add<NetImage>("", "image/icon_default/icon_default_cj.png")) {
    image_->setScale(0.34f);
    setTitle(id);
  }

  void setTitle(int id) { image_->setUrl(NetImageUrl("icon_chenhao_" + std::to_string(id) + ".png")); }

 private:
  Weak<NetImage> image_;
};

}  // namespace lumora
