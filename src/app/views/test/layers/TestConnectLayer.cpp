/*
 * Lays out a grid of numbered buttons, each of which passes its number to connectTest, where a
 * switch picks the request to fire. Nothing is awaited or kept here.
 */
#include "app/views/test/layers/TestConnectLayer.h"

#include <fmt/format.h>

#include "app/models/Managers.h"
#include "app/models/login/LoginManager.h"
#include "app/models/pet/FarmSync.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/battle/Plunder.h"
#include "app/uikit/button/ButtonHelper.h"
#include "base/Runtime.h"

namespace lumora {
namespace {

constexpr const char* kTitles[TestConnectLayer::kButtonCount] = {"授权登录", "切换访问", "更新数据", "获取数据",
                                                                 "随机搜索", "指定搜索", "挑战上报", "签到上报"};
constexpr int kColumns = 4;
constexpr float kRowSpacing = 100;
/// A quarter of the screen, less a little air between neighbours.
constexpr float kButtonWidth = 170;

}  // namespace

// A setting that is absent or no integer gives 0, and buttons 6 and 7 send that 0 as it is.
int64_t TestConnectLayer::rivalPid() { return runtime().settings["testRivalPid"].integer().value_or(0); }

void TestConnectLayer::init() {
  TestLayerBase::init();
  const Size screen = contentSize();
  for (int id = 1; id <= kButtonCount; ++id) {
    std::unique_ptr<ZyButton> made =
        ButtonHelper::createButtonWithType(kNewYellowButton, kTitles[id - 1], kButtonWidth);
    // A button that could not be made leaves a gap; the others keep their places, since these
    // follow from the id alone.
    if (!made) continue;
    ZyButton* button = addChild(std::move(made), 1);
    // Ids count from 1, columns and rows from 0. Button 6 gets column 1 and row 1: its x is 1/8 +
    // 1/4 = 3/8 of the width, its y 100 below the middle.
    const int column = (id - 1) % kColumns;
    const int row = (id - 1) / kColumns;
    button->setPosition({screen.width / 8 + static_cast<float>(column) * screen.width / 4,
                         screen.height / 2 - static_cast<float>(row) * kRowSpacing});
    button->setName(fmt::format("btnTest{}", id));
    button->onButtonClicked([this, id] { connectTest(id); });
  }
}

void TestConnectLayer::connectTest(int id) {
  LoginManager& login = gMgr->getLoginManager();
  PetManager& pets = gMgr->getPetManager();
  switch (id) {
    case 1:
      login.requestAuth();
      break;
    case 2:
      login.requestSwitch();
      break;
    case 3:
      pets.sync().requestUpload();
      break;
    case 4:
      login.requestDownload();
      break;
    case 5:
      pets.plunder().requestMatchPlunderData();
      break;
    case 6:
      pets.plunder().requestMatchPlunderData(rivalPid());
      break;
    case 7:
      pets.plunder().requestFinishPlunder(rivalPid(), kReportGold);
      break;
    default:
      break;  // The sign-in report has no call any more.
  }
}

}  // namespace lumora
