/*
 * Lists the trial buffs in a grid, preceded by a video that pays trial coins while advertising is
 * on. Tapping a buff opens its purchase dialog, which calls back into refreshCells() so that the
 * badges here follow. The video cell moves between available, cooling and used up;
 * refreshVideoCell() works out the state and comes back by itself when the cooling ends.
 */
#include "app/views/alert/battle/TrialShopAlertLayer.h"

#include "app/configs/rows/BattleRows.h"
#include "app/models/Managers.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/advertisement/AdPositions.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/battle/Tower.h"
#include "app/models/st/STManager.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/button/ButtonHelper.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/uikit/root/ToastRootLayer.h"
#include "app/utils/ZyTime.h"
#include "app/views/alert/battle/TrialBuffLook.h"
#include "app/views/alert/battle/TrialBufferAlertLayer.h"
#include "app/views/public/Countdown.h"
#include "app/views/public/GridViewLayer.h"
#include "app/views/public/Offers.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace lumora {
namespace {

constexpr size_t kColumns = 3;
constexpr Size kCellSize{189, 225};
constexpr Size kCellGap{18, 40};
// Stands in for a buff id in the cell name and in the click statistics.
constexpr int kVideoEntryId = 999;
constexpr int kCoinsForVideo = 10000;

std::unique_ptr<ZyButton> createCell(int id, const std::string& icon, std::function<void()> clicked) {
  auto cell = ButtonHelper::createScaleButton(getCcsViewByName("ccs/app/alert/node_buffer_cell"), 0.98f, kCellSize);
  cell->setName("buff" + std::to_string(id));
  view<Sprite>(*cell, "imgSprite").setImage(icon);
  // The click is reported before its action runs, so taps on a cooling or used-up video are
  // counted as well.
  cell->onButtonClicked([id, clicked = std::move(clicked)] {
    gZySTMgr->stLETrialStoreAlertClicked(id, gMgr->getPetManager().tower().getPassedTowerId());
    clicked();
  });
  return cell;
}

}  // namespace

void TrialShopAlertLayer::init() {
  setLayout("ccs/app/alert/layer_trial_shop_alert");
  setCloseButton();
  // A null entry marks the video cell; code that goes through entries_ has to test for it.
  if (gMgr->getAdManager().isAdOpen()) entries_.push_back(nullptr);
  // Pointers to the rows are kept, not copies, so the rows must outlive the dialog.
  for (const BuffRow& buff : gMgr->getPetManager().tower().getTrialBuffConfigs()) entries_.push_back(&buff);

  Node& window = view(*this, "pnlScrollView");
  // Centres the columns, a gap counted with each: 3 * (189 + 18) = 621, so a window 641 wide
  // leaves a margin of 10 on both sides.
  const float margin = (window.contentSize().width - kColumns * (kCellSize.width + kCellGap.width)) / 2;
  const GridViewLayer::Layout layout{.column = kColumns,
                                     .cellSize = kCellSize,
                                     .cellPaddingSize = kCellGap,
                                     .viewPadding = {margin, 2, margin, 2},
                                     .onceUpdateCellCount = 10};
  grid_ = window.add<GridViewLayer>(window.contentSize(), layout, [this](size_t at) { return gridCellAtIndex(at); });
  grid_->setCellNumber(entries_.size());
  grid_->reloadView();
}

std::unique_ptr<Node> TrialShopAlertLayer::gridCellAtIndex(size_t index) {
  return entries_[index] ? buffCell(*entries_[index]) : videoCell();
}

std::unique_ptr<Node> TrialShopAlertLayer::buffCell(const BuffRow& buff) {
  auto cell = createCell(buff.id, buffIcon(buff.id),
                         [this, &buff] { showTrialBufferAlert(buff, whileAlive([this] { refreshCells(); })); });
  view<Label>(*cell, "labName").setText(buff.name);
  view(*cell, "btnVedio").setVisible(false);
  showHeldBadge(*cell, buff.id);
  return cell;
}

std::unique_ptr<Node> TrialShopAlertLayer::videoCell() {
  auto cell = createCell(kVideoEntryId, "#public_slgold_mid.png", [this] { videoOnClicked(); });
  view<Label>(*cell, "labCount").setText(std::to_string(kCoinsForVideo));
  view(*cell, "btnBuy").setVisible(false);
  // Must be set before refreshVideoCell(), which works on videoCell_.
  videoCell_ = cell.get();
  refreshVideoCell();
  return cell;
}

void TrialShopAlertLayer::refreshVideoCell() {
  const AdPositions& positions = adPositions();
  const int64_t coolEndTime = positions.getCoolEndTime(kAdPosTrial);
  // Used up wins over cooling: with no videos left there is no point in showing a countdown.
  const VideoState state = positions.getRemainCountById(kAdPosTrial) <= 0 ? VideoState::kUsedUp
                           : coolEndTime > ZyTime::GetCurrentTime()       ? VideoState::kCooling
                                                                          : VideoState::kAvailable;
  // The offer is reported when the state turns to available. Further refreshes in that state do
  // not report it again.
  if (std::exchange(videoState_, state) != state && state == VideoState::kAvailable) {
    reportOffer(kAdPosTrial);
  }
  view<Button>(*videoCell_, "btnVedio").setEnabled(state == VideoState::kAvailable);
  for (VideoState each : {VideoState::kAvailable, VideoState::kCooling, VideoState::kUsedUp}) {
    // The node names end in the numeric value of the state, so the order of VideoState has to
    // match the layout.
    view(*videoCell_, "nodeState" + std::to_string(static_cast<int>(each))).setVisible(each == state);
  }
  if (state == VideoState::kCooling) {
    // When the time is up the state is worked out anew instead of being assumed available.
    startCountdown(view<Label>(*videoCell_, "labTime"), coolEndTime, {.onEnd = [this] { refreshVideoCell(); }});
  }
}

void TrialShopAlertLayer::videoOnClicked() {
  // The cell itself still takes taps while "btnVedio" is disabled, so it explains why no video
  // starts.
  if (videoState_ == VideoState::kCooling) return showToast(ToastId::kAdCooling);
  if (videoState_ == VideoState::kUsedUp) return showToast(ToastId::kAdTimeOver);
  const auto rewarded = [this] {
    video_.release();
    refreshCells();
  };
  video_.play(*videoCell_, {kAdPosTrial, itemAward(ItemId::kTrialCoin, kCoinsForVideo)}, {.rewarded = rewarded});
}

void TrialShopAlertLayer::refreshCells() {
  // There is no video cell while advertising is off.
  if (videoCell_) refreshVideoCell();
  for (size_t index = 0; index < entries_.size(); ++index) {
    // Skips the video entry and buffs without a built cell; buffCell() fills the badge when it
    // builds one.
    if (const Node* cell = grid_->getCell(index); cell && entries_[index]) showHeldBadge(*cell, entries_[index]->id);
  }
}

Weak<TrialShopAlertLayer> showTrialShopAlert() { return showAlert<TrialShopAlertLayer>(); }

}  // namespace lumora
