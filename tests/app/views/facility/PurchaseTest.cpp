// Whatever goes wrong on the way, a button comes back to life and a thing is paid for once.
#include "FacilityTest.h"
#include "app/models/pet/farm/Skills.h"
#include "app/utils/UserDefaultManager.h"

namespace lumora {
namespace {

// A purchase whose dialog is already open. The price stays 0 when a video pays for it.
struct Offer {
  std::string button;
  /// How many times the thing has arrived.
  std::function<int()> delivered;
  int64_t diamonds = 0;
};

class PurchaseTest : public FacilityTest {
 protected:
  /// Each of these opens its dialog from the farm.
  Offer skills(const std::string& button) {
    press("btnFeeder");
    // The answer is just 0 or 1, so a skill paid for twice would show in the diamond balance and
    // not here.
    return {"skill999/" + button, [] { return pets().skills().isStockmanSkillEffecting(); }, 50};
  }

  Offer hatching() {
    const PetPtr egg = buyEgg();
    pressSeat(*egg);
    // The egg has hatched once its end time is 0. The price is the one that the open dialog asks,
    // and the captured pointer keeps the record alive until the test ends.
    return {"btnComplete", [egg] { return egg->hatchEndTime == 0; }, std::stoi(driver().text("imgDiamond/label"))};
  }

  Offer storeEgg(int level, const std::string& button) {
    press("btnStore");
    return {"egg" + std::to_string(level) + "/" + button, [level] { return countEggs(level); },
            pets().eggs().getDiamondPrice(level)};
  }

  // Needs a farm with two pets of the same level on seats 2 and 3, such as levels {20, 9, 9}:
  // dragging one onto the other merges them and brings up the offer.
  Offer superEvolution() {
    setValue(Key<int>{"kSuperLvupRate"}, 10000);
    driver().drag("seat2", "seat3");
    driver().until("SuperLvupAlertLayer");
    const PetPtr pet = pets().roster().records().back();
    // The target level is copied now, so the check does not depend on what superLevel holds after
    // the purchase.
    return {"node_btn_vedio_upfree/button", [pet, level = pet->superLevel] { return pet->level == level; }};
  }

  Offer fourFreeEggs() {
    setValue(Key<int>{"kFreeEggsRate"}, 10000);
    press("btnBuy");
    EXPECT_TRUE(driver().shows("FreePetEggsAlertLayer/sprite4bei"));
    const int level = std::stoi(driver().text("FreePetEggsAlertLayer/labLevel"));
    // Whole division counts deliveries of four: 4 eggs give 1, 8 give 2, and an incomplete
    // delivery of 3 gives 0.
    return {"node_btn_vedio_upfree/button", [level] { return pets().eggs().getFreeEggCount(level) / 4; }};
  }

  // Any name not listed here ends up as the four free eggs, so a new offer needs its own line as
  // well as its name in a test suite below.
  Offer open(const std::string& name) {
    if (name == "SkillsForDiamonds") return skills("btnDiamond");
    if (name == "SkillsForVideo") return skills("btnAD");
    if (name == "Hatching") return hatching();
    if (name == "EggForDiamonds") return storeEgg(14, "btnDiamond");
    if (name == "EggForVideo") return storeEgg(13, "btnAD");
    return name == "SuperEvolution" ? superEvolution() : fourFreeEggs();
  }

  /// The second tap comes as soon as the button takes touches again.
  void pressTwice(const std::string& button) {
    // The place is read once, before the first tap, so the second tap lands there even if a dialog
    // has covered the button by then.
    const Vec2 place = driver().node(button).worldPosition();
    for (int tap = 0; tap < 2; ++tap) {
      driver().tap(place);
      driver().wait(0.25);
    }
  }

 private:
  // An egg may take a seat or be kept among the free ones, so both are counted. The farms here
  // start with levels 20 and 9 only, so the count for level 13 or 14 starts at 0.
  static int countEggs(int level) {
    const auto seated = std::ranges::count(pets().roster().records(), level, &PetData::level);
    return static_cast<int>(seated) + pets().eggs().getFreeEggCount(level);
  }
};

class DiamondPurchaseTest : public PurchaseTest,
                            public testing::WithParamInterface<std::tuple<std::string, std::string>> {};

TEST_P(DiamondPurchaseTest, IsPaidAndDeliveredOnce) {
  const auto& [name, trouble] = GetParam();
  const int64_t balance = trouble == "short" ? 1 : 1000;
  drive::Driver& game = begin({.diamonds = balance});
  const Offer offer = open(name);

  if (trouble == "short") {
    press(offer.button);
    EXPECT_TRUE(game.shows("DiamondStoreAlertLayer"));
    game.back();
    EXPECT_TRUE(isEnabled(offer.button));
    EXPECT_EQ(offer.delivered(), 0);
    EXPECT_EQ(diamonds(), balance);
    return;
  }

  // Set after the dialog has opened, just before the payment that it is meant for.
  ASSERT_TRUE(game.server().fail("chgDiamond", trouble));
  // Both taps, 0.25 s apart, fall within the second that the reply takes. The 2 s afterwards let
  // it arrive.
  if (trouble == "delay=1") {
    pressTwice(offer.button);
    game.wait(2);
  } else {
    press(offer.button);
    // The game asks what became of the request. One that never arrived can be made again.
    if (trouble == "refuse") {
      EXPECT_EQ(offer.delivered(), 0);
      press(offer.button);
    }
  }
  EXPECT_EQ(offer.delivered(), 1);
  EXPECT_EQ(diamonds(), balance - offer.diamonds);
  EXPECT_EQ(game.server().account().diamond, diamonds());
  EXPECT_FALSE(game.shows("skill101/nodeState0"));
}

INSTANTIATE_TEST_SUITE_P(Facilities, DiamondPurchaseTest,
                         testing::Combine(testing::Values("SkillsForDiamonds", "Hatching", "EggForDiamonds"),
                                          testing::Values("short", "refuse", "lose-reply", "delay=1")));

class VideoPurchaseTest : public PurchaseTest, public testing::WithParamInterface<std::string> {};

TEST_P(VideoPurchaseTest, IsDeliveredOnceAndOnlyForAWholeVideo) {
  drive::Driver& game = begin({.levels = {20, 9, 9}});
  const Offer offer = open(GetParam());

  press(offer.button);
  game.until("ADTestAlertLayer");
  // Takes the video away without its close button, as if it had been broken off. Nothing may be
  // delivered, and the offer must be open to another try.
  alertRoot().removeAlertLayerWithId(AlertId::kAdAlertLayer);
  game.wait(1);
  EXPECT_EQ(offer.delivered(), 0);

  // The second tap must neither start another video nor deliver twice: after one video is closed,
  // no other is left.
  pressTwice(offer.button);
  watchVideo();
  EXPECT_EQ(offer.delivered(), 1);
  EXPECT_FALSE(game.shows("ADTestAlertLayer"));
  EXPECT_FALSE(game.shows("node_btn_vedio_upfree"));
  EXPECT_EQ(diamonds(), 1000);
}

INSTANTIATE_TEST_SUITE_P(Facilities, VideoPurchaseTest,
                         testing::Values("SkillsForVideo", "EggForVideo", "SuperEvolution", "FourFreeEggs"));

}  // namespace
}  // namespace lumora
