/*
 * Loads a table from its file and changes it in memory, asking for a delayed save after a write
 * that counts as a change.
 */
#include "common/KeyValueStore.h"

namespace lumora {

KeyValueStore::KeyValueStore(GameState::Options options) : file_(std::move(options)) {
  if (file_.exists()) values_ = file_.load().value_or(nullptr);
  if (values_.members().empty()) {
    values_ = Json::Object{};
    delaySave();
  }
}

void KeyValueStore::write(std::string_view name, Json value, double saveDelay) {
  if (!isChange(name, value)) return;
  if (value.isNull()) {
    values_.erase(name);
  } else {
    values_.set(name, std::move(value));
  }
  delaySave(saveDelay);
}

void KeyValueStore::delaySave(double delay) {
  // The table is copied when the save runs, not when it is asked for, so writes made in between
  // are included.
  file_.delaySave([this] { return values_; }, delay);
}

bool KeyValueStore::isChange(std::string_view name, const Json& value) const {
  return value.isArray() || value.isObject() || value != values_[name];
}

}  // namespace lumora
