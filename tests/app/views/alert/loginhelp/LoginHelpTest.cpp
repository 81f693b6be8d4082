/*
 * Checks how a help answer written as JSON becomes a scrolling page, and how the tabs choose which
 * page is shown. readHelpAnswer() turns the text into text, image and space items; LoginHelpPanel
 * makes a view for an id in updateView() and fills it over the following frames, so a test has to
 * run frames before it looks at the children. The dialog joins the panel to a tab menu, and the
 * two must agree on the chosen id after each tap.
 */
#include "app/views/alert/loginhelp/HelpAnswer.h"
#include "app/views/alert/loginhelp/LoginHelpAlertLayer.h"
#include "engine/widget/ScrollView.h"
#include "support/UiTest.h"

namespace lumora {
namespace {

using LoginHelpTest = UiTest;

constexpr const char* kTitleGapPicture =
    R"([{"text":"标题","size":30,"align":"居中"},{"space":20},{"image":"#public_petegg.png","width":120,"height":80}])";

LoginHelpData entry(int id, std::string answer) {
  return {.id = id, .question = "问题" + std::to_string(id), .answer = std::move(answer)};
}

// The pointers are borrowed from the container and hold only while the view keeps its children.
// They come in child order, which the layout test reads as the order of the answer's items.
std::vector<const Node*> items(const ScrollView& view) {
  std::vector<const Node*> placed;
  for (const auto& child : view.container().children()) placed.push_back(child.get());
  return placed;
}

TEST(HelpAnswerTest, ReadsTheThreeKindsAndSkipsTheRest) {
  const auto answer = readHelpAnswer(
      R"([{"text":"a","color":"#102030","align":"右对齐"},{"image":"x.png","width":5,"height":6},{"space":7},{"size":3},)"
      R"({"text":"b","color":"12345g"}])");
  ASSERT_TRUE(answer);
  // Five entries go in; {"size":3} has no text, image or space and is dropped, so "b" moves up to
  // index 3. Its colour ends in a "g", is no hex number, and falls back to brown.
  ASSERT_EQ(answer->size(), 4);
  const auto& first = std::get<HelpAnswerText>((*answer)[0]);
  EXPECT_EQ(first.color, Color::rgb(0x102030));
  EXPECT_EQ(first.align, TextAlign::kRight);
  EXPECT_EQ(first.size, 24);
  EXPECT_EQ(std::get<HelpAnswerImage>((*answer)[1]).height, 6);
  EXPECT_EQ(std::get<HelpAnswerSpace>((*answer)[2]).space, 7);
  EXPECT_EQ(std::get<HelpAnswerText>((*answer)[3]).color, kHelpAnswerBrown);
  EXPECT_FALSE(readHelpAnswer("{not json"));
  EXPECT_EQ(helpAnswerColor("abc"), kHelpAnswerBrown);
}

TEST_F(LoginHelpTest, AnAnswerIsLaidOutAnItemAFrameStackedFromTheTop) {
  auto& panel = place(create<LoginHelpPanel>(std::vector{entry(1, kTitleGapPicture)}), {0, 0});
  panel.updateView(1);
  ScrollView& view = *panel.getView(1);
  std::vector<size_t> counts;
  for (int frame = 0; frame < 4; ++frame) {
    game.frame();
    counts.push_back(items(view).size());
  }
  EXPECT_THAT(counts, testing::ElementsAre(1, 2, 3, 3));
  const auto placed = items(view);
  const float top = view.innerSize().height;
  EXPECT_EQ(view.innerSize().height, view.contentSize().height);  // Short: pinned to the top.
  EXPECT_FLOAT_EQ(placed[0]->position().y, top);
  EXPECT_FLOAT_EQ(placed[1]->position().y, top - placed[0]->contentSize().height);
  // The gap is a child of its own: placed[1] is the space of 20, and the image in placed[2] starts
  // 20 below the space's top.
  EXPECT_FLOAT_EQ(placed[2]->position().y, top - placed[0]->contentSize().height - 20);
  EXPECT_FALSE(view.hasActions());
}

TEST_F(LoginHelpTest, ALongAnswerScrollsAndAnUnreadableOneStaysEmpty) {
  const std::string tall = R"([{"space":300},{"space":300}])";
  auto& panel = place(create<LoginHelpPanel>(std::vector{entry(1, tall), entry(2, "oops")}), {0, 0});
  panel.updateView(1);
  panel.updateView(2);
  for (int frame = 0; frame < 3; ++frame) game.frame();
  EXPECT_EQ(panel.getView(1)->innerSize().height, 600);
  EXPECT_TRUE(items(*panel.getView(2)).empty());
}

TEST_F(LoginHelpTest, TabsSwitchTheAnswerAndEachIsBuiltOnce) {
  const Weak<LoginHelpAlertLayer> dialog = showLoginHelpAlertLayer();
  game.frame();
  LoginHelpTabMenuNode& menu = *dialog->getTabMenu();
  LoginHelpPanel& panel = *dialog->getPanel();
  ASSERT_GE(menu.getDataSource().size(), 2);
  EXPECT_EQ(panel.getShownId(), 1);
  EXPECT_TRUE(game.shows("LoginHelpAlertLayer/tab1"));

  // Tab 1 was built on opening and tab 2 is visited twice, so a built count of 2 shows that a
  // return reuses the view.
  for (const int tab : {2, 1, 2}) {
    game.tap(fmt::format("LoginHelpAlertLayer/tab{}", tab));
    EXPECT_EQ(panel.getShownId(), tab);
    EXPECT_EQ(menu.getSelectedTabId(), tab);
    EXPECT_TRUE(menu.getSelectedTabCell()->getSelected());
  }
  EXPECT_EQ(panel.getBuiltCount(), 2);
  EXPECT_FALSE(panel.getView(1)->isVisible());

  game.tap("LoginHelpAlertLayer/tab2");  // Already chosen: nothing changes.
  EXPECT_EQ(panel.getShownId(), 2);
  game.back();
  EXPECT_FALSE(game.shows("LoginHelpAlertLayer"));
}

TEST_F(LoginHelpTest, ALongQuestionIsCut) {
  auto& cell = place(create<LoginHelpTabCell>());
  cell.resetData(entry(1, "[]"));
  cell.resetData({.id = 1, .question = std::string(40, 'W'), .answer = "[]"});
  const std::string shown = game.text("labTitle");
  EXPECT_TRUE(shown.ends_with("...")) << shown;
  // At most 39 characters remain, three of them dots, so at least four of the 40 letters were cut.
  EXPECT_LT(shown.size(), 40);
}

}  // namespace
}  // namespace lumora
