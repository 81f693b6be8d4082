/*
 * Runs the two sound switches and reports on closing how they were changed. The stored settings
 * are the only current state: a click flips the stored value, acts on the audio manager and then
 * redraws both switches from the store. The two members keep the values from the opening, for
 * comparison in the closing report.
 */
#include "app/views/alert/account/SettingAlertLayer.h"

#include <fmt/format.h>

#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/PetTables.h"
#include "app/models/st/STManager.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/utils/AppMiddleManager.h"
#include "app/utils/AudioManager.h"
#include "app/utils/GameStateConfig.h"
#include "app/utils/UserDefaultManager.h"
#include "app/views/alert/account/XieyiAlertLayer.h"
#include "common/LaunchState.h"
#include "engine/text/Label.h"

namespace lumora {
namespace {

std::string versionLine() {
  return fmt::format("当前版本：{}.{}({}{})", gAppMiddleMgr->device_getVersion(), gLaunch->kResVersion,
                     gAppMiddleMgr->device_getChannelId(), gMgr->getPetManager().tables().getRdCfgTag().value_or(""));
}

/// Gives the new state.
bool toggle(Key<bool> key) {
  // The new value is stored before the caller acts on it, so the audio calls that follow already
  // find it in the settings.
  const bool on = !getValue(key);
  setValue(key, on);
  return on;
}

}  // namespace

void SettingAlertLayer::init() {
  // Taken before any button is wired, so these are the states from before the player's first
  // click.
  oldMusicState_ = getValue(kBgMusicState);
  oldSoundState_ = getValue(kSoundState);

  setLayout("ccs/app/alert/layer_setting_alert");
  view<Label>(*this, "labVerInfo").setText(versionLine());
  setClickHandler(*this, "btnClose", [this] { closeOnClicked(); }, {.sound = "click3"});
  setClickHandler(*this, "btnMusic", [this] { musicOnClicked(); });
  setClickHandler(*this, "btnEffect", [this] { effectOnClicked(); });
  setClickHandler(*this, "btnExitGame", [this] { exitOnClicked(); });
  setAgreementLinks(*this);
  reloadSwitches();
}

void SettingAlertLayer::reloadSwitches() {
  showSwitch("btnMusic", "labMusic", getValue(kBgMusicState));
  showSwitch("btnEffect", "labEffect", getValue(kSoundState));
}

// The on and off pictures are both children of the button, and exactly one of them is shown.
void SettingAlertLayer::showSwitch(std::string_view button, std::string_view label, bool on) {
  const Node& toggleButton = view(*this, button);
  view(toggleButton, "btn_switch_on").setVisible(on);
  view(toggleButton, "btn_switch_off").setVisible(!on);
  view<Label>(*this, label).setText(on ? "开启" : "关闭");
}

// Reports the old and the new state of both switches, even if nothing was changed. A switch turned
// off and on again looks untouched.
void SettingAlertLayer::closeOnClicked() {
  gZySTMgr->stLESettingAlertClose(oldMusicState_, getValue(kBgMusicState), oldSoundState_, getValue(kSoundState));
  hide();
}

// Music is paused rather than stopped, and switching it on resumes it.
void SettingAlertLayer::musicOnClicked() {
  if (toggle(kBgMusicState)) {
    gAudioMgr->resumeBackgroundMusic();
  } else {
    gAudioMgr->pauseBackgroundMusic();
  }
  reloadSwitches();
}

void SettingAlertLayer::effectOnClicked() {
  if (toggle(kSoundState)) {
    // Played after the setting is on, so the player hears at once that effects are back.
    playEffect("click");
  } else {
    // Effects that are already sounding are cut off too, not just later ones.
    gAudioMgr->stopAllEffect();
  }
  reloadSwitches();
}

// The exit prompt is asked of the alert root and not of this dialog, which then hides without the
// closing report.
void SettingAlertLayer::exitOnClicked() {
  alertRoot().showExit();
  hide();
}

Weak<SettingAlertLayer> showSettingAlert() { return showAlert<SettingAlertLayer>(); }

}  // namespace lumora
