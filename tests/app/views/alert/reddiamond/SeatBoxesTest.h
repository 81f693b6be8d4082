// A fixture for the boxes on seats, which the server counts by kind and opens by that count.
#pragma once

#include <ostream>
#include <string>
#include <tuple>

#include "RedDiamondTest.h"
#include "app/models/pet/farm/Roster.h"
#include "app/models/pet/reddiamond/Cashout.h"
#include "app/models/pet/reddiamond/RedDiamondRewards.h"
#include "app/models/pet/reddiamond/SeatBoxes.h"
#include "app/models/pet/wallet/ClaimDoubts.h"
#include "app/models/pet/wallet/DiamondLedger.h"
#include "app/utils/NumberText.h"
#include "devserver/StandIn.h"

namespace lumora {

/// A kind of seat box, which the server counts by kind and opens by that count.
struct SeatBoxKind {
  const char* name;
  int quality;
  const char* button;
  const char* method;
};

inline constexpr SeatBoxKind kSeatBoxKinds[] = {
    {"SkyDrop", 0, "btnVedio", "rcDwnBox"},
    {"RefineOfQuality3", 3, "node_btn_vedio_upfree/button", "rcLhBox"},
};

/// The box or the wheel of the farm, claimed after a video.
struct Drawn {
  friend void PrintTo(const Drawn& drawn, std::ostream* out) { *out << drawn.name; }
  const char* name;
  const char* method;
  const char* record;
  const char* entry;
};

inline constexpr Drawn kDrawn[] = {
    {"Box", "rcRdBox", "getRdBoxData", "nodeRdBox/button"},
    {"Wheel", "rcRdDraw", "getRdDrawData", "nodeRdDraw/button"},
};

/// One way of a dimension of a table, and the name that the rows take from it.
template <typename Way>
struct Named {
  const char* name;
  Way way;
};

/// Names a row of a combined table by the names of its parts, one after the other.
inline constexpr auto kJoinedNames = [](const auto& info) {
  return std::apply([](const auto&... part) { return (std::string(part.name) + ...); }, info.param);
};

/// Makes the account one that the player invited, a friend of level 10, so that the player's invitation achievements
/// are due.
inline void aFriendInvited(devserver::Account& account) {
  const devserver::Account player = account;
  account = {.pid = player.pid + 1,
             .uuid = "好友1",
             .udid = "好友1",
             .name = "好友1",
             .levelSeen = 10,
             .invitation = {.code = "好友1", .parentPid = player.pid, .acceptedAt = 1}};
}

/// Two boxes of one kind on seats 7 and 8, both reported to the server.
class TwoSeatBoxesTest : public RedDiamondTest {
 protected:
  /// `faults` are met by the calls of the start, such as the pull that tells the balances; `edit` makes the account.
  drive::Driver& arriveWithTwoBoxes(
      const SeatBoxKind& kind, std::vector<std::pair<std::string, std::string>> faults = {},
      std::function<void(Account&)> edit = [](Account&) {}) {
    return arriveWithTwoBoxesMeeting(kind, std::move(faults), std::move(edit));
  }

  /// After a start whose pull failed, every ask of the balances fails with 500 until the test lets them come, however
  /// often the game asks meanwhile. The pull, which the game asks again by itself, fails for the whole test.
  drive::Driver& arriveWithTwoBoxesBeforeTheBalances(
      const SeatBoxKind& kind, std::function<void(Account&)> edit = [](Account&) {}) {
    drive::Driver& game = arriveWithTwoBoxesMeeting(kind, {}, std::move(edit), {"pullData", "getDiamond"});
    EXPECT_FALSE(pets().wallet().knownRedDiamond());
    return game;
  }

  /// Lifts the balances' failure: the asks that the game makes by itself bring them, after the pause that has grown
  /// meanwhile. `watched` seconds at most.
  void letTheBalancesCome(double watched) {
    driver().server().lift("getDiamond");
    for (double second = 0; second < watched && !pets().wallet().knownRedDiamond(); ++second) watch(1);
    EXPECT_TRUE(pets().wallet().knownRedDiamond()) << "the balances never came";
  }

  drive::Driver& arriveWithTwoBoxesMeeting(const SeatBoxKind& kind,
                                           std::vector<std::pair<std::string, std::string>> faults,
                                           std::function<void(Account&)> edit,
                                           std::vector<std::string> failingUntilLifted = {}) {
    Json farm = fixture("mid.json");
    auto records = fromJson<PetList>(farm["mypetdatas"]).value();
    for (const size_t index : {6, 7}) {
      records[index]->state = PetState::kBox;
      records[index]->quality = kind.quality;
    }
    farm.set("mypetdatas", toJson(records));
    const bool faultless = faults.empty() && failingUntilLifted.empty();
    drive::Driver& game = faultless ? arrive(edit, "{}", farm) : arriveMeeting(faults, edit, farm, failingUntilLifted);
    if (faultless) game.back();
    game.wait(0.3);
    for (const int seat : {7, 8}) {
      PetData& box = *pets().roster().getPetDataById(seat);
      kind.quality == 0 ? pets().boxes().requestGotRdDpBox(box) : pets().boxes().requestGotRdLhBox(box);
    }
    game.wait(1);
    // The server holds both, and the claims are counted from here.
    EXPECT_EQ(heldOfKind(kind.quality), 2);
    calls(kind.method);
    return game;
  }

  drive::Driver& arriveMeeting(std::vector<std::pair<std::string, std::string>> faults,
                               std::function<void(Account&)> edit, Json farm,
                               std::vector<std::string> failingUntilLifted = {}) {
    const auto prepare = [faults = std::move(faults), edit = std::move(edit),
                          failing = std::move(failingUntilLifted)](devserver::StandIn& server) {
      server.editAccount(edit);
      for (const auto& [method, how] : faults) server.fail(method, how);
      for (const std::string& method : failing) server.failUntilLifted(method, "500");
    };
    start({.farm = std::move(farm), .prepareServer = prepare}).until("HomeFrameLayer");
    driver().wait(1);
    closeDialogs();
    return driver();
  }

  struct CashoutInDoubt {
    Account before;
    int64_t price = 0;
  };
  /// An account that may cash out, whose balances are told; then a cash-out paid with its reply lost, and balances that
  /// tell of it, while the next ask of them is refused.
  CashoutInDoubt cashoutInDoubtAfterItsBalances() {
    drive::Driver& game = driver();
    game.server().editAccount([](Account& account) {
      account.redDiamond = 60'000;
      account.videos = 5;
      account.levelSeen = 12;
    });
    pets().diamonds().requestGetDiamond();
    game.wait(1);
    CashoutInDoubt cashout{.before = game.server().account()};
    game.server().fail("redPacketWxCashout", "lose-reply");
    game.server().fail("getDiamond", "refuse");
    EXPECT_TRUE(pets().cashout().requestWxCashout(99, 1));
    game.wait(4);
    cashout.price = cashout.before.redDiamond - game.server().account().redDiamond;
    EXPECT_TRUE(pets().doubts().idInDoubt("redPacketWxCashout"));
    EXPECT_EQ(held(), game.server().account().redDiamond) << "the balances that tell of the cash-out";
    return cashout;
  }

  /// Claims box 7 for its video: the claim meets `fault` and the balances that follow are refused, as is their first
  /// ask again, so the box stays on its seat, in doubt, until the next ask.
  void leaveSevenInDoubt(const SeatBoxKind& kind, const char* fault) {
    driver().server().fail(kind.method, fault);
    refuseBalancesTwice();
    press("seat7");
    watchVideo(kind.button);
    driver().wait(2.5);
    closeDialogs();
    ASSERT_TRUE(pets().roster().getPetDataById(7));
  }

  /// Box 7 is left in doubt, answered 500 unpaid; then the new level's packet is paid with its reply lost and its
  /// dialog closed, so that no screen offers it again. `paid` is what the server paid for the packet.
  void leaveAnUnofferedPacketBehindSeven(const SeatBoxKind& kind, int64_t& paid) {
    const int64_t before = driver().server().account().redDiamond;
    ASSERT_NO_FATAL_FAILURE(leaveSevenInDoubt(kind, "500"));
    driver().server().fail("recvMergePetRw", "lose-reply");
    driver().server().fail("getDiamond", "refuse");
    pets().rewards().requestRecvMergePetRw(6, 5, true);
    driver().wait(3);
    closeDialogs();
    ASSERT_TRUE(pets().doubts().idInDoubt("recvMergePetRw"));
    paid = driver().server().account().redDiamond - before;
    ASSERT_GT(paid, 0);
  }

  /// Taps box 7 again where it is still on its seat, and takes its claim where its dialog offers it, noting what shows
  /// for `seconds`: no second video is asked.
  void tapSevenAgain(const SeatBoxKind& kind, double seconds) {
    if (!pets().roster().getPetDataById(7)) return;
    press("seat7");
    driver().wait(0.5);
    EXPECT_FALSE(driver().shows("ADTestAlertLayer")) << "a second video";
    if (driver().shows(kind.button)) press(kind.button);
    EXPECT_FALSE(driver().shows("ADTestAlertLayer")) << "a second video";
    watch(seconds);
    closeDialogs();
  }

  /// Box 7's reward shows `prize` and is dismissed: the box has gone from its seat and from the server, paid for with
  /// the one video watched since `before`.
  void expectSevenPaidOnce(const SeatBoxKind& kind, int64_t prize, const Account& before) {
    EXPECT_EQ(driver().text("GotItemAlertLayer/labValue"), getRmbStr(static_cast<double>(prize)));
    dismissReward();
    EXPECT_FALSE(pets().roster().getPetDataById(7));
    EXPECT_EQ(heldOfKind(kind.quality), 1);
    EXPECT_EQ(driver().server().account().videos, before.videos + 1);
  }

  /// The balances that a lost claim asks, and those asked again 2 s later.
  void refuseBalancesTwice() {
    for (int ask = 0; ask < 2; ++ask) driver().server().fail("getDiamond", "refuse");
  }

  /// Opens a box in doubt again: its claim goes without a second video, and its reward shows.
  void openAgainWithoutAVideo(const SeatBoxKind& kind, const char* seat) {
    press(seat);
    press(kind.button);
    EXPECT_FALSE(driver().shows("ADTestAlertLayer")) << "a second video";
    driver().until("GotItemAlertLayer", 3);
  }

  /// Opens box 7 again without a second video, and dismisses its reward, which shows a prize: what the server has paid
  /// beyond `redBefore` red diamonds. Returns the prize.
  int64_t openSevenForItsPrize(const SeatBoxKind& kind, int64_t redBefore) {
    openAgainWithoutAVideo(kind, "seat7");
    const int64_t prize = driver().server().account().redDiamond - redBefore;
    EXPECT_GT(prize, 0) << "paid nothing";
    EXPECT_EQ(driver().text("GotItemAlertLayer/labValue"), getRmbStr(static_cast<double>(prize)));
    dismissReward();
    return prize;
  }

  /// Opens box 7 again without a second video: its reward shows what the server paid for it since, and the box has
  /// gone from its seat and from the server.
  void openSevenByItsRetry(const SeatBoxKind& kind) {
    openSevenForItsPrize(kind, driver().server().account().redDiamond);
    EXPECT_FALSE(pets().roster().getPetDataById(7));
    EXPECT_EQ(heldOfKind(kind.quality), 1);
  }

  /// The figures are the server's, and nothing is left in doubt.
  void expectSettled() {
    EXPECT_EQ(held(), driver().server().account().redDiamond);
    EXPECT_FALSE(driver().save().contains("kClaimsInDoubt"));
  }

  /// The server's count of boxes of the kind.
  int64_t heldOfKind(int quality) {
    const devserver::SeatBoxes& boxes = driver().server().account().seatBoxes;
    if (quality == 0) return boxes.skyDropHeld;
    const auto found = boxes.refineHeld.find(quality);
    return found != boxes.refineHeld.end() ? found->second : 0;
  }
};

}  // namespace lumora
