// "newUid": the device id that the older login uses in place of the device's own, in builds for developers.
#pragma once

#include "app/views/test/TestLayerBase.h"

namespace lumora {

class TestUuidBindLayer : public TestLayerBase {
 public:
  static constexpr double kSaveDelay = 0.1;

  using TestLayerBase::TestLayerBase;

  /// An empty field forgets the id, so that the device's own counts again.
  void confirmOnClicked();

 protected:
  void init() override;

 private:
  void initLayout();

  Weak<testui::TestInputNode> input_;
};

}  // namespace lumora
