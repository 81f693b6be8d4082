#include "app/configs/Tables.h"
#include "app/configs/rows/RedDiamondRows.h"
#include "base/Files.h"
#include "base/Runtime.h"
#include "common/LaunchState.h"
#include "support/GameTest.h"
#include "support/HotUpdateOffer.h"

namespace lumora {
namespace {

using GameLaunch = GameTest;

TEST_F(GameLaunch, AHotUpdateChangesTablesAndPicturesInTheSameRun) {
  const TempDirectory resources;
  writeFileAtomic(resources / "tables/DPBoxConfig.json", R"([["rgLv", "limit"], [5, 77]])");
  std::filesystem::create_directory(resources / "image");
  Bitmap{{3, 2}, std::vector<Color>(6)}.savePng(resources / "image/logo.png");

  drive::Driver& game =
      start({.prepareServer = [&](devserver::StandIn& server) { offerHotUpdate(server, resources.path(), 126102); }});
  game.wait(3);
  EXPECT_EQ(gLaunch->kResVersion, 126102);
  EXPECT_EQ(Tables(runtime().files).dropBoxLimits().back().limit, 77);
  EXPECT_EQ(game.engine().resources().image("image/logo.png")->size.width, 3);
}

TEST_F(GameLaunch, TheLaunchersStoreIsSavedOnTheWayOut) {
  drive::Driver& game = start();
  gLaunch->appToLaunch->setValueForKey(kLuanchUid, 42);
  game.restart();
  EXPECT_EQ(gLaunch->appToLaunch->getValueForKey(kLuanchUid), 42);
}

}  // namespace
}  // namespace lumora
