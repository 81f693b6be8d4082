/*
 * Builds the list of kinds once, on opening, and shows it in a table of three to a row. The
 * table's callbacks read entries_ whenever they run, so the source can be made while the list is
 * still empty; reloadData then has to follow the filling. A tap comes back from a cell as an index
 * into the whole list and opens the detail pages, or a toast if that kind is not reached.
 */
#include "app/views/alert/pet/TujianAlertLayer.h"

#include <algorithm>

#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/PetTables.h"
#include "app/models/pet/farm/Roster.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/uikit/root/ToastRootLayer.h"
#include "app/views/alert/pet/PetDetailAlertLayer.h"
#include "app/views/alert/pet/PetKind.h"
#include "app/views/alert/pet/TujianCellNode.h"
#include "engine/widget/TableView.h"

namespace lumora {
namespace {

constexpr size_t kPerRow = TujianCellNode::kCellCount;
constexpr size_t kRowsToFillTheView = 4;

// Rounds up, so a part-filled row counts: 7 entries give (7 + 2) / 3 = 3 rows.
size_t rowsFor(size_t entries) { return (entries + kPerRow - 1) / kPerRow; }

}  // namespace

void TujianAlertLayer::init() {
  // Must come first, as both the cells and reloadView depend on it.
  topLevel_ = gMgr->getPetManager().roster().getTopPetLevel();
  setLayout("ccs/app/alert/layer_tujian_alert");
  setCloseButton();

  const TableView::Source source{
      .numberOfCells = [this] { return rowsFor(entries_.size()); },
      .cellExtent = [](size_t) { return TujianCellNode::kCellSize.height + TujianCellNode::kGap; },
      .makeCell = [this] { return create<TujianCellNode>(topLevel_, [this](size_t index) { cellOnClicked(index); }); },
      .fillCell = [this](Node& cell,
                         size_t row) { static_cast<TujianCellNode&>(cell).resetData(entries_, row * kPerRow); },
  };
  Node& panel = view(*this, "pnlScrollView");
  table_ = panel.add<TableView>(panel.contentSize(), source);
  reloadView();
}

// Appends to entries_ without clearing it, so it is meant to run once. With a top level of 7 it
// lists (3 + 1) * 3 = 12 levels, unless the tables end sooner. The top level itself is left out of
// the loop, because its beasts come from a table of their own.
void TujianAlertLayer::reloadView() {
  const PetTables& tables = gMgr->getPetManager().tables();
  // One row more than the player has begun.
  const auto levels = static_cast<int>((rowsFor(static_cast<size_t>(topLevel_)) + 1) * kPerRow);
  const int lastLevel = std::min({levels, tables.getMaxPetLevel(), kTopPetLevel - 1});
  for (int level = 1; level <= lastLevel; ++level) entries_.push_back(PetKind::ofLevel(level));
  if (topLevel_ == kTopPetLevel) {
    for (const GuidePetRow& beast : tables.getGuidePetConfigs()) entries_.push_back({&beast, beast.picId});
  }
  table_->reloadData();
  view(*this, "nodeMoreToCome").setVisible(rowsFor(entries_.size()) < kRowsToFillTheView);
}

// Reached kinds form the front of the list, so dropping the rest leaves their indices unchanged
// and an index past the end means a dark entry. The detail dialog counts from 1, hence the + 1.
void TujianAlertLayer::cellOnClicked(size_t index) const {
  std::vector<PetKind> reached = entries_;
  std::erase_if(reached, [this](const PetKind& kind) { return kind.level() > topLevel_; });
  if (index >= reached.size()) return showToast(ToastId::kHasnotGained);
  showPetDetailAlert(std::move(reached), static_cast<int>(index) + 1);
}

Weak<TujianAlertLayer> showTujianAlert() { return showAlert<TujianAlertLayer>(); }

}  // namespace lumora
