/*
 * Tests the dialogs of the three facilities: buying levels, the skills of the staff, and the
 * hatching of eggs. The behaviour they share is written once in LevelUpTest and run for each entry
 * of kFacilities, which supplies the way in and the functions reading level and price.
 * FacilityTest holds what belongs to one dialog or to several together. Tests begin a farm with a
 * chosen setup, press their way through the dialogs, and then compare the screen with the models
 * behind it.
 */
#include "app/models/pet/farm/Skills.h"
#include "app/utils/NumberText.h"
#include "app/utils/ZyTime.h"
#include "app/views/alert/FarmDialogTest.h"
#include "app/views/alert/facility/PetHatchingAlertLayer.h"
#include "support/RecordingNativeSide.h"

namespace lumora {
namespace {

struct Facility {
  std::string name;
  std::string entry;
  std::function<int(const Staff&)> level;
  // The price of reaching the given level, so a facility at level 7 is asked for level 8.
  std::function<double(const Staff&, int level)> price;
  int topLevel;
};

// The top levels differ, 105 for the first two and 100 for the hatchery, so the test at the top
// takes its level from here.
const Facility kFacilities[] = {
    {"FeederAlertLayer", "btnFeeder", [](const Staff& staff) { return staff.getFeederData().level; },
     [](const Staff& staff, int level) { return staff.getFeederCfg(level)->price; }, 105},
    {"AdminAlertLayer", "btnCangku", [](const Staff& staff) { return staff.getStockmanData().level; },
     [](const Staff& staff, int level) { return staff.getStockmanCfg(level)->price; }, 105},
    {"HatcheryAlertLayer", "imgDoor", [](const Staff& staff) { return staff.getHatcheryData().level; },
     [](const Staff& staff, int level) { return staff.getHatcheryCfg(level)->price; }, 100},
};

// GoogleTest finds this by its parameter type, so it has to stay in the namespace of Facility.
// Failures then show the name instead of raw bytes.
void PrintTo(const Facility& facility, std::ostream* out) { *out << facility.name; }

class LevelUpTest : public FarmDialogTest, public testing::WithParamInterface<Facility> {
 protected:
  drive::Driver& open(const Farm& setup) {
    drive::Driver& game = begin(setup);
    press(GetParam().entry);
    game.until(GetParam().name, 0);
    return game;
  }

  int level() const { return GetParam().level(pets().staff()); }
};

// The only pet is a cat, and rests: every facility is far ahead of the farm.
TEST_P(LevelUpTest, AWastedLevelIsBoughtOnlyWhenThePlayerInsists) {
  drive::Driver& game = open({.levels = {1}, .gold = 1e9});
  // The facilities of this farm start at level 7, hence the price of level 8.
  const double price = GetParam().price(pets().staff(), 8);
  EXPECT_EQ(game.text("nodeLvUp/label"), getNumberStr(price));

  press("btnLvUp");
  // The right button declines: level and gold must both stay as they were. The left one, pressed
  // below, buys.
  press("NormalAlertLayer/btnRight");
  EXPECT_EQ(level(), 7);
  EXPECT_EQ(gold(), 1e9);

  // Kept from before the purchase, because the value announced for the next level must become the
  // current one.
  const std::string nextValue = game.text("labNxtValue");
  press("btnLvUp");
  press("NormalAlertLayer/btnLeft");
  EXPECT_EQ(level(), 8);
  EXPECT_EQ(gold(), 1e9 - price);
  EXPECT_EQ(game.text(GetParam().name + "/labLevel"), "8");
  EXPECT_EQ(game.text("labCurValue"), nextValue);
  EXPECT_TRUE(hasPlayed("sound/levelup.mp3"));

  press("btnLvUp");
  // The gold goes while the question is still open, so the purchase has to check the balance again
  // when the player confirms.
  pets().wallet().addGold(-gold());
  press("NormalAlertLayer/btnLeft");
  EXPECT_EQ(level(), 8);
  EXPECT_TRUE(game.shows("GoldRelieveAlertLayer") || game.shows("GoldNotEnoughAlertLayer"));
}

TEST_P(LevelUpTest, TheTopLevelCostsNothingAndSaysSo) {
  drive::Driver& game = open({.gold = 1e9, .facilityLevel = GetParam().topLevel});
  EXPECT_EQ(game.text("labNxtValue"), "已满级");
  EXPECT_FALSE(game.shows("nodeLvUp/nodeNormal"));
  press("btnLvUp");
  EXPECT_TRUE(toasts("已经升到最高等级了"));
  EXPECT_EQ(gold(), 1e9);
}

INSTANTIATE_TEST_SUITE_P(Facilities, LevelUpTest, testing::ValuesIn(kFacilities));

using FacilityTest = FarmDialogTest;

TEST_F(FacilityTest, ALevelThatIsNeededIsBoughtAtOnceAndUnlocksItsSkill) {
  // One level below the one that opens skill 102. The purchase needs no confirmation here, unlike
  // a level that would be wasted.
  drive::Driver& game = begin({.facilityLevel = 6});
  press("btnFeeder");
  EXPECT_TRUE(game.shows("FeederAlertLayer/imgUpGuide"));
  EXPECT_EQ(game.text("skill102/labInfo"), "7级开放");
  press("btnLvUp");
  EXPECT_EQ(pets().staff().getFeederData().level, 7);
  EXPECT_TRUE(game.shows("skill102/nodeState0"));
}

TEST_F(FacilityTest, SkillsOfBothStaffRunThenCoolWhileTheDialogFollows) {
  drive::Driver& game = begin({.facilityLevel = 15});
  press("btnCangku");
  const double price = pets().staff().getStockmanCfg(16)->price;
  press("skill999/btnDiamond");
  EXPECT_EQ(pets().skills().getSkillState(SkillId::kWalk), SkillState::kActive);
  // The running skill halves the price, and the open dialog must follow without being reopened.
  EXPECT_EQ(game.text("nodeLvUp/label"), getNumberStr(price / 2));
  EXPECT_TRUE(game.shows("skill201/nodeState1"));
  EXPECT_TRUE(game.shows("AdminAlertLayer/effectAnim"));
  EXPECT_FALSE(game.shows("skill999/imgRedPoint"));

  // All skills that could start are running already, so the video button answers with a toast.
  press("skill999/btnAD");
  EXPECT_TRUE(toasts("当前无可使用的技能"));

  // Skips most of the skill's time and lets the dialog live through its end, which must fall
  // between 595 and 602 seconds. The cooling is passed in the same way below, through nodeState2
  // back to nodeState0.
  game.clock().advance(595);
  game.until("skill201/nodeState2", 7);
  EXPECT_EQ(game.text("nodeLvUp/label"), getNumberStr(price));
  EXPECT_FALSE(game.shows("AdminAlertLayer/effectAnim"));

  game.clock().advance(595);
  game.until("skill201/nodeState0", 7);
  EXPECT_TRUE(game.shows("skill999/imgRedPoint"));
}

TEST_F(FacilityTest, StartingAllIsRefusedWhenOnlyTheOtherMemberHasASkillReady) {
  begin({.facilityLevel = 5});
  // Leaves the member whose dialog opens next with nothing ready. The press must then neither
  // spend any of the 1000 diamonds nor start kCollectTime, which is still ready.
  pets().skills().startSkill(SkillId::kWalk);
  press("btnFeeder");
  press("skill999/btnDiamond");
  EXPECT_EQ(diamonds(), 1000);
  EXPECT_EQ(pets().skills().getSkillState(SkillId::kCollectTime), SkillState::kReady);
}

TEST_F(FacilityTest, WithoutAdvertisingOnlyDiamondsStartTheSkillsAndNoEggIsFree) {
  drive::Driver& game = begin({});
  // Has to be in place before the dialogs open, and to live until the end of the test, so that
  // both find no advertising.
  RecordingNativeSide phone(Platform::kIos);
  phone.answers["ad_getIsHasSdk"] = false;
  press("btnFeeder");
  EXPECT_FALSE(game.shows("skill999/btnAD"));
  EXPECT_EQ(game.node("skill999/btnDiamond").position().y, 0);
  closeDialogs();
  press("btnStore");
  EXPECT_TRUE(game.shows("egg13/btnGold"));
  EXPECT_FALSE(game.shows("egg13/btnAD"));
}

TEST_F(FacilityTest, FinishingAHatchCostsTwoDiamondsForEachStartedMinute) {
  drive::Driver& game = begin({});
  const auto egg = std::make_shared<PetData>();
  // Moves the end of the same egg and opens its dialog anew, so each case starts from an exact
  // number of seconds left.
  const auto openWith = [&](int secondsLeft) {
    egg->hatchEndTime = static_cast<double>(ZyTime::GetCurrentTime() + secondsLeft);
    return showPetHatchingAlert(egg, nullptr);
  };
  // Minutes are rounded up and then doubled: 60 seconds are one minute and cost 2, while 61 are
  // two started minutes and cost 4.
  for (const auto& [seconds, price] : {std::pair{1, "2"}, {60, "2"}, {61, "4"}, {120, "4"}, {121, "6"}}) {
    openWith(seconds);
    EXPECT_EQ(game.text("imgDiamond/label"), price) << seconds;
    closeDialogs();
  }

  // With no time left there is nothing to finish, so no dialog opens.
  openWith(0);
  EXPECT_FALSE(alertRoot().isExistsAlert());

  openWith(1);
  // The egg becomes ready while its dialog is open. The button then only closes the dialog, and
  // the 1000 diamonds stay whole.
  game.wait(2);
  press("btnComplete");
  EXPECT_FALSE(alertRoot().isExistsAlert());
  EXPECT_EQ(diamonds(), 1000);
}

TEST_F(FacilityTest, TheHatcheryOpenedFromAnEggShortensThatEgg) {
  drive::Driver& game = begin({});
  const PetPtr egg = buyEgg();
  const double end = egg->hatchEndTime;
  pressSeat(*egg);
  press("PetHatchingAlertLayer/btnLvUp");
  EXPECT_FALSE(game.shows("PetHatchingAlertLayer"));
  press("HatcheryAlertLayer/btnLvUp");
  // One level of the hatchery takes 30 seconds off the egg it was opened from, although that egg
  // was already hatching.
  EXPECT_EQ(egg->hatchEndTime, end - 30);
}

}  // namespace
}  // namespace lumora
