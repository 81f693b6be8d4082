/*
 * Fills a table with the eggs up to the player's level and passes a row's clicks on to the farm or
 * the video player. The init method reads topLevel_ first, because the cells, the list and the
 * opening position are worked out from it, and builds table_ before reloadView fills it. A diamond
 * purchase is answered later by an event, so diamondCell_ remembers which row to redraw then.
 */
#include "app/views/alert/facility/ShopAlertLayer.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/configs/rows/EggRows.h"
#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/PetTables.h"
#include "app/models/pet/farm/Roster.h"
#include "app/models/pet/farm/Staff.h"
#include "app/models/pet/wallet/DiamondLedger.h"
#include "app/models/st/STManager.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/uikit/richlabel/RichLabel.h"
#include "app/uikit/root/ToastRootLayer.h"
#include "app/utils/MsgManager.h"
#include "app/utils/NumberText.h"
#include "base/Bounded.h"
#include "engine/text/Label.h"
#include "engine/widget/TableView.h"

namespace lumora {
namespace {

constexpr float kRowPitch = 191;
constexpr size_t kRowsToFillTheView = 5;
/// Up to this top level the list opens at its first row.
constexpr int kLastUnscrolledLevel = 8;
/// It opens on the egg that is this far below the top level, with two rows above it.
constexpr int kFocusLevelGap = 6;
constexpr int kLastFocusLevel = 93;
constexpr int kFocusRow = 3;

}  // namespace

void ShopAlertLayer::init() {
  topLevel_ = gMgr->getPetManager().roster().getTopPetLevel();
  setLayout("ccs/app/alert/layer_shop_alert");
  setCloseButton();
  initHeader();
  initTable();
  reloadView();
}

void ShopAlertLayer::onEnterTransitionFinish() {
  const auto reloadDiamondRow = [this] {
    if (diamondCell_) diamondCell_->reloadView();
  };
  regMsg(this, reloadDiamondRow, EVENT_RESPONSE_CHANGE_DIAMOND);
  // A purchase whose reply was lost raises the price when the balance arrives.
  regMsg(this, reloadDiamondRow, EVENT_RESPONSE_GET_DIAMOND);
}

void ShopAlertLayer::initHeader() {
  const HatcheryRow& hatchery = gMgr->getPetManager().staff().getHatcheryData();
  RichLabel* header = convertToRichLabel(view<Label>(*this, "labHatchery"));
  header->setDefaultLabelType(RichLabelType::DEFAULT_TYPE_DIV1);
  header->setString(
      fmt::format("当前孵化加速器{}级，<div1 fontcolor=#ff0000>可减少</div1><div1 fontcolor=#169d00>孵化时间</div1>"
                  "<div1 fontcolor=#ff0000>{}</div1>",
                  hatchery.level, getTimeStr(hatchery.hTime / 1000)));
  // The width is known only after the text is set. A header of 600 in a parent of 480 is scaled to
  // 0.8, and a shorter one keeps its size because of the limit of 1.
  header->setScale(std::min(1.f, header->parent()->contentSize().width / header->getSize().width));
}

void ShopAlertLayer::initTable() {
  const auto makeCell = [this] {
    // The row takes topLevel_ by value, so a level reached while the store is open doesn't change
    // what its rows offer.
    auto cell = create<ShopCellNode>(topLevel_);
    cell->setTarget(this);
    return cell;
  };
  const auto fillCell = [this](Node& cell, size_t row) {
    static_cast<ShopCellNode&>(cell).resetData(*dataSource_[row]);
  };
  Node& panel = view(*this, "pnlScrollView");
  table_ = panel.add<TableView>(panel.contentSize(),
                                TableView::Source{.numberOfCells = [this] { return dataSource_.size(); },
                                                  .cellExtent = [](size_t) { return kRowPitch; },
                                                  .makeCell = makeCell,
                                                  .fillCell = fillCell});
}

void ShopAlertLayer::reloadView() {
  const PetTables& tables = gMgr->getPetManager().tables();
  // Gold sale needs a top pet kGoldLevelGap levels above the egg, so the last five levels could
  // never go on sale and are left out. With a highest level of 100, a player at 98 sees eggs up to
  // 95.
  const int lastLevel = std::min(topLevel_, tables.getMaxPetLevel() - ShopCellNode::kGoldLevelGap);
  for (const EggRow& egg : tables.getEggConfigs()) {
    // The list keeps pointers, so the table's rows must stay where they are while the store is
    // open. This method appends and is called once, from init.
    if (egg.level <= lastLevel) dataSource_.push_back(&egg);
  }
  table_->reloadData();
  view(*this, "nodeMoreToCome").setVisible(dataSource_.size() < kRowsToFillTheView);
  // From top level 9 on, the focus level is at least 3, so there are two rows to show above it.
  if (topLevel_ > kLastUnscrolledLevel) scrollToBestEggs();
}

// Works out how many rows lie below the view and shifts the table by that many. With one row per
// level from 1, a top level of 20 and a view five rows high, the focus is 14 and rowsBelow is 20 -
// (14 + 5 - 3) = 4. Rows 12 to 16 are then in view, with 14 as the third, at an offset of -764.
void ShopAlertLayer::scrollToBestEggs() {
  const int focus = std::min(topLevel_ - kFocusLevelGap, kLastFocusLevel);
  const int rowsInView = wholeOf<int>(std::ceil(table_->contentSize().height / kRowPitch));
  const int rowsBelow = static_cast<int>(dataSource_.size()) - (focus + rowsInView - kFocusRow);
  table_->setContentOffset({0, -static_cast<float>(rowsBelow) * kRowPitch});
}

void ShopAlertLayer::buyByGoldOnClicked(int level) {
  gZySTMgr->stLEEggStoreAlertClicked(level, "金币");
  if (farm_) farm_->buyPetByGold(level);
}

void ShopAlertLayer::buyByDiamondOnClicked(int level, ShopCellNode& cell) {
  gZySTMgr->stLEEggStoreAlertClicked(level, "钻石");
  if (farm_) farm_->buyPetByDiamond(level);
  // The table may give this row another egg before the answer comes. That does no harm, since
  // reloadView draws whichever egg the row holds at that time.
  diamondCell_ = &cell;
}

void ShopAlertLayer::vedioOnClicked(int level, ShopCellNode& cell) {
  gZySTMgr->stLEEggStoreAlertClicked(level, "广告");
  // The row is held weakly because it may be gone when the video ends. The toast is shown in
  // either case.
  const auto offerEgg = [row = Weak<ShopCellNode>(&cell)] {
    showToast(ToastId::kFreeEggGot);
    if (row) row->reloadView();
  };
  video_.play({kAdPosEggStore, itemAward(freeEggItem(level), 1)}, {.rewarded = offerEgg});
}

bool ShopAlertLayer::getOnClicked(int level) {
  gZySTMgr->stLEEggStoreAlertClicked(level, "领取");
  // A farm that is gone counts as a refusal, and the row then stays as it is.
  return farm_ && farm_->getFreePetEgg(level);
}

Weak<ShopAlertLayer> showShopAlert(Weak<FarmDelegate> farm) { return showAlert<ShopAlertLayer>(std::move(farm)); }

}  // namespace lumora
