/*
 * Keeps one stamp for the whole table and judges by it whether any value still counts. A stale
 * table stays in memory until a write empties it.
 */
#include "app/utils/TodayManager.h"

#include "app/utils/GameStateConfig.h"
#include "app/utils/Logging.h"
#include "app/utils/ZyTime.h"

namespace lumora {
namespace {

constexpr std::string_view kLastWriteTime = "lastTime";

}  // namespace

TodayManager::TodayManager() : KeyValueStore(saveFileNamed(kTodayDataFileName)) {
  if (!values_.members().empty()) dump(values_, "LocalData:");
}

const Json& TodayManager::read(std::string_view name) const {
  static const Json unset;
  return isOfToday() ? values_[name] : unset;
}

void TodayManager::write(std::string_view name, Json value, double saveDelay) {
  // Without this the new stamp below would bring the old day's other values back to life.
  if (!isOfToday()) values_ = Json::Object{};
  if (!isChange(name, value)) return;
  // A write that changes nothing returns before this and leaves the stamp alone.
  values_.set(kLastWriteTime, ZyTime::GetCurrentTime());
  KeyValueStore::write(name, std::move(value), saveDelay);
}

void TodayManager::testClear() {
  values_.set(kLastWriteTime, ZyTime::GetCurrentTime() - kSecondsPerDay);
  delaySave();
}

bool TodayManager::isOfToday() const { return ZyTime::IsToday(values_[kLastWriteTime].integer().value_or(0)); }

}  // namespace lumora
