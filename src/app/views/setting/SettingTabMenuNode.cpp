/*
 * Shows the settings tabs as a one-column grid and reports taps to its target. The tabs come from
 * the settings manager once, in init; after that reloadListView rebuilds the cells from the kept
 * list. The selection lives in selectedId_, which outlasts a rebuild, while selectedCell_ only
 * follows the cell now showing it.
 */
#include "app/views/setting/SettingTabMenuNode.h"

#include "app/models/Managers.h"
#include "app/views/public/GridViewLayer.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace lumora::setting {
namespace {

constexpr Color kTitleColor{89, 40, 0};
constexpr float kTitleX = 114;
constexpr Size kTabImage{228, 84};
/// The selected cell lies above its neighbours.
constexpr int kRaised = 1;

}  // namespace

void SettingTabCell::init() {
  ZyButton::init();
  setContentSize(size_);
  setOnScale(1);
  setBackground(kNormalButtonState, newBackground("#btn_tab_off.png"));
  setBackground(kOnButtonState, newBackground("#btn_tab_on.png"));
  setBackground(kSelectedButtonState, newBackground("#btn_tab_on.png"));
  title_ = add<Label>("", TextStyle{.size = 25, .color = kTitleColor, .bold = true});
  title_->setName("labTitle");
  title_->setPosition({kTitleX, size_.height / 2});
  // Raised so that the state pictures do not cover the title.
  title_->setZOrder(kRaised);
}

std::unique_ptr<Node> SettingTabCell::newBackground(const char* image) const {
  auto node = create<Node>();
  node->setContentSize(size_);
  auto* tab = node->add<Sprite>(image, kTabImage);
  tab->setAnchorPoint({0, 0.5f});
  tab->setPosition({0, size_.height / 2});
  return node;
}

void SettingTabCell::resetData(std::optional<SettingTabData> tab) {
  data_ = std::move(tab);
  // The title label is made in init, so this must not be called earlier.
  title_->setText(data_ ? data_->getName().value_or("") : "");
}

void SettingTabMenuNode::init() {
  setContentSize(size_);
  dataSource_ = gMgr->getSettingManager().getTabDataArr();
  const GridViewLayer::Layout layout{
      .column = 1, .cellSize = SettingTabCell::kDefaultSize, .autoEnableScroll = true, .onceUpdateCellCount = 1};
  auto grid = create<GridViewLayer>(Size{SettingTabCell::kDefaultSize.width, size_.height}, layout,
                                    [this](size_t index) { return gridCellAtIndex(index); });
  grid->setName("gridTabs");
  grid->setAnchorPoint(kAnchorCenter);
  grid->setPosition(size_.center());
  listView_ = addChild(std::move(grid));
  reloadListView();
}

void SettingTabMenuNode::reloadListView() {
  if (dataSource_.empty()) return;
  // The old cells are about to be replaced; gridCellAtIndex sets this again when it makes the cell
  // with the selected id. An empty list returns above and changes nothing.
  selectedCell_.reset();
  listView_->setCellNumber(dataSource_.size());
  listView_->reloadView();
}

std::unique_ptr<Node> SettingTabMenuNode::gridCellAtIndex(size_t index) {
  auto cell = create<SettingTabCell>();
  cell->setName("cellTab" + std::to_string(dataSource_[index].getTId()));
  cell->resetData(dataSource_[index]);
  SettingTabCell* raw = cell.get();
  // The cell holds this callback itself, so the raw pointer is not used after the cell is gone.
  cell->onButtonClicked([this, raw] { cellOnClicked(*raw); });
  if (dataSource_[index].getTId() == selectedId_) {
    markTabCell(*cell, true);
    selectedCell_ = raw;
  }
  return cell;
}

void SettingTabMenuNode::cellOnClicked(SettingTabCell& cell) {
  // The target hears of a tap only when the selection really moved.
  if (!moveTabSelection(cell, selectedCell_, selectedId_)) return;
  // The pointer leads into the cell's own data, so a target must copy what it wants to keep.
  if (getTarget()) getTarget()->tabMenuDidSelectedTab(*this, cell.getData() ? &*cell.getData() : nullptr);
}

}  // namespace lumora::setting
