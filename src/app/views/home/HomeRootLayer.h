// The home screen: the farm, the frame over it, and the bar of public notices.
#pragma once

#include "app/uikit/root/SceneRootLayer.h"

namespace lumora {

class HomeFrameLayer;
class HomeMainLayer;

class HomeRootLayer : public SceneRootLayer {
 public:
  HomeMainLayer& getMainLayer() const { return *mainLayer_; }
  void reloadProfile() override;

 protected:
  void init() override;

 private:
  Weak<HomeMainLayer> mainLayer_;
  Weak<HomeFrameLayer> profileLayer_;
};

}  // namespace lumora
