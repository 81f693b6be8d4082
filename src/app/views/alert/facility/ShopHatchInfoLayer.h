// The egg store's note on the pet that hatches from an egg.
#pragma once

#include "app/views/alert/pet/PopupCardLayer.h"

namespace lumora {

class ShopHatchInfoLayer : public PopupCardLayer {
 public:
  explicit ShopHatchInfoLayer(int eggLevel) : eggLevel_(eggLevel) {}

  /// Puts the card to the right of that rectangle of the screen.
  void setItemCellRect(const Rect& rect);

 protected:
  void init() override;

 private:
  int eggLevel_;
};

}  // namespace lumora
