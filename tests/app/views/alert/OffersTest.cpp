// What holds for every dialog of the farm and its economy, each opened by its own entry: it closes, no button of it
// stays dead, and nothing is paid twice.

#include "app/models/advertisement/AdManager.h"
#include "app/models/advertisement/OnlineReward.h"
#include "app/models/pet/farm/Production.h"
#include "app/models/pet/farm/Skills.h"
#include "app/utils/UserDefaultManager.h"
#include "app/utils/ZyTime.h"
#include "app/views/alert/FarmDialogTest.h"
#include "app/views/alert/event/RandomEvent.h"
#include "app/views/alert/event/TuboshuAlertLayer.h"
#include "app/views/alert/gold/GotItemAlertLayer.h"
#include "app/views/public/Offers.h"
#include "support/RecordingNativeSide.h"

namespace lumora {
namespace {

// The diamonds a farm starts with unless a test gives open another balance. gains and
// expectBoughtOnce count from this figure, so they hold only for a farm begun with it.
constexpr int64_t kBalance = 1000;
constexpr const char* kVideoWay = "node_btn_vedio_rwrate/button";
constexpr const char* kDiamondWay = "node_btn_diamond/button";
constexpr const char* kFreeWay = "node_btn_vedio_upfree/button";

/// A dialog that is open.
struct Offer {
  std::string dialog;
  /// Its buttons, as far as it has them.
  std::string video;
  std::string diamond;
  // Expected cost of the diamond way; expectBoughtOnce takes it off kBalance, so it must be the
  // price from before the purchase.
  int64_t price = 0;
  /// How many times the thing has arrived.
  std::function<int()> delivered;
  // Looked up below the dialog's own node, as in "FeederAlertLayer/btnClose", so a button of the
  // same name elsewhere is not meant.
  std::string close = "btnClose";
};

// Each opener brings up one dialog on a farm that has already begun and returns how to use it.
// They are public because the tables below take pointers to them from outside the class.
class Entries : public FarmDialogTest {
 public:
  Offer feeder() { return staff("btnFeeder", "FeederAlertLayer"); }
  Offer stockman() { return staff("btnCangku", "AdminAlertLayer"); }
  Offer hatchery() { return enter("imgDoor", {"HatcheryAlertLayer"}); }
  Offer handbook() { return enter("btnTujian", {"TujianAlertLayer"}); }
  Offer handbookPage() {
    handbook();
    return enter("entry1", {"PetDetailAlertLayer"});
  }

  // The price is read from the open dialog, so the seat must be pressed first. The lambda holds
  // the egg's own record, whose hatchEndTime turns 0 when the diamonds have finished the hatching.
  Offer hatching() {
    const PetPtr egg = buyEgg();
    pressSeat(*egg);
    return {"PetHatchingAlertLayer", "", "btnComplete", std::stoi(driver().text("imgDiamond/label")),
            [egg] { return egg->hatchEndTime == 0; }};
  }

  // The two ways buy different eggs, level 13 by video and level 14 by diamonds. The farm of open
  // has pets of levels 20 and 9 only, so the sum starts at 0 and one purchase by either way makes
  // it 1.
  Offer eggStore() {
    return enter("btnStore", {"ShopAlertLayer", "egg13/btnAD", "egg14/btnDiamond", pets().eggs().getDiamondPrice(14),
                              [] { return countEggs(13) + countEggs(14); }});
  }

  Offer newPet() {
    driver().drag("seat1", "seat2");
    return {.dialog = "GotNewPetAlertLayer", .close = "btnOk"};
  }

  // The rate must be set before the drag, as the merge decides on the offer. The superLevel is
  // copied while the dialog is open, and delivery means that the merged pet has reached it. Seats
  // 3 and 4 hold the pair of level 9.
  Offer superEvolution() {
    setValue(Key<int>{"kSuperLvupRate"}, 10000);
    driver().drag("seat3", "seat4");
    const PetPtr merged = pets().roster().records().back();
    return {.dialog = "SuperLvupAlertLayer",
            .video = kFreeWay,
            .delivered = [merged, level = merged->superLevel] { return merged->level == level; },
            .close = "node_btn_close/button"};
  }

  // The video brings four eggs of the level that the dialog shows, so the count is divided by 4:
  // four eggs are one delivery, eight would be two, and a short batch of three counts as none.
  Offer freeEggs() {
    setValue(Key<int>{"kFreeEggsRate"}, 10000);
    press("btnBuy");
    EXPECT_TRUE(driver().shows("FreePetEggsAlertLayer/sprite4bei"));
    const int level = std::stoi(driver().text("FreePetEggsAlertLayer/labLevel"));
    return {"FreePetEggsAlertLayer", kFreeWay, "", 0, [level] { return pets().eggs().getFreeEggCount(level) / 4; }};
  }

  Offer exchange() {
    return enter("imgAddGold", {"GoldExchangeAlertLayer", "pnl1/btnExchange", "pnl2/btnExchange", 100, richer()});
  }

  // The gold is emptied before richer() notes it, so the relief is measured from empty pockets and
  // not from the 1e13 that the farm began with.
  Offer relief() {
    buyWithoutGold();
    return {"GoldRelieveAlertLayer", kVideoWay, kDiamondWay, 10, richer()};
  }

  // With the relief cooling down for another minute, the same press of the buy button ends in the
  // plain notice without an offer.
  Offer shortage() {
    adPositions().saveCoolEndTime(kAdPosRelieve, ZyTime::GetCurrentTime() + 60);
    buyWithoutGold();
    return {"GoldNotEnoughAlertLayer"};
  }

  Offer diamondStore() { return enter("imgAddDiamond", {"DiamondStoreAlertLayer", "good101", "", 0, gains(10)}); }

  // The farm's pets rest, so a hunter has to be sent out for the hour away to earn anything. Half
  // the offline score is the threshold, so what the hunter makes while the dialog is open does not
  // pass for the reward.
  Offer offline() {
    sendHunter();
    driver().away(3600);
    driver().until("OfflineAlertLayer");
    // The hunter goes on earning, but far less.
    const double enough = gold() + pets().production().getOfflineData()->score / 2;
    return {"OfflineAlertLayer", kVideoWay, kDiamondWay, 10, [enough] { return gold() > enough; }};
  }

  // The reward is fixed at 20 diamonds before the message calls the figure, so that gains(20) can
  // count it.
  Offer treasure() {
    gMgr->getAdManager().online().setOnlineReward(Item{ItemId::kDiamond, 20});
    sendMsg(EVENT_ONLINE_REWARD);
    return visit("onlineRwNode", {"FlyTreasureAlertLayer", "btnVedio", "", 0, gains(20)});
  }

  Offer frog() { return visit("frogNode", {"FrogRewardAlertLayer", "pnlCell2/btnVedio", "", 0, gains(15)}); }

  Offer lotus() {
    return visit("hehuaNode", {"HehuaNufangAlertLayer", "btnVedio", "", 0,
                               [] { return adPositions().getAwardedCountById(kAdPosHehua); }});
  }

  // The farm draws its random event; here the kind is chosen.
  Offer story() {
    showLiaoshiAlert(LiaoshiKind::kStory);
    return {"TufaShijianAlertLayer", kFreeWay, "", 0, richer()};
  }

  Offer quiz() {
    showLiaoshiAlert(LiaoshiKind::kQuiz);
    return {"QAndAAlertLayer"};
  }

  Offer quizResult() {
    quiz();
    press("btnOption1");
    return {"QAndAResultAlertLayer", kVideoWay, "", 0, richer()};
  }

  /// Its figure is never shown.
  Offer groundhog() {
    showTuboshuReward();
    return {"TuboshuAlertLayer", "btnVedio", "", 0, [] { return adPositions().getAwardedCountById(kAdPosTuboshu); }};
  }

  Offer signInReward() {
    showGainAwardAlert({redDiamonds(500)}, AlertId::kDailySign, 1);
    driver().server().fail("signInRetOpenAd2", "200");
    return {"GotItemAlertLayer", kVideoWay, "", 0, [this] { return driver().shows("imgYfb"); }};
  }

 private:
  // The offer is built as an argument, thus before the press: a richer() inside it notes the
  // balances from before the dialog opens.
  Offer enter(std::string_view entry, Offer offer) {
    press(entry);
    return offer;
  }

  /// Waits for a figure to come to the farm, and keeps the random event away meanwhile.
  Offer visit(const std::string& figure, Offer offer) {
    adPositions().setAdTaskComplete(kAdPosLiaoshi);
    driver().until(figure + "/button", 130);
    driver().wait(2);
    return enter(figure + "/button", std::move(offer));
  }

  // Either dialog sells the start of both skills at once, so delivery needs the feeder's and the
  // stockman's running together. The answer is a bool and never exceeds 1; a second payment shows
  // in the diamonds instead.
  Offer staff(std::string_view entry, std::string dialog) {
    const auto running = [] {
      return pets().skills().isFeederSkillEffecting() && pets().skills().isStockmanSkillEffecting();
    };
    return enter(entry, {std::move(dialog), "skill999/btnAD", "skill999/btnDiamond", 50, running});
  }

  static void sendHunter() {
    pets().roster().setPetWork(on(1));
    pets().production().getProductSpeed();
  }

  // An egg may have taken a seat or may still wait among the free ones, so both places are
  // counted.
  static int countEggs(int level) {
    const auto seated = std::ranges::count(pets().roster().records(), level, &PetData::level);
    return static_cast<int>(seated) + pets().eggs().getFreeEggCount(level);
  }

  /// For an amount that chance decides; the dialog's own tests look at its size.
  static std::function<int()> richer() {
    // Both balances are copied when the function is made, so it must be made before the reward
    // arrives. It tells whether something came, not how often.
    return [hadGold = gold(), hadDiamonds = diamonds()] { return gold() > hadGold || diamonds() > hadDiamonds; };
  }

  // Counts deliveries by the growth over kBalance: with 20 each, 1020 diamonds give 1, 1040 give
  // 2, and an untouched 1000 gives 0. Spending in between would spoil the count.
  static std::function<int()> gains(int diamondsEach) {
    return [diamondsEach] { return static_cast<int>(diamonds() - kBalance) / diamondsEach; };
  }
};

struct Entry {
  const char* name;
  Offer (Entries::*open)();
};

// GoogleTest finds this by argument-dependent lookup and prints the entry's name in a failure,
// where it would otherwise dump the bytes of the struct.
void PrintTo(const Entry& entry, std::ostream* out) { *out << entry.name; }

const auto kForBoth = testing::Values(Entry{"Feeder", &Entries::feeder}, Entry{"Stockman", &Entries::stockman},
                                      Entry{"EggStore", &Entries::eggStore}, Entry{"Exchange", &Entries::exchange},
                                      Entry{"Relief", &Entries::relief}, Entry{"Offline", &Entries::offline});
const auto kForDiamonds = testing::Values(Entry{"Hatching", &Entries::hatching});
/// Both ways buy the same thing.
const auto kForOneThing = testing::Values(Entry{"Feeder", &Entries::feeder}, Entry{"Stockman", &Entries::stockman},
                                          Entry{"Relief", &Entries::relief}, Entry{"Offline", &Entries::offline});
const auto kForVideo = testing::Values(
    Entry{"SuperEvolution", &Entries::superEvolution}, Entry{"FreeEggs", &Entries::freeEggs},
    Entry{"DiamondStore", &Entries::diamondStore}, Entry{"Treasure", &Entries::treasure}, Entry{"Frog", &Entries::frog},
    Entry{"Lotus", &Entries::lotus}, Entry{"Story", &Entries::story}, Entry{"QuizResult", &Entries::quizResult},
    Entry{"Groundhog", &Entries::groundhog}, Entry{"SignInReward", &Entries::signInReward});
const auto kWithoutOffer =
    testing::Values(Entry{"Hatchery", &Entries::hatchery}, Entry{"Handbook", &Entries::handbook},
                    Entry{"HandbookPage", &Entries::handbookPage}, Entry{"NewPet", &Entries::newPet},
                    Entry{"Shortage", &Entries::shortage}, Entry{"Quiz", &Entries::quiz});

// The suites below are aliases of this one class. GoogleTest groups tests by the name written in
// TEST_P, so each alias still gets its own instantiations.
class OfferTest : public Entries, public testing::WithParamInterface<Entry> {
 protected:
  Offer open(int64_t balance = kBalance) {
    // The two pairs are there to be merged: newPet drags the 20s together, superEvolution the 9s.
    // The farm must have begun before the opener runs, which reads balances and records from it.
    begin({.levels = {20, 20, 9, 9}, .gold = 1e13, .diamonds = balance});
    const Offer offer = (this->*GetParam().open)();
    driver().until(offer.dialog, 0);
    driver().wait(0.5);
    return offer;
  }

  /// The second tap comes as soon as the button takes touches again.
  void pressTwice(const std::string& button) {
    // The spot is taken once, before the first tap, because that tap may remove the button; the
    // second then lands on whatever has come to lie there.
    const Vec2 place = driver().node(button).worldBox().center();
    for (int tap = 0; tap < 2; ++tap) {
      driver().tap(place);
      driver().wait(0.25);
    }
  }

  // Looks at the goods, the game's balance and the server's account, since a double payment may
  // show in just one of them. A relief at 10 must leave 990 on both sides.
  void expectBoughtOnce(const Offer& offer) {
    EXPECT_EQ(offer.delivered(), 1);
    EXPECT_EQ(diamonds(), kBalance - offer.price);
    EXPECT_EQ(driver().server().account().diamond, diamonds());
  }
};

using ClosingTest = OfferTest;

TEST_P(ClosingTest, ByItsButtonButNotByATouchOutside) {
  const Offer offer = open();
  press("@5,5");
  // The button can be pressed only if the dialog has outlasted the touch outside, which is what
  // proves the first half.
  press(offer.dialog + "/" + offer.close);
  EXPECT_FALSE(driver().shows(offer.dialog));
}

TEST_P(ClosingTest, ByTheBackKey) {
  const Offer offer = open();
  driver().back();
  driver().frame();
  EXPECT_FALSE(driver().shows(offer.dialog));
}

INSTANTIATE_TEST_SUITE_P(ForBoth, ClosingTest, kForBoth);
INSTANTIATE_TEST_SUITE_P(ForDiamonds, ClosingTest, kForDiamonds);
INSTANTIATE_TEST_SUITE_P(ForVideo, ClosingTest, kForVideo);
INSTANTIATE_TEST_SUITE_P(WithoutOffer, ClosingTest, kWithoutOffer);

using VideoOfferTest = OfferTest;

TEST_P(VideoOfferTest, PaysOnceAndOnlyForAWholeVideo) {
  const Offer offer = open();
  {
    // Lives only in this block, so the phone is without a network for the first press alone. That
    // press must leave the button usable for the videos that follow.
    RecordingNativeSide phone(Platform::kAndroid);
    phone.answers["app_isNetworkConnected"] = false;
    press(offer.video);
    EXPECT_TRUE(isEnabled(offer.video));
  }
  abandonVideo(offer.video);
  EXPECT_EQ(offer.delivered(), 0);

  pressTwice(offer.video);
  finishVideo();
  EXPECT_EQ(offer.delivered(), 1);
  // The two taps may start one video between them; a second would still be open here after the
  // first has finished.
  EXPECT_FALSE(driver().shows("ADTestAlertLayer"));
  EXPECT_FALSE(driver().shows(kFreeWay));
  // Not an equality, because some of these videos pay in diamonds and others in gold or eggs. None
  // may cost diamonds.
  EXPECT_GE(diamonds(), kBalance);
}

INSTANTIATE_TEST_SUITE_P(ForBoth, VideoOfferTest, kForBoth);
INSTANTIATE_TEST_SUITE_P(ForVideo, VideoOfferTest, kForVideo);

using DiamondOfferTest = OfferTest;

TEST_P(DiamondOfferTest, TooFewDiamondsLeadToTheStore) {
  // A single diamond does not even cover the relief at 10, so the press has to lead to the store.
  // Coming back, the offer must be open again and the diamond still there.
  const Offer offer = open(1);
  press(offer.diamond);
  EXPECT_TRUE(driver().shows("DiamondStoreAlertLayer/imgTitle2"));
  driver().back();
  EXPECT_TRUE(isEnabled(offer.diamond));
  EXPECT_EQ(offer.delivered(), 0);
  EXPECT_EQ(diamonds(), 1);
}

TEST_P(DiamondOfferTest, ASecondTapWhileTheServerThinksIsNotPaid) {
  const Offer offer = open();
  // The two taps take half a second together, so the second falls while the reply is still held
  // back; the wait of 2 then lets the reply in.
  driver().server().fail("chgDiamond", "delay=1");
  pressTwice(offer.diamond);
  driver().wait(2);
  expectBoughtOnce(offer);
}

TEST_P(DiamondOfferTest, ARequestThatNeverArrivedCostsNothingAndCanBeMadeAgain) {
  const Offer offer = open();
  driver().server().fail("chgDiamond", "refuse");
  press(offer.diamond);
  EXPECT_EQ(offer.delivered(), 0);
  EXPECT_EQ(diamonds(), kBalance);

  // The offline earnings withdraw their offer at the first try.
  if (offer.dialog == "OfflineAlertLayer") return;
  press(offer.diamond);
  expectBoughtOnce(offer);
}

TEST_P(DiamondOfferTest, ALostReplyIsDeliveredAllTheSameAndTheDialogFollows) {
  const Offer offer = open();
  // The server has booked the purchase but the game does not hear of it, and must still end with
  // the goods and the lower balance.
  driver().server().fail("chgDiamond", "lose-reply");
  press(offer.diamond);
  expectBoughtOnce(offer);

  // Marks of an offer still waiting to be bought, gathered from several dialogs; those of a dialog
  // that is not open are absent anyway.
  for (const char* stale : {"skill101/nodeState0", "skill201/nodeState0", "btnComplete", kDiamondWay}) {
    EXPECT_FALSE(driver().shows(stale)) << stale;
  }
  // The store stays open after a sale and the next egg costs more, so its label must have moved on
  // from the price just paid.
  if (offer.dialog == "ShopAlertLayer") {
    EXPECT_EQ(driver().text(offer.diamond + "/label"), std::to_string(pets().eggs().getDiamondPrice(14)));
    EXPECT_GT(pets().eggs().getDiamondPrice(14), offer.price);
  }
}

INSTANTIATE_TEST_SUITE_P(ForBoth, DiamondOfferTest, kForBoth);
INSTANTIATE_TEST_SUITE_P(ForDiamonds, DiamondOfferTest, kForDiamonds);

class OneThingTest : public OfferTest {
 protected:
  /// While the diamonds may yet pay, the video is refused; whatever the diamonds did, it is delivered once.
  void expectOnePaymentWhile(std::initializer_list<std::pair<const char*, const char*>> faults) {
    const Offer offer = open();
    for (const auto& [method, how] : faults) driver().server().fail(method, how);
    press(offer.diamond);
    // The dialog may already have withdrawn the video, which is as good as refusing it.
    if (driver().shows(offer.video)) {
      press(offer.video);
      EXPECT_FALSE(driver().shows("ADTestAlertLayer")) << "a second payment for the same thing";
      if (driver().shows("ADTestAlertLayer")) finishVideo();
    }
    // Longer than the 4 seconds that the slowest reply is held back, so the purchase has settled
    // before it is counted.
    driver().wait(8);
    expectBoughtOnce(offer);
  }
};

TEST_P(OneThingTest, NoVideoPaysForWhatDiamondsAreOnTheirWayToPay) {
  expectOnePaymentWhile({{"chgDiamond", "delay=4"}});
}

TEST_P(OneThingTest, NoVideoPaysForWhatDiamondsMayHavePaid) {
  // After the lost reply, two requests for the balance fail as well, so for a while the game
  // cannot tell whether its diamonds were taken.
  expectOnePaymentWhile({{"chgDiamond", "lose-reply"}, {"getDiamond", "500"}, {"getDiamond", "500"}});
}

INSTANTIATE_TEST_SUITE_P(ForBoth, OneThingTest, kForOneThing);

}  // namespace
}  // namespace lumora
