/*
 * Fills a progress bar and three reward rows from the sign-in activity, and lets a claimable row
 * play a video for its reward. The constructor wires the buttons once; each reloadView then
 * refreshes what they stand for.
 */
#include "app/views/alert/sign/SignActivityPanel.h"

#include <fmt/format.h>

#include "app/models/Managers.h"
#include "app/models/sign/SignManager.h"
#include "app/uikit/NodeEx.h"
#include "app/views/public/Offers.h"
#include "engine/render/ProgressBar.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace lumora {

SignActivityPanel::SignActivityPanel(Node& panel) : Mediator(panel) {
  int number = 0;
  for (Row& row : rows_) {
    row.node = &view(panel, fmt::format("node_c{}", ++number));
    // The handler holds a reference into rows_, a fixed array whose elements don't move. It reads
    // total at the tap, so it claims what fillRow stored last.
    row.btnGet = setClickHandler(*row.node, "btnGet", [this, &row] {
      video_.play(*row.btnGet, {kAdPosSignAct, SignActAward{row.total}});
    });
  }
}

void SignActivityPanel::reloadView() {
  const SignActivity& activity = gMgr->getSignManager().activity();
  reloadBar(activity.getSignCount());
  const std::vector<SignActReward> rewards = activity.getSignActRwDatas();
  // Rows without a reward are hidden, and rewards beyond the third are not shown.
  for (size_t index = 0; index < rows_.size(); ++index) {
    rows_[index].node->setVisible(index < rewards.size());
    if (index < rewards.size()) fillRow(rows_[index], rewards[index]);
  }
}

void SignActivityPanel::reloadBar(int signCount) {
  const Node& bar = view(*getComponent(), "imgBarBg");
  // Used when no mark bears the count: full for any sign-ins, empty for none. A mark at x 150 on a
  // bar 600 wide gives 25 percent.
  double share = signCount > 0 ? 1 : 0;
  if (const Node* mark = bar.findDescendant(fmt::format("icon_line_{}", signCount))) {
    share = mark->position().x / bar.contentSize().width;
  }
  view<ProgressBar>(bar, "barProgress").setPercent(100 * share);
}

void SignActivityPanel::fillRow(Row& row, const SignActReward& reward) {
  using enum SignActReward::Status;
  const Node& node = *row.node;
  row.total = reward.total;
  view(node, "labInfo").setVisible(reward.status == kNotReached);
  view(node, "imgReach").setVisible(reward.status != kNotReached);
  view(node, "imgYlq").setVisible(reward.status == kReceived);
  row.btnGet->setVisible(reward.status == kClaimable);
  view<Label>(node, "labTotal").setText(std::to_string(reward.total));
  view<Label>(node, "labAmount").setText(fmt::format("{}元", reward.amount / kRedDiamondsPerYuan));

  // The flag is touched only once the row is claimable, so each row reports its offer a single
  // time, at that moment.
  if (reward.status == kClaimable && !std::exchange(row.offerReported, true)) {
    reportOffer(kAdPosSignAct, reward.total);
  }
}

void SignActivityPanel::enableRows() {
  // Hidden buttons are enabled too; fillRow alone decides which are seen.
  for (const Row& row : rows_) row.btnGet->setEnabled(true);
}

}  // namespace lumora
