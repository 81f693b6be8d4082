/*
 * Fills the reward tab with one row per invitation achievement and sends the claims.
 * `achievements_` is this node's own copy of the model's list and backs the grid by index, so
 * setDataSource() replaces the list and the cells together. reloadView() shows the held list while
 * it is fresh and otherwise asks the server, whose answer comes in through the handlers of
 * onEnterTransitionFinish(). The answer to a claim changes a single row in place.
 */
#include "app/views/alert/social/ShareAwardNode.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/uikit/NodeEx.h"
#include "app/utils/MsgManager.h"
#include "app/utils/NumberText.h"
#include "app/views/public/GridViewLayer.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace lumora {
namespace {

constexpr size_t kRowsInView = 6;
constexpr GridViewLayer::Layout kRows{
    .column = 1, .cellSize = {ShareTabNode::kSize.width, 126}, .autoEnableScroll = true};

void showAchievement(const Node& row, const InviteAchieve& achievement) {
  view<Label>(row, "labDesc").setText(fmt::format("邀请{}人达到{}级", achievement.tl, achievement.lv));
  view<Label>(row, "labAward").setText(getRmbStr(static_cast<double>(achievement.rd)));
  const bool claimed = achievement.status == AchieveStatus::kClaimed;
  view(row, "imgYlq").setVisible(claimed);
  auto& claim = view<Button>(row, "btnGet");
  claim.setVisible(!claimed);
  // An achievement not yet reached keeps its button in view, but disabled.
  claim.setEnabled(achievement.status == AchieveStatus::kClaimable);
}

}  // namespace

void ShareAwardNode::init() {
  grid_ = add<GridViewLayer>(kSize, kRows, [this](size_t index) { return gridCellAtIndex(index); });
}

void ShareAwardNode::onEnterTransitionFinish() {
  // Not reloadView(): an answer without a list would have it ask again, for ever.
  const auto showAnswer = [this](const Answer<>& answer) {
    if (answer.ok()) setDataSource(heldAchievements());
  };
  regMsg(this, showAnswer, EVENT_RESPONSE_GET_INVITE_DATA);
  regMsg(
      this, [this](const AchieveAnswer& answer) { handleResponseRecInviteAchieve(answer.cellTl); },
      EVENT_RESPONSE_REC_INVITE_ACHIEVE);
}

void ShareAwardNode::reloadView() {
  if (invitations().getInviteAchieveDatas() && !isStale(invitations().getLastGetInviteDataTime())) {
    return setDataSource(heldAchievements());
  }
  // Stale rows are cleared while the answer is awaited; if it fails, the list stays empty until
  // the tab is opened again or a later answer succeeds.
  invitations().requestGetInviteData();
  setDataSource({});
}

std::vector<InviteAchieve> ShareAwardNode::heldAchievements() {
  return invitations().getInviteAchieveDatas().value_or(std::vector<InviteAchieve>{});
}

void ShareAwardNode::setDataSource(std::vector<InviteAchieve> achievements) {
  achievements_ = std::move(achievements);
  grid_->setCellNumber(achievements_.size());
  grid_->reloadView();
}

std::unique_ptr<Node> ShareAwardNode::gridCellAtIndex(size_t index) {
  auto row = getCcsViewByName("ccs/app/alert/node_share_award");
  row->setName(fmt::format("award{}", index + 1));
  showAchievement(*row, achievements_[index]);
  // The sixth row, index 5, goes without its line; rows further down have theirs.
  view(*row, "nodeLine").setVisible(index + 1 != kRowsInView);
  setClickHandler(*row, "btnGet", [this, index] {
    // The record is looked up at the tap, so the index has to stay in step with `achievements_`.
    invitations().requestRecInviteAchieve(achievements_[index].tl, achievements_[index].lv);
  });
  return row;
}

void ShareAwardNode::handleResponseRecInviteAchieve(int tl) {
  const std::vector<InviteAchieve> held = heldAchievements();
  // Matched by `tl`, since the held list may have another order or length than the one on show.
  const auto current = std::ranges::find(held, tl, &InviteAchieve::tl);
  const auto shown = std::ranges::find(achievements_, tl, &InviteAchieve::tl);
  if (current == held.end() || shown == achievements_.end()) return;
  *shown = *current;
  // The copy is already updated, so a row without a cell at this moment gets the new status when
  // it is next built.
  if (const Node* row = grid_->getCell(shown - achievements_.begin())) showAchievement(*row, *shown);
}

}  // namespace lumora
