// The rule book: a tab for each text of the rule table.
#pragma once

#include <map>

#include "app/uikit/dialog/AlertLayerBase.h"

namespace lumora {

/// Tabs count from 1.
inline constexpr int kHelpTabBasics = 1;
inline constexpr int kHelpTabPlunder = 3;
inline constexpr int kHelpTabTower = 4;
inline constexpr int kHelpTabGoldExchange = 5;
inline constexpr int kHelpTabUnits = 6;

class HelpAlertLayer : public AlertLayerBase {
 public:
  explicit HelpAlertLayer(int index) : firstTab_(index) {}

 protected:
  void init() override;

 private:
  void funOnClicked(int tab);

  int firstTab_;
  /// Built when first chosen and then kept, so that each tab stays where it was scrolled to.
  std::map<int, Weak<Node>> helpContents_;
};

Weak<HelpAlertLayer> showHelpAlert(int index = kHelpTabBasics);

}  // namespace lumora
