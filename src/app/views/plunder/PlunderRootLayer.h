// The root of the plunder scene: it searches for a rival, and hands the outcome to the farm, its frame and the clouds.
#pragma once

#include "app/models/pet/battle/Plunder.h"
#include "app/uikit/root/SceneRootLayer.h"
#include "app/views/public/PlunderSceneParams.h"

namespace lumora {

class HomeFrameLayer;
class PlunderMainLayer;
class PlunderSearchingLayer;

class PlunderRootLayer : public SceneRootLayer {
 public:
  explicit PlunderRootLayer(const PlunderSceneParams& params) : params_(params) {}

 protected:
  void init() override;
  void onEnterTransitionFinish() override;

 private:
  void handleResponseMatchPlunderData(const Answer<OfflineUserData>& answer);

  PlunderSceneParams params_;
  Weak<PlunderMainLayer> farm_;
  Weak<HomeFrameLayer> frame_;
  Weak<PlunderSearchingLayer> clouds_;
};

}  // namespace lumora
