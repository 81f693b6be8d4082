// The typed face of a table whose values are read and written by bare names: the stores and the pet save share it.
#pragma once

#include <optional>
#include <type_traits>

#include "base/JsonFields.h"
#include "common/Key.h"

namespace lumora {

/// For a `Table` with `read(name)` and `write(name, value, ...)`, where writing null removes the key. A stored value of
/// another type than its key's counts as absent.
template <class Table>
class KeyedValues {
 public:
  template <class T>
  std::optional<T> findValue(Key<T> key) const {
    return fromJson<T>(table().read(key.name));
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

  /// Whatever follows the value goes on to the table's write(), as a store's delay before saving does.
  template <class T, class... WriteOptions>
  void setValueForKey(Key<T> key, const std::type_identity_t<T>& value, WriteOptions... options) {
    table().write(key.name, toJson(value), options...);
  }
  template <class T>
  void removeValue(Key<T> key) {
    table().write(key.name, nullptr);
  }

 protected:
  KeyedValues() = default;
  ~KeyedValues() = default;

 private:
  const Table& table() const { return static_cast<const Table&>(*this); }
  Table& table() { return static_cast<Table&>(*this); }
};

}  // namespace lumora
