// The vertical tab menu of the tabbed settings screen, and its cells.
#pragma once

#include <optional>
#include <vector>

#include "app/models/setting/SettingManager.h"
#include "app/uikit/ViewBase.h"
#include "app/uikit/button/ZyButton.h"

namespace lumora {

class GridViewLayer;
class Label;

namespace setting {

class SettingTabMenuNode;

/// Marks a tab cell as chosen or not; the chosen one lies above its neighbours.
inline void markTabCell(ZyButton& cell, bool selected) {
  cell.setSelected(selected);
  cell.setZOrder(selected ? 1 : 0);
}

/// Moves the mark of a set of tabs to `cell`. False when its tab is the chosen one already.
template <class Cell>
bool moveTabSelection(Cell& cell, Weak<Cell>& selectedCell, std::optional<int64_t>& selectedId) {
  const std::optional<int64_t> id = cell.getData() ? std::optional(cell.getData()->getTId()) : std::nullopt;
  if (id == selectedId) return false;
  if (selectedCell) markTabCell(*selectedCell, false);
  markTabCell(cell, true);
  selectedCell = &cell;
  selectedId = id;
  return true;
}

class SettingTabMenuDelegate {
 public:
  virtual void tabMenuDidSelectedTab(SettingTabMenuNode& menu, const SettingTabData* tab) = 0;

 protected:
  ~SettingTabMenuDelegate() = default;
};

/// One tab; touches go on to the list, so that a long menu can be dragged.
class SettingTabCell : public ZyButton {
 public:
  static constexpr Size kDefaultSize{248, 96};

  explicit SettingTabCell(Size size = kDefaultSize) : ZyButton(false), size_(size) {}

  const std::optional<SettingTabData>& getData() const { return data_; }
  /// Shows the tab's name; "" without a tab.
  void resetData(std::optional<SettingTabData> tab);

 protected:
  void init() override;

 private:
  std::unique_ptr<Node> newBackground(const char* image) const;

  Size size_;
  std::optional<SettingTabData> data_;
  Weak<Label> title_;
};

class SettingTabMenuNode : public NodeBase, public HasTarget<SettingTabMenuDelegate> {
 public:
  static constexpr Size kDefaultSize{192, 515};

  explicit SettingTabMenuNode(Size size = kDefaultSize, int64_t tabId = 1) : size_(size), selectedId_(tabId) {}

  const std::vector<SettingTabData>& getDataSource() const { return dataSource_; }
  std::optional<int64_t> getSelectedId() const { return selectedId_; }
  /// Takes effect with the next reload.
  void setSelectedId(std::optional<int64_t> id) { selectedId_ = id; }
  SettingTabCell* getSelectedCell() const { return selectedCell_.get(); }
  GridViewLayer* getListView() const { return listView_.get(); }

  /// Builds the cells again, a frame each; nothing without tabs.
  void reloadListView();
  void cellOnClicked(SettingTabCell& cell);

 protected:
  void init() override;

 private:
  std::unique_ptr<Node> gridCellAtIndex(size_t index);

  Size size_;
  std::vector<SettingTabData> dataSource_;
  std::optional<int64_t> selectedId_;
  Weak<SettingTabCell> selectedCell_;
  Weak<GridViewLayer> listView_;
};

}  // namespace setting
}  // namespace lumora
