/*
 * Holds the pet save as one JSON table in memory and writes it whole a moment after a change.
 * Followed records stay outside the table as snapshot functions, which win over stored values in
 * reads and in saves. Checked writes ask the tamper guard first; restore and initLocalData go past
 * it.
 */
#include "app/models/pet/save/PetSave.h"

#include <limits>

#include "app/models/pet/PetManager.h"
#include "app/models/pet/save/TamperGuard.h"
#include "app/utils/GameStateConfig.h"
#include "app/utils/UnsavedText.h"
#include "common/LaunchState.h"

namespace lumora {

PetSave::PetSave(PetManager& pets) : PetPart(pets), file_(saveFileNamed("lm_" + gLaunch->LaunchSrvPath + ".data")) {
  if (file_.exists()) values_ = file_.load().value_or(Json());
  if (values_.members().empty()) initLocalData();
}

void PetSave::count(Key<int> key) {
  const int count = getValueForKey(key);
  // At the largest int the counter stays put, since one more would overflow.
  if (count < std::numeric_limits<int>::max()) setValueForKey(key, count + 1);
}

void PetSave::saveRecords() {
  if (pets_.guard().allowsWrite()) delaySave();
}

void PetSave::initLocalData() {
  values_ = Json::Object{};
  live_.clear();
  delaySave();
}

std::string_view PetSave::unsavedToast() const { return unsavedText(file_.writeError()).toast; }

Json PetSave::values() const {
  Json table = values_;
  for (const auto& [name, snapshot] : live_) table.set(name, snapshot());
  return table;
}

Json PetSave::read(std::string_view name) const {
  const auto live = live_.find(name);
  return live != live_.end() ? live->second() : values_[name];
}

void PetSave::write(std::string_view name, Json value) {
  if (!pets_.guard().allowsWrite()) return;
  const bool isTable = value.isArray() || value.isObject();
  // An equal plain value, such as 5 over 5, asks for no save; arrays and objects are stored
  // without comparing.
  if (isTable || value != values_[name]) store(name, std::move(value));
}

void PetSave::store(std::string_view name, Json value) {
  // Stops following the key, or the old record's snapshot would hide the new value in read() and
  // in the next save.
  if (const auto live = live_.find(name); live != live_.end()) live_.erase(live);
  if (value.isNull()) {
    values_.erase(name);
  } else {
    values_.set(name, std::move(value));
  }
  delaySave();
}

void PetSave::delaySave() {
  file_.delaySave([this] { return values(); });
}

}  // namespace lumora
