/*
 * Checks the small widgets that the debug panels are built from: an input's change callback and
 * disabled state, a switch button's title, and the label style that a panel passes on. Widgets
 * that need taps or typing are put into the running scene and reached by node name; the others are
 * examined without being shown.
 */
#include "app/uikit/controller/ControllerBase.h"
#include "app/views/test/DebugTest.h"
#include "app/views/test/TestWidgets.h"
#include "engine/render/ColorLayer.h"

namespace lumora {
namespace {

class WidgetsTest : public DebugTest {};

TEST_F(WidgetsTest, AFieldTellsEveryChangeWithItsWholeText) {
  startDebug();
  std::vector<std::string> heard;
  auto made = testui::newInput("名字", 200,
                               {.changed = [&heard](EditBox&, const std::string& text) { heard.push_back(text); }});
  // Named before the move below gives it to the scene; the driver finds its box by the path
  // "field/EditBox".
  made->setName("field");
  testui::placeAt(currentController().getSceneRootLayer().addChild(std::move(made), 1000), {0, 0}, {100, 600});
  driver().tap("field/EditBox");
  for (const char* letter : {"a", "b", "c"}) driver().type(letter);
  EXPECT_THAT(heard, testing::ElementsAre("a", "ab", "abc"));

  auto bare = testui::newInput("", 200, {.text = "x", .disabled = true});
  // Ends with the last ColorLayer among the children. The first child is just the starting value
  // and may be of another type, which leaves null for the assertion below.
  const auto* ground = dynamic_cast<const ColorLayer*>(bare->children().front().get());
  for (const auto& child : bare->children()) {
    if (const auto* layer = dynamic_cast<const ColorLayer*>(child.get())) ground = layer;
  }
  ASSERT_TRUE(ground);
  EXPECT_EQ(ground->position().x, 10) << "without a label the field starts 10 in";
  EXPECT_FALSE(bare->input()->isEnabled());
  EXPECT_EQ(bare->text(), "x");
}

TEST_F(WidgetsTest, ASwitchButtonShowsTheTitleOfItsState) {
  startDebug();
  auto toggle = testui::newSwitchButton("否", "是");
  const auto title = [&toggle] { return dynamic_cast<Label*>(toggle->getLabel())->text(); };
  EXPECT_EQ(title(), "否");
  toggle->setSelected(true);
  EXPECT_EQ(title(), "是");
}

TEST_F(WidgetsTest, APanelsOwnLabelStyleReachesItsTitleAndCloseButton) {
  startDebug();
  openPanel("TestDeleteFileLayer", "删除文件");
  EXPECT_TRUE(driver().node<Label>("TestDeleteFileLayer/labTitle").style().outline);
  const auto& close = driver().node<ZyButton>("TestDeleteFileLayer/btnClose");
  EXPECT_TRUE(dynamic_cast<Label*>(close.getLabel())->style().outline);
  // Closes the first panel. The second one has no outline, which shows that the style belongs to
  // one panel and does not leak into the next.
  driver().back();
  openPanel("TestDataLayer", "应用数据");
  EXPECT_FALSE(driver().node<Label>("TestDataLayer/labTitle").style().outline);
}

}  // namespace
}  // namespace lumora
