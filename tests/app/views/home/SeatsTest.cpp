// Dragging, tapping, buying and hatching.
#include "app/models/pet/farm/EggShop.h"
#include "app/models/pet/farm/SkyDrop.h"
#include "app/models/pet/farm/Staff.h"
#include "app/uikit/root/LoadingRootLayer.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/ZyTime.h"
#include "app/views/guide/HomeGuideNode.h"
#include "app/views/home/FarmDisplay.h"
#include "app/views/home/FarmTest.h"
#include "app/views/home/FarmTouch.h"
#include "app/views/home/hunt/WorkPath.h"
#include "base/Runtime.h"

namespace lumora {
namespace {

using Seats = FarmTest;

// The cases share one farm, and each starts from the yard that the one before it left. Inserting
// or reordering a case therefore changes what all later ones must expect.
TEST_F(Seats, EveryKindOfDrop) {
  drive::Driver& game = playWith({pet(5), pet(5), pet(3), box(), egg(12), hunter(3), pet(2)});
  // The yard is the whole farm after the drop. A case without a toast does not look at toasts at
  // all.
  struct Case {
    std::string from, to, yard;
    std::optional<ToastId> toast;
  };
  // From "5 5 3 box egg 3* 2 -", the first drop merges the twins into a 6 in seat 2. Unequal pets
  // swap seats, and so do an idle 3 and a working 3, which do not merge. A box swaps or moves like
  // a pet, but a drop on an egg changes nothing.
  const Case cases[] = {
      {"seat1", "seat2", "- 6 3 box egg 3* 2 -"},
      {"seat2", "seat3", "- 3 6 box egg 3* 2 -"},
      {"seat2", "seat6", "- 3* 6 box egg 3 2 -"},
      {"seat3", "seat4", "- 3* box 6 egg 3 2 -"},
      {"seat4", "seat1", "6 3* box - egg 3 2 -"},
      {"seat3", "seat8", "6 3* - - egg 3 2 box"},
      {"seat1", "seat5", "6 3* - - egg 3 2 box"},
      {"seat1", "@192,245", "6 3* - - egg 3 2 box"},
      {"seat1", "@140,260", "6 3* - - egg 3 2 box"},
      {"seat8", "pnlStart", "6 3* - - egg 3 2 box"},
      {"seat8", "pnlCollect", "6 3* - - egg 3 2 box"},
      {"seat2", "pnlStart", "6 3* - - egg 3 2 box"},
      {"seat2", "pnlCollect", "6 3* - - egg 3 2 box", ToastId::kPetWorking},
      {"seat7", "pnlCollect", "6 3* - - egg 3 2 box", ToastId::kRecyleFail},
      {"seat7", "pnlStart", "6 3* - - egg 3 2* box"},
  };
  for (const Case& drop : cases) {
    SCOPED_TRACE(drop.from + " to " + drop.to);
    game.drag(drop.from, drop.to);
    // A sky drop would put an egg in an empty seat and spoil the expected yard, so it is stopped
    // after every drop.
    pets().skyDrop().stopLandEggHandle();
    game.wait(0.5);
    EXPECT_EQ(yard(), drop.yard);
    EXPECT_TRUE(!drop.toast || showsToast(*drop.toast));
    EXPECT_FALSE(game.shows("imgDragged"));
    EXPECT_EQ(dialogCount(), 0);
  }
  // The 2 stands for the pets at work in seats 2 and 7.
  EXPECT_EQ(game.text("labIndicate"), "2/12");
  EXPECT_EQ(game.node("seat8").worldPosition(), Vec2(612, 77));
}

TEST_F(Seats, AHeldPetShowsWhereItWouldLandUntilItIsLetGo) {
  drive::Driver& game = playWith({pet(5), pet(5), pet(3)});
  game.press("seat1");
  game.move("seat3");
  game.wait(1);
  // Grey marks a seat where the pet would not merge, here a 5 over a 3. Yellow marks its twin.
  EXPECT_TRUE(game.shows("nodeMoveOn/imgMoveOnGray"));
  EXPECT_FALSE(game.shows("nodeMoveOn/imgMoveOnYelw"));
  game.move("seat2");
  game.wait(1);
  EXPECT_TRUE(game.shows("nodeMoveOn/imgMoveOnYelw"));
  EXPECT_TRUE(game.shows("imgDragged"));
  // Holding changes only the picture. The model's seats change on release.
  EXPECT_EQ(yard(), "5 5 3 - - - - -");

  game.release();
  game.wait(0.5);
  EXPECT_EQ(yard(), "- 6 3 - - - - -");
  EXPECT_FALSE(game.shows("nodeMoveOn"));
  EXPECT_FALSE(game.shows("imgDragged"));
}

TEST_F(Seats, ADialogThatComesOverADragEndsItWhereItBegan) {
  drive::Driver& game = playWith({pet(7), pet(7), pet(3)});
  // The back key is heard a while after the farm has opened.
  game.wait(2);
  const Owner owner;
  const auto byTheBackKey = [&] { game.back(); };
  const auto byATimer = [&] {
    // The timer fires half a second into the one-second wait, while the finger is still down.
    runtime().scheduler.after(owner, 0.5, [] { alertRoot().showExit(); });
    game.wait(1);
  };
  // The overlay is not an alert, so its case expects a dialog count of 0.
  const auto byTheWaitingOverlay = [&] { loadingRoot().showNetworkLoading("", 0); };
  // A random event that came due during the drag waits for its end, and the dialog that ended it keeps it away.
  const auto overAWaitingEvent = [&] {
    farm().touch().triggerRandomEvent();
    game.back();
  };
  const struct {
    const char *from, *to;
    std::function<void()> open;
    // The number of dialogs after the release. The waiting event expects 1 and not 2, because only
    // the exit question may be open.
    size_t dialogs;
  } cases[] = {{"seat1", "seat2", byTheBackKey, 1},
               {"seat3", "pnlCollect", byTheBackKey, 1},
               {"seat1", "seat2", byATimer, 1},
               {"seat1", "seat2", byTheWaitingOverlay, 0},
               {"seat1", "seat2", overAWaitingEvent, 1}};
  for (const auto& [from, to, open, dialogs] : cases) {
    SCOPED_TRACE(std::string(from) + " to " + to);
    game.press(from);
    game.move(to);
    open();
    // Checked before the release, since opening the dialog itself must end the drag. The later
    // release must not drop the pet either, or the two 7s would have merged into an 8.
    EXPECT_FALSE(game.shows("imgDragged"));
    game.release();
    game.wait(0.5);
    EXPECT_EQ(yard(), "7 7 3 - - - - -");
    EXPECT_EQ(dialogCount(), dialogs) << "only the exit question";
    // Both covers are removed, as either would catch the touches of the next case.
    closeDialogs();
    loadingRoot().hideLoading();
  }
}

TEST_F(Seats, ARandomEventThatComesDueDuringADragOpensWhenItEnds) {
  drive::Driver& game = playWith({pet(7), pet(7), pet(3)});
  game.press("seat1");
  game.move("seat2");
  farm().touch().triggerRandomEvent();
  EXPECT_EQ(dialogCount(), 0u);
  game.release();
  EXPECT_EQ(dialogCount(), 1u);
  // Either dialog can come, because the event is random.
  EXPECT_TRUE(game.shows("TufaShijianAlertLayer") || game.shows("QAndAAlertLayer"));
}

TEST_F(Seats, AHeldWorkButtonStaysPressedAndSendsThePetOnlyWhenLetGo) {
  drive::Driver& game = playWith({pet(1)});
  // Reads the drawn scale out of the driver's node tree, as text.
  const auto scale = [&] { return game.execute("tree seat1/btnAct")["nodes"].at(0)["scale"].dump(); };
  game.press("seat1/btnAct");
  // However long the hold, the pet stays home. The work starts on the release.
  game.wait(2);
  EXPECT_EQ(scale(), "[0.95,0.95]");
  EXPECT_EQ(yard(), "1 - - - - - - -");
  game.release();
  EXPECT_EQ(yard(), "1* - - - - - - -");
  EXPECT_EQ(scale(), "[1,1]");
}

TEST_F(Seats, RecyclingAsksFirstAndSparesTheTopPet) {
  drive::Driver& game = playWith({pet(5), pet(1), pet(1), pet(2), pet(2), pet(3)});
  // The level 5 is the highest on the farm, so it is refused with a toast and no question.
  game.drag("seat1", "pnlCollect");
  EXPECT_TRUE(showsToast(ToastId::kTopPetCanntRecyle));

  game.drag("seat2", "pnlCollect");
  game.tap("NormalAlertLayer/btnClose");
  EXPECT_EQ(yard(), "5 1 1 2 2 3 - -");

  // Read after the cancelled attempt, so the gain can only come from the confirmed one.
  const double gold = pets().wallet().getGold();
  game.drag("seat2", "pnlCollect");
  game.tap("NormalAlertLayer/btnRight");
  EXPECT_EQ(yard(), "5 - 1 2 2 3 - -");
  EXPECT_GT(pets().wallet().getGold(), gold);
}

TEST_F(Seats, TopPetsSwapUntilThereAreThreeAndThenMakeABox) {
  drive::Driver& game = playWith({pet(100), pet(100), pet(99), pet(99)});
  // Both pets are level 100, so the yard reads the same before and after a swap. Only the record
  // tells which one now sits in seat 2.
  const PetPtr first = on(1);
  game.drag("seat1", "seat2");
  EXPECT_EQ(on(2), first);
  EXPECT_TRUE(game.shows("text=至少拥有3只100级神兽才能合成"));

  // The two 99s make the third level 100 pet in seat 4. The same drag as before now merges seats 1
  // and 2 into a box, and seat 4 keeps its pet.
  game.drag("seat3", "seat4");
  game.wait(1);
  closeDialogs();
  game.drag("seat1", "seat2");
  game.wait(1);
  EXPECT_EQ(yard(), "- box - 100 - - - -");
  EXPECT_TRUE(showsBubble(46));
  EXPECT_THAT(game.text("nodeGuide46/labNotice"), testing::HasSubstr(on(2)->boxName.value()));
}

TEST_F(Seats, NoPetMovesOntoAHiddenBox) {
  // The rule has to be on the server before the game starts. It hides the box, so seat 2 looks
  // empty in the yard yet still refuses the pet.
  drive::Driver& game = play(saveWith({pet(5), box()}), {.prepareServer = [](devserver::StandIn& server) {
                               server.setOnlineRules("{rdOff = {{channel = {-1}}}}");
                             }});
  ASSERT_FALSE(gParamsManager->isRdOpen());
  game.drag("seat1", "seat2");
  EXPECT_EQ(yard(), "5 - - - - - - -");
}

TEST_F(Seats, TheWorkButtonSendsAndRecallsPetsOnly) {
  drive::Driver& game = playWith({pet(1), egg(1), hunter(1), hunter(1), pet(1)});
  const Vec2 button = game.node("seat1/btnAct").worldPosition();
  // Lands on seat 2 where a pet's work button would be. The egg takes it as a tap on itself and
  // opens its dialog.
  game.tap(button + Vec2(168, 0));
  EXPECT_FALSE(on(2)->isWorking());
  EXPECT_TRUE(game.shows("PetHatchingAlertLayer"));
  closeDialogs();

  game.tap(button);
  // Seats 1, 3 and 4 are out by now, and the fifth pet is refused. The recall comes after this,
  // leaving two runners.
  game.tap("seat5/btnAct");
  EXPECT_TRUE(showsToast(ToastId::kPetNeedLvup));
  game.tap("seat3/btnAct");
  EXPECT_EQ(yard(), "1* egg 1 1* 1 - - -");
  EXPECT_EQ(farm().path().runnerCount(), 2);
}

TEST_F(Seats, AnEggOpenedByATapIsNotOpenedAgain) {
  drive::Driver& game = playWith({pet(1, PetState::kHatched), pet(1, PetState::kHatched)});
  game.tap("seat1");
  game.wait(0.5);
  // Seat 2's egg opens by itself within these 150 frames, which proves that the automatic opening
  // ran while seat 1 stayed a pet in every one.
  for (int frame = 0; frame < 150; ++frame) {
    game.frame();
    ASSERT_TRUE(on(1)->isPet());
  }
  EXPECT_TRUE(on(2)->isPet());
}

TEST_F(Seats, ABetterHatcheryShortensTheCountdown) {
  drive::Driver& game = playWith({pet(30), egg(20)});
  const double before = pets().staff().getHatcheryData().hTime;
  on(2)->hatchEndTime = static_cast<double>(ZyTime::GetCurrentTime()) + 1000;
  const double end = on(2)->hatchEndTime;
  farm().handleHatcheryLvUp(pets().staff().setHatcheryLevelUp());
  EXPECT_LT(on(2)->hatchEndTime, end);
  // The end time is in seconds and hTime in milliseconds. If hTime rose from 60000 to 120000, the
  // egg would hatch 60 seconds sooner.
  EXPECT_EQ(end - on(2)->hatchEndTime, (pets().staff().getHatcheryData().hTime - before) / 1000);

  // An end time of zero is long past, so the label changes first and the egg opens by itself a few
  // seconds later.
  on(2)->hatchEndTime = 0;
  game.wait(1.1);
  EXPECT_EQ(game.text("seat2/labTime"), "已孵化");
  game.wait(3.5);
  EXPECT_TRUE(on(2)->isPet());
}

TEST_F(Seats, TheBuyButtonSpendsFreeEggsThenGoldAndTestsGoldBeforeSeats) {
  drive::Driver& game = playWith({pet(1), pet(1), pet(1), pet(1), pet(1), pet(1)});
  const double gold = pets().wallet().getGold();
  pets().eggs().gotFreePetEggs(1, 1);
  // The free egg was added to the model directly, so the label has to be told to read it again.
  farm().display().reloadFreeEgg();
  EXPECT_EQ(game.text("labFreeEggs"), "免费购买(1)");
  game.tap("btnBuy");
  EXPECT_EQ(pets().wallet().getGold(), gold);

  const double price = farm().display().bestBuy().price;
  // The first tap pays for the egg in seat 8, and the second finds no seat, so gold falls by one
  // price only.
  game.tap("btnBuy");
  game.tap("btnBuy");
  EXPECT_EQ(pets().wallet().getGold(), gold - price);
  EXPECT_EQ(yard(), "1 1 1 1 1 1 egg egg");
  EXPECT_TRUE(showsToast(ToastId::kRestFull));
  EXPECT_EQ(dialogCount(), 0);

  // With no gold and no free seat a dialog opens and not the toast, which shows that gold is
  // tested first.
  pets().wallet().addGold(-pets().wallet().getGold());
  game.tap("btnBuy");
  EXPECT_EQ(dialogCount(), 1);
}

TEST_F(Seats, AHintOverTheFirstRowLeavesTheBuyButtonToTheFinger) {
  drive::Driver& game = playWith({pet(2)});
  farm().hints().showOnceNotice(kHintPet, {1}, &game.node("seat1"));
  game.wait(0.5);
  const Rect bubble = game.node("nodeGuide44/imgNotice").worldBox();
  const Rect buy = game.node("btnBuy").worldBox();
  ASSERT_TRUE(bubble.intersects(buy));

  // The larger of the two lower bounds on each axis is a corner of the overlap. With left edges at
  // 100 and 150, the tap goes to 160, inside both boxes.
  game.tap(Vec2{std::max(bubble.x, buy.x) + 10, std::max(bubble.y, buy.y) + 10});
  EXPECT_EQ(yard(), "2 egg - - - - - -");
}

TEST_F(Seats, ASkyDropIgnoresTapsWhileItFallsAndOpensTenSecondsAfterLanding) {
  drive::Driver& game = playWith({pet(2)});
  pets().skyDrop().checkAndLandEgg();
  game.tap("seat2");
  EXPECT_TRUE(game.shows("imgFalling"));
  game.gone("imgFalling");
  // The time counts from the landing: still an egg at 9.5 seconds, a pet by 10.5.
  game.wait(9.5);
  EXPECT_EQ(on(2)->state, PetState::kHatched);
  game.wait(1);
  EXPECT_TRUE(on(2)->isPet());
}

TEST_F(Seats, AnEggThatLandsDuringTheFadeIsShown) {
  drive::Driver& game = playWith({pet(2)});
  app->enterScene(SceneId::kHomeScene);
  // The egg lands 0.3 seconds into the change of scene. The yard is looked up through the current
  // controller, so it reads the farm that is then in charge.
  game.wait(0.3);
  pets().skyDrop().checkAndLandEgg();
  game.wait(0.5);
  EXPECT_EQ(yard(), "2 egg - - - - - -");
}

TEST_F(Seats, ADragOffAButtonScrollsWithinTheLimits) {
  drive::Driver& game = playWith({pet(2)});
  const Vec2 buy = game.node("btnBuy").worldPosition();
  // A movement of 11 counts as a drag and buys nothing, while the 5 below still counts as a tap.
  // The layout is already at its limit and returns to its place.
  game.drag(buy, buy - Vec2(0, 11));
  EXPECT_EQ(yard(), "2 - - - - - - -");
  EXPECT_EQ(game.node("btnBuy").worldPosition(), buy);
  game.drag(buy, buy - Vec2(0, 5));
  EXPECT_EQ(yard(), "2 egg - - - - - -");

  game.drag("seat2", "@276,1200");
  // The finger goes far past the end, but the scrolling stops where seat 20 stands at 116.
  EXPECT_EQ(game.node("seat20").worldPosition().y, 116);
  game.tap("seat20");
  EXPECT_TRUE(showsToast(ToastId::kNeedMoreRestSeat));
  game.tap("btnUp");
  game.wait(0.3);
  EXPECT_NEAR(game.node("btnBuy").worldPosition().y, buy.y, 0.01);
}

}  // namespace
}  // namespace lumora
