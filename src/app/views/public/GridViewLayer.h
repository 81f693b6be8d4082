// The dialogs' list and grid: equal slots in a scrolling window, filled a few cells a frame.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "app/uikit/ViewBase.h"
#include "engine/render/Image.h"

namespace lumora {

class ScrollView;

/// It holds no data. Cells count from 0; a button in one takes no press outside the window.
///
///     const GridViewLayer::Layout layout{.column = 1, .cellSize = {560, 130}};
///     const auto cellAt = [this](size_t index) { return create<MailCell>(mails_[index]); };
///     grid_ = panel.add<GridViewLayer>(panel.contentSize(), layout, cellAt);
///     grid_->setCellNumber(mails_.size());
///     grid_->reloadView();
class GridViewLayer : public NodeBase {
 public:
  static constexpr int kAllAtOnce = -1;

  struct Layout {
    /// Fixed rows scroll sideways and win over fixed columns, which scroll up and down. With neither there is one row,
    /// which never scrolls.
    size_t row = 0;
    size_t column = 0;
    Size cellSize;
    /// Added to each slot, and split evenly round its cell.
    Size cellPaddingSize;
    Insets viewPadding;
    /// Where content smaller than the window lies: at first at the top right.
    bool isFillTopDown = true;
    bool isFillLeftRight = false;
    /// On: no scrolling while the content fits.
    bool autoEnableScroll = false;
    /// Cells built in each frame, or kAllAtOnce.
    int onceUpdateCellCount = 1;
  };
  /// The cell is centred on its slot.
  using CellBuilder = std::function<std::unique_ptr<Node>(size_t index)>;

  GridViewLayer(Size viewSize, const Layout& layout, CellBuilder gridCellAtIndex);

  /// These two take effect with the next reload.
  Layout& layout() { return layout_; }
  void setCellNumber(size_t count) { cellNumber_ = count; }
  size_t getCellNumber() const { return cellNumber_; }
  void setBounceable(bool bounces);

  /// Throws the cells away and builds them again; the list cannot be dragged until the last one exists.
  void reloadView(std::optional<size_t> scrollIndex = std::nullopt, bool animated = true);

  /// Calls refreshView() on every built cell of that class.
  template <class Cell>
  void refreshCells(const auto&... arguments) {
    for (size_t index = 0; index < cells_.size(); ++index) {
      if (Cell* cell = getCell<Cell>(index)) cell->refreshView(arguments...);
    }
  }
  /// Null until it is built.
  template <class Cell = Node>
  Cell* getCell(size_t index) const {
    return index < cells_.size() ? dynamic_cast<Cell*>(cells_[index].get()) : nullptr;
  }

  /// Centres that cell now, or at the end of the build when it does not exist yet.
  void setDefaultScrollIndex(std::optional<size_t> index);
  std::optional<size_t> getDefaultScrollIndex() const { return defaultScrollIndex_; }
  /// Centres a built cell as far as the content allows.
  void scrollToCellWithIndex(size_t index, bool animated);

  ScrollView& getScrollView() const { return *scrollView_; }
  Node& getContainer() const { return *container_; }
  Size getContainerSize() const { return container_->contentSize(); }

 protected:
  void init() override;
  void onContentSizeChanged() override;

 private:
  size_t fixedRows() const;
  Size slotSize() const;
  Size calculateContainerSize() const;
  Vec2 getCellCenter(size_t index) const;
  bool needsScrolling() const;
  void placeContainer();
  void buildCells(size_t count, bool animated);

  Layout layout_;
  CellBuilder gridCellAtIndex_;
  Weak<ScrollView> scrollView_;
  Weak<Node> container_;
  std::vector<Weak<Node>> cells_;
  size_t cellNumber_ = 0;
  /// The count of the last reload.
  size_t slotCount_ = 0;
  std::optional<size_t> defaultScrollIndex_;
};

}  // namespace lumora
