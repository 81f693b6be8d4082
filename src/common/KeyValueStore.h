// A table of typed values that saves itself a moment after it has changed.
#pragma once

#include "common/GameState.h"
#include "common/KeyedValues.h"

namespace lumora {

class KeyValueStore : public KeyedValues<KeyValueStore> {
 public:
  /// Loads the file. Without a usable one the store starts empty, and is saved so.
  explicit KeyValueStore(GameState::Options options);
  virtual ~KeyValueStore() = default;

  /// By bare names, for values that only pass through. Writing null removes the key. An unchanged number, text or
  /// flag asks for no save; a list or record always does.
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
