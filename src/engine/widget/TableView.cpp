#include "engine/widget/TableView.h"

#include <algorithm>

namespace lumora {

TableView::TableView(Size size, Source source, Direction direction)
    : ScrollView(size, direction), source_(std::move(source)) {}

void TableView::reloadData() {
  recycleOutside(0, 0);
  rowStarts_ = {0};
  for (size_t row = 0, count = source_.numberOfCells(); row < count; ++row) {
    rowStarts_.push_back(rowStarts_.back() + source_.cellExtent(row));
  }
  const float length = rowStarts_.back();
  setInnerSize(direction() == Direction::kVertical ? Size(contentSize().width, length)
                                                   : Size(length, contentSize().height));
}

Node* TableView::cellAt(size_t row) const {
  const auto found = shown_.find(row);
  return found == shown_.end() ? nullptr : found->second.get();
}

float TableView::depthOf(Vec2 point) const {
  return direction() == Direction::kVertical ? innerSize().height - point.y : point.x;
}

size_t TableView::rowAtDepth(float depth) const {
  return std::upper_bound(rowStarts_.begin() + 1, rowStarts_.end(), depth) - (rowStarts_.begin() + 1);
}

void TableView::onScrolled() {
  const size_t first = rowAtDepth(depthOf(contentSize().at({0, 1}) - contentOffset()));
  const size_t end = rowAtDepth(depthOf(contentSize().at({1, 0}) - contentOffset())) + 1;
  recycleOutside(first, end);
  for (size_t row = first; row < std::min(end, rowCount()); ++row) {
    if (!shown_.contains(row)) showRow(row);
  }
}

// A cell's hooks may reload the table, so the rows are looked at afresh after each.
void TableView::recycleOutside(size_t first, size_t end) {
  const auto isOutside = [&](const auto& entry) { return entry.first < first || entry.first >= end; };
  for (auto entry = std::ranges::find_if(shown_, isOutside); entry != shown_.end();
       entry = std::ranges::find_if(shown_, isOutside)) {
    const Weak<Node> cell = shown_.extract(entry).mapped();
    if (auto spare = cell ? cell->detach() : nullptr) spare_.push_back(std::move(spare));
  }
}

void TableView::showRow(size_t row) {
  if (spare_.empty()) spare_.push_back(source_.makeCell());
  std::unique_ptr<Node> spare = std::move(spare_.back());
  spare_.pop_back();

  spare->setPosition(direction() == Direction::kVertical ? Vec2(0, rowStarts_.back() - rowStarts_[row + 1])
                                                         : Vec2(rowStarts_[row], 0));
  // Filled before it enters, so that its hooks find its data.
  shown_[row] = spare.get();
  source_.fillCell(*spare, row);
  // Filling may have reloaded the table, and then the row has another cell or none.
  if (cellAt(row) != spare.get()) return spare_.push_back(std::move(spare));
  container().addChild(std::move(spare), static_cast<int>(row));
}

void TableView::onCleanup() {
  ScrollView::onCleanup();
  for (auto& spare : std::exchange(spare_, {})) discardNode(std::move(spare));
}

void TableView::onTapped(Vec2 point) {
  const float depth = depthOf(point);
  if (source_.cellTouched && depth >= 0 && rowAtDepth(depth) < rowCount()) source_.cellTouched(rowAtDepth(depth));
}

}  // namespace lumora
