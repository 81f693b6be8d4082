#include "RedDiamondTest.h"
#include "app/models/pet/PetTables.h"
#include "app/models/pet/farm/Roster.h"
#include "app/models/pet/reddiamond/Activities.h"
#include "app/models/pet/wallet/ClaimDoubts.h"
#include "app/utils/NumberText.h"
#include "app/utils/ZyTime.h"
#include "app/views/alert/reddiamond/CohortPrizes.h"
#include "app/views/alert/reddiamond/HongzuanDPBoxAlertLayer.h"
#include "app/views/alert/reddiamond/HongzuanLHBoxAlertLayer.h"
#include "app/views/alert/reddiamond/NewPetHongzuanAlertLayer.h"
#include "app/views/alert/reddiamond/RegisterHongzuanAlertLayer.h"
#include "app/views/alert/sign/SignNewAlertLayer.h"

namespace lumora {
namespace {

class BoxesTest : public RedDiamondTest {
 protected:
  /// Of a pet of the farm's: a box that is opened leaves its seat.
  static PetPtr newBox(int quality) {
    // Where getPet(1) gives none, the first pet that is not yet a box is used, so the farm must
    // still hold one: front() of an empty list is undefined.
    PetPtr box = pets().roster().getPet(1);
    if (!box) box = pets().roster().getPetDatas(/*withoutBoxes=*/true).front();
    // This turns a living pet into the box, so each call uses up a pet. The box starts unreported,
    // and a test that needs another state sets its flag itself.
    pets().boxes().makeBox(*box, quality, BoxSyncFlag::kUnreported);
    return box;
  }

  /// A box of each kind on the farm, on seats 7 and 8: its quality, the button that opens it and its claim.
  struct SeatBox {
    int quality;
    const char* button;
    const char* claim;
  };
  // The order matters: the first entry becomes the box on seat 7 and the second the one on seat 8,
  // and the tests count seats along with this array.
  static constexpr SeatBox kSeatBoxes[] = {{0, "btnVedio", "rcDwnBox"}, {3, "node_btn_vedio_upfree/button", "rcLhBox"}};
  drive::Driver& arriveWithSeatBoxes() {
    Json farm = fixture("mid.json");
    auto records = fromJson<PetList>(farm["mypetdatas"]).value();
    // Index 6 is the seventh record, which the tests then look up as pet 7 on seat7; the second
    // box takes index 7 and is pet 8. The fixture therefore needs at least eight pets.
    for (size_t index = 6; const SeatBox& box : kSeatBoxes) {
      records[index]->state = PetState::kBox;
      // The index moves on only here, after both writes, so that state and quality land on the
      // same record.
      records[index++]->quality = box.quality;
    }
    // The records are a parsed copy: without writing them back, the game would start on the
    // unchanged farm.
    farm.set("mypetdatas", toJson(records));
    drive::Driver& game = arrive([](Account&) {}, "{}", farm);
    game.back();
    return game;
  }
};

TEST_F(BoxesTest, TheActivityPaysABoxThenCoolsDownAndEnds) {
  drive::Driver& game = begin();
  press("nodeRdBox/button");
  EXPECT_EQ(game.text("labRemCount"), "当前剩余：10次");
  watchVideo("btnVideo");
  EXPECT_GT(held(), 0);
  dismissReward();
  EXPECT_EQ(game.text("labRemCount"), "当前剩余：9次");
  // A second may pass between the claim and this look, so both readings are right.
  EXPECT_THAT(game.text("labCoolTime"), testing::AnyOf("05:00", "04:59"));
  EXPECT_FALSE(isEnabled("btnVideo"));
  // The rest is cut short on the server, and the game learns of it only by asking again. It then
  // ends 3 s from now, within the 4 s allowed below.
  game.server().editAccount([](Account& account) { account.box.restsUntil = ZyTime::GetCurrentTime() + 3; });
  pets().activities().requestGetRdBoxData();
  game.until("btnVideo/nodeVideo", 4);
  EXPECT_TRUE(isEnabled("btnVideo"));

  // Set straight into the model, with the event sent by hand in place of a server's answer. Three
  // boxes are still left as the time runs out, so the empty count below shows that the end
  // outweighs what remains.
  pets().activities().setRdBoxData(TimedActivity{.endTp = ZyTime::GetCurrentTime() + 2, .count = 3});
  sendMsg(EVENT_RESPONSE_GET_RD_BOX_DATA);
  game.until("text=活动结束", 3);
  EXPECT_EQ(game.text("labRemCount"), "");
  EXPECT_FALSE(isEnabled("btnVideo"));
}

TEST_F(BoxesTest, TheActivityOffersNoVideoWhileTheClaimOfTheLastIsOnItsWay) {
  drive::Driver& game = begin();
  press("nodeRdBox/button");
  game.server().fail("rcRdBox", "delay=6");
  // The result is dropped on purpose: reading the calls also forgets them, so the count at the end
  // covers this claim alone.
  calls("rcRdBox");
  watchVideo("btnVideo");
  game.wait(0.5);
  EXPECT_FALSE(isEnabled("btnVideo"));
  game.tap("btnVideo");
  game.wait(0.5);
  EXPECT_FALSE(game.shows("ADTestAlertLayer"));

  // Opened again meanwhile, before the server has told it the new count, the dialog knows the claim from the model.
  game.back();
  game.wait(0.5);
  // With the record held back too, the reopened dialog cannot learn from the server that the box
  // is resting; a dead button can then come only from the claim under way.
  game.server().fail("getRdBoxData", "delay=3");
  press("nodeRdBox/button");
  EXPECT_FALSE(isEnabled("btnVideo"));
  game.tap("btnVideo");
  game.wait(0.5);
  EXPECT_FALSE(game.shows("ADTestAlertLayer"));

  dismissReward();
  EXPECT_EQ(game.text("labRemCount"), "当前剩余：9次");
  EXPECT_FALSE(game.text("labCoolTime").empty());
  EXPECT_FALSE(isEnabled("btnVideo"));
  EXPECT_EQ(calls("rcRdBox").size(), 1u);
}

TEST_F(BoxesTest, ATappedSeatBoxIsReportedOpenedAndGone) {
  drive::Driver& game = arriveWithSeatBoxes();
  for (int seat = 7; const SeatBox& box : kSeatBoxes) {
    const int64_t before = held();
    game.wait(0.3);
    press("seat" + std::to_string(seat));
    watchVideo(box.button);
    EXPECT_GT(held(), before);
    dismissReward();
    EXPECT_FALSE(alertRoot().isExistsAlert());
    // The seat moves on inside this last expectation; without it the second pass would look for
    // its box on seat 7 again.
    EXPECT_FALSE(pets().roster().getPetDataById(seat++));
  }
}

TEST_F(BoxesTest, ASeatBoxOpenedAgainWhileItsClaimIsOnItsWayOffersNoSecondVideo) {
  drive::Driver& game = arriveWithSeatBoxes();
  for (int seat = 7; const auto& [quality, button, claim] : kSeatBoxes) {
    const std::string seatName = "seat" + std::to_string(seat++);
    game.wait(0.3);
    press(seatName);
    // Set before the video is watched, since the claim goes as the video closes and would
    // otherwise be answered at once.
    game.server().fail(claim, "delay=6");
    calls(claim);
    watchVideo(button);
    game.back();
    game.wait(0.3);
    ASSERT_FALSE(alertRoot().isExistsAlert()) << claim;

    press(seatName);
    game.tap(button);
    game.wait(0.5);
    EXPECT_FALSE(game.shows("ADTestAlertLayer")) << claim;
    EXPECT_TRUE(toasts("正在通讯中，请稍后再试")) << claim;
    dismissReward();
    EXPECT_FALSE(alertRoot().isExistsAlert()) << claim;
    EXPECT_EQ(calls(claim).size(), 1u) << claim;
  }
}

TEST_F(BoxesTest, ASeatBoxKilledWhileItsClaimIsOnItsWayIsPaidOnceAfterTheRestart) {
  drive::Driver& game = arriveWithSeatBoxes();
  for (int seat = 7; const auto& [quality, button, claim] : kSeatBoxes) {
    SCOPED_TRACE(claim);
    const std::string seatName = "seat" + std::to_string(seat);
    game.wait(0.3);
    const int64_t before = game.server().account().redDiamond;
    press(seatName);
    // Far longer than the test waits before the restart, so the game is gone before the reply can
    // reach it.
    game.server().fail(claim, "delay=30");
    calls(claim);
    watchVideo(button);
    game.wait(0.5);
    // The delay holds back the reply and not the payment: the server's balance has already risen
    // here. The difference from `before` is the prize that the restarted game has to work out by
    // itself.
    const int64_t paid = game.server().account().redDiamond;
    game.restart();
    game.until("HomeFrameLayer");
    game.wait(2);
    closeDialogs();
    game.wait(0.5);

    // The box is still on its seat, its claim in doubt: the balance, risen since the claim went, shows the box paid,
    // so that nothing goes again and the prize is shown without a second video.
    press(seatName);
    press(button);
    EXPECT_FALSE(game.shows("ADTestAlertLayer")) << "a second video";
    game.until("GotItemAlertLayer", 3);
    EXPECT_EQ(game.text("GotItemAlertLayer/labValue"), getRmbStr(static_cast<double>(paid - before)));
    EXPECT_TRUE(toasts(std::string(kEarlierClaimPaidText)));
    closeDialogs();
    game.wait(0.5);
    // Counted from before the restart, so the one call is the first claim, and the tap after the
    // restart sent nothing.
    EXPECT_EQ(calls(claim).size(), 1u);
    EXPECT_EQ(game.server().account().redDiamond, paid);
    EXPECT_EQ(held(), paid);
    EXPECT_FALSE(pets().roster().getPetDataById(seat++));
    EXPECT_FALSE(game.save().contains("kClaimsInDoubt"));
  }
}

TEST_F(BoxesTest, ASeatBoxThatTheServerHasNotAcceptedOnlyExplains) {
  drive::Driver& game = begin();
  const PetPtr box = newBox(0);
  game.server().fail("addDwnBox", "delay=2");
  showHongzuanDPBoxAlert(box);
  press("btnVedio");
  EXPECT_TRUE(toasts("正在通讯中，请稍后再试"));
  game.wait(2);

  const std::string outOfStep = "该宝箱状态异常，请重启游戏与服务器同步数据";
  // A flag of -1 gives the plain text, while -123 has its number added in brackets, so that the
  // player can report it.
  for (const auto& [flag, suffix] : {std::pair{-1, ""}, {-123, "(-123)"}}) {
    box->setBoxFlag(BoxSyncFlag{flag});
    press("btnVedio");
    EXPECT_TRUE(toasts(outOfStep + suffix));
  }

  box->setBoxFlag(BoxSyncFlag::kAccepted);
  game.server().fail("rcDwnBox", "94");
  watchVideo("btnVedio");
  EXPECT_FALSE(game.shows("HongzuanDPBoxAlertLayer"));
}

// The two prizes follow the tag separately: "q" has the lower box prize with the larger packet.
// The whole tag has to match, as "de" gets neither of the prizes of "d".
TEST_F(BoxesTest, TheAdvertisedPrizesFollowTheCohort) {
  begin();
  for (const auto& [tag, box, packet] : {std::tuple{"a", "0.20元", "tenyuan"},
                                         {"d", "1.50元", "twenty"},
                                         {"k", "1.50元", "twenty"},
                                         {"q", "0.20元", "twenty"},
                                         {"de", "0.20元", "tenyuan"},
                                         {"", "0.20元", "tenyuan"}}) {
    pets().tables().setRdCfgTag(tag);
    EXPECT_EQ(boxPrizeText(), box) << tag;
    EXPECT_THAT(newcomerPrizeImage(), testing::HasSubstr(packet)) << tag;
  }
}

class VideoOffersTest : public BoxesTest {
 protected:
  /// What settles a claim whose reply is lost: its retry, or what the game asks at once.
  enum class Settled {
    kByRetry,
    /// The balances, which only a paid seat box raises.
    kByBalances,
    /// The record of the box or the draw, until which a refusal keeps the claim in doubt.
    kByRecord,
  };
  struct Offer {
    // May be called more than once for an offer. Those that use newBox() make another box each
    // time, so their dialogs are not reopened in the middle of a claim.
    std::function<void()> open;
    const char* button;
    const char* method;
    Settled settled = Settled::kByRetry;
  };

  void SetUp() override {
    begin([](Account& account) { account.sign.count = 2; });
    // Done after begin(), so the start itself ran without this change, and only the server knows
    // that the packet is still to be had.
    driver().server().editAccount([](Account& account) { account.newcomerPacketTaken = false; });
  }

  // The server's balance, against held(), which is the game's own; a test that compared held()
  // with itself would miss a payment that the game never showed.
  int64_t paid() { return driver().server().account().redDiamond; }

  const std::vector<Offer> offers{
      {showRegisterHongzuanAlert, "btnOpen", "newRecvRd"},
      {[] { showNewPetHongzuanAlert(12); }, "btnRecv", "recvMergePetRw"},
      {[this] { press("nodeRdBox/button"); }, "btnVideo", "rcRdBox", Settled::kByRecord},
      {[this] { press("nodeRdDraw/button"); }, "btnVideo", "rcRdDraw", Settled::kByRecord},
      {[] { showHongzuanDPBoxAlert(newBox(0)); }, "btnVedio", "rcDwnBox", Settled::kByBalances},
      {[] { showHongzuanLHBoxAlert(newBox(2)); }, "node_btn_vedio_upfree/button", "rcLhBox", Settled::kByBalances},
      {showSignAlertLayer, "node_c1/btnGet", "rcSignActivityReward"},
  };

  /// Whether its reply is lost or comes late, a claim is paid once for one video, and the screen shows what the
  /// server holds. A lost one is sent again, without a second video, unless what the game asks at once settles it.
  void claimAfter(const char* way, size_t lostSends) {
    drive::Driver& game = driver();
    for (const auto& [open, button, method, settled] : offers) {
      // With "lose-reply" and 2 sends, newRecvRd is expected twice, but rcRdBox once, because its
      // record settles it before the player can try again.
      const size_t sends = settled == Settled::kByRetry ? lostSends : 1;
      SCOPED_TRACE(std::string(method) + " " + way);
      const int64_t before = paid();
      open();
      game.wait(0.3);
      game.server().fail(method, way);
      watchVideo(button);
      // Outlasts the 30 s of the late reply, so that both ways are over before the balances are
      // compared.
      game.wait(32);
      const int64_t once = paid();
      EXPECT_GT(once, before);
      EXPECT_EQ(held(), once);

      if (sends > 1) {
        if (!game.shows(button)) open();
        ASSERT_TRUE(isEnabled(button));
        press(button);
        EXPECT_FALSE(game.shows("ADTestAlertLayer"));
        game.wait(1);
        // Either the dialog has closed with the claim settled, or it still offers a button that
        // works; a visible dead button is the failure.
        EXPECT_TRUE(!game.shows(button) || isEnabled(button));
      }
      EXPECT_EQ(calls(method).size(), sends);
      EXPECT_EQ(paid(), once);
      EXPECT_EQ(held(), once);
      EXPECT_FALSE(pets().doubts().idInDoubt(method));
      closeDialogs();
      game.wait(0.3);
    }
  }
};

TEST_F(VideoOffersTest, ALostReplyIsClaimedAgainWithoutASecondVideoAndPaidOnce) { claimAfter("lose-reply", 2); }

TEST_F(VideoOffersTest, ALateReplyIsPaidOnce) { claimAfter("delay=30", 1); }

TEST_F(VideoOffersTest, NoButtonStaysDeadAndEachPaysOnce) {
  drive::Driver& game = driver();
  for (const auto& [open, button, method, settled] : offers) {
    SCOPED_TRACE(method);
    const int64_t before = held();
    open();
    game.wait(0.3);
    // A video left early must neither send the claim nor disable the button, which is used again
    // at once.
    abandonVideo(button);
    game.server().fail(method, "13");
    watchVideo(button);
    // A call that found no answer has had its video: the next goes without one, until an answer settles it.
    for (const char* failure : {"refuse", "garbage", "13"}) {
      ASSERT_TRUE(isEnabled(button)) << "before " << failure;
      game.server().fail(method, failure);
      // The first "13" answered a fresh claim and used up its video, so this send needs a new one.
      // Being refused, it leaves the claim in doubt, and "garbage" and the second "13" then go on
      // that same video.
      if (failure == std::string_view("refuse")) {
        watchVideo(button);
      } else {
        press(button);
        EXPECT_FALSE(game.shows("ADTestAlertLayer")) << failure;
      }
    }
    // Four sends have failed by now, and none may have changed the balance.
    EXPECT_EQ(held(), before);

    game.server().takeRequests();
    // The place is taken once, so that both taps hit the same spot even if the first changes the
    // dialog. Only one of them may send the claim.
    const Vec2 place = game.node(button).worldPosition();
    game.doubleTap(place);
    EXPECT_FALSE(game.shows("ADTestAlertLayer")) << "the refusal of a retry settled nothing";
    game.wait(7);
    EXPECT_EQ(calls(method).size(), 1);
    EXPECT_GT(held(), before);
    EXPECT_EQ(held(), paid());
    while (alertRoot().isExistsAlert()) alertRoot().getAlertArr().back()->hide();
    game.wait(0.3);
  }
}

}  // namespace
}  // namespace lumora
