/*
 * Lays out equal slots in a scroll view and fills them with cells from a builder function.
 * reloadView() clears the old cells, fixes the slot count and sizes the container; buildCells()
 * then adds cells, at once or a batch a frame, and finishes with the pending scroll and the drag
 * setting. The length of cells_ is the build's progress, so cells are made in index order. The
 * container can be smaller than the scrolled area, and placeContainer() decides where it lies in
 * it.
 */
#include "app/views/public/GridViewLayer.h"

#include <algorithm>

#include "engine/widget/ScrollView.h"

namespace lumora {

GridViewLayer::GridViewLayer(Size viewSize, const Layout& layout, CellBuilder gridCellAtIndex)
    : layout_(layout), gridCellAtIndex_(std::move(gridCellAtIndex)) {
  setContentSize(viewSize);
}

void GridViewLayer::init() {
  scrollView_ = add<ScrollView>(contentSize());
  container_ = scrollView_->container().add<Node>();
}

void GridViewLayer::onContentSizeChanged() {
  // The size can be set before init() has made the scroll view, as the constructor does.
  if (!scrollView_) return;
  scrollView_->setContentSize(contentSize());
  placeContainer();
}

void GridViewLayer::setBounceable(bool bounces) { scrollView_->setBounceEnabled(bounces); }

// 0 when it is the columns that are fixed.
size_t GridViewLayer::fixedRows() const { return layout_.row == 0 && layout_.column == 0 ? 1 : layout_.row; }

Size GridViewLayer::slotSize() const {
  return {layout_.cellSize.width + layout_.cellPaddingSize.width,
          layout_.cellSize.height + layout_.cellPaddingSize.height};
}

// Needs at least one slot, because slotCount_ - 1 is unsigned and would wrap at 0. The division
// rounds up: 10 cells in 3 columns take (10 - 1) / 3 + 1 = 4 rows.
Size GridViewLayer::calculateContainerSize() const {
  const size_t rows = fixedRows() > 0 ? fixedRows() : (slotCount_ - 1) / layout_.column + 1;
  const size_t columns = fixedRows() > 0 ? (slotCount_ - 1) / rows + 1 : layout_.column;
  const Vec2 slots = slotSize().at({columns, rows});
  const Insets& padding = layout_.viewPadding;
  return {slots.x + padding.left + padding.right, slots.y + padding.top + padding.bottom};
}

// Fixed rows fill column by column, fixed columns row by row: with 2 rows, index 3 is the second
// cell of the second column. Slots are counted from the top left, but y grows upwards, hence the
// subtraction from the height.
Vec2 GridViewLayer::getCellCenter(size_t index) const {
  const size_t rows = fixedRows();
  const Vec2 slot = rows > 0 ? Vec2(index / rows, index % rows) : Vec2(index % layout_.column, index / layout_.column);
  const Vec2 fromTopLeft = slotSize().at(slot + kAnchorCenter);
  return {layout_.viewPadding.left + fromTopLeft.x,
          getContainerSize().height - layout_.viewPadding.top - fromTopLeft.y};
}

bool GridViewLayer::needsScrolling() const {
  if (layout_.row > 0) return !layout_.autoEnableScroll || getContainerSize().width > contentSize().width;
  if (layout_.column > 0) return !layout_.autoEnableScroll || getContainerSize().height > contentSize().height;
  return false;
}

void GridViewLayer::placeContainer() {
  const Size cells = getContainerSize();
  // The scrolled area is never smaller than the window. In a window 300 high, cells of 130 are
  // lifted by 170 to touch the top; cells of 500 need no lift, and an offset of 300 - 500 = -200
  // shows their top.
  const Size inner(std::max(cells.width, contentSize().width), std::max(cells.height, contentSize().height));
  container_->setPosition({layout_.isFillLeftRight ? 0 : inner.width - cells.width,
                           layout_.isFillTopDown ? inner.height - cells.height : 0});
  scrollView_->setInnerSize(inner);
  scrollView_->setContentOffset({0, layout_.isFillTopDown ? contentSize().height - inner.height : 0});
}

void GridViewLayer::reloadView(std::optional<size_t> scrollIndex, bool animated) {
  cells_.clear();
  // Ends a build still under way, whose timer would otherwise go on adding cells to the new list.
  stopAllActions();
  container_->removeAllChildren();
  // A copy, so that setCellNumber() during a build that takes several frames does not change the
  // layout halfway.
  slotCount_ = cellNumber_;
  if (slotCount_ == 0) return;

  container_->setContentSize(calculateContainerSize());
  placeContainer();
  scrollView_->setDirection(fixedRows() > 0 ? ScrollView::Direction::kHorizontal : ScrollView::Direction::kVertical);
  scrollView_->setScrollEnabled(false);
  defaultScrollIndex_ = scrollIndex;

  if (layout_.onceUpdateCellCount == kAllAtOnce) return buildCells(slotCount_, animated);
  // An interval of 0 runs in every frame. At least one cell is built each time, or a setting of 0
  // would never finish.
  schedule([this, animated] { buildCells(std::max(layout_.onceUpdateCellCount, 1), animated); }, 0);
}

void GridViewLayer::buildCells(size_t count, bool animated) {
  for (; count > 0 && cells_.size() < slotCount_; --count) {
    // The next index is the number of cells built so far, which lets each frame go on where the
    // last one stopped.
    const size_t index = cells_.size();
    std::unique_ptr<Node> made = gridCellAtIndex_ ? gridCellAtIndex_(index) : create<Node>();
    Node* cell = container_->addChild(std::move(made));
    cell->setAnchorPoint(kAnchorCenter);
    cell->setPosition(getCellCenter(index));
    cells_.emplace_back(cell);
  }
  if (cells_.size() < slotCount_) return;

  // Stops the timer of a build by frames; only the batch that completes the list gets here.
  stopAllActions();
  if (defaultScrollIndex_) scrollToCellWithIndex(*defaultScrollIndex_, animated);
  scrollView_->setScrollEnabled(needsScrolling());
}

void GridViewLayer::setDefaultScrollIndex(std::optional<size_t> index) {
  defaultScrollIndex_ = index;
  // When the cell is not built yet, this does nothing and the index stays stored for buildCells().
  if (index) scrollToCellWithIndex(*index, false);
}

void GridViewLayer::scrollToCellWithIndex(size_t index, bool animated) {
  const Node* cell = getCell(index);
  if (!cell) return;
  // Cleared once the cell is found, so the end of the build does not scroll again.
  defaultScrollIndex_.reset();
  // Brings the cell's centre to the window's: in a window 300 high with the container at 0, a cell
  // at y 400 gives 150 - 400 = -250.
  scrollView_->setContentOffset(contentSize().center() - container_->position() - cell->position(), animated);
}

}  // namespace lumora
