// The motion sensor's readings, with the lowest and highest of each axis since the panel opened, and a line that says
// when they make a shake: one axis below -3 and also at 3 or more.
#pragma once

#include "app/views/test/TestLayerBase.h"
#include "engine/input/Accelerometer.h"

namespace lumora {

class TestAccelerometerLayer : public TestLayerBase {
 public:
  static constexpr double kShakeLow = -3;
  static constexpr double kShakeHigh = 3;

  using TestLayerBase::TestLayerBase;

  void accelerometerListener(const Acceleration& reading);
  bool isShaken() const;

 protected:
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

 private:
  Weak<Node> accelerateLayer_;
  Weak<Label> extremesLabel_;
  Weak<Label> readingLabel_;
  Weak<Label> resultLabel_;
  double minX_ = 0;
  double minY_ = 0;
  double minZ_ = 0;
  double maxX_ = 0;
  double maxY_ = 0;
  double maxZ_ = 0;
};

}  // namespace lumora
