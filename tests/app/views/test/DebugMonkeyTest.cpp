#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/utils/MsgManager.h"
#include "app/views/test/DebugTest.h"
#include "app/views/test/TestMenu.h"
#include "common/LaunchState.h"

namespace lumora {
namespace {

class DebugMonkeyTest : public DebugTest {};

// Random touches over the menu and each of its panels. The two buttons that end the game on purpose are taken away
// first, as the monkey is there to find the ways in which it ends by accident.
TEST_F(DebugMonkeyTest, NoPanelBreaksUnderRandomTouches) {
  startDebug();
  const Owner watcher;
  regMsg(
      &watcher,
      [](const DidPushAlert& pushed) {
        if (!pushed.layer) return;
        for (const char* name : {"btnExit", "btnClearSave"}) {
          if (Node* button = pushed.layer->findDescendant(name)) button->setVisible(false);
        }
      },
      EVENT_UI_DID_PUSH_ALERT);
  for (const Json& row : TestConfig().elements()) {
    const std::string name = row["name"].string().value_or("");
    SCOPED_TRACE(name);
    if (row["fightGuide"].boolean().value_or(false)) continue;
    gLaunch->LaunchSrvPath = kDevelopmentServer;  // The server panel may have switched it.
    driver().wait(1);  // The monkey may have left a scene on its way, such as the tower's from the farm.
    driver().execute("scene HomeScene");
    driver().until("HomeMainLayer");
    closeDialogs();
    // The monkey may have dragged the button anywhere.
    driver().node<TestMenuLayer>("TestEnterNode").showTestMenu();
    driver().wait(1);
    driver().tap("row_" + name);
    driver().wait(0.5);
    const Json answer = driver().execute("monkey 60");
    EXPECT_EQ(answer["ok"], Json(true)) << answer.dump();
  }
}

}  // namespace
}  // namespace lumora
