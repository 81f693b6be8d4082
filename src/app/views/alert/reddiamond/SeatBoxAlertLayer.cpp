/*
 * Opens a box in return for a video, once the box's sync flag says that it is accepted. Entering
 * the dialog subscribes to the opened event and then sends the report; a tap reads the flag afresh
 * and either plays the video or tells in a toast why it can't. The position, the report call and
 * the event all come from kind_.
 */
#include "app/views/alert/reddiamond/SeatBoxAlertLayer.h"

#include <fmt/format.h>

#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/uikit/root/ToastRootLayer.h"
#include "app/views/public/Offers.h"
#include "app/views/public/RecordDialogs.h"
#include "engine/widget/Button.h"

namespace lumora {

void SeatBoxAlertLayer::onEnterTransitionFinish() {
  regMsg(
      this, [this](const Answer<BoxReward>& answer) { handleOpened(answer.code); }, kind_.opened);
  hideWhenRestoreTakes(*this, petData_);
  (gMgr->getPetManager().boxes().*kind_.report)(*petData_);
  reportOffer(kind_.position);
}

void SeatBoxAlertLayer::vedioOnClicked(Button& button) {
  constexpr std::string_view kOutOfStep = "该宝箱状态异常，请重启游戏与服务器同步数据";
  constexpr std::string_view kInStep = "正在通讯中，请稍后再试";
  // A dialog opened again while the last video's claim is on its way: that claim answers for the box.
  if (gMgr->getPetManager().boxes().isOpening(petData_->id)) return showToast(std::string(kInStep));
  switch (const BoxSyncFlag flag = petData_->boxFlag()) {
    case BoxSyncFlag::kAccepted:
      return video_.play(button, {kind_.position, BoxAward{petData_}});
    case BoxSyncFlag::kReporting:
      return showToast(std::string(kInStep));
    case BoxSyncFlag::kRefused:
      return showToast(std::string(kOutOfStep));
    default:
      // A flag without a case of its own is told by its number: 7 would add "(7)" to the text.
      return showToast(fmt::format("{}({})", kOutOfStep, static_cast<int>(flag)));
  }
}

void SeatBoxAlertLayer::handleOpened(int code) {
  // An unknown box closes the dialog just as success does; after any other code it stays up and
  // video_ is released.
  code == NetCode::OK || code == SeatBoxes::kUnknownBox ? hide() : video_.release();
}

}  // namespace lumora
