// Builds records from server tables whose keys come in any spelling: "user_name", "userName" and "UserName" all fill
// the field that the record lists as "userName" (see base/JsonFields.h).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/JsonFields.h"

namespace lumora::DataBase {

/// "vip_level_max" gives "vipLevelMax"; the first piece stays as it is.
std::string lowerCamelCase(std::string_view key);

/// The table with its keys as setterName() gives them. For a developer who asks for it, the uid stands in for the
/// nickname.
Json normalised(const Json& table);
/// The same for every spelling of one property.
std::string setterName(std::string_view key);

/// Nothing when the data is not a table. Keys that the record does not list are ignored.
template <HasFields Record>
std::optional<Record> create(const Json& data) {
  if (!data.isObject() && !isEmptyTable(data)) return std::nullopt;
  const Json properties = normalised(data);
  Record record;
  Record::fields(record, [&](std::string_view name, auto&& value) { readJson(properties[setterName(name)], value); });
  return record;
}

template <HasFields Record>
std::vector<Record> createDataArrWithList(const Json& list) {
  std::vector<Record> records;
  for (const Json& data : list.elements()) {
    if (auto record = create<Record>(data)) records.push_back(std::move(*record));
  }
  return records;
}

/// Each record under its value of `keyField`; one without such a value is left out.
template <class Id, HasFields Record>
std::map<Id, Record> createDataDictWithList(const Json& list, std::string_view keyField) {
  std::map<Id, Record> records;
  for (const Json& data : list.elements()) {
    if (const auto id = fromJson<Id>(data[keyField])) records[*id] = *create<Record>(data);
  }
  return records;
}

template <HasFields Record>
std::map<std::string, Record> createDataDictWithMap(const Json& map) {
  std::map<std::string, Record> records;
  for (const auto& [key, data] : map.members()) {
    if (auto record = create<Record>(data)) records.emplace(key, std::move(*record));
  }
  return records;
}

}  // namespace lumora::DataBase
