// Values that hold for the current day only.
#pragma once

#include "base/Service.h"
#include "common/KeyValueStore.h"

namespace lumora {

/// From midnight on the server's clock every value reads as unset; the first write after it empties the table.
class TodayManager : public KeyValueStore, public Service<TodayManager> {
 public:
  TodayManager();

  const Json& read(std::string_view name) const override;
  void write(std::string_view name, Json value, double saveDelay = GameState::kSaveDelay) override;

  /// Makes every value read as yesterday's.
  void testClear();

 private:
  bool isOfToday() const;
};

inline constexpr Global<TodayManager> gTodayMgr;

template <class T>
T getTodayValue(Key<T> key) {
  return gTodayMgr->getValueForKey(key);
}

template <class T>
T getTodayValue(Key<T> key, std::type_identity_t<T> fallback) {
  return gTodayMgr->getValueForKey(key, std::move(fallback));
}

template <class T>
void setTodayValue(Key<T> key, const std::type_identity_t<T>& value) {
  gTodayMgr->setValueForKey(key, value);
}

}  // namespace lumora
