/*
 * Turns a table file into rows of checked values, or stops with a ResourceError that names the
 * file and, where known, the row and field. readRows brings both file forms to a list of objects;
 * the Strict readers, called field by field from the header's templates, then convert each value
 * or refuse it. A TablePlace travels along with the value and grows through inside() as reading
 * goes deeper. reportLostRow reads the packaged table anew to tell a lost row from an id that
 * never existed.
 */
#include "app/configs/TableReader.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/configs/BattleStats.h"
#include "app/configs/rows/MessageRows.h"
#include "base/Color.h"
#include "base/Errors.h"
#include "base/Install.h"
#include "base/Runtime.h"
#include "base/SearchPaths.h"

namespace lumora {
namespace {

std::string fileOf(std::string_view table) { return fmt::format("tables/{}.json", table); }

// An absent member arrives here as null, hence "is missing" instead of a complaint about its kind.
[[noreturn]] void refuseKind(const Json& json, std::string_view kind, const TablePlace& place) {
  place.refuse(json.isNull() ? "is missing" : fmt::format("must be {}, not {}", kind, json.dump()));
}

template <class T>
void readPlain(const Json& json, T& value, std::string_view kind, const TablePlace& place) {
  if (!readJson(json, value)) refuseKind(json, kind, place);
}

template <class T>
void readWhole(const Json& json, T& value, const TablePlace& place) {
  // The comparison catches fractions: whatever whole number was stored for 2.5, it is not equal to
  // 2.5, so the cell is refused instead of being cut.
  if (!readJson(json, value) || static_cast<double>(value) != json.number()) refuseKind(json, "a whole number", place);
}

/// The words stand in the order of the enumeration.
template <class T>
void readWord(const Json& json, T& value, std::initializer_list<std::string_view> words, const TablePlace& place) {
  // Anything but a text becomes "", which is none of the words and so is refused below.
  const auto found = std::ranges::find(words, json.string().value_or(""));
  if (found == words.end()) refuseKind(json, fmt::format("one of {}", fmt::join(words, ", ")), place);
  // The position is the value: "左对齐" stands second and becomes 1. Reordering the enumeration
  // without its word list would silently swap meanings.
  value = static_cast<T>(found - words.begin());
}

// Columns ["id", "speed"] and cells [3, 7] become {"id": 3, "speed": 7}. The widths must agree, or
// cells would be lost or lack a name.
Json nameCells(const Json& columns, const Json& cells, const TablePlace& place) {
  const size_t width = columns.elements().size();
  if (cells.elements().size() != width) place.refuse(fmt::format("must be a list of {} cells", width));
  Json row;
  for (size_t i = 0; i < width; ++i) row.set(columns.at(i).string().value_or(""), cells.at(i));
  return row;
}

}  // namespace

void reportLostRow(std::string_view table, int64_t id) {
  const SearchPaths packaged(packagedResourceDirectories());
  if (!table_reader::exists(packaged, table)) return;
  const Json::Array rows = table_reader::readRows(packaged, table);
  // The packaged table lacks the id too, so nothing was lost and nothing is reported.
  if (std::ranges::none_of(rows, [&](const Json& row) { return row["id"].integer() == id; })) return;
  runtime().errors.reportMissing("row", fmt::format("{} of {}", id, fileOf(table)));
}

void throwMissingRow(std::string_view table, int64_t key) {
  TablePlace{table}.refuse(fmt::format("has no row for {}", key));
}

// Builds a dotted path: "percent" inside "effect" gives "effect.percent".
TablePlace TablePlace::inside(std::string_view name) const {
  return {table, row, field.empty() ? std::string(name) : fmt::format("{}.{}", field, name)};
}

// The message reads like: row 3: "speed" must be above 0. Row 0 and an empty field are left out.
void TablePlace::refuse(std::string_view problem) const {
  std::string where;
  if (row > 0) where += fmt::format("row {}: ", row);
  if (!field.empty()) where += fmt::format("\"{}\" ", field);
  throw ResourceError(fileOf(table), where.append(problem));
}

namespace table_reader {

bool exists(const SearchPaths& files, std::string_view table) { return files.exists(fileOf(table)); }

Json readFile(const SearchPaths& files, std::string_view table) { return files.readJson(fileOf(table)); }

Json::Array readRows(const SearchPaths& files, std::string_view table) {
  const Json file = readFile(files, table);
  const Json& columns = file.at(0);
  Json::Array rows;
  // A list in first place holds the column names; otherwise the file is already a list of objects.
  if (columns.isArray()) {
    // Element 0 is the line of names, so the index is also the row number, counted from 1.
    for (size_t row = 1; row < file.elements().size(); ++row)
      rows.push_back(nameCells(columns, file.at(row), {table, row}));
  } else {
    rows = file.elements();
  }
  // Table::front and Table::back rely on there being at least one row.
  if (rows.empty()) TablePlace{table}.refuse("must be a list of rows");
  return rows;
}

// Without this, a misspelt optional field would pass as merely absent.
void refuseOtherMembers(const Json& json, std::span<const std::string_view> known, const TablePlace& place) {
  for (const auto& [name, value] : json.members()) {
    if (std::ranges::count(known, name) == 0) place.inside(name).refuse("is no field of this table");
  }
}

void Strict::read(const Json& json, bool& value, const TablePlace& place) {
  readPlain(json, value, "true or false", place);
}

void Strict::read(const Json& json, int& value, const TablePlace& place) { readWhole(json, value, place); }

void Strict::read(const Json& json, int64_t& value, const TablePlace& place) { readWhole(json, value, place); }

void Strict::read(const Json& json, float& value, const TablePlace& place) {
  readPlain(json, value, "a number", place);
}

void Strict::read(const Json& json, double& value, const TablePlace& place) {
  readPlain(json, value, "a number", place);
}

void Strict::read(const Json& json, std::string& value, const TablePlace& place) {
  readPlain(json, value, "a text", place);
}

void Strict::read(const Json& json, Weights& value, const TablePlace& place) {
  if (!json.isObject()) refuseKind(json, "a map from numbers to weights", place);
  for (const auto& [name, weight] : json.members()) {
    // JSON member names are texts, so the number to draw must be parsed out of the name and must
    // fit the int key.
    const auto key = parseInteger(name);
    if (!key || !std::in_range<int>(*key)) place.inside(name).refuse("is not a number that can be drawn");
    // Negative weights pass here; the checks in table_rules refuse them where a table is drawn
    // from.
    read(weight, value[static_cast<int>(*key)], place.inside(name));
  }
}

void Strict::read(const Json& json, Color& value, const TablePlace& place) {
  const auto color = Color::parse(json.string().value_or(""));
  if (!color) refuseKind(json, "a colour", place);
  value = *color;
}

void Strict::read(const Json& json, AlertAlignment& value, const TablePlace& place) {
  readWord(json, value, {"居中", "左对齐", "右对齐"}, place);
}

void Strict::read(const Json& json, Stat& value, const TablePlace& place) {
  readWord(json, value, {"attack", "defense", "blood", "dodge", "crit", "speed"}, place);
}

}  // namespace table_reader
}  // namespace lumora
