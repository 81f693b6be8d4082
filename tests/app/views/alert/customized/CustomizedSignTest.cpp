/*
 * Checks the sign-in dialog of the customized edition in each state of its award, along with its
 * cells, its rules page and its item bubble. What the dialog shows follows from two inputs: the
 * sign-in data held by the shared CustomizedManager and the stored flag telling whether the game
 * was launched from the centre. The helper open sets both before it shows the dialog, so a test
 * picks its state through the arguments.
 */
#include "app/models/customized/CustomizedManager.h"
#include "app/utils/GameStateConfig.h"
#include "app/utils/UserDefaultManager.h"
#include "app/views/alert/customized/CustomizedSignAlertLayer.h"
#include "app/views/public/GridViewLayer.h"
#include "engine/text/Label.h"
#include "support/UiTest.h"

namespace lumora {
namespace {

class CustomizedSignTest : public UiTest {
 protected:
  static CustomizedManager& edition() { return gMgr->getManager<CustomizedManager>(); }

  /// The server's sign-in state with that many rewards, and how the game was started.
  Weak<CustomizedSignAlertLayer> open(bool enableAward, bool fromCenter, int items = 3) {
    Json::Array list;
    // The counts rise by 1000 from cell to cell, so the default three cells hold 1000, 2000 and
    // 3000 of item 101.
    for (int item = 0; item < items; ++item) list.push_back(Json::Object{{"id", 101}, {"count", 1000 * (item + 1)}});
    edition().setCustomizedSignData(
        CustomizedSignData::create(Json::Object{{"enableAward", enableAward}, {"items", Json(list)}}));
    // Written for both values, so that a flag left by an earlier case in the same test cannot
    // carry over.
    setValue(kDebugLaunchFromCenter, fromCenter);
    auto dialog = showCustomizedSignAlertLayer(false);
    game.frame();
    return dialog;
  }
};

TEST_F(CustomizedSignTest, TheThreeStatesOfTheAward) {
  const CustomizedSignAwardConfig& config = edition().getConfig();
  struct Case {
    bool open, fromCenter;
    std::string tips, award;
    bool gotoCenter, moves;
  };
  // The way of launching matters only while the award is open: the last two rows differ in it and
  // expect the same. An open award without the launch from the centre swaps the confirm button for
  // the one leading there, and nothing moves.
  for (const Case& each : {Case{true, true, config.didLaunchFromCenterTips, config.getAwardTips, false, true},
                           {true, false, config.tips, config.disableGetAwardTips, true, false},
                           {false, true, config.tips, config.didGetAwardTips, false, false},
                           {false, false, config.tips, config.didGetAwardTips, false, false}}) {
    const auto dialog = open(each.open, each.fromCenter);
    const std::string state = fmt::format("open {} from centre {}", each.open, each.fromCenter);
    EXPECT_EQ(dialog->getTipsLabel()->text(), each.tips) << state;
    EXPECT_EQ(dialog->getAwardLabel()->text(), each.award) << state;
    EXPECT_EQ(dialog->getGotoNode()->isVisible(), each.gotoCenter) << state;
    EXPECT_EQ(dialog->getConfirmNode()->isVisible(), !each.gotoCenter) << state;
    EXPECT_EQ(dialog->getNeedAction(), each.moves) << state;
    EXPECT_EQ(dialog->getGuan() != nullptr, each.moves) << state;
    game.frame();
    EXPECT_EQ(game.node("cell1/ItemNode").parent()->hasActions(), each.moves) << state;
    // Closed before the next case, so that cell1 is looked up in one dialog at a time.
    dialog->hide();
    game.frame();
  }
}

TEST_F(CustomizedSignTest, TheCellsJumpAsAWaveFromLeftToRight) {
  open(true, true);
  const auto height = [this](std::string_view cell) {
    return game.node(std::string(cell) + "/ItemNode").worldPosition().y;
  };
  // Taken from cell3 before it moves. All cells rest at the same height, so this value serves for
  // cell1 too.
  const float rest = height("cell3");
  // After 0.3 seconds the wave has reached cell1 but not cell3; by 0.5 seconds cell3 has left its
  // rest as well.
  game.wait(0.3);
  EXPECT_NE(height("cell1"), rest);
  EXPECT_EQ(height("cell3"), rest);
  game.wait(0.2);
  EXPECT_NE(height("cell3"), rest);
}

TEST_F(CustomizedSignTest, TheRowIsAsWideAsItsCellsUpToTheFrame) {
  // Three cells take 510, which is 170 each. Five at that rate would need 850, so the 704 shows
  // the limit set by the frame.
  for (const auto& [items, width] : {std::pair{3, 510.f}, {5, 704.f}}) {
    const auto dialog = open(true, true, items);
    EXPECT_EQ(dialog->getGrid()->contentSize().width, width) << items;
    dialog->hide();
    game.frame();
  }
}

TEST_F(CustomizedSignTest, TheBackKeyLeavesTheAwardOpenAndClosesTheRules) {
  const auto dialog = open(true, false);
  game.back();
  EXPECT_TRUE(game.shows("CustomizedSignAlertLayer"));
  // With an empty title the comparison with labTitle further down would prove nothing.
  ASSERT_FALSE(edition().getConfig().ruleTitle.empty());
  game.tap("CustomizedSignAlertLayer/btnRule");
  EXPECT_FALSE(game.shows("CustomizedSignAlertLayer"));  // No controller handles it: the button only closes.

  showCustomizedSignHelpLayer();
  game.frame();
  EXPECT_EQ(game.text("CustomizedSignHelpLayer/labTitle"), edition().getConfig().ruleTitle);
  game.back();
  EXPECT_FALSE(game.shows("CustomizedSignHelpLayer"));
}

TEST_F(CustomizedSignTest, WithoutTheServersStateTheFrameStaysEmpty) {
  // The dialog must still open without this data, with an empty tip and no grid, and its close
  // button must work.
  edition().setCustomizedSignData(std::nullopt);
  const auto dialog = showCustomizedSignAlertLayer(true);
  game.frame();
  EXPECT_EQ(dialog->getTipsLabel()->text(), "");
  EXPECT_FALSE(dialog->getGrid());
  game.tap("CustomizedSignAlertLayer/btnClose");
  EXPECT_FALSE(game.shows("CustomizedSignAlertLayer"));
}

TEST_F(CustomizedSignTest, ACellPointsItsInformationAtTheItem) {
  open(false, true);
  game.tap("CustomizedSignAlertLayer/cell2");
  EXPECT_EQ(game.text("SignCellInfoLayer/labName"), "金币");
  const Node& bubble = game.node("SignCellInfoLayer/pnlMain");
  const Node& item = game.node("cell2/ItemNode");
  // The bubble is centred on the item to within one unit and stands above it, as y grows upwards.
  EXPECT_NEAR(bubble.worldPosition().x, item.worldPosition().x, 1);
  EXPECT_GT(bubble.worldPosition().y, item.worldPosition().y);
}

}  // namespace
}  // namespace lumora
