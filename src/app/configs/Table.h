// The rows of one table, in the order of its file.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace lumora {

/// What can be drawn, with its weight. A weight of 0 is never drawn.
using Weights = std::map<int, int>;

/// Throws a ResourceError.
[[noreturn]] void throwMissingRow(std::string_view table, int64_t key);
/// For a row looked up by its `id` and not found: when the packaged table holds it, the table in use has lost it, and
/// it is reported missing under the table's file. The game asks for a few ids that no table of it ever held.
void reportLostRow(std::string_view table, int64_t id);

template <class Row>
class Table {
 public:
  using Key = decltype(std::declval<const Row&>().key());

  Table(std::string name, std::vector<Row> rows) : name_(std::move(name)), rows_(std::move(rows)) {}
  /// Rows are handed out by address, so a copy would be a mistake.
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;

  const std::string& name() const { return name_; }
  const std::vector<Row>& rows() const { return rows_; }
  auto begin() const { return rows_.begin(); }
  auto end() const { return rows_.end(); }
  size_t size() const { return rows_.size(); }
  /// A table is never empty.
  const Row& front() const { return rows_.front(); }
  const Row& back() const { return rows_.back(); }

  /// The first row with that key, or null.
  const Row* find(Key key) const {
    if constexpr (std::is_integral_v<Key>) {
      // Most tables count up without gaps.
      const auto place = static_cast<size_t>(int64_t{key} - front().key());
      if (place < size() && rows_[place].key() == key) return &rows_[place];
    }
    for (const Row& row : rows_) {
      if (row.key() == key) return &row;
    }
    return nullptr;
  }

  /// For a key that must have a row: throws a ResourceError when it has none.
  const Row& at(Key key) const {
    const Row* row = find(key);
    if (!row) throwMissingRow(name_, static_cast<int64_t>(key));
    return *row;
  }

 private:
  std::string name_;
  std::vector<Row> rows_;
};

}  // namespace lumora
