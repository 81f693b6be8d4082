// The rows of a table of messages, with the texts as they were last filled in.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "app/configs/Table.h"
#include "app/models/alert/Placeholders.h"

namespace lumora {

template <class Row, std::string Row::*kText>
class MessageTexts {
 public:
  /// With values, the text is made anew from the table's; without, it stays as the last look-up left it. Null for an
  /// id without a row.
  const Row* lookUp(const Table<Row>& table, Table<Row>::Key id, const std::optional<Placeholders>& values) {
    const Row* original = table.find(id);
    if (!original) return nullptr;
    Row& row = rows_.try_emplace(id, *original).first->second;
    if (values) row.*kText = fillPlaceholders(original->*kText, *values);
    return &row;
  }

 private:
  std::map<typename Table<Row>::Key, Row> rows_;
};

}  // namespace lumora
