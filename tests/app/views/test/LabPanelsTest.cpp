/*
 * Checks the debug panels for alerts, toasts, buttons, grids, curves, weighted draws, falling
 * gold, areas and remote pictures. The plain tests call the static rules behind some of them with
 * odd input and need no game. The debug fixture starts a game before each test, opens a panel by
 * name and then mixes taps through the driver with direct calls on the panel, so that both the
 * controls and the resulting state are seen. A second fixture starts the game without the debug
 * option and checks that the same panels cannot be created.
 */
#include <cmath>

#include <fmt/format.h>

#include "app/configs/Tables.h"
#include "app/uikit/NetImage.h"
#include "app/uikit/ViewRegistry.h"
#include "app/uikit/dialog/BlockLayer.h"
#include "app/uikit/dialog/NormalAlertLayer.h"
#include "app/utils/GameStateConfig.h"
#include "app/utils/UserDefaultManager.h"
#include "app/views/public/GoldDropAnimateNode.h"
#include "app/views/public/GridViewLayer.h"
#include "app/views/test/DebugTest.h"
#include "app/views/test/layers/labs/KitPanels.h"
#include "app/views/test/layers/labs/LabPanels.h"
#include "base/JsonFields.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "engine/widget/Button.h"

namespace lumora {
namespace {

// Looks at direct children only, in their order in the node, and takes types derived from T as
// well. The pointers are borrowed and go stale once the node drops a child.
template <class T>
std::vector<T*> childrenOf(const Node& node) {
  std::vector<T*> found;
  for (const auto& child : node.children()) {
    if (auto* wanted = dynamic_cast<T*>(child.get())) found.push_back(wanted);
  }
  return found;
}

class LabPanelsTest : public DebugTest {
 protected:
  // Every test of this fixture begins in a debug game with the arrival dialogs closed, so its body
  // can open a panel at once.
  void SetUp() override { startDebug(); }

  // The name serves as the title too. The reference is good only while the panel stays open.
  template <class Panel>
  Panel& open(std::string_view name) {
    openPanel(name, name);
    return driver().node<Panel>(name);
  }

  // Uses EXPECT and a default id instead of ASSERT, which cannot be used in a function that
  // returns a value; a missing dialog is reported without dereferencing null.
  AlertId shownAlert(const TestAlertLayer& panel) {
    EXPECT_NE(panel.getAlert(), nullptr);
    return panel.getAlert() ? panel.getAlert()->getConfig().id : AlertId{};
  }
};

// Built on FarmTest and not on DebugTest, so no debug game is started before the test body.
class LabReleaseTest : public FarmTest {};

// Positions count from 1, so the wrap works on index - 1: 6 of 5 gives 5 mod 5 = 0 and so position
// 1, while 0 of 5 gives -1, which must wrap to 4 and so position 5. C++'s % keeps the sign of a
// negative index, which is why the negative cases matter. For -1003, -1004 wraps to 1 and so
// position 2. An empty table gives 0, which is no position.
TEST(LabRulesTest, TheAlertIndexWrapsOntoTheTableAtBothEnds) {
  const struct {
    int64_t index;
    size_t rows;
    int64_t position;
  } cases[] = {{1, 5, 1},     {5, 5, 5},    {6, 5, 1}, {0, 5, 5},  {-4, 5, 1}, {-5, 5, 5},
               {-1003, 5, 2}, {1002, 5, 2}, {7, 1, 1}, {-7, 1, 1}, {3, 0, 0}};
  for (const auto& row : cases) {
    EXPECT_EQ(TestAlertLayer::wrappedPosition(row.index, row.rows), row.position) << row.index << " of " << row.rows;
  }
}

// Fractions are cut, so "12.7" is 12, and a minus sign is kept. Text with anything after the
// number, such as "3x", is 0 as a whole. Values that are not finite or too large also give 0,
// since converting a double outside the range of int64_t is undefined; "9e18" would still fit, so
// the limit lies below that range.
TEST(LabRulesTest, WeightsAreWholeNumbersAndTextIsNone) {
  const std::pair<std::string_view, int64_t> cases[] = {{"10", 10},   {"", 0},       {"abc", 0},  {"12.7", 12},
                                                        {"-5", -5},   {"1e3", 1000}, {"nan", 0},  {"3x", 0},
                                                        {"1e300", 0}, {"-1e99", 0},  {"9e18", 0}, {"inf", 0}};
  for (const auto& [text, weight] : cases) EXPECT_EQ(TestQuanzhongLayer::readWeight(std::string(text)), weight) << text;
}

TEST(LabRulesTest, TheCurveTextGivesOffsetsAndRatiosAndSurvivesAFlatAxis) {
  // Offsets are taken from the start, and ratios divide them by the distance from start to end on
  // each axis. For p1 that is (0 - 100) / 200 = -0.50 and (50 - 100) / 200 = -0.25.
  EXPECT_EQ(TestBezierLayer::describe({100, 100}, {0, 50}, {300, 150}, {300, 300}),
            "起始点固定为(0, 0)。整体等比缩放、等量偏移，形状一样。\n"
            "相对距离：start:(0.0, 0.0); p1:(-100.0, -50.0); p2:(200.0, 50.0); end:(200.0, 200.0)\n"
            "相对比例：start:(0.00, 0.00); p1:(-0.50, -0.25); p2:(1.00, 0.25); end:(1.00, 1.00)");
  // Start and end on one vertical line: the x ratios have nothing to divide by, the offsets are still right.
  const std::string vertical = TestBezierLayer::describe({100, 100}, {150, 100}, {100, 300}, {100, 400});
  EXPECT_NE(vertical.find("p1:(50.0, 0.0); p2:(0.0, 200.0); end:(0.0, 300.0)"), std::string::npos) << vertical;
  // The x distance is 0 here, so p1 gives 50 / 0 = inf, while its y is 0 / 300 = 0.00.
  EXPECT_NE(vertical.find("p1:(inf, 0.00)"), std::string::npos) << vertical;
  // The end point gives 0 / 0 on x and 300 / 300 on y. The search text leaves out the opening
  // bracket, so a nan printed with a minus sign matches too.
  EXPECT_NE(vertical.find("nan, 1.00)"), std::string::npos) << vertical;
}

TEST(LabRulesTest, TheGoldShowerReadsNumbersOrTextsAndKeepsThemSane) {
  const auto read = [](Json values) { return GoldDropAnimateNode::readParams({720, 1280}, values, nullptr); };
  // Numbers written as text and plain numbers are read alike, as the panel's fields deliver text.
  const GoldDropAnimateNode::Params typed =
      read(*Json::parse(R"({"count": "50", "minTotalTime": "1.5", "maxTotalTime": 2.5, "shuaijian": "0.2"})"));
  EXPECT_EQ(typed.count, 50);
  EXPECT_DOUBLE_EQ(typed.minTotalTime, 1.5);
  EXPECT_DOUBLE_EQ(typed.maxTotalTime, 2.5);
  EXPECT_DOUBLE_EQ(typed.shuaijian, 0.2);

  // A count and a damping that are too large are cut to their limits. Times in the wrong order are
  // swapped and not cut: 3 and 1 become a minimum of 1 and a maximum of 3.
  const GoldDropAnimateNode::Params odd =
      read(*Json::parse(R"({"count": "1e12", "minTotalTime": "3", "maxTotalTime": "1", "shuaijian": "7"})"));
  EXPECT_EQ(odd.count, GoldDropAnimateNode::kMaxCount);
  EXPECT_DOUBLE_EQ(odd.minTotalTime, 1);
  EXPECT_DOUBLE_EQ(odd.maxTotalTime, 3);
  EXPECT_DOUBLE_EQ(odd.shuaijian, GoldDropAnimateNode::kMaxDamping);

  // Unreadable text, a negative time and null all end as 0, so a shower made from them has nothing
  // to drop.
  const GoldDropAnimateNode::Params junk =
      read(*Json::parse(R"({"count": "many", "minTotalTime": "-2", "maxTotalTime": null, "shuaijian": "x"})"));
  EXPECT_EQ(junk.count, 0);
  EXPECT_DOUBLE_EQ(junk.minTotalTime, 0);
  EXPECT_DOUBLE_EQ(junk.maxTotalTime, 0);
  EXPECT_DOUBLE_EQ(junk.shuaijian, 0);
}

TEST(LabRulesTest, BouncesShrinkByTheRateAndEnd) {
  // Each height is the one before times the rate. The next after 1.6 would be 0.32, which is too
  // small to be kept.
  const std::vector<float> bounces = GoldDropAnimateNode::bounceHeights(1000, 0.2);
  ASSERT_EQ(bounces.size(), 4u);  // 200, 40, 8, 1.6
  EXPECT_FLOAT_EQ(bounces[0], 200);
  EXPECT_FLOAT_EQ(bounces[3], 1.6f);
  EXPECT_TRUE(GoldDropAnimateNode::bounceHeights(1000, 0).empty());
  // A rate of 1 would never shrink, so the largest allowed rate must still bring the list to an
  // end.
  EXPECT_LT(GoldDropAnimateNode::bounceHeights(1000, GoldDropAnimateNode::kMaxDamping).size(), 100u);
}

TEST_F(LabPanelsTest, TheAlertBrowserWrapsAndItsDialogsStay) {
  TestAlertLayer& panel = open<TestAlertLayer>("TestAlertLayer");
  const std::vector<AlertRow>& rows = gTables->alerts().rows();
  ASSERT_GT(rows.size(), 2u);
  EXPECT_EQ(shownAlert(panel), rows.front().id);

  // The browser opens on the first row, so one step back wraps to the last.
  driver().tap("TestAlertLayer/btnFront");
  EXPECT_EQ(shownAlert(panel), rows.back().id);
  driver().tap("TestAlertLayer/btnNext");
  driver().wait(0.3);
  EXPECT_EQ(shownAlert(panel), rows.front().id);
  // Two full rounds lead back to the first row and the extra step goes on to the last. Only one
  // dialog may remain after all these steps, so each new one has to replace the one before.
  for (size_t step = 0; step < 2 * rows.size() + 1; ++step) panel.frontOnClicked();
  EXPECT_EQ(shownAlert(panel), rows.back().id);
  EXPECT_EQ(childrenOf<NormalAlertLayer>(panel).size(), 1u);

  // Its buttons go to the panel, which does nothing with them.
  panel.nextOnClicked();
  NormalAlertLayer* dialog = panel.getAlert();
  ASSERT_NE(dialog, nullptr);
  // Shown at once, without the opening animation.
  const std::vector<BlockLayer*> dims = childrenOf<BlockLayer>(*dialog);
  ASSERT_EQ(dims.size(), 1u);
  const std::vector<ColorLayer*> shades = childrenOf<ColorLayer>(*dims[0]);
  ASSERT_EQ(shades.size(), 1u);
  EXPECT_EQ(shades[0]->opacity(), TestAlertLayer::kShownDimOpacity);
  // A dialog may lack one of its two buttons, so each is checked before it is tapped.
  for (Button* button : {dialog->getLeftButton(), dialog->getRightButton()}) {
    if (button) driver().tap(button->worldBox().center());
  }
  // Even a direct close() must leave the dialog in place: the same pointer is still held and it is
  // still visible.
  dialog->close();
  driver().wait(0.3);
  EXPECT_EQ(panel.getAlert(), dialog);
  EXPECT_TRUE(dialog->isRealVisible());
  EXPECT_TRUE(driver().shows("TestAlertLayer"));
}

TEST_F(LabPanelsTest, ThePickerMovesTheBrowserAndAnUnknownIdChangesNothing) {
  TestAlertLayer& panel = open<TestAlertLayer>("TestAlertLayer");
  const std::vector<AlertRow>& rows = gTables->alerts().rows();
  // at() throws if the table has fewer than three rows. The panel counts from 1, so the row at
  // index 2 has position 3.
  const AlertRow& third = rows.at(2);
  const std::string id = pickerdata::idText(toJson(third.id));
  typeInto("TestAlertLayer/nodePicker", id);
  EXPECT_EQ(panel.getIndex(), 3);
  EXPECT_EQ(shownAlert(panel), third.id);

  typeInto("TestAlertLayer/nodePicker", "987654");
  EXPECT_EQ(panel.getIndex(), 3);
  EXPECT_EQ(shownAlert(panel), third.id);
}

TEST_F(LabPanelsTest, AutoAdvancesEveryHalfSecondWithOneTimerUntilStopped) {
  TestAlertLayer& panel = open<TestAlertLayer>("TestAlertLayer");
  driver().tap("TestAlertLayer/btnAuto");
  // Pressing the button steps at once, from 1 to 2. The next 1.05 seconds hold two periods of half
  // a second, which gives 4; the extra 0.05 keeps the second tick clear of the edge.
  EXPECT_EQ(panel.getIndex(), 2);
  driver().wait(1.05);
  EXPECT_EQ(panel.getIndex(), 4);
  // A second press restarts the period: still one step each half second.
  panel.autoOnClicked();
  // The second press again steps at once, to 5, and two periods lead to 7. A first timer that was
  // still running would push the index further.
  EXPECT_EQ(panel.getIndex(), 5);
  driver().wait(1.05);
  EXPECT_EQ(panel.getIndex(), 7);

  driver().tap("TestAlertLayer/btnStop");
  const int64_t stopped = panel.getIndex();
  driver().wait(2);
  EXPECT_EQ(panel.getIndex(), stopped);
  EXPECT_FALSE(panel.isAuto());

  // The panel is closed while the timer runs, so closing has to work without a stop before it.
  panel.autoOnClicked();
  driver().tap("TestAlertLayer/btnClose");
  driver().gone("TestAlertLayer");
}

TEST_F(LabPanelsTest, ToastsCountAndTheDebugSwitchIsStored) {
  // The switch is a stored value, so it is set before the panel opens and the first label does not
  // depend on earlier runs.
  setValue(kIsShowDebugToast, false);
  TestToastLayer& panel = open<TestToastLayer>("TestToastLayer");
  EXPECT_TRUE(driver().shows("TestToastLayer/text=否"));
  driver().tap("TestToastLayer/btnToast");
  EXPECT_TRUE(toasts("角解体罗曼蒂克回归顶起回归顶起回归顶起 1"));
  driver().tap("TestToastLayer/btnToast");
  driver().wait(0.3);
  EXPECT_TRUE(toasts("角解体罗曼蒂克回归顶起回归顶起回归顶起 2"));
  EXPECT_EQ(panel.getCount(), 2);

  driver().tap("TestToastLayer/btnDebugToast");
  EXPECT_TRUE(getValue(kIsShowDebugToast));
  EXPECT_TRUE(driver().shows("TestToastLayer/text=是"));
  driver().wait(0.3);
  driver().tap("TestToastLayer/btnDebugToast");
  EXPECT_FALSE(getValue(kIsShowDebugToast));
  EXPECT_TRUE(driver().shows("TestToastLayer/text=否"));

  // Requests sent so far are taken away first, so what is found after the tap was sent since then.
  driver().server().takeRequests();
  driver().tap("TestToastLayer/btnMarquee");
  driver().wait(1);
  EXPECT_FALSE(driver().server().takeRequests().empty());
}

TEST_F(LabPanelsTest, TheButtonGalleryShowsEveryStyleWithItsFiveTitles) {
  TestButtonLayer& panel = open<TestButtonLayer>("TestButtonLayer");
  const std::vector<ButtonRow>& rows = panel.getDataSource();
  ASSERT_EQ(rows.size(), gTables->BottonConfig().rows().size());
  GridViewLayer& grid = *panel.getGrid();
  // Cells run row by row with all variants of a style side by side, so a cell's index is row * 5 +
  // variant.
  EXPECT_EQ(grid.getCellNumber(), rows.size() * TestButtonLayer::kVariants);
  driver().wait(3);

  const std::string fourth = pickerdata::idText(toJson(rows.at(3).id));
  // Variant 0 bears the style's id and the others a fixed title. Index 15 is 3 * 5 + 0, the id of
  // the fourth style, and 16 is its variant 1. The titles at 1 and 4 differ only in the number of
  // spaces.
  const std::pair<size_t, std::string> titles[] = {
      {0, pickerdata::idText(toJson(rows.at(0).id))}, {1, "购 买"}, {4, "购    买"}, {15, fourth}, {16, "购 买"}};
  for (const auto& [index, title] : titles) {
    Node* cell = grid.getCell(index);
    ASSERT_NE(cell, nullptr) << index;
    const std::vector<ZyButton*> buttons = childrenOf<ZyButton>(*cell);
    ASSERT_EQ(buttons.size(), 1u) << index;
    EXPECT_EQ(buttons[0]->getTitleForState(), title) << index;
  }
  const std::vector<Label*> notes = childrenOf<Label>(*grid.getCell(0));
  ASSERT_EQ(notes.size(), 1u);
  const Size size = childrenOf<ZyButton>(*grid.getCell(0))[0]->contentSize();
  // The note gives the button's size rounded to the nearest whole number, not cut.
  EXPECT_EQ(notes[0]->text(), fmt::format("id。宽{}, 高{}", std::lround(size.width), std::lround(size.height)));
}

TEST_F(LabPanelsTest, TheGridsHoldFiftyCellsAndStartInTheMiddle) {
  TestGridLayer& panel = open<TestGridLayer>("TestGridLayer");
  driver().wait(2);
  for (GridViewLayer* grid : {panel.getLeftGrid(), panel.getRightGrid()}) {
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->getCellNumber(), TestGridLayer::kCells);
    // getCell() counts from 0 while the names count from 1, so this is the cell named cell50.
    EXPECT_NE(grid->getCell(TestGridLayer::kCells - 1), nullptr);
  }
  // The left grid is 1024 high, 0.8 of the screen, and the right one 288 wide, 0.4 of it.
  EXPECT_EQ(panel.getLeftGrid()->contentSize(), Size(314, 1280 * 0.8f));
  EXPECT_EQ(panel.getRightGrid()->contentSize(), Size(720 * 0.4f, 182));
  // Numbered from 1 to 50; the sideways grid has cell 25 in view.
  EXPECT_EQ(driver().text("TestGridLayer/gridLeft/cell1"), "1");
  EXPECT_EQ(driver().text("TestGridLayer/gridLeft/cell50"), "50");
  EXPECT_TRUE(driver().shows("TestGridLayer/gridRight/cell25"));
  EXPECT_EQ(driver().text("TestGridLayer/gridRight/cell25"), "25");
}

TEST_F(LabPanelsTest, DraggingAHandleMovesItAndRestartsTheDots) {
  TestBezierLayer& panel = open<TestBezierLayer>("TestBezierLayer");
  const Vec2 first = panel.getPoint(TestBezierLayer::kFirst);
  const Vec2 start = panel.getPoint(TestBezierLayer::kStart);
  driver().wait(0.5);
  Node& dot = driver().node<Node>("TestBezierLayer/dot1");
  // The first dot has left the start by now, so finding it back there after the drag proves a
  // restart.
  EXPECT_NE(dot.position(), start);

  // A drag that begins on no handle moves nothing and leaves the dots running.
  const Vec2 empty{40, 200};
  driver().drag(empty, empty + Vec2{100, 100});
  EXPECT_EQ(panel.getPoint(TestBezierLayer::kFirst), first);
  EXPECT_EQ(panel.getPoint(TestBezierLayer::kStart), start);

  // The handle is grabbed at its middle, and its point moves by exactly the finger's travel.
  const Vec2 grab = driver().node<Node>("TestBezierLayer/handleP1").worldBox().center();
  driver().drag(grab, grab + Vec2{30, 60});
  EXPECT_EQ(panel.getPoint(TestBezierLayer::kFirst), first + Vec2(30, 60));
  // Released: every dot is back on the start, the first leaves a tenth of a second later.
  for (int index = 1; index <= TestBezierLayer::kDots; ++index) {
    EXPECT_EQ(driver().node<Node>(fmt::format("TestBezierLayer/dot{}", index)).position(), start) << index;
  }
  // Only the first point has changed; the other three are read from the panel, so the label must
  // have been refreshed with the drag.
  EXPECT_EQ(driver().text("TestBezierLayer/labInfo"),
            TestBezierLayer::describe(start, first + Vec2(30, 60), panel.getPoint(TestBezierLayer::kSecond),
                                      panel.getPoint(TestBezierLayer::kEnd)));
}

TEST_F(LabPanelsTest, TheWeightedDrawCountsAndNeverDividesByZero) {
  // When no weight is above zero, or there are no weights at all, all draws fall to the first
  // entry instead of dividing by a total of zero. A single positive weight takes every draw.
  const struct {
    std::vector<int64_t> weights;
    int draws;
    TestQuanzhongLayer::Tally expected;
  } exact[] = {
      {{0, 0, 0, 0, 0}, 100, {100, 0, 0, 0, 0}},
      {{-3, 0, 0, 0, 0}, 10, {10, 0, 0, 0, 0}},
      {{}, 5, {5, 0, 0, 0, 0}},
      {{0, 0, 7, 0, 0}, 50, {0, 0, 50, 0, 0}},
  };
  for (const auto& row : exact) EXPECT_EQ(TestQuanzhongLayer::tally(row.weights, row.draws), row.expected);

  const std::vector<int64_t> weights{10, 80, 10, 0, 0};
  const TestQuanzhongLayer::Tally counts = TestQuanzhongLayer::tally(weights, 1000);
  EXPECT_EQ(counts[3] + counts[4], 0);
  // The draws are random, so the counts get bounds: 100 and 800 are expected, with standard
  // deviations of about 9.5 and 12.6, which makes 40 and 50 roughly four deviations wide. Entries
  // of weight 0 must never win.
  EXPECT_NEAR(counts[0], 100, 40);
  EXPECT_NEAR(counts[1], 800, 50);
  EXPECT_NEAR(counts[2], 100, 40);

  open<TestQuanzhongLayer>("TestQuanzhongLayer");
  driver().tap("TestQuanzhongLayer/btnOnce");
  // Which row wins the single draw is open, so the test counts labels: one row with 1 and four
  // with 0.
  int ones = 0;
  int zeros = 0;
  for (int row = 1; row <= 5; ++row) {
    const std::string tally = driver().text(fmt::format("TestQuanzhongLayer/row{}/labCount", row));
    ones += tally == "x 1次";
    zeros += tally == "x 0次";
  }
  EXPECT_EQ(ones, 1);
  EXPECT_EQ(zeros, 4);

  // A weight has at most five digits.
  typeInto("TestQuanzhongLayer/row1", "1234567");
  EXPECT_EQ(driver().node<EditBox>("TestQuanzhongLayer/row1/inputBox").text(), "12345");
  // The text is no number, so every weight reads as 0 and the thousand draws all go to the first
  // row.
  for (int row = 1; row <= 5; ++row) typeInto(fmt::format("TestQuanzhongLayer/row{}", row), "无");
  driver().tap("TestQuanzhongLayer/btnThousand");
  EXPECT_EQ(driver().text("TestQuanzhongLayer/row1/labCount"), "x 1000次");
}

TEST_F(LabPanelsTest, EachPlayStartsAShowerThatRemovesItselfWhenDone) {
  open<TestGoldDropAnimateNode>("TestGoldDropAnimateNode");
  typeInto("TestGoldDropAnimateNode/rowCount", "20");
  typeInto("TestGoldDropAnimateNode/rowMaxTime", "1");
  typeInto("TestGoldDropAnimateNode/rowMinTime", "0.5");
  driver().tap("TestGoldDropAnimateNode/btnPlay");
  driver().wait(0.3);
  // The second press comes while the first shower is still falling, so both must run side by side,
  // each with its own coins.
  driver().tap("TestGoldDropAnimateNode/btnPlay");
  auto& panel = driver().node<TestGoldDropAnimateNode>("TestGoldDropAnimateNode");
  const std::vector<GoldDropAnimateNode*> showers = childrenOf<GoldDropAnimateNode>(panel);
  ASSERT_EQ(showers.size(), 2u);
  EXPECT_EQ(showers[0]->getParams().count, 20);
  EXPECT_EQ(childrenOf<Sprite>(*showers[0]).size(), 20u);
  // Longer than the longest fall of 1 second that was typed in, so both showers have had time to
  // end and remove themselves.
  driver().wait(4);
  EXPECT_TRUE(childrenOf<GoldDropAnimateNode>(panel).empty());

  // Nothing to drop is done at once, and still removed.
  typeInto("TestGoldDropAnimateNode/rowCount", "");
  driver().tap("TestGoldDropAnimateNode/btnPlay");
  driver().wait(0.3);
  EXPECT_TRUE(childrenOf<GoldDropAnimateNode>(panel).empty());
}

TEST_F(LabPanelsTest, TheAreaPickerChoosesAndItsButtonClosesTheHost) {
  TestAddressLayer& panel = open<TestAddressLayer>("TestAddressLayer");
  AreaSelectNode* area = panel.getAreaNode();
  ASSERT_NE(area, nullptr);
  // The picker sits on the bottom edge of the screen.
  EXPECT_EQ(area->worldBox().origin().y, 0);
  // The province is chosen first, as the city is picked within it; the label must show both parts.
  driver().tap("TestAddressLayer/nodeProvinces/btnArea3");
  driver().tap("TestAddressLayer/nodeCities/btnArea2");
  EXPECT_EQ(area->getAreaText(), "四川省 绵阳市");
  EXPECT_EQ(driver().text("TestAddressLayer/labChoice"), "四川省 绵阳市");
  driver().tap("TestAddressLayer/btnConfirm");
  driver().gone("TestAddressLayer");
}

TEST_F(LabPanelsTest, TheRemotePicturesWaitWithAndWithoutADefault) {
  open<TestNetImageLayer>("TestNetImageLayer");
  auto& withDefault = driver().node<NetImage>("TestNetImageLayer/imgWithDefault");
  auto& without = driver().node<NetImage>("TestNetImageLayer/imgWithout");
  EXPECT_EQ(withDefault.getUrl(), TestNetImageLayer::pictureUrl());
  // Both pictures share one address, so the default sprite is what sets the two apart.
  EXPECT_EQ(without.getUrl(), withDefault.getUrl());
  EXPECT_FALSE(withDefault.getUrl().empty());
  EXPECT_EQ(withDefault.getDefaultSpriteName(), TestNetImageLayer::kDefaultSprite);
  EXPECT_TRUE(without.getDefaultSpriteName().empty());
  EXPECT_EQ(withDefault.worldBox().center(), Vec2(300, 100));
  EXPECT_EQ(without.worldBox().center(), Vec2(500, 100));
}

TEST_F(LabReleaseTest, TheReleaseBuildRefusesThem) {
  // Starts without the debug option, so the views must be refused although their classes are built
  // in.
  start({.farm = fixture("mid.json")}).until("HomeMainLayer", 60);
  for (const char* name : {"TestAlertLayer", "TestToastLayer", "TestButtonLayer", "TestGridLayer", "TestBezierLayer",
                           "TestQuanzhongLayer", "TestGoldDropAnimateNode", "TestAddressLayer", "TestNetImageLayer"}) {
    // The refusal is an exception and not a null view; the name is added to a failure to tell
    // which panel got through.
    EXPECT_THROW(viewRegistry().createView(name), std::logic_error) << name;
  }
}

}  // namespace
}  // namespace lumora
