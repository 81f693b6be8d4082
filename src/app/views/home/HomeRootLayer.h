// The home screen: the farm, the frame over it, and the bar of public notices.
#pragma once

#include "app/uikit/root/SceneRootLayer.h"

namespace lumora {

class AlertLayerBase;
class HomeFrameLayer;
class HomeMainLayer;

class HomeRootLayer : public SceneRootLayer {
 public:
  HomeMainLayer& getMainLayer() const { return *mainLayer_; }
  void reloadProfile() override;
  /// The install dialog of a store update, kept here for whoever opens one over the farm.
  AlertLayerBase* getInstallAlertLayer() const { return installAlertLayer_.get(); }
  void setInstallAlertLayer(AlertLayerBase* alert);

 protected:
  void init() override;

 private:
  Weak<HomeMainLayer> mainLayer_;
  Weak<HomeFrameLayer> profileLayer_;
  Weak<AlertLayerBase> installAlertLayer_;
};

}  // namespace lumora
