/*
 * Drives the floating debug button and the menu behind it in a running game, and checks that a
 * start without the debug option has neither. The fixture reads the button's place and sends raw
 * touches for drags; other steps tap nodes by name through the driver. The menu's rows are read
 * from its data source, since they depend on the server path at the time the menu is opened. One
 * plain test needs no game and checks on hand-made JSON how groups of rows are folded.
 */
#include "app/configs/rows/GuideRows.h"
#include "app/models/guide/GuideManager.h"
#include "app/models/pet/farm/Staff.h"
#include "app/uikit/ViewRegistry.h"
#include "app/views/test/DebugTest.h"
#include "app/views/test/TestMenu.h"
#include "app/views/test/TestViews.h"
#include "base/Runtime.h"
#include "common/LaunchState.h"
#include "engine/input/Input.h"

namespace lumora {
namespace {

class DebugMenuTest : public DebugTest {
 protected:
  Node& button() { return driver().node("btnDebug"); }
  Vec2 centre() { return button().worldPosition(); }

  // Sends one whole touch: down at the first point, a move to each point in turn and up at the
  // last, with a frame after each so that they arrive as separate events. The loop begins at the
  // first point again, so the first move covers no distance. The list must not be empty, as its
  // first and last elements are read unchecked.
  void stroke(std::initializer_list<Vec2> points) {
    Input& input = driver().engine().input();
    input.touchBegan(*points.begin());
    driver().frame();
    for (const Vec2 point : points) {
      input.touchMoved(point);
      driver().frame();
    }
    // An initializer_list has no back(), but its end() is a plain pointer, so index -1 is the last
    // point.
    input.touchEnded(points.end()[-1]);
    driver().wait(0.2);
  }

  // The menu must be open. A row without a name gives an empty string, so it still shows up in a
  // comparison.
  std::vector<std::string> menuRows() {
    std::vector<std::string> names;
    for (const Json& row : driver().node<TestHomeLayer>("TestHomeLayer").getDataSource().elements()) {
      names.push_back(row["name"].string().value_or(""));
    }
    return names;
  }
};

TEST_F(DebugMenuTest, TheReleaseBuildMakesNoneOfIt) {
  // The count is static and may already hold layers made by earlier tests, so it is compared with
  // its value from before the start and not with zero.
  const int made = TestLayerBase::madeCount();
  drive::Driver& game = start({.farm = fixture("mid.json")});
  game.until("HomeMainLayer", 60);
  EXPECT_EQ(game.execute("monkey 150")["ok"], Json(true));
  game.execute("scene TowerScene");
  game.wait(1);
  EXPECT_FALSE(game.shows("TestRootLayer"));
  EXPECT_FALSE(game.shows("text=调试"));
  EXPECT_EQ(TestLayerBase::madeCount(), made);
  EXPECT_THROW(viewRegistry().createView("TestAddItemsLayer"), std::logic_error);
  // An answer without a boolean "ok" is read as true, so it fails the check instead of passing for
  // a refusal.
  EXPECT_FALSE(game.execute("open TestDataLayer")["ok"].boolean().value_or(true));
  game.clearErrors();
}

TEST_F(DebugMenuTest, TheButtonIsOnEveryScene) {
  startDebug();
  for (const char* scene : {"TowerScene", "StartScene", "LoginScene", "HomeScene"}) {
    driver().execute(fmt::format("scene {}", scene));
    driver().wait(0.5);
    EXPECT_TRUE(driver().shows("TestRootLayer/btnDebug")) << scene;
  }
  // A new scene's button is back at the top centre.
  EXPECT_EQ(centre(), Vec2(360, 1280 - 44));
}

TEST_F(DebugMenuTest, ATapOpensTheMenuAndADragMovesTheButton) {
  startDebug();
  const Vec2 middle = centre();

  // The finger goes 40 to the right and ends where it began, which still counts as a tap and opens
  // the menu.
  stroke({middle, middle + Vec2{40, 0}, middle});
  EXPECT_EQ(centre(), middle) << "a wobble near the centre is no drag";
  EXPECT_TRUE(driver().shows("TestHomeLayer"));
  // The menu has to be gone before the next stroke, which checks that none is opened.
  alertRoot().popAllAlertLayer(true);
  driver().wait(0.2);

  stroke({middle, middle + Vec2{0, -200}});
  EXPECT_EQ(centre(), middle + Vec2(0, -200)) << "the button follows the finger";
  EXPECT_FALSE(driver().shows("TestHomeLayer")) << "a drag that ends on the button opens nothing";

  const Vec2 moved = centre();
  // Pressed 80 right of the centre, twice as far out as the wobble went, so a move of 1 is already
  // a drag. The button shifts by the finger's travel and does not jump to put its centre under the
  // finger.
  const Vec2 end = moved + Vec2{80, 0};
  stroke({end, end + Vec2{1, 0}});
  EXPECT_EQ(centre(), moved + Vec2(1, 0)) << "a press near the end drags at its first move";
  EXPECT_FALSE(driver().shows("TestHomeLayer"));

  Node& entry = driver().node("TestEnterNode");
  driver().tap(Vec2{100, 300});
  EXPECT_EQ(entry.opacity(), 10);
  driver().wait(0.5);
  // The centre is read afresh, as the drags have moved the button. This tap also brings the faded
  // entry back from opacity 10 to 255.
  driver().tap(centre());
  EXPECT_EQ(entry.opacity(), 255);
  EXPECT_TRUE(driver().shows("TestHomeLayer"));
}

TEST_F(DebugMenuTest, TheMenuListsItsRowsAndOnProductionOnlyThree) {
  startDebug();
  driver().tap("btnDebug");
  driver().wait(1);
  EXPECT_THAT(menuRows(), testing::ElementsAre("切服务器", "修改时间", "游戏开关", "删除文件", "跳过引导", "战斗引导",
                                               "增减道具", "弹窗特效", "应用数据", "骨骼动画", "通讯调试", "模拟对战",
                                               "字体检查", "速度配置", "广告调试", "指定掠夺", "启动数据"));
  // Rows of three from the top left.
  const Vec2 first = driver().node("row_切服务器").worldPosition();
  EXPECT_GT(driver().node("row_修改时间").worldPosition().x, first.x);
  EXPECT_EQ(driver().node("row_修改时间").worldPosition().y, first.y);
  // 删除文件 is the fourth name, so it begins the second row: the same x as the first and a lower y,
  // as y grows upwards.
  EXPECT_EQ(driver().node("row_删除文件").worldPosition().x, first.x);
  EXPECT_LT(driver().node("row_删除文件").worldPosition().y, first.y);
  // Cells of a third of the width less the margins, 80 high, 10 apart, below the title and the close button.
  const Rect firstCell = driver().node("row_切服务器").worldBox();
  const Rect secondCell = driver().node("row_修改时间").worldBox();
  const Rect belowCell = driver().node("row_删除文件").worldBox();
  EXPECT_NEAR(firstCell.x, 10, 0.5);
  EXPECT_NEAR(firstCell.y + firstCell.height, 1280 - 80, 0.5);
  // Three cells and four gaps of 10 fill the width: 3 * 226.67 + 40 = 720.
  EXPECT_NEAR(firstCell.width, (720 - 40) / 3.0, 0.5);
  EXPECT_NEAR(firstCell.height, 80, 0.5);
  EXPECT_NEAR(secondCell.x - (firstCell.x + firstCell.width), 10, 0.5);
  EXPECT_NEAR(firstCell.y - (belowCell.y + belowCell.height), 10, 0.5);

  driver().tap("row_增减道具");
  driver().until("TestAddItemsLayer");
  EXPECT_EQ(driver().text("TestAddItemsLayer/labTitle"), "增减道具");
  driver().back();
  driver().wait(0.2);
  EXPECT_FALSE(driver().shows("TestAddItemsLayer"));
  EXPECT_TRUE(driver().shows("TestHomeLayer/row_增减道具")) << "the menu is still open, and shows again";

  // Calls the row handler with a row that the menu does not hold. The toast names just the last
  // part of the view name.
  TestMenuLayer::homeDidSelected(
      driver().node<TestHomeLayer>("TestHomeLayer"),
      Json::Object{{"name", "无此面板"}, {"viewName", "app.views.test.layers.TestNoSuchLayer"}});
  driver().wait(0.2);
  EXPECT_TRUE(toasts("没有这个面板：TestNoSuchLayer"));
  EXPECT_TRUE(driver().shows("TestHomeLayer")) << "a row without its panel leaves the menu open";

  // The menu is closed and opened again so that its rows are listed under the new server path.
  alertRoot().popAllAlertLayer(true);
  gLaunch->LaunchSrvPath = kProductionServer;
  driver().tap("btnDebug");
  driver().wait(1);
  // The order is checked too: 指定掠夺 stands before 应用数据 here, but after it in the full list.
  EXPECT_THAT(menuRows(), testing::ElementsAre("切服务器", "指定掠夺", "应用数据"));
  // The launch state is global, so the path is put back; EXPECT above lets this run even after a
  // mismatch.
  gLaunch->LaunchSrvPath = kDevelopmentServer;
}

TEST(TestConfigTest, FoldsGroupsOfOneRow) {
  const Json one = Json::Object{{"name", "a"}, {"viewName", "x.TestDataLayer"}};
  const Json group =
      Json::Object{{"name", "g"}, {"viewName", "app.views.test.TestHomeLayer"}, {"params", Json::Array{one}}};
  const Json empty = Json::Object{{"name", "e"}, {"viewName", "app.views.test.TestHomeLayer"}};
  const Json nested =
      Json::Object{{"name", "n"}, {"viewName", "app.views.test.TestHomeLayer"}, {"params", Json::Array{group, one}}};
  // A group with one row becomes that row, at any depth shown here: `group` turns into `one`, and
  // inside `nested` the same happens, leaving two rows there, so `nested` itself stays a group. A
  // row without "params" is kept as it is.
  const Json rows = prepareRows(Json::Array{group, empty, nested});
  EXPECT_EQ(rows.at(0), one);
  EXPECT_EQ(rows.at(1), empty);
  EXPECT_EQ(rows.at(2)["params"], Json(Json::Array{one, one}));
  EXPECT_EQ(panelClassName("app.views.test.layers.middle.TestNormalAdLayer"), "TestNormalAdLayer");
}

TEST_F(DebugMenuTest, SkippingTheGuideMarksTheEarlyStepsAndFillsASeat) {
  startDebug({.farm = saveWith({pet(3), pet(3)})});
  GuideManager& guides = gMgr->getGuideManager();
  // Steps from 40 on may be done or not in this save; their state is noted first, as skipping must
  // leave it alone.
  std::map<int, bool> later;
  for (const GuideRow& step : guides.getGuideConfig()) {
    if (step.id >= 40) later[step.id] = guides.isDoneGuideStep(step.id);
  }
  const size_t pets = gMgr->getPetManager().roster().getPetDatas().size();

  driver().tap("btnDebug");
  driver().wait(1);
  driver().tap("row_跳过引导");
  driver().wait(1);
  for (const GuideRow& step : guides.getGuideConfig()) {
    // The map is read only for ids from 40 on, the ones that were filled in above.
    const bool expected = step.id < 40 || later[step.id];
    EXPECT_EQ(guides.isDoneGuideStep(step.id), expected) << step.id;
  }
  const PetList records = gMgr->getPetManager().roster().getPetDatas();
  ASSERT_EQ(records.size(), pets + 1);
  EXPECT_EQ(std::ranges::count_if(records, [](const PetPtr& pet) { return pet->level == 10; }), 1);
  EXPECT_TRUE(driver().shows("seat3"));
}

}  // namespace
}  // namespace lumora
