// The views that no screen shows at present, so that no other test would notice them break.
#include "app/uikit/NodeEx.h"
#include "app/views/alert/facility/BuySkillPointAlertLayer.h"
#include "app/views/alert/facility/SkillPowerNode.h"
#include "app/views/alert/facility/UpLevelBtnNode.h"
#include "support/UiTest.h"

namespace lumora {
namespace {

using SkillPointsTest = UiTest;

TEST_F(SkillPointsTest, StarsBeyondThePlayersPointsAreGreyAndANewOneGlows) {
  // Ten stars are asked for and two are grey, so the player has points for eight.
  const Node& stars = place(create<SkillPowerNode>(10));
  EXPECT_EQ(std::ranges::count_if(stars.children(), [](const auto& star) { return star->isGray(); }), 2);
  // Point 11 lies beyond the ten stars and must move nothing. Of the two messages only the second,
  // for point 1, leaves a star with running actions.
  sendMsg(EVENT_ADD_SKILL_POINT, {11});
  sendMsg(EVENT_ADD_SKILL_POINT, {1});
  EXPECT_EQ(std::ranges::count_if(stars.children(), [](const auto& star) { return star->hasActions(); }), 1);
}

TEST_F(SkillPointsTest, PricesAreShownAsRichTexts) {
  Node& button = place(getCcsViewByName("ccs/app/alert/node_level_up"));
  // Amounts from ten thousand up are shortened to units of 万, so 25000 reads 2.50.
  place(create<UpLevelBtnNode>(button, UpLevelBtnNode::Data{.gold = 25000}));
  EXPECT_EQ(game.text("nodeRich/RichLabel"), "2.50 万");

  showAlert<BuySkillPointAlertLayer>();
  EXPECT_EQ(game.text("labPrice1"), "消耗10");
  EXPECT_EQ(game.text("labPrice2"), "消耗0");
}

}  // namespace
}  // namespace lumora
