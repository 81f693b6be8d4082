// The views that the farm does not show at present.
#include "app/models/st/STManager.h"
#include "app/scenes/HomeScene.h"
#include "app/views/guide/GuideNode.h"
#include "app/views/guide/GuideRootLayer.h"
#include "app/views/home/DiggingHeadsNode.h"
#include "app/views/home/FarmTest.h"
#include "app/views/home/FarmTouch.h"
#include "app/views/home/HomeAdNativeNode.h"
#include "app/views/home/HomeBackgroundLayer.h"
#include "app/views/home/LevelNode.h"
#include "app/views/home/entries/EventEntries.h"
#include "engine/render/ProgressBar.h"

namespace lumora {
namespace {

using SpareViews = FarmTest;

// Adds each view to the running farm by hand, then lets time pass once and checks them together.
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
  // Level 0 hides the badge instead of showing a zero.
  level.setLevel(0);
  EXPECT_FALSE(game.shows("seat1/imgLevel"));

  DiggingHeadsNode& heads = *farm().add<DiggingHeadsNode>();
  PetData digger = pet(1);
  digger.digEndTime = game.clock().now() + 4;
  // The id is also the loop counter. The cave takes five heads, and the sixth is refused.
  for (digger.id = 1; digger.id <= 6; ++digger.id) EXPECT_EQ(heads.enterCave(digger), digger.id <= 5);
  digger.id = 2;
  heads.startDig(digger);

  game.wait(2.1);
  // Digging ends 4 seconds after the clock was read, and 2.1 seconds have passed, which is about
  // 52 percent.
  EXPECT_NEAR(game.node<ProgressBar>("imgHead2/ring").percent(), 52, 2);
  EXPECT_LT(glow.opacity(), 255);
  EXPECT_EQ(game.text("HomeAdNativeNode/RedPointNode"), "3");
  EXPECT_TRUE(game.shows("GuideNode/text=3秒"));
  game.tap("tuboshuNode/button");
  EXPECT_TRUE(game.shows("TuboshuAlertLayer"));
}

TEST_F(SpareViews, TheOlderStepsFrameTheirPlacesOneStepAtATime) {
  drive::Driver& game = playWith({pet(1)});
  GuideRootLayer& root = *farm().add<GuideRootLayer>();
  // What each step must show: how many GuideLayer frames, whether a moving hand demonstrates a
  // drag in place of the still one, and whether there is a text.
  const struct {
    int step;
    size_t frames;
    bool drags;
    bool text;
  } steps[] = {{1, 1, false, true}, {2, 1, false, true}, {3, 1, false, false},
               {4, 1, true, true},  {5, 2, true, true},  {6, 1, false, true}};
  for (const auto& [step, frames, drags, text] : steps) {
    ASSERT_TRUE(root.executeGuideStep(step));
    game.wait(0.5);
    const std::string name = "guideStep" + std::to_string(step);
    Node& shown = game.node(name);
    EXPECT_EQ(root.getExecuteingGuideId(), step);
    EXPECT_EQ(
        std::ranges::count_if(shown.children(), [](const auto& child) { return child->className() == "GuideLayer"; }),
        static_cast<ptrdiff_t>(frames))
        << name;
    EXPECT_EQ(game.shows(name + "/HandAnim"), drags) << name;
    EXPECT_EQ(game.shows(name + "/guideHand"), !drags) << name;
    EXPECT_EQ(game.shows(name + "/GuideNode"), text) << name;
    // A new step has to replace the one before it, so only one child of the root may be visible.
    EXPECT_EQ(std::ranges::count_if(root.children(), [](const auto& child) { return child->isVisible(); }), 1);
  }
  EXPECT_TRUE(game.shows(
      "guideStep6/GuideNode/"
      "text=现在可以购买更多宠物蛋，不断孵化合成！培养神兽是需要坚持和毅力的，我相信终有一天，你会成功的！"));
  // There is no step 7. The refusal leaves step 6 on the screen and as the current id.
  EXPECT_FALSE(root.executeGuideStep(7));
  EXPECT_EQ(root.getExecuteingGuideId(), 6);
  root.removeGuideLayer();
  game.frame();
  EXPECT_FALSE(game.shows("guideStep6"));
}

TEST_F(SpareViews, ASeatGoesBackAndARecordingKeepsPointsOfTheLayout) {
  constexpr std::string_view kOpenGround = "@40,700";
  drive::Driver& game = playWith({pet(1)});
  SeatGrid& seats = farm().seats();
  PetNormalNode& first = seats.at(1);
  const Vec2 place = first.position();
  // The seat is moved off its place by hand, and seatback has to return it exactly.
  first.setPosition(place + Vec2(90, 40));
  seats.seatback(first);
  EXPECT_EQ(first.position(), place);

  FarmTouch& touch = farm().touch();
  const Node& layout = game.node("pnlMain");
  game.tap(kOpenGround);
  // Taps are kept only in record mode, so this one leaves no point.
  EXPECT_THAT(touch.getRecordedPos(), testing::IsEmpty());
  touch.setRecordMode(true);
  game.tap(kOpenGround);
  const float before = layout.position().y;
  touch.moveToBottom();
  game.wait(0.5);
  game.tap(kOpenGround);
  const std::vector<Vec2>& points = touch.getRecordedPos();
  ASSERT_THAT(points, testing::SizeIs(2));
  // Makes sure that the layout really moved, since the next check would also hold for two equal
  // points and no scrolling.
  EXPECT_GT(layout.position().y - before, 10);
  // Both taps hit the same spot of the screen, but points are stored relative to the layout. If
  // the layout rises by 200, the second point is 200 lower.
  EXPECT_NEAR(points[0].y - points[1].y, layout.position().y - before, 0.5);
}

TEST_F(SpareViews, TheFarmIsTimedAgainstARoomList) {
  drive::Driver& game = playWith({pet(1)});
  auto& scene = dynamic_cast<HomeScene&>(*game.engine().stage().runningScene());
  const auto events = [] { return gZySTMgr->queue().getAllEvent().size(); };
  const auto last = [] { return gZySTMgr->queue().getAllEvent().back().label; };

  // Closing the room list starts the farm's time. Showing it logs that time and starts the room
  // list's own.
  scene.didClosedRoomList();
  game.wait(5);
  scene.didShowedRoomList();
  EXPECT_EQ(last(), "HomeScene;5");
  game.wait(3);
  scene.didClosedRoomList();
  EXPECT_EQ(last(), "HomeRoomScene;3");
  const size_t count = events();
  // A second close in a row has no open room list to time, so it must add no event.
  scene.didClosedRoomList();
  EXPECT_EQ(events(), count);
}

}  // namespace
}  // namespace lumora
