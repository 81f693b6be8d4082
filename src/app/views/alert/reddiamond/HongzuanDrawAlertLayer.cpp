#include "app/views/alert/reddiamond/HongzuanDrawAlertLayer.h"

#include <array>

#include <fmt/format.h>

#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/uikit/root/ToastRootLayer.h"
#include "app/utils/NumberText.h"
#include "app/utils/UserDefaultManager.h"
#include "app/utils/ZyTime.h"
#include "app/views/alert/gold/GotItemAlertLayer.h"
#include "app/views/alert/reddiamond/Pulse.h"
#include "app/views/alert/reddiamond/WheelSpin.h"
#include "base/Runtime.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace lumora {
namespace {

/// Of the sectors, from the smallest prize to the largest.
constexpr std::array kSectorAngles{135, 45, 180, 0, 225, 315, 270, 90};
constexpr double kSectorWidth = 45;
/// The pointer keeps five degrees clear of a sector's edges.
constexpr double kMaxOffset = (kSectorWidth - 10) / 2;

}  // namespace

void HongzuanDrawAlertLayer::init() {
  initActivity("ccs/app/alert/layer_hongzuan_draw_alert");
  btnDraw_ = setClickHandler(*this, "btnDraw", [this] { drawOnClicked(); });
  reloadView();
}

void HongzuanDrawAlertLayer::onEnterTransitionFinish() {
  regMsg(
      this, [this] { reloadView(); }, EVENT_RESPONSE_GET_RD_DRAW_DATA);
  regMsg(
      this, [this](const Answer<DrawReward>& answer) { handleResponseRotDraw(answer); }, EVENT_RESPONSE_REC_RD_DRAW_RW);
  gMgr->getPetManager().activities().requestGetRdDrawData();
}

TimedActivity HongzuanDrawAlertLayer::activity() const {
  return gMgr->getPetManager().activities().getRdDrawData().value_or(TimedActivity{});
}

void HongzuanDrawAlertLayer::reloadView() {
  if (!drawing_) btnDraw_->setRotation(static_cast<float>(getValue(kRDLastDrawAngle)));

  std::vector<int64_t> prizes = activity().rdsSort;
  if (prizes.size() < kSectorAngles.size()) prizes.assign(kSectorAngles.size(), 0);
  for (size_t index = 0; index < kSectorAngles.size(); ++index) {
    const Node& sector = view(*this, fmt::format("node{}", index + 1));
    view<Label>(sector, "labPrize").setText(getRmbStr(static_cast<double>(prizes[index])));
  }
  TimedActivityAlertLayer::reloadView();
}

bool HongzuanDrawAlertLayer::isClaiming() const { return gMgr->getPetManager().activities().isClaimingRdDraw(); }

void HongzuanDrawAlertLayer::didChangeDisplay(Display display) {
  if (drawing_) return btnVideo_->setEnabled(false);
  // While the last spin is being claimed the record is older than the claim, and offers no spin.
  const bool ready = display == Display::kReady && !isClaiming();
  view<Sprite>(*this, "imgStatus").setImage(ready ? kReadyPointerImage : kSpentPointerImage);
  ready ? startPulse(*btnDraw_, kPointerPulseSeconds) : stopPulse(*btnDraw_);
}

// The spins left do not count here: the server may have granted one since it last told.
void HongzuanDrawAlertLayer::drawOnClicked() {
  // A dialog opened again while the last spin is claimed waits for its reply, which then turns the pointer.
  if (isClaiming()) return showToast("正在通讯中，请稍后再试");
  const TimedActivity data = activity();
  const int64_t now = ZyTime::GetCurrentTime();
  if (data.endTp <= now) return showToast("活动已结束");
  if (now < data.rcEndTp) return showToast("冷却中，请稍后再点");
  vedioOnClicked();
}

void HongzuanDrawAlertLayer::vedioOnClicked() {
  if (std::exchange(drawing_, true)) return;
  btnVideo_->setEnabled(false);
  btnDraw_->setEnabled(false);
  video_.play({position_}, {.missed = [this] { endDraw(); }});
}

void HongzuanDrawAlertLayer::handleResponseRotDraw(const Answer<DrawReward>& answer) {
  if (!answer.ok()) return endDraw();
  const auto showPrize = [this, items = answer.data.items] {
    endDraw();
    showGainAwardAlert(items, AlertId::kHongzuanDraw);
  };
  // Without the prizes' order there is no sector to stop at.
  const int sector = answer.data.index;
  if (sector < 1 || sector > std::ssize(kSectorAngles)) return showPrize();

  // Also for the late answer to a video that was watched before this dialog opened.
  drawing_ = true;
  btnVideo_->setEnabled(false);
  setClosable(false);
  const double offset = runtime().random.real(-kMaxOffset, kMaxOffset);
  spinPointer(*this, *btnDraw_, kRDLastDrawAngle, WheelSpin::rotationFor(kSectorAngles[sector - 1]) + offset,
              showPrize);
}

void HongzuanDrawAlertLayer::setClosable(bool closable) {
  view<Button>(*this, "btnClose").setEnabled(closable);
  setEnableBackKeyToClose(closable);
}

void HongzuanDrawAlertLayer::endDraw() {
  drawing_ = false;
  setClosable(true);
  btnDraw_->setEnabled(true);
  reloadView();
}

void showHongzuanDrawAlert() { showAlert<HongzuanDrawAlertLayer>(); }

}  // namespace lumora
