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

// After a switch the panel asks for a restart at once, and until then the game logs nobody in: a monkey that played
// on would meet a login that never ends.
TEST_F(DebugMonkeyTest, TheServerSwitchIsFollowedByARestart) {
  // The pets of a save by id and level: the switch saves the farm once more, with its pets where they have got to.
  const auto petsOf = [](const Json& save) {
    std::vector<std::pair<int64_t, int64_t>> pets;
    for (const Json& pet : save["mypetdatas"].elements()) {
      pets.emplace_back(pet["id"].integer().value_or(0), pet["level"].integer().value_or(0));
    }
    return pets;
  };
  startDebug();
  const auto farmPets = petsOf(driver().save());
  ASSERT_FALSE(farmPets.empty());
  openPanel("TestChangeServerLayer", "切服务器");
  driver().tap("btnSrv1");
  // Until then the farm is kept where it was, and that is the save that the driver reads.
  EXPECT_EQ(petsOf(driver().execute("save")["values"]), farmPets);

  EXPECT_EQ(driver().execute("monkey 1")["ok"], Json(true));
  driver().until("HomeMainLayer", 60);
  driver().wait(10);
  for (PetNormalNode* seat : farm().seats().all()) {
    if (const PetPtr& shown = seat->getPetData()) {
      EXPECT_TRUE(std::ranges::find(pets().roster().records(), shown) != pets().roster().records().end())
          << "seat " << seat->getSeatId() << " shows a pet that the farm no longer has";
    }
  }
}

}  // namespace
}  // namespace lumora
