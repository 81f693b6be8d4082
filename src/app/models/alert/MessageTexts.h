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
  using Dict = std::map<typename Table<Row>::Key, Row>;

  /// The table's rows, unless others have been set.
  const Dict& rows(const Table<Row>& table) {
    if (!templates_) {
      Dict dict;
      for (const Row& row : table) dict.emplace(row.key(), row);
      setRows(std::move(dict));
    }
    return rows_;
  }

  void setRows(Dict rows) { templates_ = rows_ = std::move(rows); }

  /// With values, the text is made anew from its template; without, it stays as the last look-up left it. Null for an
  /// id without a row, which is reported when the packaged table has it.
  const Row* lookUp(const Table<Row>& table, typename Table<Row>::Key id, const std::optional<Placeholders>& values) {
    if (!rows(table).contains(id)) {
      reportLostRow(table.name(), static_cast<int64_t>(id));
      return nullptr;
    }
    Row& row = rows_.at(id);
    if (values) row.*kText = fillPlaceholders(templates_->at(id).*kText, *values);
    return &row;
  }

 private:
  std::optional<Dict> templates_;
  Dict rows_;
};

}  // namespace lumora
