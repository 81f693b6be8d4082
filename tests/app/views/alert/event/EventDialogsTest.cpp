/*
 * Plays the event dialogs that pay for a video or an answer: the treasure, the frog, the lotus,
 * the groundhog, the random stories and quizzes, and the list of promoted games. Most tests follow
 * one path: show the dialog, watch its video, take the reward, then compare the balance with what
 * was promised and look at the rest that the advertising position has begun. Rests are kept per
 * position and outlast a dialog, so tests clear them or move the clock before the next video. The
 * player starts with 200 diamonds, which the expected balances build on.
 */
#include <fmt/format.h>

#include "app/configs/Tables.h"
#include "app/configs/rows/QuizRows.h"
#include "app/models/advertisement/OnlineReward.h"
#include "app/models/pet/PlayerFlags.h"
#include "app/models/pet/farm/Skills.h"
#include "app/utils/NumberText.h"
#include "app/utils/ZyTime.h"
#include "app/views/alert/EconomyDialogTest.h"
#include "app/views/alert/FarmDialogTest.h"
#include "app/views/alert/event/FlyTreasureAlertLayer.h"
#include "app/views/alert/event/FrogRewardAlertLayer.h"
#include "app/views/alert/event/HehuaNufangAlertLayer.h"
#include "app/views/alert/event/QRGamesAlertLayer.h"
#include "app/views/alert/event/TuboshuAlertLayer.h"
#include "app/views/alert/event/TufaShijianAlertLayer.h"
#include "common/LaunchState.h"
#include "support/Heard.h"

namespace lumora {
namespace {

class EventDialogTest : public EconomyDialogTest {
 protected:
  // A position rests as long as its stored end time lies in the future, so saving 0 as that time
  // ends the rest at once.
  static bool isResting(AdPosition position) {
    return adPositions().getCoolEndTime(position) > ZyTime::GetCurrentTime();
  }

  /// The amount on the story's reward.
  std::string storyReward() { return game.text("TufaShijianAlertLayer/nodeRich/label"); }
};

TEST_F(EventDialogTest, TheTreasureIsGoneAfterItsVideoOrItsClosing) {
  OnlineReward& online = gMgr->getAdManager().online();
  const Item reward{ItemId::kDiamond, 30};
  // The pending reward is set apart from the dialog, because the test is about the dialog clearing
  // it, both after the video and on closing.
  online.setOnlineReward(reward);
  showOnlineReward(reward);
  watchVideo("btnVedio");
  EXPECT_EQ(takeReward(), "30");
  EXPECT_EQ(diamonds(), 230);
  EXPECT_FALSE(online.getOnlineReward());
  EXPECT_EQ(controller().getAlertCount(), 0u);

  online.setOnlineReward(reward);
  showOnlineReward(reward);
  // One video has been watched above, so nine left means that the day began with ten.
  EXPECT_EQ(game.text("labRemain"), "今日剩余：9次");
  press("btnClose");
  EXPECT_FALSE(online.getOnlineReward());
}

TEST_F(EventDialogTest, TheFrogRestsBetweenItsRequestsAndLeavesAfterTheThird) {
  // The three cells share one rest: after the video of pnlCell2 it is the button of pnlCell1 that
  // is found disabled. Five minutes are skipped on the clock, and the open dialog then has up to 2
  // seconds to notice and show the red point.
  const auto rest = [&](std::string_view next) {
    EXPECT_FALSE(isEnabled(fmt::format("{}/btnVedio", next)));
    game.clock().advance(5 * 60);
    game.until(fmt::format("{}/imgRedPoint", next), 2);
  };
  showFrogReward();
  watchVideo("pnlCell2/btnVedio");
  EXPECT_EQ(takeReward(), "15");
  EXPECT_TRUE(game.shows("pnlCell2/imgYlq"));
  rest("pnlCell1");

  // Settled by the balances, the reward is shown as its answer would have shown it.
  game.server().fail("chgDiamond", "lose-reply");
  watchVideo("pnlCell1/btnVedio");
  game.until("GotItemAlertLayer");
  EXPECT_EQ(takeReward(), "15");
  EXPECT_TRUE(game.shows("pnlCell1/imgYlq"));
  rest("pnlCell3");

  watchVideo("pnlCell3/btnVedio");
  EXPECT_FALSE(game.shows("FrogRewardAlertLayer"));
  // 200 and three times 15 make 245, so the reward whose answer was lost has been paid exactly
  // once.
  EXPECT_EQ(diamonds(), 245);
}

TEST_F(EventDialogTest, TheFrogAsksAgainWhenItsRewardFailedOrWasNotSent) {
  showFrogReward();
  game.server().fail("chgDiamond", "500");
  watchVideo("pnlCell1/btnVedio");
  ASSERT_TRUE(isEnabled("pnlCell1/btnVedio"));
  blockLedger(10);
  // The ledger is asked before the video starts, so the player does not watch one that could not
  // be paid. The button stays enabled for a later try.
  press("pnlCell1/btnVedio");
  game.wait(0.5);
  EXPECT_FALSE(game.shows("ADTestAlertLayer")) << "a video whose diamonds the ledger refuses";
  EXPECT_TRUE(isEnabled("pnlCell1/btnVedio"));
}

TEST_F(EventDialogTest, TheLotusPaysWhatItShowsAndThenRests) {
  // Sets the hours to a value that the test can recognise. The check for a different value at the
  // end shows that paying also replaces it for the next time.
  pets().flags().setHenuaRwHour(99);
  // Worked out before the video, from 99 hours given in seconds, as the amount that the text, the
  // reward and the balance must all agree on.
  const double gold = pets().production().calOfflineData(99 * 3600).score;
  int closings = 0;
  showHehuaReward([&] { ++closings; });
  EXPECT_EQ(game.text("labInfo") + game.text("labValue"), "奖励 : 立即获得99小时收益(约" + getNumberStr(gold) + ")");
  watchVideo("btnVedio");
  EXPECT_EQ(takeReward(), getNumberStr(gold));
  EXPECT_DOUBLE_EQ(goldGained(), gold);
  EXPECT_EQ(closings, 1);
  EXPECT_NE(pets().flags().getHenuaRwHour(), 99);

  showHehuaReward();
  EXPECT_FALSE(isEnabled("btnVedio"));
  game.clock().advance(15 * 60);
  game.until("imgRedPoint", 2);
  EXPECT_TRUE(isEnabled("btnVedio"));
}

TEST_F(EventDialogTest, TheEndOfTheLotusRestDoesNotLiftTheDailyLimit) {
  for (int video = 0; video < 10; ++video) adPositions().addCompletedCountById(kAdPosHehua);
  // The ten videos above use up the day, and this rest ends 2 seconds from now. The wait of 4 lets
  // it run out while the dialog is open, when only the daily limit still holds the button back.
  adPositions().saveCoolEndTime(kAdPosHehua, ZyTime::GetCurrentTime() + 2);
  showHehuaReward();
  game.wait(4);
  EXPECT_FALSE(isEnabled("btnVedio"));
  EXPECT_FALSE(game.shows("imgRedPoint"));
}

TEST_F(EventDialogTest, TheGroundhogStartsTwoDifferentSkills) {
  const Heard started(EVENT_SKILL_START);
  showTuboshuReward();
  EXPECT_EQ(game.text("labTime"), "持续时间 : 5分钟");
  watchVideo("btnVedio");
  // Both skills must come in one event. The assertion also guards the second index on the next
  // line.
  ASSERT_EQ(started.at(0).ids.size(), 2u);
  EXPECT_NE(started[0].ids[0], started[0].ids[1]);
  EXPECT_EQ(controller().getAlertCount(), 0u);
}

TEST_F(EventDialogTest, AStoryPaysWhatItShows) {
  std::set<bool> paidDiamonds;
  // The kind of reward is drawn at random, so stories are opened until the set holds both true and
  // false, that is, until gold and diamonds have each been paid.
  while (paidDiamonds.size() < 2) {
    // The video of the round before has put the position to rest, and a resting position would not
    // offer the next one.
    adPositions().saveCoolEndTime(kAdPosLiaoshi, 0);
    showLiaoshiAlert(LiaoshiKind::kStory);
    paidDiamonds.insert(game.shows("nodeDReward"));
    const std::string promised = storyReward();
    watchVideo("button");
    ASSERT_EQ(takeReward(), promised);
    EXPECT_TRUE(isResting(kAdPosLiaoshi));
  }
  EXPECT_GT(goldGained(), 0);
  EXPECT_GT(diamonds(), 200);
}

TEST_F(EventDialogTest, AStoryWithoutAVideoIsTakenAndStartsNoRest) {
  const Heard goldAwards(EVENT_GET_ITEM_AWARD);
  // Goes on until both kinds have been paid, for at most 20 stories. A balance of still 200 means
  // that no story has paid diamonds yet.
  for (int story = 0; story < 20 && (goldAwards.empty() || diamonds() == 200); ++story) {
    showAlert<TufaShijianAlertLayer>(/*showAd=*/false);
    const bool paysDiamonds = game.shows("nodeDReward");
    press("button");
    // Diamonds arrive in a reward dialog that has to be taken, whereas gold is only announced by
    // the event counted above.
    if (paysDiamonds) {
      EXPECT_EQ(takeReward(), "5");
    }
  }
  // Gold stories all pay the same here, so the total is the first award times the number of
  // awards: three of them must have added three times that amount.
  EXPECT_EQ(goldGained(), goldAwards.at(0).data.items.at(0).count * static_cast<double>(goldAwards.size()));
  EXPECT_GT(diamonds(), 200);
  EXPECT_FALSE(isResting(kAdPosLiaoshi));
}

// A story's diamonds refused while another change is on its way are still offered, and the player is told.
TEST_F(EventDialogTest, AStorysDiamondsWaitForAChangeOnItsWay) {
  // Stories paying gold are taken and replaced until one with diamonds comes up, which the break
  // leaves open for the test.
  for (int story = 0; story < 20; ++story) {
    showAlert<TufaShijianAlertLayer>(/*showAd=*/false);
    if (game.shows("nodeDReward")) break;
    press("button");
  }
  ASSERT_TRUE(game.shows("nodeDReward"));
  blockLedger(10);
  press("button");
  EXPECT_TRUE(toasts(gTables->toasts().at(ToastId::kChangeDiamondRequesting).content));
  ASSERT_TRUE(game.shows("TufaShijianAlertLayer")) << "the diamonds were given up";
  // One second longer than the ledger is blocked, so the same button now goes through.
  game.wait(11);
  const int64_t before = diamonds();
  press("button");
  EXPECT_EQ(takeReward(), "5");
  EXPECT_EQ(diamonds(), before + 5);
  // The server's own balance is compared too, so the 5 diamonds are not merely shown by the game.
  EXPECT_EQ(game.server().account().diamond, before + 5);
}

TEST_F(EventDialogTest, LeavingEitherRandomEventPaysNothingAndStartsTheRest) {
  // Both kinds use the same position, so the rest begun by leaving the story has to be cleared
  // before the quiz.
  for (const LiaoshiKind kind : {LiaoshiKind::kStory, LiaoshiKind::kQuiz}) {
    adPositions().saveCoolEndTime(kAdPosLiaoshi, 0);
    showLiaoshiAlert(kind);
    press("btnClose");
    EXPECT_TRUE(isResting(kAdPosLiaoshi));
  }
  EXPECT_EQ(goldGained(), 0);
}

TEST_F(EventDialogTest, BothAnswersOfTheQuizPayAndAVideoDoublesThat) {
  std::set<bool> outcomes;
  for (int round = 0; round < 20 && outcomes.size() < 2; ++round) {
    adPositions().saveCoolEndTime(kAdPosLiaoshi, 0);
    showLiaoshiAlert(LiaoshiKind::kQuiz);
    const auto& questions = gTables->quiz();
    // The dialog picks the question, so its row is found by the text on the screen.
    const QuizRow& question = *std::ranges::find(questions, game.text("labDesc"), &QuizRow::subject);
    EXPECT_EQ(game.shows("btnOption3"), question.option3.has_value());
    // The test presses the first option in every round. Whether that is right depends on the
    // question drawn, and the loop runs until both outcomes have been seen, within 20 rounds.
    const bool right = std::ranges::count(question.correct, 1) > 0;
    outcomes.insert(right);
    const std::string promised = game.text(right ? "labCReward" : "labIReward");
    const double before = goldGained();

    press("btnOption1");
    // The answer itself pays at once, before any video.
    const double paid = goldGained() - before;
    EXPECT_EQ(getNumberStr(paid), promised);
    EXPECT_EQ(game.text("labResult"), right ? "答题正确，获得奖励 :" : "答题错误，获得奖励 :");
    watchVideo("button");
    // The video adds the same amount again: an answer that paid 100 leaves 200 more than before
    // the round.
    EXPECT_DOUBLE_EQ(goldGained() - before, 2 * paid);
    EXPECT_TRUE(game.shows("imgYfb"));
    EXPECT_EQ(controller().getAlertCount(), 1u);
    game.back();
  }
  EXPECT_EQ(outcomes.size(), 2u);

  // The rest is left alone this time: the last round's video has just begun it, so the quiz offers
  // a plain button in place of the video.
  showLiaoshiAlert(LiaoshiKind::kQuiz);
  press("btnOption2");
  EXPECT_TRUE(game.shows("node_btn_ok")) << "no video while the position rests";
}

TEST_F(EventDialogTest, APromotedGameLosesItsBadgeForGood) {
  gLaunch->LaunchQrGameConfigs = {
      .conditions = {{.petLevel = 5}},
      .adappConfigs = {{.id = 1, .active = 1, .bubble = "新"}, {.id = 2}, {.id = 3, .active = 1, .bubble = "热"}}};
  // Counts the refreshes of red points, of which the one tap on game1 may cause just one.
  const Heard refreshes(EVENT_REFRESH_REDPOINT);
  showQrGamesAlert();
  game.wait(0.1);
  // The second game is not marked active, so it gets no entry.
  EXPECT_FALSE(game.shows("game2"));
  press("game1/ZyButton");
  EXPECT_FALSE(game.shows("game1/RedPointNode"));
  game.back();
  EXPECT_EQ(refreshes.size(), 1u);

  showQrGamesAlert();
  game.wait(0.1);
  // A new dialog must remember the tap on game1, while game3, never tapped, keeps its badge.
  EXPECT_FALSE(game.shows("game1/RedPointNode"));
  EXPECT_TRUE(game.shows("game3/text=热"));
}

using PromotedGamesTest = FarmDialogTest;

TEST_F(PromotedGamesTest, TheLandlordsRedPointGoesOnceEveryGameHasBeenTapped) {
  // Only one game is listed, so a single tap covers them all and must clear the red point on the
  // farm.
  drive::Driver& game = begin({.channelDocument = R"({"qrgames": {
      "conditions": [{"pet_level": 1}], "adapp_configs": [{"id": 7, "active": 1, "bubble": "新"}]}})"});
  game.until("qrGamesNode/redPoint", 3);
  press("qrGamesNode/button");
  press("game7/ZyButton");
  press("QRGamesAlertLayer/btnClose");
  EXPECT_FALSE(game.shows("qrGamesNode/redPoint"));
}

}  // namespace
}  // namespace lumora
