/*
 * Checks small view helpers one by one on a test stage: cutting names, scrolling and typing text,
 * a guiding hand, flip-book frames, dragging and input fields. The tests share no state of their
 * own; each places its view, moves the clock or the pointer, and reads the result from the view.
 */
#include "app/uikit/DraggableProtocolEx.h"
#include "app/uikit/EditBoxHelper.h"
#include "app/uikit/MiniGameCommon.h"
#include "app/uikit/TextViews.h"
#include "app/uikit/ViewEffects.h"
#include "engine/action/FrameAnimation.h"
#include "engine/render/Sprite.h"
#include "engine/widget/ScrollView.h"
#include "support/UiTest.h"

namespace lumora {
namespace {

using ViewHelpersTest = UiTest;

// Five characters of 20 fill exactly 100, so one unit less costs a whole character. A width below
// one character leaves an empty string.
TEST_F(ViewHelpersTest, ANameIsCutToItsWidthWithOrWithoutDots) {
  EXPECT_EQ(getNicknameLabelString(100, "一二三四五", 20), "一二三四五");
  EXPECT_EQ(getNicknameLabelString(99, "一二三四五", 20), "一二三四...");
  EXPECT_EQ(getNicknameLabelString(99, "一二三四五", 20, false), "一二三四");
  EXPECT_EQ(getNicknameLabelString(1, "一二", 20, false), "");
}

TEST_F(ViewHelpersTest, AScrollTextKeepsItsTopInView) {
  ScrollText& text = place(createScrollText({200, 100}, MiniGameCommon::displayNewZyLable("短")), {});
  const auto& window = game.node<ScrollView>("ScrollText/ScrollView");
  // A short text must not shrink the inner area below the window's height of 100.
  EXPECT_EQ(window.innerSize().height, 100);
  text.setString(std::string(20, '\n'));
  EXPECT_GT(window.innerSize().height, 400);
  // However far the text has grown, its upper edge stays at the window's, at 100, so reading
  // starts with the first line.
  EXPECT_NEAR(game.node("ScrollText/Label").worldBox().top(), 100, 0.01);
}

TEST_F(ViewHelpersTest, ASplitLabelTypesItsText) {
  SplitLabel& label = place(createSplitLabel({}));
  int ends = 0;
  // The second character takes more than one byte in UTF-8, so a step that counted bytes would
  // show a broken one.
  label.setShowString("一é三", [&] { ++ends; });
  EXPECT_EQ(label.text(), "一");
  game.wait(0.1);
  EXPECT_EQ(label.text(), "一é");
  game.wait(1);
  EXPECT_EQ(label.text(), "一é三");
  EXPECT_EQ(ends, 1);
}

TEST_F(ViewHelpersTest, TheHandDragsOnceWhenSomebodyWaitsForIt) {
  HandAnim& hand = place(createHandAnim());
  int ends = 0;
  hand.runGuideAction({0, 0}, {250, 0}, [&] { ++ends; });
  // Half the way, 125 of 250, is reached after 1.1 seconds. The longer wait that follows shows
  // that the hand stays at its goal and does not start over.
  game.wait(1.1);
  EXPECT_NEAR(hand.position().x, 125, 1);
  game.wait(3);
  EXPECT_EQ(hand.position(), Vec2(250, 0));
  EXPECT_EQ(ends, 1);
}

// Frames are numbered from 1, and reversed starts at count: frame 2 at 0.5 seconds, frame 1 at
// 1.5.
TEST_F(ViewHelpersTest, AFlipBookMayRunBackwards) {
  Sprite& sprite = place(create<Sprite>());
  const FrameAnimation backwards{.name = "anim_guide_click_sz_", .count = 2, .frameSeconds = 1, .reversed = true};
  sprite.runAction(backwards.playOn(sprite));
  game.wait(0.5);
  EXPECT_EQ(sprite.source(), "#anim_guide_click_sz_2.png");
  game.wait(1);
  EXPECT_EQ(sprite.source(), "#anim_guide_click_sz_1.png");
}

TEST_F(ViewHelpersTest, ADraggableNodeShowsWhereItIs) {
  place(create<Sprite>("#btn_close.png")).add<DraggableProtocolEx>();
  // This stroke begins beside the node and ends on it, so it must not drag it. The label therefore
  // shows the middle moved by the second stroke's (10, -5) alone.
  stroke({kMiddle + Vec2(100, 0), kMiddle});
  stroke({kMiddle, kMiddle + Vec2(10, -5)});
  EXPECT_EQ(game.text("DraggableProtocolEx/Label"), "[370.0, 635.0]");
}

TEST_F(ViewHelpersTest, OnlyATextIsReplacedByAField) {
  EXPECT_EQ(EditBoxHelper::replaceTextField(&place(create<Node>())), nullptr);
  // The 3 limits the length, so the fourth typed letter is dropped.
  const EditBox* field =
      EditBoxHelper::replaceTextField(&place(create<Label>("昵称", TextStyle{.dimensions = {200, 50}})), 3);
  game.tap(kMiddle);
  game.type("abcd");
  EXPECT_EQ(field->text(), "abc");
}

}  // namespace
}  // namespace lumora
