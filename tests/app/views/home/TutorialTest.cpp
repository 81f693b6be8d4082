// The forced tutorial, and a new player's way on from it.
#include "app/models/guide/GuideManager.h"
#include "app/utils/OnlineParamManager.h"
#include "app/views/guide/GuideRootLayer.h"
#include "app/views/home/FarmTest.h"
#include "app/views/home/hunt/WorkPath.h"
#include "drive/driver/Grower.h"

namespace lumora {
namespace {

// Plays a new save by doing whatever the guide on the screen asks. The state is read afresh
// through the current controller each time, so the helpers also work after a restart or a change
// of scene.
class NewPlayer : public FarmTest {
 protected:
  static bool isFinished() { return gMgr->getGuideManager().isMainlineGuideFinish(); }
  static int shownStep() {
    const auto& host = dynamic_cast<GuideRootLayer&>(currentController().getGuideRootLayer());
    // 0 means that no step is showing.
    return host.isGuideShowing() ? host.getExecuteingGuideId() : 0;
  }

  void arrive() {
    driver().until("HomeFrameLayer");
    closeDialogs();
  }

  /// Does what the step on the screen asks for, and gives that step.
  int followHand() {
    drive::Driver& game = driver();
    game.until("MainGuideLayer/mask");
    // Read before acting, because the action itself moves the guide on to another step.
    const int step = shownStep();
    if (step == kGuideOpenFirstEgg) game.tap("seat1");
    // After a restart the egg still to be opened may be the one in seat 1.
    if (step == kGuideOpenSecondEgg) game.tap(on(1)->isPet() ? "seat2" : "seat1");
    if (step == kGuideBuyEgg || step == kGuideBuyMoreEggs) game.tap("btnBuy");
    if (step == kGuideMerge) game.drag("seat2", "seat1");
    if (step == kGuideSendToWork) game.drag("seat1", "pnlStart");
    return step;
  }
};

TEST_F(NewPlayer, GoesThroughTheTutorialAndOnToLevelEight) {
  drive::Driver& game = start({.size = PixelSize{720, 1600}});
  arrive();
  std::vector<int> steps;
  while (!isFinished() && steps.size() < 10) steps.push_back(followHand());
  // Step 16 comes twice because it asks for two purchases.
  EXPECT_THAT(steps, testing::ElementsAre(11, 12, 13, 14, 15, 16, 16));
  EXPECT_EQ(shownStep(), 0);

  drive::growTo(game, 8);
  EXPECT_TRUE(showsBubble(kGuidePlunder));
  game.tap("btnSearch");
  game.until("PlunderScene");
  // Following the hint to the other scene is what completes it.
  EXPECT_TRUE(gMgr->getGuideManager().isDoneGuideStep(kGuidePlunder));
}

TEST_F(NewPlayer, FinishesAlthoughQuittingAtOnceAfterEveryStep) {
  drive::Driver& game = start();
  arrive();
  // Progress must survive each restart. The limit of ten runs makes a stuck tutorial fail instead
  // of looping forever.
  for (int run = 0; run < 10 && !isFinished(); ++run) {
    game.restart(5);
    arrive();
    game.wait(4);
    followHand();
  }
  EXPECT_TRUE(isFinished());
  // The one pet that was sent to work is still out after the restarts.
  EXPECT_EQ(farm().path().runnerCount(), 1);
}

TEST_F(NewPlayer, CanTouchNothingButTheStep) {
  drive::Driver& game = start();
  arrive();
  game.until("imgFalling");
  game.tap("seat1");
  game.tap("btnBuy");
  game.gone("imgFalling");
  EXPECT_EQ(shownStep(), kGuideOpenFirstEgg);

  // Longer than the ten seconds after which a dropped egg opens on the ordinary farm. In this step
  // it waits for the tap.
  game.wait(15);
  game.tap("btnStore");
  game.back();
  EXPECT_EQ(dialogCount(), 0);
  EXPECT_EQ(yard(), "egg - - - - - - -");

  followHand();
  game.until("btnSkip");
  game.tap("btnSkip");
  EXPECT_FALSE(game.shows("btnSkip"));
  EXPECT_EQ(shownStep(), kGuideBuyEgg);
}

TEST_F(NewPlayer, AnEggThatOpensByItselfAfterARestartCompletesItsStep) {
  drive::Driver& game = start();
  arrive();
  followHand();
  followHand();
  game.restart();
  arrive();
  EXPECT_EQ(shownStep(), kGuideOpenSecondEgg);
  // Long enough for the second egg to open without a tap, so the next step followed is already the
  // merge.
  game.wait(4);
  EXPECT_EQ(followHand(), kGuideMerge);
  EXPECT_EQ(shownStep(), kGuideSendToWork);
}

TEST_F(NewPlayer, CanMergeAfterQuittingWhileTheFirstEggBrokeOpen) {
  drive::Driver& game = start();
  arrive();
  followHand();
  game.restart();
  arrive();
  // The tap before the restart counts as done, although the egg was still opening.
  EXPECT_EQ(followHand(), kGuideBuyEgg);
  game.until("MainGuideLayer/mask");
  game.tap("seat2");
  // Lets both eggs finish opening, as the merge needs two pets.
  game.wait(5);
  EXPECT_EQ(followHand(), kGuideMerge);
  EXPECT_EQ(yard(), "2 - - - - - - -");
}

// As the developer's item panel can leave it before the first egg lands: a pet is out, and there is no egg to open.
TEST_F(NewPlayer, GoesOnFromAPetThatIsOutBeforeTheFirstEgg) {
  PetData cat = pet(1);
  // The seat is given by hand because this save does not go through saveWith, which would assign
  // it.
  cat.id = cat.seatId = 1;
  start({.farm = Json::Object{{"mypetdatas", toJson(PetList{std::make_shared<PetData>(cat)})}, {"kLastPetId", 1}}});
  arrive();
  EXPECT_EQ(followHand(), kGuideBuyEgg);
  driver().until("MainGuideLayer/mask");
  EXPECT_EQ(shownStep(), kGuideOpenSecondEgg);
  EXPECT_EQ(yard(), "1 egg - - - - - -");
}

// The first egg can still be falling when the developer's menu takes the player to another scene: it lands during the
// fade, when the next scene's controller has taken over, and its step waits for the farm.
TEST_F(NewPlayer, KeepsTheFirstEggsStepForTheFarmWhenTheFarmLeavesWhileItFalls) {
  drive::Driver& game = start();
  arrive();
  game.until("imgFalling");
  game.wait(1.2);
  // The scene has to change during the fall, or the case would not be tested.
  ASSERT_TRUE(game.shows("imgFalling"));
  game.execute("scene FightScene");
  game.wait(3);
  EXPECT_FALSE(game.shows("MainGuideLayer")) << "the farm's step blocks a scene that has nothing to tap for it";

  game.execute("scene HomeScene");
  arrive();
  EXPECT_EQ(followHand(), kGuideOpenFirstEgg);
}

TEST_F(NewPlayer, CanPlayWhenTheTutorialIsSwitchedOff) {
  drive::Driver& game = start();
  game.until("LoginScene");
  // Set while the login scene shows, before the farm opens and the guide could start.
  gParamsManager->saveParams(1, Json::parse(R"({"guideOpen": {"0": "99999"}})").value());
  arrive();
  ASSERT_FALSE(gMgr->getGuideManager().isOpen());
  // No mask is in the way, so the first tap on the farm buys an egg at once.
  game.tap("btnBuy");
  EXPECT_EQ(yard(), "egg - - - - - - -");
  game.tap("btnStore");
  EXPECT_TRUE(game.shows("ShopAlertLayer"));
}

}  // namespace
}  // namespace lumora
