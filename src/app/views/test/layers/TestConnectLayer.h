// "通讯调试": fires the main calls of the login and the farm one by one. Each model reports its own answers and
// failures as it does in play; the panel shows nothing of them.
#pragma once

#include "app/views/test/TestLayerBase.h"

namespace lumora {

class TestConnectLayer : public TestLayerBase {
 public:
  static constexpr int kButtonCount = 8;
  /// The gold of the test plunder report.
  static constexpr double kReportGold = 8.110199876554444e31;

  using TestLayerBase::TestLayerBase;

  /// From 1.
  void connectTest(int id);
  /// The player searched and reported by buttons 6 and 7: a setting.
  static int64_t rivalPid();

 protected:
  void init() override;
};

}  // namespace lumora
