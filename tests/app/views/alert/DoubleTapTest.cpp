/*
 * Checks when a touch may reach the farm beneath a card or dialog: held back shortly after a tap
 * has opened or closed one, let through at once after the back key has. The tests start their farm
 * through begin, then mix the driver's whole taps with raw touches, a frame apart, where the
 * timing matters. Whether the farm heard a touch is read from its effects: pets merged on the
 * roster, or getRdDrawData asked for by the lucky wheel.
 */
#include "app/views/alert/FarmDialogTest.h"

namespace lumora {
namespace {

using DoubleTapTest = FarmDialogTest;

TEST_F(DoubleTapTest, WhileACardHoldsTouchesBackTheFarmBeneathHearsNone) {
  drive::Driver& game = begin({.levels = {20, 20, 20, 20, 20, 20, 20, 20}});
  game.doubleTap(seat(8));
  game.wait(0.5);
  game.back();
  game.wait(0.5);
  EXPECT_FALSE(game.shows("PetInfoLayer")) << "one card, which one back key closes";

  // A pet pressed, and a moment later two others dragged together under its card.
  const auto centre = [&](int seatId) { return game.node(seat(seatId)).worldBox().center(); };
  // A merge makes one record of two: of the eight here, eight must remain after the early drag,
  // and seven after the later one.
  const size_t count = pets().roster().records().size();
  Input& input = game.engine().input();
  game.tap(centre(8));
  game.wait(0.1);
  input.touchBegan(centre(6));
  game.frame();
  input.touchMoved(centre(7));
  game.frame();
  input.touchEnded(centre(7));
  game.wait(0.5);
  EXPECT_EQ(pets().roster().records().size(), count) << "no merge";
  EXPECT_TRUE(game.shows("PetInfoLayer"));
  game.back();
  game.wait(0.5);
  game.drag(seat(6), seat(7));
  game.wait(0.5);
  EXPECT_EQ(pets().roster().records().size(), count - 1) << "once the hold has ended, the card lets it by";
}

TEST_F(DoubleTapTest, TheSecondTapOnACloseButtonPressesNothingThatLayBeneath) {
  // The feeder's close button lies over the lucky wheel, the mail's over the tower.
  const std::tuple<std::vector<std::string_view>, std::string_view> dialogs[] = {
      {{"btnFeeder"}, "FeederAlertLayer/btnClose"},
      {{"btnMenu", "btnMail"}, "MailAlertLayer/btnClose"},
  };
  drive::Driver& game = begin({});
  for (const auto& [openers, close] : dialogs) {
    for (const std::string_view opener : openers) press(opener);
    game.until(close);
    calls("");
    game.doubleTap(close);
    game.wait(1);
    EXPECT_FALSE(alertRoot().isExistsAlert()) << close;
    EXPECT_TRUE(game.shows("HomeFrameLayer")) << close;
    EXPECT_THAT(calls("getRdDrawData"), testing::IsEmpty()) << close;
  }
}

TEST_F(DoubleTapTest, ADialogClosedByTheBackKeyHoldsNoTouchBack) {
  drive::Driver& game = begin({});
  press("btnFeeder");
  game.until("FeederAlertLayer/btnClose");
  // Noted while the dialog is still open, since closing it takes the button away; the touch later
  // lands on this same spot.
  const Vec2 wheel = game.node("FeederAlertLayer/btnClose").worldBox().center();
  calls("");
  game.back();
  game.frame();
  // A touch at once, without the wait of the driver's taps.
  Input& input = game.engine().input();
  input.touchBegan(wheel);
  game.frame();
  input.touchEnded(wheel);
  game.wait(1);
  EXPECT_THAT(calls("getRdDrawData"), testing::Not(testing::IsEmpty())) << "the lucky wheel beneath opens at once";
}

}  // namespace
}  // namespace lumora
