// The pet save file: a table of typed values that stops taking writes once tampering is suspected.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <type_traits>

#include "app/models/pet/PetPart.h"
#include "app/models/pet/save/SaveKeys.h"
#include "base/JsonFields.h"
#include "common/GameState.h"
#include "common/KeyedValues.h"

namespace lumora {

/// Each server environment has a file of its own. The file follows a write a moment later, with all that has been
/// written by then.
class PetSave : public PetPart, public KeyedValues<PetSave> {
 public:
  /// Opens the file. Without a usable one the table starts empty, and is saved so.
  explicit PetSave(PetManager& pets);

  /// Adds one to a counter.
  void count(Key<int> key);

  /// From now on every save writes `record` as it then is. For the records that screens change in place; it must
  /// live as long as this table.
  template <class T>
  void follow(Key<T> key, const T& record) {
    live_[std::string(key.name)] = [&record] { return toJson(record); };
  }
  /// Asks for a save, unless the tamper guard objects.
  void saveRecords();

  /// Writes past the tamper guard, and stops following the key: for the server's copy of the farm.
  template <class T>
  void restore(Key<T> key, const std::type_identity_t<T>& value) {
    store(key.name, toJson(value));
  }
  /// Empties the table, past the tamper guard.
  void initLocalData();

  /// Makes the pending save, if any, now. False when the file could not be written: a call to the server whose record
  /// must be on disk first is then not sent, and the player is told why with unsavedToast().
  bool flush() { return file_.flush(); }
  /// Why the last write failed, as the box of failed saves says it.
  std::string_view unsavedToast() const;
  /// The whole table as a save would write it.
  Json values() const;
  const std::string& getGameStatePath() const { return file_.getGameStatePath(); }

  /// By bare names, for values that only pass through. Writing null removes the key.
  Json read(std::string_view name) const;
  void write(std::string_view name, Json value);

 private:
  void store(std::string_view name, Json value);
  void delaySave();

  Json values_;
  std::map<std::string, std::function<Json()>, std::less<>> live_;
  GameState file_;
};

}  // namespace lumora
