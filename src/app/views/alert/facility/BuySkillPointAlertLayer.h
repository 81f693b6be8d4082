// Shows what one skill point, and all the missing ones, would cost. They are not on sale: nothing opens it.
#pragma once

#include "app/uikit/dialog/AlertLayerBase.h"

namespace lumora {

class BuySkillPointAlertLayer : public AlertLayerBase {
 protected:
  void init() override;

 private:
  void showPrice(std::string_view label, int points);
};

}  // namespace lumora
