/*
 * Fills the store while it is constructed: an empty one gets defaults, a loaded one is brought in
 * line with the requested mute status and has two of its tables repaired.
 */
#include "app/utils/UserDefaultManager.h"

#include "app/utils/AppMiddleManager.h"
#include "app/utils/Logging.h"

namespace lumora {

UserDefaultManager::UserDefaultManager() : KeyValueStore(saveFileNamed(kUserDefaultFileName)) {
  if (values_.members().empty()) {
    initLocalData();
  } else {
    adjustLoadedData();
  }
}

void UserDefaultManager::initLocalData() {
  // Stores each key's default under the key's own name, so a further key only has to join the list
  // below.
  const auto storeDefaults = [this](auto... keys) { (values_.set(keys.name, toJson(keys.defaultValue())), ...); };
  storeDefaults(kPid, kPassword, kToken, kSoundState, kClickDiscard, kChatState, kBgMusicState, kIsShowFPS, kSex,
                kTutorialIds, kIsGuideFinish, kIsAllGuideFinish, kGuideProgress, kUserProperty);
  values_.set(kNickname.name, gAppMiddleMgr->device_getDeviceName());
}

// These changes reach the file with the next save.
void UserDefaultManager::adjustLoadedData() {
  const MuteStatus request = gAppMiddleMgr->app_getMuteStatus();
  // Any other status leaves the stored sound choices as they are.
  if (request == MuteStatus::kMute || request == MuteStatus::kSoundOn) {
    for (const auto key : {kBgMusicState, kSoundState}) values_.set(key.name, request == MuteStatus::kSoundOn);
  }
  // A null, number or text here becomes an empty object; an array stays.
  for (const std::string_view name : {kTutorialIds.name, kGuideProgress.name}) {
    if (!values_[name].isArray() && !values_[name].isObject()) values_.set(name, Json::Object{});
  }
  dump(values_, "LocalData:");
}

}  // namespace lumora
