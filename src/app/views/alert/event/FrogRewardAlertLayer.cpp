/*
 * Lists the frog's tasks, one cell each, and plays a video for the one chosen. A cell is paid,
 * resting or offered, and refreshCell derives this anew from the task and the common rest time.
 * After a video the change of diamonds may still be under way; the messages registered on entering
 * then lead to carryOn, which redraws the cells or hides the finished dialog.
 */
#include "app/views/alert/event/FrogRewardAlertLayer.h"

#include <fmt/format.h>

#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/wallet/DiamondLedger.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/utils/ZyTime.h"
#include "app/views/public/Countdown.h"
#include "app/views/public/Offers.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace lumora {
namespace {

// Asks for the frog's position as a whole, so one pending reward holds back the other cells too.
bool isRewardInFlight() { return gMgr->getPetManager().diamonds().isInFlight(kAdPosFrog); }

}  // namespace

void FrogRewardAlertLayer::init() {
  setLayout("ccs/app/alert/layer_frog_reward");
  setCloseButton();
  size_t index = 0;
  for (const FrogTask& task : adPositions().getAdTaskDatas(kAdPosFrog)) {
    const Node& cell = cellOf(index++);
    view<Label>(cell, "labValue").setText(std::to_string(task.diamond));
    Button& button = view<Button>(cell, "btnVedio");
    // The task is copied into the handler, which needs just its id and diamonds; these do not
    // depend on how far the player has got.
    setClickHandler(button, [this, &button, task] { vedioOnClicked(button, task); });
  }
  reloadView();
}

void FrogRewardAlertLayer::onEnterTransitionFinish() {
  const auto onAnswer = [this](const DiamondAnswer& answer) {
    // The message also reports changes made for other positions, which must not redraw or close
    // this dialog.
    if (answer.actId == kAdPosFrog) carryOn();
  };
  regMsg(this, onAnswer, EVENT_RESPONSE_CHANGE_DIAMOND);
  // A request whose reply was lost is counted when the balance arrives.
  regMsg(
      this, [this] { carryOn(); }, EVENT_RESPONSE_GET_DIAMOND);
}

// The layout numbers its cells from 1: index 0 is pnlCell1.
Node& FrogRewardAlertLayer::cellOf(size_t index) const { return view(*this, fmt::format("pnlCell{}", index + 1)); }

void FrogRewardAlertLayer::reloadView() {
  size_t index = 0;
  for (const FrogTask& task : adPositions().getAdTaskDatas(kAdPosFrog)) refreshCell(cellOf(index++), task);
}

void FrogRewardAlertLayer::refreshCell(const Node& cell, const FrogTask& task) {
  const int64_t restEnd = adPositions().getTaskCoolEndTime(kAdPosFrog);
  const bool rewarded = task.awardedCount > 0;
  // The rest time belongs to the position, not to one task, so unpaid cells rest together; a paid
  // cell never counts as resting.
  const bool resting = !rewarded && ZyTime::GetCurrentTime() < restEnd;
  const bool offered = !rewarded && !resting;

  Button& button = view<Button>(cell, "btnVedio");
  button.setVisible(!rewarded);
  button.setEnabled(offered);
  view(cell, "imgYlq").setVisible(rewarded);
  view(cell, "imgVedio").setVisible(offered);
  view(cell, "imgRedPoint").setVisible(offered);
  if (offered) didADActived();

  Label& time = view<Label>(cell, "labTime");
  // Ends a countdown that an earlier refresh may have left on this label.
  if (!resting) return stopCountdown(time);
  // At the end the same cell is worked out again, and with the rest over it becomes offered.
  startCountdown(time, restEnd, {.onEnd = [this, &cell, task] { refreshCell(cell, task); }});
}

void FrogRewardAlertLayer::didADActived() {
  // Several cells can be offered and redrawn often, yet the offer is reported once per dialog.
  if (!std::exchange(adShowed_, true)) reportOffer(kAdPosFrog);
}

void FrogRewardAlertLayer::vedioOnClicked(Button& button, const FrogTask& task) {
  if (isRewardInFlight()) return;
  ItemsAward award = itemAward(ItemId::kDiamond, static_cast<double>(task.diamond));
  award.taskId = task.id;
  // No answer will come for a change that was not even sent.
  const auto onClosed = [this] {
    if (!isRewardInFlight()) reloadView();
  };
  // Both outcomes share one handler. While a reward is in flight it does nothing, because the
  // answer will bring carryOn.
  video_.play(button, {kAdPosFrog, std::move(award)}, {.rewarded = onClosed, .missed = onClosed});
}

void FrogRewardAlertLayer::carryOn() { adPositions().isTastsComplete(kAdPosFrog) ? hide() : reloadView(); }

Weak<FrogRewardAlertLayer> showFrogReward() { return showAlert<FrogRewardAlertLayer>(); }

}  // namespace lumora
