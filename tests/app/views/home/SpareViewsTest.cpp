// The views that the farm does not show at present.
#include "app/views/guide/GuideNode.h"
#include "app/views/guide/GuideRootLayer.h"
#include "app/views/home/DiggingHeadsNode.h"
#include "app/views/home/FarmTest.h"
#include "app/views/home/HomeAdNativeNode.h"
#include "app/views/home/HomeBackgroundLayer.h"
#include "app/views/home/LevelNode.h"
#include "app/views/home/entries/EventEntries.h"
#include "engine/render/ProgressBar.h"

namespace lumora {
namespace {

using SpareViews = FarmTest;

TEST_F(SpareViews, StillWork) {
  drive::Driver& game = playWith({pet(1)});
  farm().add<HomeBackgroundLayer>()->hideGuoduBg();
  farm().add<HomeAdNativeNode>()->updateRedPoint(3);
  farm().add<GuideNode>()->setGuideId(24);
  farm().entries().showTuboshuNode();

  const Node& glow = GuideRootLayer::showGrowAnim(game.node("btnBuy"));
  LevelNode& level = newLevelNode(game.node("seat1"));
  level.setLevel(7);
  EXPECT_EQ(game.text("seat1/LevelNode"), "等级 : 7");
  level.setLevel(0);
  EXPECT_FALSE(game.shows("seat1/imgLevel"));

  DiggingHeadsNode& heads = *farm().add<DiggingHeadsNode>();
  PetData digger = pet(1);
  digger.digEndTime = game.clock().now() + 4;
  for (digger.id = 1; digger.id <= 6; ++digger.id) EXPECT_EQ(heads.enterCave(digger), digger.id <= 5);
  digger.id = 2;
  heads.startDig(digger);

  game.wait(2.1);
  EXPECT_NEAR(game.node<ProgressBar>("imgHead2/ring").percent(), 52, 2);
  EXPECT_LT(glow.opacity(), 255);
  EXPECT_EQ(game.text("HomeAdNativeNode/RedPointNode"), "3");
  EXPECT_TRUE(game.shows("GuideNode/text=3秒"));
  game.tap("tuboshuNode/button");
  EXPECT_TRUE(game.shows("TuboshuAlertLayer"));
}

}  // namespace
}  // namespace lumora
