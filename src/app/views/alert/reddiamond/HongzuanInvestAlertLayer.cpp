/*
 * Lists the fund's daily bonuses under a button that buys the fund, with a button in each row that
 * claims that row's bonus. What is shown comes from the activities model. A click disables its
 * button and sends a request, or for an ad row starts a video. The answer arrives as a message,
 * and reloadView then copies the model's rows again and rebuilds the grid. The layout has to exist
 * before the first reload, which uses the grid and the button stored there.
 */
#include "app/views/alert/reddiamond/HongzuanInvestAlertLayer.h"

#include <numeric>

#include <fmt/format.h>

#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/models/st/STManager.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/utils/AudioManager.h"
#include "app/utils/MsgManager.h"
#include "app/views/alert/gold/GotItemAlertLayer.h"
#include "app/views/public/GridViewLayer.h"
#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace lumora {
namespace {

constexpr float kStampScale = 5;
constexpr double kStampSeconds = 0.3;
constexpr int kRowsPerFrame = 10;
constexpr float kCellWidth = 640;
constexpr float kCellHeight = 140;
/// Between the rows, and above and below them.
constexpr float kCellGap = 5;

Activities& activities() { return gMgr->getPetManager().activities(); }

}  // namespace

void HongbaoInvestAlertLayer::init() {
  loginTl_ = activities().getHongzuanInvestData().loginTl;
  rows_ = activities().getInvestConfigs();
  for (const FundDay& row : rows_) {
    // Reported here and not in reloadView, which runs again after answers and would count the same
    // offer more than once.
    if (row.ad && row.status == FundStatus::kDue) {
      gZySTMgr->stLERmbFuncActived(fmt::format("{}_{}", static_cast<int>(kAdPosBonus), row.id), FuncStep::kOffered);
    }
  }
  // Needs rows_ filled already, since the total in the caption is summed from them.
  initLayout();
  reloadView(false);
}

void HongbaoInvestAlertLayer::initLayout() {
  setLayout("ccs/app/alert/layer_hongzuan_invest_alert");
  setCloseButton("btnClose", "click3");
  btnInvest_ = setClickHandler(*this, "btnInvest", [this] { investOnClicked(); });
  // The server asks its price; the dialog names none.
  view<Label>(*this, "labRDiamond").setText("");
  // The int64_t start value sets the type of the running sum; a plain 0 would cut each partial sum
  // down to int.
  const int64_t total = std::accumulate(rows_.begin(), rows_.end(), int64_t{0},
                                        [](int64_t sum, const FundDay& row) { return sum + row.reward; });
  view<Label>(*this, "labTotal").setText(fmt::format("{}天共领{}红钻", rows_.size(), total));

  Node& panel = view(*this, "pnlScroll");
  const Size size = panel.contentSize();
  // The side padding centres the single column: a panel 700 wide leaves (700 - 640) / 2 = 30 on
  // each side.
  const GridViewLayer::Layout layout{.column = 1,
                                     .cellSize = {kCellWidth, kCellHeight},
                                     .cellPaddingSize = {0, kCellGap},
                                     .viewPadding = {.left = (size.width - kCellWidth) / 2,
                                                     .top = kCellGap / 2,
                                                     .right = (size.width - kCellWidth) / 2,
                                                     .bottom = kCellGap / 2},
                                     .autoEnableScroll = true,
                                     .onceUpdateCellCount = kRowsPerFrame};
  // The grid asks for its cells by index through this callback, so rows_ and the count given to
  // setCellNumber have to agree.
  grid_ = panel.add<GridViewLayer>(size, layout, [this](size_t index) { return gridCellAtIndex(index); });
}

void HongbaoInvestAlertLayer::onEnterTransitionFinish() {
  // The purchase passes on only its code, because the model holds the outcome; the bonus passes on
  // the whole answer, because its items are shown to the player.
  regMsg(
      this, [this](const Answer<>& answer) { handleResponseHongzuanInvest(answer.code); },
      EVENT_RESPONSE_HONGZUAN_INVEST);
  regMsg(
      this, [this](const Answer<Reward>& answer) { handleResponseGetHongzuanBonus(answer); },
      EVENT_RESPONSE_GET_HONGZUAN_BONUS);
  regMsg(
      this, [this] { handleResponseHongzuanInvestData(); }, EVENT_RESPONSE_HONGZUAN_INVEST_DATA);
}

// Brings the button, the stamp and the rows in line with the model. `animated` matters only when
// the fund is bought: the stamp then shrinks from five times its size instead of just being there.
void HongbaoInvestAlertLayer::reloadView(bool animated) {
  const bool bought = activities().getHongzuanInvestData().buyed == 1;
  btnInvest_->setVisible(!bought);
  Node& stamp = view(*this, "imgYtz");
  stamp.setVisible(bought);
  if (bought && animated) {
    // A stamp still coming down from an earlier reload would otherwise go on scaling against the
    // new action.
    stamp.stopAllActions();
    stamp.setScale(kStampScale);
    stamp.runAction(act::scaleTo(kStampSeconds, 1.f, Ease::kQuadOut));
    playEffect("gaizhang");
  }

  // The rows are replaced before the grid rebuilds, because gridCellAtIndex reads them with at(),
  // which throws for an index past the end.
  rows_ = activities().getInvestConfigs();
  grid_->setCellNumber(rows_.size());
  // Login days count from 1 and rows from 0, so day 5 scrolls to row 4. Raising the day to at
  // least 1 before the cast keeps a day of 0 from wrapping round to a huge index.
  grid_->reloadView(static_cast<size_t>(std::max(loginTl_, 1) - 1), false);
}

std::unique_ptr<Node> HongbaoInvestAlertLayer::gridCellAtIndex(size_t index) {
  const FundDay& row = rows_.at(index);
  auto cell = getCcsViewByName("ccs/app/alert/node_invest_cell");
  cell->setName(fmt::format("cellDay{}", row.id));
  view<Label>(*cell, "labCount").setText(fmt::format("{}红钻", row.reward));
  view<Label>(*cell, "labDay").setText(std::to_string(row.id));
  view(*cell, "imgVedio").setVisible(row.ad);
  view(*cell, "imgFree").setVisible(!row.ad);

  auto& button = view<Button>(*cell, "btnGet");
  // The row is captured by value: rows_ is assigned anew on each reload, and a reference into it
  // could be left dangling.
  setClickHandler(button, [this, &button, row] { getOnClicked(button, row); });
  button.setVisible(true);
  // A due row can be tapped, a paid one swaps its button for the imgYlq mark, and a row in another
  // state keeps a visible but disabled button.
  button.setEnabled(row.status == FundStatus::kDue);
  if (row.status == FundStatus::kPaid) {
    button.setVisible(false);
    view(*cell, "imgYlq").setVisible(true);
  }
  return cell;
}

void HongbaoInvestAlertLayer::investOnClicked() {
  // Disabled before the request goes out, so that a second tap cannot send a second purchase; a
  // request that returns false gives the button back at once.
  btnInvest_->setEnabled(false);
  gZySTMgr->stLEHongzuanInvenstAlertClicked("投资");
  if (!activities().requestHongzuanInvest()) btnInvest_->setEnabled(true);
}

void HongbaoInvestAlertLayer::handleResponseHongzuanInvest(int code) {
  // The button is still disabled here, and the reload hides it once the model says bought.
  if (code == NetCode::OK) return reloadView(true);
  // Refused as bought already: the record that is asked for again decides what the button does.
  if (!activities().isFetchingHongzuanInvestData()) btnInvest_->setEnabled(true);
}

void HongbaoInvestAlertLayer::handleResponseHongzuanInvestData() {
  // Read before the reload, which hides the button: a bought record with the button still visible
  // means that this view has not shown the purchase yet.
  const bool bought = activities().getHongzuanInvestData().buyed == 1;
  // The stamp comes down as after a purchase, when the player learns of it only now.
  reloadView(bought && btnInvest_->isVisible());
  btnInvest_->setEnabled(!bought);
}

void HongbaoInvestAlertLayer::getOnClicked(Button& button, const FundDay& row) {
  button.setEnabled(false);
  gZySTMgr->stLEHongzuanInvenstAlertClicked("领取", std::to_string(row.reward));
  if (row.ad) {
    // An ad row hands its day and item to the video button and sends no request here; the other
    // rows claim directly by their id.
    const ItemsAward record{.items = {{.id = ItemId::kRedDiamond, .day = row.id}}};
    return video_.play(button, {kAdPosBonus, record, row.id});
  }
  if (!activities().requestGetHongzuanbonus(row.id)) button.setEnabled(true);
}

void HongbaoInvestAlertLayer::handleResponseGetHongzuanBonus(const Answer<Reward>& answer) {
  // Also after a failure: the rows show again what the model knows, so that no button stays dead.
  video_.release();
  reloadView(false);
  // An answer that is ok but carries no items refreshes the rows without opening an award dialog.
  if (answer.ok() && !answer.data.items.empty()) showGainAwardAlert(answer.data.items);
}

void HongbaoInvestAlertLayer::close() {
  stopAllActions();
  askTargetToClose();
}

void showHongzuanInvestAlert() { showAlert<HongbaoInvestAlertLayer>(); }

}  // namespace lumora
