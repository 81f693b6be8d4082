// "字体检查": every pet's name with its reading, in one long text, to see that the font has all their characters.
#pragma once

#include "app/views/test/TestLayerBase.h"

namespace lumora {

class TestFontLayer : public TestLayerBase {
 public:
  static constexpr float kFontSize = 40;
  static constexpr float kLineHeight = 48;

  using TestLayerBase::TestLayerBase;

  /// "猫 [māo]\r\n幽鸮 [yōu xiāo]..." in the table's order.
  static std::string petNamesText();

 protected:
  void init() override;
};

}  // namespace lumora
