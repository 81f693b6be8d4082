// A table of typed values that saves itself a moment after it has changed.
#pragma once

#include <optional>
#include <type_traits>

#include "base/JsonFields.h"
#include "common/GameState.h"
#include "common/Key.h"

namespace lumora {

/// A stored value of another type than its key's counts as absent.
class KeyValueStore {
 public:
  /// Loads the file. Without a usable one the store starts empty, and is saved so.
  explicit KeyValueStore(GameState::Options options);
  virtual ~KeyValueStore() = default;

  template <class T>
  std::optional<T> findValue(Key<T> key) const {
    return fromJson<T>(read(key.name));
  }
  /// The stored value, else the key's default.
  template <class T>
  T getValueForKey(Key<T> key) const {
    return getValueForKey(key, key.defaultValue());
  }
  template <class T>
  T getValueForKey(Key<T> key, std::type_identity_t<T> fallback) const {
    return findValue(key).value_or(std::move(fallback));
  }

  /// An unchanged number, text or flag asks for no save; a list or record always does.
  template <class T>
  void setValueForKey(Key<T> key, const std::type_identity_t<T>& value, double saveDelay = GameState::kSaveDelay) {
    write(key.name, toJson(value), saveDelay);
  }
  template <class T>
  void removeValue(Key<T> key) {
    write(key.name, nullptr);
  }

  /// The same by bare names, for values that only pass through. Writing null removes the key.
  virtual const Json& read(std::string_view name) const { return values_[name]; }
  virtual void write(std::string_view name, Json value, double saveDelay = GameState::kSaveDelay);

  const Json& values() const { return values_; }
  void delaySave(double delay = GameState::kSaveDelay);

 protected:
  bool isChange(std::string_view name, const Json& value) const;

  Json values_;

 private:
  GameState file_;
};

}  // namespace lumora
