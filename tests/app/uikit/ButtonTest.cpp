/*
 * Plays finger strokes on buttons placed on a stage and checks the clicks, states and sizes that
 * result. Buttons mostly come from ButtonHelper, while the click lock is tested on a plain Button
 * with a click handler. Strokes take effect directly, but countdowns and the click lock need game
 * time to pass between them.
 */
#include "app/uikit/NodeEx.h"
#include "app/uikit/TouchRefusal.h"
#include "app/uikit/button/ButtonHelper.h"
#include "app/uikit/button/ZySwitchButton.h"
#include "support/UiTest.h"

namespace lumora {
namespace {

using ButtonTest = UiTest;

TEST_F(ButtonTest, AStrayingFingerLosesThePressForGood) {
  ZyButton& button = place(ButtonHelper::createButtonWithType(ButtonId::kGreenButton, "好"));
  int clicks = 0;
  int ends = 0;
  button.onButtonClicked([&] { ++clicks; });
  button.setPressedEndedListener([&] { ++ends; });

  // A finger may stray 22 from where it went down and still click. At 23 the press is lost, even
  // if the finger comes back before it is lifted.
  stroke({kMiddle, kMiddle + Vec2(22, 0)});
  stroke({kMiddle});
  EXPECT_EQ(clicks, 2);
  stroke({kMiddle, kMiddle + Vec2(23, 0), kMiddle});
  EXPECT_EQ(clicks, 2);
  // The ended listener runs for all three strokes, including the one that no longer clicks, so it
  // suits clean-up and not the action itself.
  EXPECT_EQ(ends, 3);
}

TEST_F(ButtonTest, ADisabledButtonLetsTouchesThroughAndRemembersItsSelection) {
  int below = 0;
  place(ButtonHelper::createButtonWithType(ButtonId::kGreenButton, "下")).onButtonClicked([&] { ++below; });
  ZyButton& button = place(ButtonHelper::createButtonWithType(ButtonId::kOrangeButton, "上"));
  stroke({kMiddle});
  // While enabled, the upper button keeps the touch from the one beneath it.
  EXPECT_EQ(below, 0);

  button.setEnabled(false);
  // Selecting a disabled button does not change the state it shows; the selection is kept and
  // appears once the button is enabled.
  button.setSelected(true);
  stroke({kMiddle});
  EXPECT_EQ(below, 1);
  EXPECT_EQ(button.getState(), kDisabledButtonState);
  button.setEnabled(true);
  EXPECT_EQ(button.getState(), kSelectedButtonState);
}

TEST_F(ButtonTest, ASubtreeRefusesTouchesUntilItIsAllowedAgain) {
  int clicks = 0;
  ZyButton& button = place(ButtonHelper::createButtonWithType(ButtonId::kGreenButton, "好"));
  button.onButtonClicked([&] { ++clicks; });
  // Disables twice and allows once. The refusal is a switch and not a count, so a single allow is
  // enough to undo both.
  for (const bool disable : {true, true, false}) {
    setChildrenDisableTouch(*getSceneController(button), disable);
    stroke({kMiddle});
    EXPECT_EQ(clicks, disable ? 0 : 1);
  }
}

TEST_F(ButtonTest, TheTableSizesAButtonByItsTitle) {
  EXPECT_EQ(ButtonHelper::createButtonWithType(ButtonId::kGreenButton, "好")->contentSize(), Size(188, 88));
  // One character leaves the button at its usual width of 188, while six widen it to 232; the
  // height stays the same.
  EXPECT_EQ(ButtonHelper::createButtonWithType(ButtonId::kGreenButton, "一二三四五六")->contentSize(), Size(232, 88));
  // Not every id yields a button, so a caller that passes an arbitrary one must be ready for null.
  EXPECT_EQ(ButtonHelper::createButtonWithType(ButtonId::kFangJianBtn, "无"), nullptr);
}

TEST_F(ButtonTest, ATitleTooLongForItsButtonIsShrunkInEveryState) {
  const std::string longTitle = "前往新版本活动页面领取超级大礼包还有更多惊喜";
  ZyButton& capped = place(ButtonHelper::createButtonWithType(ButtonId::kGreenButton, longTitle, {}, true, 400));
  ZyButton& fixed =
      place(ButtonHelper::createButtonWithType(ButtonId::kGreenButton, "好", 200.f), kMiddle + Vec2(0, 200));
  EXPECT_EQ(capped.contentSize().width, 400);
  // The title must keep 19 clear on both sides, so on the button 200 wide it may take up at most
  // 162.
  const auto titleFits = [](const ZyButton& button) {
    const Rect title = button.getLabel()->worldBox();
    const Rect box = button.worldBox();
    return title.x >= box.x + 19 && title.right() <= box.right() - 19;
  };
  EXPECT_TRUE(titleFits(capped));

  fixed.setTitleForAllState(longTitle);
  EXPECT_TRUE(titleFits(fixed));
  // Keeps the finger down while the title is measured, because the pressed state must fit it as
  // well.
  game.engine().input().touchBegan(kMiddle + Vec2(0, 200));
  game.frame();
  ASSERT_EQ(fixed.getState(), kOnButtonState);
  EXPECT_TRUE(titleFits(fixed));
  game.engine().input().touchEnded(kMiddle + Vec2(0, 200));

  // A short title keeps its size.
  fixed.setTitleForAllState("好");
  // The scale is worked out afresh for each title; the shrinking for the long one does not stick.
  EXPECT_EQ(fixed.getLabel()->scale().x, 1);
}

TEST_F(ButtonTest, AnAutoButtonClicksItselfOnce) {
  ZyButton& button = place(ButtonHelper::createAutoButtonWithType(ButtonId::kGreenButton, "好", std::nullopt, 2));
  int clicks = 0;
  button.onButtonClicked([&] { ++clicks; });
  // Of the 2 s, 1.5 have passed, so the title shows 1 and nothing is clicked. The second wait goes
  // well past the end, to show that the click is not repeated.
  game.wait(1.5);
  EXPECT_EQ(button.getLabel()->plainText(), "好(1)");
  EXPECT_EQ(clicks, 0);
  game.wait(2);
  EXPECT_EQ(button.getLabel()->plainText(), "好(0)");
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, TheClickLockBelongsToOneWidget) {
  const Vec2 beside = kMiddle + Vec2(200, 0);
  std::string clicks;
  Button& first = place(create<Button>(Button::Images{"#btn_close.png"}));
  setClickHandler(first, [&] { clicks += 'a'; });
  setClickHandler(place(create<Button>(Button::Images{"#btn_close.png"}), beside), [&] { clicks += 'b'; });

  // The second tap comes too soon and is dropped, while the other button clicks at once. After 0.2
  // s, a stroke that leaves the first button clicks neither of them and does not lock it, so the
  // last tap counts: a, b, a.
  stroke({kMiddle});
  stroke({kMiddle});
  stroke({beside});
  game.wait(0.2);
  stroke({kMiddle, beside});
  stroke({kMiddle});
  EXPECT_EQ(clicks, "aba");
  EXPECT_EQ(first.scale(), Vec2(1, 1));
}

TEST_F(ButtonTest, ASwitchFollowsTheLastMovement) {
  ZySwitchButton& toggle = place(ButtonHelper::createSwitchButton());
  std::vector<bool> changes;
  toggle.setChangeValueListener([&](bool on) { changes.push_back(on); });

  // Ends 55 to the right of the start, but the last movement went left, so the switch stays off
  // and reports nothing.
  stroke({kMiddle, kMiddle + Vec2(60, 0), kMiddle + Vec2(55, 0)});
  EXPECT_FALSE(toggle.getOn());
  // A short move to the right turns it on, and the tap after it turns it off. The setOn() call
  // from code changes it without telling the listener, which leaves two reports.
  stroke({kMiddle, kMiddle + Vec2(5, 0)});
  stroke({kMiddle});
  toggle.setOn(true);
  EXPECT_THAT(changes, testing::ElementsAre(true, false));
}

}  // namespace
}  // namespace lumora
