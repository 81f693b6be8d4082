// The handbook: every kind of pet that the player has reached, and the next few in the dark.
#pragma once

#include <vector>

#include "app/uikit/dialog/AlertLayerBase.h"
#include "app/views/alert/pet/PetKind.h"

namespace lumora {

class TableView;

class TujianAlertLayer : public AlertLayerBase {
 protected:
  void init() override;

 private:
  void reloadView();
  void cellOnClicked(size_t index) const;

  /// As it was when the handbook opened.
  int topLevel_ = 0;
  /// By level, so those that have been reached come first.
  std::vector<PetKind> entries_;
  Weak<TableView> table_;
};

Weak<TujianAlertLayer> showTujianAlert();

}  // namespace lumora
