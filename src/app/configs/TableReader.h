// Reads table files strictly, from the `fields` list of their rows. Only the files that load a table include this.
//
// A field must be there unless it is a std::optional or its name is in the row's `kMayBeAbsent`. Keys must differ
// unless the row has `kKeysRepeat`.
#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <span>

#include "app/configs/Table.h"
#include "app/configs/Tables.h"
#include "base/JsonFields.h"

namespace lumora {

struct Color;
enum class AlertAlignment;
enum class Stat;

/// Where in a table file a value stands.
struct TablePlace {
  std::string_view table;
  size_t row = 0;  ///< From 1, without the line of column names; 0 for the file as a whole.
  std::string field;

  TablePlace inside(std::string_view name) const;
  /// Throws a ResourceError.
  [[noreturn]] void refuse(std::string_view problem) const;
};

namespace table_reader {

bool exists(const SearchPaths& files, std::string_view table);
Json readFile(const SearchPaths& files, std::string_view table);
/// The rows as objects, whichever of the two forms the file has.
Json::Array readRows(const SearchPaths& files, std::string_view table);
void refuseOtherMembers(const Json& json, std::span<const std::string_view> known, const TablePlace& place);

/// Reads the kinds of value that a row may hold. They are members so that each can call any other.
struct Strict {
  static void read(const Json& json, bool& value, const TablePlace& place);
  static void read(const Json& json, int& value, const TablePlace& place);
  static void read(const Json& json, int64_t& value, const TablePlace& place);
  static void read(const Json& json, float& value, const TablePlace& place);
  static void read(const Json& json, double& value, const TablePlace& place);
  static void read(const Json& json, std::string& value, const TablePlace& place);
  static void read(const Json& json, Weights& value, const TablePlace& place);
  static void read(const Json& json, Color& value, const TablePlace& place);
  // These two are written as words, all other enumerations as numbers.
  static void read(const Json& json, AlertAlignment& value, const TablePlace& place);
  static void read(const Json& json, Stat& value, const TablePlace& place);

  template <class T>
  requires std::is_enum_v<T>
  static void read(const Json& json, T& value, const TablePlace& place) {
    int number = 0;
    read(json, number, place);
    value = static_cast<T>(number);
  }

  template <class T>
  static void read(const Json& json, std::optional<T>& value, const TablePlace& place) {
    if (!json.isNull()) read(json, value.emplace(), place);
  }

  template <class T>
  static void read(const Json& json, std::vector<T>& list, const TablePlace& place) {
    if (!json.isArray()) place.refuse("must be a list");
    for (const Json& element : json.elements()) read(element, list.emplace_back(), place);
  }

  template <class T, size_t kSize>
  static void read(const Json& json, std::array<T, kSize>& list, const TablePlace& place) {
    if (json.elements().size() != kSize) place.refuse("must be a list of " + std::to_string(kSize));
    for (size_t i = 0; i < kSize; ++i) read(json.at(i), list[i], place);
  }

  /// The game's own tables are read strictly, whatever bounds a reply or a save.
  template <class T, Bound kind>
  static void read(const Json& json, BoundedField<T, kind>& field, const TablePlace& place) {
    read(json, field.value, place);
  }

  template <HasFields T>
  static void read(const Json& json, T& record, const TablePlace& place) {
    if (!json.isObject()) place.refuse("must be a record");
    std::vector<std::string_view> known;
    T::fields(record, [&](std::string_view name, auto&& value) {
      known.push_back(name);
      if (!json[name].isNull() || !mayBeAbsent<T>(name)) read(json[name], value, place.inside(name));
    });
    refuseOtherMembers(json, known, place);
  }

  template <class T>
  static bool mayBeAbsent([[maybe_unused]] std::string_view name) {
    if constexpr (requires { T::kMayBeAbsent; }) return std::ranges::count(T::kMayBeAbsent, name) > 0;
    return false;
  }
};

template <class Row>
std::vector<Row> read(const SearchPaths& files, std::string_view table) {
  std::vector<Row> rows;
  for (const Json& json : readRows(files, table)) {
    Row& row = rows.emplace_back();
    Strict::read(json, row, {table, rows.size()});
  }
  if constexpr (!requires { Row::kKeysRepeat; }) {
    std::set<typename Table<Row>::Key> keys;
    for (const Row& row : rows) {
      if (!keys.insert(row.key()).second) TablePlace{table, keys.size() + 1}.refuse("has the key of an earlier row");
    }
  }
  return rows;
}

}  // namespace table_reader

template <class T, class Load>
const T& Tables::cached(std::string_view name, Load load) const {
  auto found = loaded_.find(name);
  if (found == loaded_.end()) found = loaded_.emplace(name, std::shared_ptr<const T>(load())).first;
  return *std::any_cast<const std::shared_ptr<const T>&>(found->second);
}

template <class Row>
const Table<Row>& Tables::table(std::string_view name, void (*check)(const Table<Row>&, const Tables&)) const {
  return cached<Table<Row>>(name, [&] {
    auto loaded = std::make_unique<Table<Row>>(std::string(name), table_reader::read<Row>(files_, name));
    if (check) check(*loaded, *this);
    return loaded;
  });
}

template <class Record>
const Record& Tables::record(std::string_view name, void (*check)(const Record&, const Tables&)) const {
  return cached<Record>(name, [&] {
    auto loaded = std::make_unique<Record>();
    table_reader::Strict::read(table_reader::readFile(files_, name), *loaded, {name});
    if (check) check(*loaded, *this);
    return loaded;
  });
}

}  // namespace lumora
