// What holds for every button that plays a video or spends diamonds.

#include "app/views/alert/event/FlyTreasureAlertLayer.h"
#include "app/views/alert/event/FrogRewardAlertLayer.h"
#include "app/views/alert/event/HehuaNufangAlertLayer.h"
#include "app/views/alert/event/QAndAResultAlertLayer.h"
#include "app/views/alert/event/RandomEvent.h"
#include "app/views/alert/event/TuboshuAlertLayer.h"
#include "app/views/alert/gold/DiamondStoreAlertLayer.h"
#include "app/views/alert/gold/EconomyDialogTest.h"
#include "app/views/alert/gold/GoldExchangeAlertLayer.h"
#include "app/views/alert/gold/GoldRelieveAlertLayer.h"
#include "app/views/alert/gold/GotItemAlertLayer.h"
#include "app/views/alert/gold/OfflineAlertLayer.h"
#include "support/RecordingNativeSide.h"

namespace lumora {
namespace {

// One row of the tables below: open() raises the dialog and button is the path that is pressed in
// it. Video rows leave price at 0.
struct Offer {
  const char* name;
  std::function<void()> open;
  std::string button;
  /// For a diamond button.
  int64_t price = 0;
};

// PrintToStringParamName() builds the test names from this output, so a name must be unique within
// its suite and hold only letters, digits and underscores.
void PrintTo(const Offer& offer, std::ostream* out) { *out << offer.name; }

void openOffline() { showOfflineScoreAlert({{.score = 1000}}); }

// Both aliases name this one fixture, yet googletest keeps them as separate suites by the name
// given to TEST_P, so each has its own table.
class OfferTest : public EconomyDialogTest, public testing::WithParamInterface<Offer> {
 protected:
  void open() {
    GetParam().open();
    game.wait(0.5);
  }

  // Refers into the parameter, which googletest keeps alive for as long as the test runs.
  const std::string& button = GetParam().button;
};

using VideoOfferTest = OfferTest;

TEST_P(VideoOfferTest, AMissedVideoPaysNothingAndGivesTheButtonBack) {
  open();
  {
    // phone lives only to the end of the block, which keeps the offline try apart from the
    // abandoned video after it.
    RecordingNativeSide phone(Platform::kAndroid);
    phone.answers["app_isNetworkConnected"] = false;
    press(button);
    EXPECT_TRUE(isEnabled(button));
  }
  abandonVideo(button);
  EXPECT_TRUE(isEnabled(button));
  EXPECT_EQ(goldGained(), 0);
  EXPECT_EQ(diamonds(), 200);

  game.back();
  EXPECT_EQ(controller().getAlertCount(), 0u);
}

TEST_P(VideoOfferTest, ADoubleTapPlaysOneVideo) {
  open();
  // Taken before the first tap, because the second must land on the same spot even if a new layer
  // covers the button by then.
  const Vec2 point = game.node(button).worldBox().center();
  game.tap(point);
  game.tap(point);
  game.wait(0.5);
  // The offer dialog is one of the two, which leaves room for a single layer from both taps.
  EXPECT_EQ(controller().getAlertCount(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, VideoOfferTest,
    testing::Values(Offer{"Exchange", showGoldExchange, "pnl1/btnExchange"},
                    Offer{"Relief", showGoldRelieve, "node_btn_vedio_rwrate/button"},
                    Offer{"Store", [] { showDiamondNotenough(); }, "good101"},
                    Offer{"Offline", openOffline, "node_btn_vedio_rwrate/button"},
                    Offer{"SignIn", [] { showGainAwardAlert({redDiamonds(500)}, AlertId::kDailySign, 1); }, "button"},
                    Offer{"Treasure",
                          [] {
                            showOnlineReward({ItemId::kDiamond, 20});
                          },
                          "btnVedio"},
                    Offer{"Frog", showFrogReward, "pnlCell2/btnVedio"},
                    Offer{"Lotus", [] { showHehuaReward(); }, "btnVedio"},
                    Offer{"Groundhog", showTuboshuReward, "btnVedio"},
                    Offer{"Story", [] { showLiaoshiAlert(LiaoshiKind::kStory); }, "button"},
                    Offer{"Quiz",
                          [] {
                            showAlert<QAndAResultAlertLayer>(QuizResult{true, 1000}, true);
                          },
                          "button"}),
    testing::PrintToStringParamName());

using DiamondOfferTest = OfferTest;

TEST_P(DiamondOfferTest, TooFewDiamondsLeadToTheStore) {
  setDiamonds(GetParam().price - 1);
  open();
  press(button);
  EXPECT_TRUE(game.shows("DiamondStoreAlertLayer/imgTitle2"));
  game.back();
  EXPECT_TRUE(isEnabled(button));
  EXPECT_EQ(goldGained(), 0);
}

TEST_P(DiamondOfferTest, ASecondTapWhileTheServerThinksIsNotPaid) {
  open();
  game.server().fail("chgDiamond", "delay=2");
  const Vec2 point = game.node(button).worldBox().center();
  // The taps are 0.3 s apart, so the second comes while the delayed reply is still out; the 3 s
  // wait then outlasts the delay before the balance is read.
  for (int taps = 0; taps < 2; ++taps) {
    game.tap(point);
    game.wait(0.3);
  }
  game.wait(3);
  EXPECT_EQ(diamonds(), 200 - GetParam().price);
  EXPECT_GT(goldGained(), 0);
}

TEST_P(DiamondOfferTest, ARefusedChangeCostsAndPaysNothing) {
  open();
  game.server().fail("chgDiamond", "refuse");
  press(button);
  EXPECT_EQ(diamonds(), 200);
  EXPECT_EQ(goldGained(), 0);
  // Either end is accepted: the button is gone with its dialog, or it is still there and can be
  // pressed again.
  EXPECT_TRUE(!game.shows(button) || isEnabled(button));
}

TEST_P(DiamondOfferTest, ALostReplyIsPaidAllTheSame) {
  open();
  game.server().fail("chgDiamond", "lose-reply");
  press(button);
  // Unlike a refusal, a lost reply still takes the price: 200 - 100 = 100 for the exchange, 200 -
  // 10 = 190 for the others.
  EXPECT_EQ(diamonds(), 200 - GetParam().price);
  EXPECT_GT(goldGained(), 0);
  // Only the exchange may be bought again.
  EXPECT_EQ(game.shows(button), game.shows("GoldExchangeAlertLayer"));
}

// Prices must not exceed the 200 diamonds a test starts with, or the tests that pay would end in
// the store.
INSTANTIATE_TEST_SUITE_P(Dialogs, DiamondOfferTest,
                         testing::Values(Offer{"Exchange", showGoldExchange, "pnl2/btnExchange", 100},
                                         Offer{"Relief", showGoldRelieve, "node_btn_diamond/button", 10},
                                         Offer{"Offline", openOffline, "node_btn_diamond/button", 10}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace lumora
