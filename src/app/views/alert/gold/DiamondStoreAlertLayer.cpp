/*
 * Builds the store dialog and handles taps on its goods. init() reads the online switch first,
 * because both the panel's heights and the choice of goods depend on it. initForm() must come
 * before initGrid(), which takes its size from the resized frame; the goods follow when the enter
 * transition has finished. A tap ends in a toast or in claim(), which plays a video, and the
 * diamond messages bring the cells up to date afterwards.
 */
#include "app/views/alert/gold/DiamondStoreAlertLayer.h"

#include "app/configs/OnlineParams.h"
#include "app/models/Managers.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/wallet/DiamondLedger.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/uikit/root/ToastRootLayer.h"
#include "app/utils/OnlineParamManager.h"
#include "app/views/alert/gold/DiamondGoodsCell.h"
#include "app/views/public/GridViewLayer.h"
#include "app/views/public/Offers.h"

namespace lumora {
namespace {

// Heights of "pnlMain" and "pnlScroll", in that order.
struct Heights {
  float panel;
  float list;
};
// With the goods for money. The layout has the heights for the free ones alone.
constexpr Heights kTallPlain{1091, 936};
constexpr Heights kTallShortage{954, 782};
/// Leaves room for the dragon above the panel.
constexpr float kTallShortageDrop = 90;

constexpr size_t kColumns = 3;
constexpr Size kCellSize{189, 258};
constexpr Size kCellPadding{20, 25};

void setHeight(Node& node, float height) { node.setContentSize({node.contentSize().width, height}); }

}  // namespace

void DiamondStoreAlertLayer::init() {
  showPayDiamond_ = gParamsManager->getBoolValueWithVersionCode(kConfigShowPayDiamond);
  setLayout("ccs/app/alert/layer_diamond_store_alert");
  setCloseButton();
  initForm();
  initGrid();
}

void DiamondStoreAlertLayer::initForm() {
  const bool shortage = form_ == StoreForm::kShortage;
  view(*this, "imgTitleBg").setVisible(!shortage);
  view(*this, "imgBigDragon").setVisible(shortage);
  view(*this, "imgTitle2").setVisible(shortage);
  if (!showPayDiamond_) return;

  const Heights heights = shortage ? kTallShortage : kTallPlain;
  Node& panel = view(*this, "pnlMain");
  setHeight(panel, heights.panel);
  setHeight(view(*this, "pnlScroll"), heights.list);
  if (shortage) panel.setPositionY(panel.position().y - kTallShortageDrop);
}

void DiamondStoreAlertLayer::initGrid() {
  Node& frame = view(*this, "pnlScroll");
  // Each column counts with one padding, so three take 3 * (189 + 20) = 627. A frame 667 wide
  // would leave 40, a margin of 20 on either side.
  const float margin = (frame.contentSize().width - kColumns * (kCellSize.width + kCellPadding.width)) / 2;
  const GridViewLayer::Layout layout{.column = kColumns,
                                     .cellSize = kCellSize,
                                     .cellPaddingSize = kCellPadding,
                                     .viewPadding = {.left = margin, .top = 5, .right = margin, .bottom = 5},
                                     .autoEnableScroll = true,
                                     .onceUpdateCellCount = 10};
  gridView_ =
      frame.add<GridViewLayer>(frame.contentSize(), layout, [this](size_t index) { return gridCellAtIndex(index); });
}

void DiamondStoreAlertLayer::onEnterTransitionFinish() {
  regMsg(
      this, [this] { refreshCells(); }, EVENT_RESPONSE_CHANGE_DIAMOND);
  // A claim whose reply was lost is counted when the balance arrives.
  regMsg(
      this, [this] { refreshCells(); }, EVENT_RESPONSE_GET_DIAMOND);
  reloadView();
}

void DiamondStoreAlertLayer::reloadView() {
  dataSource_ = gMgr->getAdManager().store().getGoodsConfigs();
  // Only the dialog's own vector loses the paid goods; the store's list is untouched.
  if (!showPayDiamond_) std::erase_if(dataSource_, [](const StoreGood& good) { return !good.isFree(); });
  // The count must match dataSource_, which gridCellAtIndex() reads without a bounds check.
  gridView_->setCellNumber(dataSource_.size());
  gridView_->reloadView();
}

std::unique_ptr<Node> DiamondStoreAlertLayer::gridCellAtIndex(size_t index) {
  auto cell = create<DiamondGoodsCell>(dataSource_[index], [this] { didADActived(); });
  // The handler sits on the very cell it points to. Returning the unique_ptr moves the ownership
  // but not the cell, so the raw pointer stays valid.
  setClickHandler(*cell, [this, cell = cell.get()] { cellOnClicked(*cell); }, {.scaleChange = -0.04f});
  return cell;
}

void DiamondStoreAlertLayer::cellOnClicked(DiamondGoodsCell& cell) {
  // This is the state of the cell's last refresh, not one worked out at the tap: a cooling good
  // gives its toast until refreshView() has run again.
  switch (cell.state()) {
    case DiamondGoodsCell::State::kForMoney:
      return showToast(ToastId::kPayNotOpen);
    case DiamondGoodsCell::State::kClaimable:
      return claim(cell);
    case DiamondGoodsCell::State::kCooling:
      return showToast(ToastId::kAdCooling);
    case DiamondGoodsCell::State::kUsedUp:
      return showToast(ToastId::kAdTimeOver);
  }
}

void DiamondStoreAlertLayer::claim(DiamondGoodsCell& cell) {
  // Asks by position, not by good, so one claim on its way holds back the claims of all cells.
  const auto isClaimInFlight = [] { return gMgr->getPetManager().diamonds().isInFlight(kAdPosDiamondStore); };
  // The answer to the last claim will rest this good too.
  if (isClaimInFlight()) return;

  // The goods share one ad position; the gid in the award tells which of them is claimed.
  ItemsAward award = itemAward(ItemId::kDiamond, static_cast<double>(cell.totalDiamond()));
  award.gid = cell.gid();
  // No answer will come for a change that was not even sent.
  const auto onClosed = [this, isClaimInFlight] {
    // While a change is in flight, the refresh is left to the answer's message. Otherwise it has
    // to happen here, or video_ would not be released.
    if (!isClaimInFlight()) refreshCells();
  };
  video_.play(cell, {kAdPosDiamondStore, std::move(award)}, {.rewarded = onClosed, .missed = onClosed});
}

void DiamondStoreAlertLayer::refreshCells() {
  video_.release();
  gridView_->refreshCells<DiamondGoodsCell>();
}

void DiamondStoreAlertLayer::didADActived() {
  // Each claimable cell calls this on each refresh, but the dialog reports its offer once. With
  // three claimable cells, the first call finds false and reports; the other two find true.
  if (!std::exchange(adShowed_, true)) reportOffer(kAdPosDiamondStore);
}

Weak<DiamondStoreAlertLayer> showDiamondNotenough(StoreForm form) { return pushAlert<DiamondStoreAlertLayer>(form); }

}  // namespace lumora
