/*
 * Lists the gold each pet earned offline and offers to multiply the total for diamonds or for a
 * video. showOfflineScoreAlert replaces an open dialog, and init sets up the buttons and then the
 * list. The diamond way sends a request and waits for the answer with its own action id, while the
 * video way hands its award to the video button. Both end in showMultiplied, which updates the
 * rows, stamps the button node and shows the pale hoard.
 */
#include "app/views/alert/gold/OfflineAlertLayer.h"

#include <fmt/format.h>

#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/wallet/DiamondLedger.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/ViewEffects.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/utils/NumberText.h"
#include "app/utils/ResourceNames.h"
#include "app/views/public/GridViewLayer.h"
#include "app/views/public/Offers.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace lumora {
namespace {

constexpr float kRowHeight = 108;
constexpr float kRowGap = 2;
constexpr size_t kRowsToFillTheView = 4;
constexpr int kPaleOpacity = 50;

class OfflineScoreRow : public NodeBase {
 public:
  explicit OfflineScoreRow(const SpeedDetail& share) {
    // The layout is loaded first, since the named views below are looked up in it; the row takes
    // over its size.
    setContentSize(addChild(getCcsViewByName("ccs/app/alert/node_offline_score"))->contentSize());
    view<Sprite>(*this, "imgSprite").setImage("#" + getPetName(share.data->type, share.data->picId));
    view<Label>(*this, "labScore").setText(getNumberStr(share.score));
  }

  // Reached through refreshCells, which is given the rate in showMultiplied.
  void refreshView(int rate) { showRwRateAction(view<Label>(*this, "labRate"), rate); }
};

}  // namespace

void OfflineAlertLayer::init() {
  setLayout("ccs/app/alert/layer_got_offline");
  setCloseButton();
  showTitleAction(view(*this, "nodeTitle"), "alert_title_lxsy.png");
  initButtons();
  initList();
  playEffect("got_item");
}

void OfflineAlertLayer::initButtons() {
  std::vector<AlertButton> ways;
  // Without a video there is no diamond way either.
  if (adPositions().checkAdAllowShowByPositionId(kAdPosOffline, AdKind::kVideo)) {
    ways = diamondAndVideoWays(
        kAdPosOffline, [this](Button&, const AdOptionParams& params) { diamondOnClicked(params); },
        [this](Button& button, const AdOptionParams& params) { vedioOnClicked(button, params); });
  }
  midButtons_ = view(*this, "nodeMore").add<AlertButtonsNode>(ways);
  // The hoard and the offer exclude each other at the start: the picture shows only when no way is
  // open.
  view(*this, "imgHoard").setVisible(ways.empty());
  // With no way open, no offer is reported and the remaining count is left unset.
  if (ways.empty()) return;

  reportOffer(kAdPosOffline);
  view<Label>(*this, "labRemain")
      .setText(fmt::format("今日剩余次数：{}次", adPositions().getRemainCountById(kAdPosOffline)));
}

void OfflineAlertLayer::initList() {
  Node& frame = view(*this, "pnlScrollView");
  const GridViewLayer::Layout layout{.column = 1,
                                     .cellSize = {frame.contentSize().width, kRowHeight},
                                     .cellPaddingSize = {0, kRowGap},
                                     .viewPadding = {.top = kRowGap, .bottom = kRowGap}};
  gridView_ = frame.add<GridViewLayer>(frame.contentSize(), layout,
                                       [this](size_t index) { return create<OfflineScoreRow>(data_.detail[index]); });
  // The count has to be set before the reload, and it keeps every index the row builder gets
  // inside data_.detail.
  gridView_->setCellNumber(data_.detail.size());
  gridView_->reloadView();
  // Three rows or fewer leave room at the bottom, which this node fills.
  view(*this, "nodeVacant").setVisible(data_.detail.size() < kRowsToFillTheView);
}

void OfflineAlertLayer::onExitTransitionStart() {
  AlertLayerBase::onExitTransitionStart();
  // Runs however the dialog is left, so the model does not hold on to earnings that have been
  // shown.
  gMgr->getPetManager().production().setOfflineData(std::nullopt);
}

void OfflineAlertLayer::diamondOnClicked(const AdOptionParams& params) {
  // A missing rate counts as 1 and so adds no gold. With a rate of 3, a price of 20 and a score of
  // 500, the change is -20 diamonds and +1000 gold.
  const int rate = params.rate.value_or(1);
  const DiamondChange change{
      .actId = kDiamondAddOfflineRw, .chgValue = -params.diamond.value_or(0), .gold = (rate - 1) * data_.score};
  // A request that is not accepted leaves the buttons as they are, and nothing is listened for.
  if (!gMgr->getPetManager().diamonds().requestChangeDiamond(change, kAdPosOffline)) return;

  // The buttons stay away after a failure too: the change may yet turn out to have gone through.
  midButtons_->resetData({});
  showPaleHoard();
  const auto onAnswer = [this, rate](const DiamondAnswer& answer) {
    // Other diamond changes answer with the same event, so the action id picks out this one.
    if (answer.ok() && answer.actId == kDiamondAddOfflineRw) showMultiplied(rate);
  };
  regMsg(this, onAnswer, EVENT_RESPONSE_CHANGE_DIAMOND);
}

void OfflineAlertLayer::vedioOnClicked(Button& button, const AdOptionParams& params) {
  const int rate = params.rate.value_or(1);
  // The award is again only the added part, and it bears the same action id as the diamond way.
  video_.play(button, {kAdPosOffline, itemAward(ItemId::kGold, (rate - 1) * data_.score), 0, kDiamondAddOfflineRw},
              {.rewarded = [this, rate] { showMultiplied(rate); }});
}

void OfflineAlertLayer::showMultiplied(int rate) {
  gridView_->refreshCells<OfflineScoreRow>(rate);
  // After the diamond way the node has already been emptied, so here it only takes the stamp.
  stampDoubled(*midButtons_);
  showPaleHoard();
}

void OfflineAlertLayer::showPaleHoard() {
  view<Label>(*this, "labRemain").setText("");
  Node& hoard = view(*this, "imgHoard");
  hoard.setVisible(true);
  hoard.setOpacity(kPaleOpacity);
}

Weak<OfflineAlertLayer> showOfflineScoreAlert(OfflineData data) {
  // The old dialog goes first. The new one works from the data passed in, not from the model's.
  alertRoot().removeAlertLayerWithId(AlertId::kOfflineScore);
  return showAlert<OfflineAlertLayer>(std::move(data));
}

}  // namespace lumora
