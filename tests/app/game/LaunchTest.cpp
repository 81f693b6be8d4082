#include "app/configs/Tables.h"
#include "app/configs/rows/RedDiamondRows.h"
#include "app/network/DownloadManager.h"
#include "base/Files.h"
#include "base/Runtime.h"
#include "common/LaunchState.h"
#include "support/GameTest.h"
#include "support/HotUpdateOffer.h"

namespace lumora {
namespace {

using GameLaunchTest = GameTest;

TEST_F(GameLaunchTest, AHotUpdateChangesTablesAndPicturesInTheSameRun) {
  const TempDirectory resources;
  // The first row names the columns and the second is the only data row, so back().limit is 77
  // once this table is in use.
  writeFileAtomic(resources / "tables/DPBoxConfig.json", R"([["rgLv", "limit"], [5, 77]])");
  std::filesystem::create_directory(resources / "image");
  // A picture of 3 by 2 needs 6 colours.
  Bitmap{{3, 2}, std::vector<Color>(6)}.savePng(resources / "image/logo.png");

  drive::Driver& game =
      start({.prepareServer = [&](devserver::StandIn& server) { offerHotUpdate(server, resources.path(), 126102); }});
  game.until("HomeScene");
  EXPECT_EQ(gLaunch->kResVersion, 126102);
  EXPECT_EQ(gTables->dropBoxLimits().back().limit, 77);
  EXPECT_EQ(game.engine().resources().image("image/logo.png")->size.width, 3);
}

TEST_F(GameLaunchTest, ARemotePictureNamedLikeOneOfTheGamesOwnNeverTakesItsPlace) {
  drive::Driver& game = start();
  game.until("HomeScene");
  const int packagedWidth = game.engine().resources().image("image/logo.png")->size.width;
  // The icon server serves a picture under the logo's name, and the cache keeps it by that name.
  const std::string url = "icon_img/logo.png";
  std::filesystem::create_directories(game.server().servedDirectory() / "icon_img");
  Bitmap{{3, 2}, std::vector<Color>(6)}.savePng(game.server().servedDirectory() / url);
  ASSERT_TRUE(gDownloadMgr->downloadImage(url));
  game.waitFor("the download", [&] { return gDownloadMgr->getDownloadedPath(url).has_value(); });

  game.restart();
  game.until("Image_splash");
  // Checked as soon as the splash shows, since a downloaded file that took precedence would
  // already be picked up at this start.
  EXPECT_EQ(game.engine().resources().image("image/logo.png")->size.width, packagedWidth);
  // The bare name must not be found either, or the cache folder would be among the places searched
  // for the game's own files.
  EXPECT_EQ(runtime().files.find("logo.png"), std::nullopt);
  game.until("HomeScene");
  // The code that shows remote pictures still finds it.
  const auto downloaded = gDownloadMgr->getDownloadedPath(url);
  ASSERT_TRUE(downloaded);
  EXPECT_EQ(Bitmap::load(*downloaded).size.width, 3);
}

TEST_F(GameLaunchTest, AHiddenHotUpdateFollowsThePlayerToTheFarmAndInstallsAtTheNextStart) {
  const TempDirectory resources;
  writeFileAtomic(resources / "tables/DPBoxConfig.json", R"([["rgLv", "limit"], [5, 77]])");
  const auto offer = [&](devserver::StandIn& server) {
    offerHotUpdate(server, resources.path(), 126102, R"("newSmallResLimit": 0,)");
    // Holding one file back for 40 s keeps the download going while the player moves on to the
    // farm.
    server.fail("DPBoxConfig.json", "delay=40");
  };
  // With both guides finished, no tutorial stands between the player and the panel tapped below.
  const Json pastTheTutorial = Json::Object{{"isGuideFinish", true}, {"isAllGuideFinish", true}};
  drive::Driver& game = start({.farm = pastTheTutorial, .prepareServer = offer});
  game.until("Text_countdown");
  game.gone("Text_countdown");
  // The dialog can be hidden only after its countdown has gone, both here and when it is opened
  // again from the farm.
  game.tap("text=隐藏弹窗");
  game.until("HomeScene");
  game.wait(1);

  game.tap("Panel_progress");
  game.until("AppVersionRootLayer/Panel_root", 1);
  game.gone("Text_countdown");
  game.tap("text=隐藏弹窗");
  game.gone("AppVersionRootLayer/Panel_root", 1);
  // The offer to quit comes once the download is complete. The tables must still be the old ones
  // then, as the update is installed only at the next start.
  game.until("text=退出游戏");
  EXPECT_NE(gTables->dropBoxLimits().back().limit, 77);

  game.restart();
  game.until("HomeScene");
  EXPECT_EQ(gTables->dropBoxLimits().back().limit, 77);
  EXPECT_FALSE(game.shows("Panel_progress"));
}

TEST_F(GameLaunchTest, TheLaunchersStoreIsSavedOnTheWayOut) {
  drive::Driver& game = start();
  // The test saves nothing itself, so the value outlives the restart only if leaving the game
  // writes the store.
  gLaunch->appToLaunch->setValueForKey(kLuanchUid, 42);
  game.restart();
  EXPECT_EQ(gLaunch->appToLaunch->getValueForKey(kLuanchUid), 42);
}

}  // namespace
}  // namespace lumora
