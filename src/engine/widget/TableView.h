// A long list that keeps only the rows in view, and reuses their cells as it scrolls.
#pragma once

#include <map>
#include <vector>

#include "engine/widget/ScrollView.h"

namespace lumora {

/// Rows count from 0 and run from the top, or from the left. A cell's origin is the bottom left corner of its row.
class TableView : public ScrollView {
 public:
  struct Source {
    std::function<size_t()> numberOfCells;
    /// A row's height, or in a horizontal table its width.
    std::function<float(size_t row)> cellExtent;
    std::function<std::unique_ptr<Node>()> makeCell;
    /// Shows a row in a cell that is new or has shown another.
    std::function<void(Node& cell, size_t row)> fillCell;
    /// Optional.
    std::function<void(size_t row)> cellTouched;
  };

  TableView(Size size, Source source, Direction direction = Direction::kVertical);

  /// Counts, measures and fills the rows again. The list keeps its distance from the top.
  void reloadData();
  /// Null while the row is out of view.
  Node* cellAt(size_t row) const;

 protected:
  void onCleanup() override;
  void onScrolled() override;
  void onTapped(Vec2 point) override;

 private:
  size_t rowCount() const { return rowStarts_.size() - 1; }
  /// How far from the start of the list a point of the container lies.
  float depthOf(Vec2 point) const;
  /// rowCount() when that is beyond the last row.
  size_t rowAtDepth(float depth) const;
  void recycleOutside(size_t first, size_t end);
  void showRow(size_t row);

  Source source_;
  /// One more than there are rows: the last is the length of the list.
  std::vector<float> rowStarts_{0};
  std::map<size_t, Weak<Node>> shown_;
  std::vector<std::unique_ptr<Node>> spare_;
};

}  // namespace lumora
