/*
 * Edits a date in a text field and turns it into a stored shift of the game clock. The step
 * buttons only rewrite the text; confirming compares it with the current game time and saves the
 * new shift, and resetting saves a shift of 0. Both then refresh the line with the days since
 * registration and the sign-in count.
 */
#include "app/views/test/layers/TestChangeTimeLayer.h"

#include <fmt/format.h>

#include "app/models/Managers.h"
#include "app/models/login/LoginManager.h"
#include "app/models/sign/SignManager.h"
#include "app/network/RequestBase.h"
#include "app/network/Services.h"
#include "app/network/socket/SocketClient.h"
#include "app/uikit/NodeEx.h"
#include "app/utils/Logging.h"
#include "app/utils/UserDefaultManager.h"
#include "app/utils/ZyTime.h"
#include "common/WallClock.h"
#include "engine/text/Label.h"

namespace lumora {
namespace {

constexpr double kSaveDelay = 0.1;
/// Beside the clock shift: the shift that the game server was asked for. Nothing reads it.
constexpr Key<int64_t> kTestDetalTime{"testDetalTime"};

}  // namespace

void TestChangeTimeLayer::init() {
  TestLayerBase::init();
  Node* layout = addChild(getCcsViewByName("ccs/app/test/layer_test_changetime"), 1);
  view(*layout, "pnlExitTime").setVisible(false);
  view(*layout, "pnlRegTime").setVisible(false);
  Node& panel = view(*layout, "pnlCurTime");

  Node& place = view(panel, "labTime");
  serverOSTimeInput_ = replaceNode(place, newInput("", 400, {.text = dateString(ZyTime::GetCurrentTime())}));
  serverOSTimeInput_->setAnchorPoint({0, 0.5});
  registerLabel_ = &view<Label>(panel, "labRegTime");

  setClickHandler(panel, "btnConform", [this] { conformOnClicked(); });
  setClickHandler(panel, "btnReset", [this] { resetOnClicked(); });
  const struct {
    const char* name;
    int64_t seconds;
  } steps[] = {{"btnAddMin", 60},  {"btnAddHour", 3600},  {"btnAddDay", 86400},
               {"btnDesMin", -60}, {"btnDesHour", -3600}, {"btnDesDay", -86400}};
  // The seconds are copied into each handler, since the table is gone when init returns.
  for (const auto& step : steps) {
    setClickHandler(panel, step.name, [this, seconds = step.seconds] { addCurTimeOnClicked(seconds); });
  }
  updateRegisterDay();
}

void TestChangeTimeLayer::addCurTimeOnClicked(int64_t seconds) {
  // Starts from the text and not from the clock, so clicks add up: a minute and then an hour move
  // the field by 3660 seconds.
  const int64_t time = dateStringToTimestamp(serverOSTimeInput_->text());
  serverOSTimeInput_->setText(dateString(time + seconds));
}

void TestChangeTimeLayer::conformOnClicked() {
  // The reader gives 0 for what it cannot read; nobody sets the clock to 1970 on purpose.
  const int64_t time = dateStringToTimestamp(serverOSTimeInput_->text());
  if (time == 0) return;
  // The current time already contains the shift in force, so only the difference is added to it.
  // With a shift of 3600, a game clock at 10000 and a field at 10060, the new shift is 3660.
  const int64_t shift = ZyTime::testDeltaTime() + time - ZyTime::GetCurrentTime();
  // A shift that isTestShift turns down is dropped before anything is stored, and the old one
  // stays.
  if (!ZyTime::isTestShift(static_cast<double>(shift))) return;
  setValue(kTestDeltaTime, shift);
  gUserDefaultMgr->delaySave(kSaveDelay);
  updateRegisterDay();
}

void TestChangeTimeLayer::resetOnClicked() {
  setValue(kTestDeltaTime, int64_t{0});
  gUserDefaultMgr->delaySave(kSaveDelay);
  // Has to follow the change of the shift, so that the field shows the time without it.
  serverOSTimeInput_->setText(dateString(ZyTime::GetCurrentTime()));
  updateRegisterDay();
}

void TestChangeTimeLayer::updateRegisterDay() {
  registerLabel_->setText(fmt::format("注册{}天，连续签到{}天", gMgr->getLoginManager().getDaysOfRegisterAfter(),
                                      gMgr->getSignManager().getSignInfo().totalTimes));
}

void TestChangeTimeLayer::requestChangeSysTime(int64_t time) {
  sysTimeShift_ += time - ZyTime::GetCurrentTime();
  setValue(kTestDetalTime, sysTimeShift_);
  const auto request = std::make_shared<RequestBase>(Json::Object{{"time", time}}, nullptr, "changeSysTime");
  if (const SendResult sent = gSocketClient->sendGameServer(request); !sent) printInfo("{}", sent.message);
}

}  // namespace lumora
