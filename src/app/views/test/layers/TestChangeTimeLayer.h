// "修改时间": shifts the game clock by a typed time. The shift counts only with the release flag off and on the test
// server; on the production server it is stored and has no effect.
#pragma once

#include "app/views/test/TestLayerBase.h"

namespace lumora {

class TestChangeTimeLayer : public TestLayerBase {
 public:
  using TestLayerBase::TestLayerBase;

  /// Moves the time in the field; nothing is applied until "btnConform".
  void addCurTimeOnClicked(int64_t seconds);
  /// Shifts the clock so that it reads the field's time. A text that reads as no time changes nothing.
  void conformOnClicked();
  void resetOnClicked();
  void updateRegisterDay();
  /// Asks the game server to move its clock too. Nothing calls it, and the game server takes no such request.
  void requestChangeSysTime(int64_t time);

 protected:
  void init() override;

 private:
  Weak<testui::TestInputNode> serverOSTimeInput_;
  Weak<Label> registerLabel_;
  int64_t sysTimeShift_ = 0;
};

}  // namespace lumora
