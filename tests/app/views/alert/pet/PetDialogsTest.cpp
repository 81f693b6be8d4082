/*
 * Drives the pet dialogs through simulated presses, drags, swipes and wheel turns, then checks the
 * nodes, texts, toasts and sounds that result. A test starts a farm with `begin`, whose levels and
 * online rules set the scene, and reaches the dialog from the farm or, for the fighting card, by
 * calling `showPetInfo` directly. Expected texts come mostly from the config tables, so they
 * follow the data. Tests that loop over cases close what they opened before the next round, since
 * the farm is shared between rounds.
 */
#include "app/configs/Table.h"
#include "app/configs/Tables.h"
#include "app/utils/NumberText.h"
#include "app/views/alert/FarmDialogTest.h"
#include "app/views/alert/pet/MYPageView.h"
#include "app/views/alert/pet/PetInfoLayer.h"
#include "engine/anim/Skeleton.h"
#include "engine/widget/TableView.h"

namespace lumora {
namespace {

using PetDialogTest = FarmDialogTest;

TEST_F(PetDialogTest, ThePetCardShowsABuffOnlyOnThePlayersOwnFighter) {
  drive::Driver& game = begin({});
  const PetPtr pet = pets().roster().records().front();
  const std::string tableAttack = getNumberStr(pet->stats().attack);
  // The config gets an attack unlike the table's, so the figure on the card tells which source it
  // was read from: the table's from the seat, 777 in a fight.
  pet->config = pet->stats();
  pet->config->attack = 777;
  pet->config->addValue.attack = 100;

  pressSeat(*pet);
  EXPECT_EQ(game.text("PetInfoLayer/labAttack"), tableAttack);
  EXPECT_FALSE(game.shows("imgAttackUp"));
  EXPECT_TRUE(game.shows("PetInfoLayer/pnlWork"));
  game.back();

  for (const bool mine : {true, false}) {
    showPetInfo({.petData = pet, .mine = mine, .fighting = true}, {});
    EXPECT_EQ(game.text("PetInfoLayer/labAttack"), "777");
    EXPECT_EQ(game.shows("imgAttackUp"), mine);
    // Only the attack was given an added value, so a crit arrow here would mean that the arrows
    // are not told apart.
    EXPECT_FALSE(game.shows("imgCritUp") || game.shows("PetInfoLayer/pnlWork"));
    game.back();
  }
}

TEST_F(PetDialogTest, ThePetCardStaysOnTheScreenAndGivesWayToAnyTouch) {
  drive::Driver& game = begin({});
  // Tapped origin, then the card's expected corner. The card sits on top of the 100-high tapped
  // box: 100 + 100 = 200 and 599 + 100 = 699. One unit higher, at 600, it goes below instead, at
  // 19. Sideways it stops at 0 and 150.
  const std::pair<Vec2, Vec2> corners[] = {{{310, 100}, {75, 200}}, {{0, 599}, {0, 699}}, {{620, 600}, {150, 19}}};
  for (const auto& [tapped, corner] : corners) {
    showPetInfo({.petData = pets().roster().records().front()}, Rect(tapped, Size(100, 100)));
    EXPECT_EQ(game.node("PetInfoLayer/pnlMain").toWorld({}), corner);
    // The card is still open here: one touch must both close it and reach the button beneath.
    press("btnTujian");
    EXPECT_FALSE(game.shows("PetInfoLayer"));
    EXPECT_TRUE(game.shows("TujianAlertLayer"));
    closeDialogs();
  }
}

TEST_F(PetDialogTest, ANewBeastIsIntroducedByItsOwnNameAndLeadsOnToItsPacket) {
  drive::Driver& game = begin({.levels = {99, 99}});
  game.drag("seat1", "seat2");
  game.until("GotNewPetAlertLayer");
  // Read after the merge, when the front record is the new beast.
  const int picId = pets().roster().records().front()->picId;
  EXPECT_EQ(game.text("GotNewPetAlertLayer/labName"), gTables->guidePets().at(picId).name);

  // Past the opening burst, the light goes on turning.
  game.wait(3);
  EXPECT_TRUE(game.node("GotNewPetAlertLayer/nodeGlowAnim").hasActions());
  press("GotNewPetAlertLayer/btnOk");
  EXPECT_FALSE(game.shows("GotNewPetAlertLayer"));
  EXPECT_TRUE(game.shows("NewPetHongzuanAlertLayer"));
}

TEST_F(PetDialogTest, WithRedDiamondsOffANewPetBringsNoPacket) {
  drive::Driver& game = begin({.levels = {20, 20}, .onlineRules = "{rdOff = {{channel = {-1}}}}"});
  game.drag("seat1", "seat2");
  game.until("GotNewPetAlertLayer");
  EXPECT_FALSE(game.shows("GotNewPetAlertLayer/nodeRd"));
  press("GotNewPetAlertLayer/btnOk");
  EXPECT_EQ(dialogCount(), 0u);
}

class HandbookTest : public FarmDialogTest {
 protected:
  int page() { return driver().node<MYPageView>("MYPageView").getCurPageIndex(); }

  /// From the middle of the pet, which must not take it for a tap.
  void swipe(float distance, bool lifts = true) {
    const Vec2 start = driver().node("page" + std::to_string(page()) + "/btnPet").worldBox().center();
    Input& input = driver().engine().input();
    input.touchBegan(start);
    input.touchMoved(start + Vec2(distance, 0));
    if (lifts) input.touchEnded(start + Vec2(distance, 0));
    driver().wait(0.3);
  }
};

TEST_F(HandbookTest, ListsOneRowMoreThanHasBeenBegunAndTheBeastsAtTheTop) {
  drive::Driver& game = begin({.levels = {1}});
  // Entries come in rows of three. Level 3 is still in the first row, so two rows show, 6 entries;
  // level 4 begins the second, so 9 show. At 99 no further row is added, and 100 brings the list
  // to 105.
  for (const auto& [top, entries] : {std::pair{1, 6}, {3, 6}, {4, 9}, {99, 99}, {100, 105}}) {
    pets().roster().records().front()->level = top;
    pets().roster().resetPetDataDict(/*loading=*/true);
    press("btnTujian");
    game.node<TableView>("TableView").setContentOffset({0, 0});
    EXPECT_FALSE(game.shows("entry" + std::to_string(entries + 1))) << top;
    press("entry" + std::to_string(entries));
    // Below 99 the last entry lies in the row not yet begun, so pressing it gives a toast instead
    // of a page.
    if (top < 99) {
      EXPECT_FALSE(game.shows("PetDetailAlertLayer"));
      EXPECT_TRUE(toasts("还没有获得这只宠物，继续合成吧"));
    } else {
      EXPECT_EQ(page(), entries);
      EXPECT_FALSE(game.shows("btnNext"));
    }
    if (top == 100) {
      EXPECT_EQ(game.text("page105/labDetail"), gTables->introductions().at(kLastBeastPicId).description);
      EXPECT_EQ(game.text("page105/labAttack"), "20000");
    }
    closeDialogs();
  }
}

TEST_F(HandbookTest, TheWheelOverTheListScrollsItAsADragOfThatLength) {
  drive::Driver& game = begin({.levels = {99}});
  press("btnTujian");
  auto& list = game.node<TableView>("TableView");
  list.setContentOffset({0, 0});
  const Vec2 pointer = list.worldBox().center();
  const Vec2 down{0, -120};
  // The difference of two converted points turns the wheel's length into the list's own units, in
  // which the offset is measured.
  const float along = (list.toLocal(pointer + down) - list.toLocal(pointer)).y;
  ASSERT_LT(along, 0) << "a finger drawn down shows what lies above";
  game.engine().input().wheel(pointer, down);
  EXPECT_FLOAT_EQ(list.contentOffset().y, along);
  game.engine().input().wheel(game.node("btnClose").worldBox().center(), down);
  EXPECT_FLOAT_EQ(list.contentOffset().y, along) << "off the list";
}

TEST_F(HandbookTest, PagesTurnBySwipeAndButtonAndStopAtTheEnds) {
  drive::Driver& game = begin({.levels = {4}});
  press("btnTujian");
  press("entry1");
  EXPECT_FALSE(game.shows("btnPrep"));

  // Swipe distance, then the page expected after it, starting from page 1. A swipe of 30 stays and
  // 31 turns; 200 still turns a single page. The first 100 and the second -50 push past the first
  // and last pages and change nothing.
  const std::pair<float, int> swipes[] = {{100, 1}, {-30, 1}, {-31, 2}, {-200, 3}, {-50, 4}, {-50, 4}, {31, 3}};
  for (const auto& [distance, expected] : swipes) {
    swipe(distance);
    const std::string name = "page" + std::to_string(expected);
    ASSERT_EQ(page(), expected) << distance;
    // The turned page must have come to rest within the wait that `swipe` ends with.
    EXPECT_EQ(game.node(name).position(), Vec2());
    EXPECT_EQ(game.text(name + "/labName"), gTables->pets().at(expected).name);
  }
  press("btnPrep");
  EXPECT_EQ(page(), 2);
  press("btnNext");
  EXPECT_EQ(page(), 3);

  // The finger stays down, so a long enough drag has to turn the page before any release.
  swipe(-340, /*lifts=*/false);
  EXPECT_EQ(page(), 4);
}

TEST_F(HandbookTest, ATappedPetNeverRepeatsItselfAndIdlesAfterAnAttack) {
  drive::Driver& game = begin({.levels = {1}});
  press("btnTujian");
  press("entry1");
  const Skeleton& cat = game.node<Skeleton>("page1/Skeleton");
  // Taps at least twelve times, then goes on until an attack is playing, which the checks below
  // need.
  for (int tap = 0; tap < 12 || !cat.currentClip().starts_with("attack"); ++tap) {
    game.wait(0.25);
    const std::string before(cat.currentClip());
    game.tap("page1/btnPet");
    ASSERT_NE(cat.currentClip(), before);
  }
  // Taken while the attack still plays, because the clip's last character picks the hurt sound: a
  // clip ending in 2 expects `001_hurt2`.
  const char index = cat.currentClip().back();
  // Forgets the sounds of earlier taps, so the hurt sound found below was played during this
  // attack.
  game.engine().audio().clearPlayed();
  game.waitFor(
      "the attack to end", [&] { return cat.currentClip() == "idle"; }, 5);
  EXPECT_TRUE(hasPlayed(std::string("pet_sound/001_hurt") + index + ".mp3"));
}

}  // namespace
}  // namespace lumora
