// Panels that call the native side's payment, share, package and analytics operations with fixed test values.
#pragma once

#include "app/views/test/TestLayerBase.h"

namespace lumora {

class TestMiddlePayLayer : public TestLayerBase {
 public:
  explicit TestMiddlePayLayer(Json params = Json::Object{});

  /// Pays for the test goods with that pay type; an empty answer is a refusal.
  void pay(int payType, const char* refusal);
  /// Where the order's random number comes from: there is no payment model.
  static int getOrderRandNum();

 protected:
  void init() override;
  void onExitTransitionStart() override;
};

class TestMiddleShareLayer : public TestLayerBase {
 public:
  using TestLayerBase::TestLayerBase;

 protected:
  void init() override;
  void onExitTransitionStart() override;
};

class TestMiddleStLayer : public TestLayerBase {
 public:
  using TestLayerBase::TestLayerBase;

 protected:
  void init() override;
};

}  // namespace lumora
