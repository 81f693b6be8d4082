// "广告位信息": the placements of the ad group that the older game server assigns, by number.
#pragma once

#include "app/views/test/TestLayerBase.h"

namespace lumora {

class TestAdIdLayer : public TestLayerBase {
 public:
  static constexpr float kLineHeight = 60;
  static constexpr float kListHeight = 540;

  using TestLayerBase::TestLayerBase;

 protected:
  void init() override;

 private:
  void initLayout();
};

}  // namespace lumora
