// The server's copy of the farm replacing the one on the screen, without a change of scene.
#include "app/models/login/LoginManager.h"
#include "app/models/pet/farm/EggShop.h"
#include "app/models/pet/farm/SkyDrop.h"
#include "app/views/alert/reddiamond/HongzuanDPBoxAlertLayer.h"
#include "app/views/home/FarmTest.h"
#include "app/views/home/hunt/WorkPath.h"
#include "devserver/Account.h"

namespace lumora {
namespace {

class Restore : public FarmTest {
 protected:
  /// What another device has uploaded: pets of these levels with ids from 1, and the feeder at that level.
  void uploadElsewhere(const std::vector<int>& levels, int feederLevel, double gold) {
    Json copy = Json::Object{{"player", Json::Object{{"level", std::ranges::max(levels)}}},
                             {"feeder", Json::Object{{"level", feederLevel}}},
                             {"total", Json::Object{{"gold", gold}}}};
    for (const int level : levels) {
      const size_t id = copy["pets"].elements().size() + 1;
      copy.member("pets").push(Json::Object{{"id", id}, {"level", level}, {"property", 1}});
    }
    driver().server().editAccount([&](devserver::Account& account) { account.upload = copy; });
  }

  /// Everything that shows the farm's economy says what the model now holds.
  void expectDrawnFromTheModel() {
    drive::Driver& game = driver();
    EXPECT_EQ(farm().path().runnerCount(), 0);
    EXPECT_FALSE(game.shows("PetRunningNode"));
    EXPECT_FALSE(game.shows("imgDragged"));
    EXPECT_EQ(game.text("labBuyLevel"), std::to_string(pets().eggs().getBestBuyData().level));
    EXPECT_EQ(game.text("HomeFrameLayer/btnProfile/labLevel"),
              fmt::format("等级:{}", pets().roster().getTopPetLevel()));
    EXPECT_EQ(game.text("HomeFrameLayer/labGold"), "7777");
    EXPECT_EQ(game.text("btnFeeder/labLevel"), "3");
  }
};

TEST_F(Restore, ARenewalOrThePanelsDownloadRedrawsTheFarmThatShows) {
  drive::Driver& game = playWith({pet(6), pet(5), pet(5), hunter(3), pet(2), pet(2), pet(1)});
  pets().skyDrop().stopLandEggHandle();
  const std::string buyLevel = game.text("labBuyLevel");

  // Another device has got further while a pet is held over its twin. The renewal restores its copy.
  uploadElsewhere({14, 9, 9, 2, 2, 1, 1}, 3, 7777);
  game.press("seat2");
  game.move("seat3");
  game.server().fail("ht", "2");
  gMgr->getLoginManager().requestHeartBeat();
  game.wait(1);
  game.release();
  game.wait(0.5);
  EXPECT_EQ(yard(), "14 9 9 2 2 1 1 -");
  EXPECT_NE(game.text("labBuyLevel"), buyLevel);
  expectDrawnFromTheModel();

  // The seats hold the model's records, so what is done to them is kept.
  game.drag("seat2", "seat3");
  game.wait(1);
  EXPECT_EQ(yard(), "14 - 10 2 2 1 1 -");
  EXPECT_THAT(game.save()["mypetdatas"].dump(), testing::HasSubstr(R"("level":10)"));

  // A question about a seat outlives the restore that empties it, and its answer then does nothing.
  game.drag("seat4", "pnlCollect");
  ASSERT_TRUE(game.shows("NormalAlertLayer"));
  uploadElsewhere({15, 3, 1, 1, 1, 1}, 3, 7777);
  gMgr->getLoginManager().requestDownload();
  game.wait(0.5);
  game.tap("NormalAlertLayer/btnRight");
  game.wait(0.5);
  EXPECT_EQ(yard(), "15 3 1 1 1 1 - -");
  expectDrawnFromTheModel();
}

TEST_F(Restore, TheDialogsAboutRecordsThatTheRestoreTakesAwayClose) {
  drive::Driver& game = playWith({pet(6), pet(5), egg(4), box(), pet(2), pet(1)});
  pets().skyDrop().stopLandEggHandle();
  press("seat3");
  showHongzuanDPBoxAlert(on(4));
  game.wait(0.5);
  ASSERT_TRUE(game.shows("PetHatchingAlertLayer"));
  ASSERT_TRUE(game.shows("HongzuanDPBoxAlertLayer"));

  // Their buttons would spend diamonds or a video on an egg and a box that are no longer on the farm.
  uploadElsewhere({7, 6, 5, 2, 1}, 3, 7777);
  gMgr->getLoginManager().requestDownload();
  game.wait(0.5);
  EXPECT_FALSE(game.shows("PetHatchingAlertLayer"));
  EXPECT_FALSE(game.shows("HongzuanDPBoxAlertLayer"));
}

}  // namespace
}  // namespace lumora
