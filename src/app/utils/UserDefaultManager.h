// Small values of the player and the device, kept for as long as the game is installed.
#pragma once

#include "app/utils/GameStateConfig.h"
#include "base/Service.h"
#include "common/KeyValueStore.h"

namespace lumora {

class UserDefaultManager : public KeyValueStore, public Service<UserDefaultManager> {
 public:
  UserDefaultManager();

 private:
  void initLocalData();
  void adjustLoadedData();
};

inline constexpr Global<UserDefaultManager> gUserDefaultMgr;

/// The stored value, else the key's default. `gUserDefaultMgr->findValue(key)` tells the two apart.
template <class T>
T getValue(Key<T> key) {
  return gUserDefaultMgr->getValueForKey(key);
}

template <class T>
T getValue(Key<T> key, std::type_identity_t<T> fallback) {
  return gUserDefaultMgr->getValueForKey(key, std::move(fallback));
}

template <class T>
void setValue(Key<T> key, const std::type_identity_t<T>& value) {
  gUserDefaultMgr->setValueForKey(key, value);
}

}  // namespace lumora
