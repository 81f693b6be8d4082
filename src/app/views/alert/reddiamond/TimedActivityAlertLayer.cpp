/*
 * Shows a limited activity in one of four displays, chosen from the claims left and two end times.
 * reloadView reads the record and starts the countdowns, whose ends call adCoolEnd and
 * rdBoxActEnd; both finish in setDisplay, which sets the button and tells the subclass.
 */
#include "app/views/alert/reddiamond/TimedActivityAlertLayer.h"

#include <fmt/format.h>

#include "app/uikit/NodeEx.h"
#include "app/utils/ZyTime.h"
#include "app/views/public/Countdown.h"
#include "app/views/public/Offers.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace lumora {

void TimedActivityAlertLayer::initActivity(std::string_view layout) {
  setLayout(layout);
  setCloseButton();
  btnVideo_ = setClickHandler(*this, "btnVideo", [this] { vedioOnClicked(); });
  labCoolTime_ = &view<Label>(*this, "labCoolTime");
  labRemCount_ = &view<Label>(*this, "labRemCount");
}

void TimedActivityAlertLayer::reloadView() {
  const TimedActivity data = activity();
  labRemCount_->setText(fmt::format("当前剩余：{}次", data.count));
  // With no claims left the cool-down is not shown: a count of 0 goes straight to kUsedUp, however
  // far off rcEndTp is.
  if (ZyTime::GetCurrentTime() < data.rcEndTp && data.count > 0) {
    setDisplay(Display::kCooling);
    startCountdown(*labCoolTime_, data.rcEndTp, {.onEnd = [this] { adCoolEnd(); }});
  } else {
    adCoolEnd();
  }
  // Last, so that the end has the last word on the button.
  startCountdown(view<Label>(*this, "labRemTime"), data.endTp, {"该活动在", "后结束", [this] { rdBoxActEnd(); }});
}

void TimedActivityAlertLayer::adCoolEnd() {
  stopCountdown(*labCoolTime_);
  if (activity().count <= 0) return setDisplay(Display::kUsedUp);
  setDisplay(Display::kReady);
  // The flag flips the first time the button is ready, so later refreshes don't report the offer
  // again.
  if (!std::exchange(adShowed_, true)) reportOffer(position_);
}

void TimedActivityAlertLayer::rdBoxActEnd() {
  // Otherwise a cool-down still running would call adCoolEnd later and replace the ended display.
  stopCountdown(*labCoolTime_);
  labRemCount_->setText("");
  view<Label>(*this, "labRemTime").setText("活动结束");
  setDisplay(Display::kEnded);
}

void TimedActivityAlertLayer::setDisplay(Display display) {
  view(*this, "nodeVideo").setVisible(display != Display::kCooling);
  btnVideo_->setEnabled(display == Display::kReady && !isClaiming());
  didChangeDisplay(display);
}

}  // namespace lumora
