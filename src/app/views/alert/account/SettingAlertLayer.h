// The settings: music and effects, the version, the two agreements and the way out of the game.
#pragma once

#include "app/uikit/dialog/AlertLayerBase.h"

namespace lumora {

/// A switch acts, and is saved, at once.
class SettingAlertLayer : public AlertLayerBase {
 protected:
  void init() override;

 private:
  void reloadSwitches();
  void showSwitch(std::string_view button, std::string_view label, bool on);
  void closeOnClicked();
  void musicOnClicked();
  void effectOnClicked();
  void exitOnClicked();

  bool oldMusicState_ = true;
  bool oldSoundState_ = true;
};

Weak<SettingAlertLayer> showSettingAlert();

}  // namespace lumora
