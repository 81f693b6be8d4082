#include <algorithm>
#include <array>
#include <set>

#include <fmt/format.h>

#include "SeatBoxesTest.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/advertisement/AdTasks.h"
#include "app/models/pet/FarmSync.h"
#include "app/models/pet/farm/Roster.h"
#include "app/models/pet/reddiamond/Activities.h"
#include "app/models/pet/reddiamond/Cashout.h"
#include "app/models/pet/reddiamond/RedDiamondRewards.h"
#include "app/models/pet/reddiamond/SeatBoxes.h"
#include "app/models/pet/save/PetSave.h"
#include "app/models/pet/social/Mailbox.h"
#include "app/models/pet/wallet/ClaimDoubts.h"
#include "app/models/pet/wallet/DiamondLedger.h"
#include "app/models/sign/SignActivity.h"
#include "app/models/sign/SignManager.h"
#include "app/uikit/ViewRegistry.h"
#include "app/utils/NetworkManager.h"
#include "app/utils/NumberText.h"
#include "app/utils/ZyTime.h"
#include "app/views/alert/cashout/DirectCashout.h"
#include "app/views/alert/cashout/GotRdhbAlertLayer.h"
#include "app/views/alert/gold/GoldExchangeAlertLayer.h"
#include "app/views/alert/gold/GotItemAlertLayer.h"
#include "app/views/alert/reddiamond/HongzuanDPBoxAlertLayer.h"
#include "app/views/alert/reddiamond/HongzuanInvestAlertLayer.h"
#include "app/views/alert/reddiamond/HongzuanRichAlertLayer.h"
#include "app/views/alert/reddiamond/NewPetHongzuanAlertLayer.h"
#include "app/views/alert/reddiamond/RegisterHongzuanAlertLayer.h"
#include "app/views/alert/sign/SignNewAlertLayer.h"
#include "app/views/alert/social/MailAlertLayer.h"
#include "engine/text/Label.h"
#include "engine/widget/ListView.h"

namespace lumora {
namespace {

class ClaimRetriesTest;
enum class Unpaid;

/// What the server holds, and what a claim changes of it.
struct Held {
  int64_t redDiamond = 0;
  int64_t diamond = 0;
  size_t orders = 0;
  int64_t inviter = 0;
  /// What the activities hold for the player to cash out.
  int64_t activities = 0;
  /// The board's cell, from 0, and its dice.
  int64_t boardCell = 0;
  int64_t dice = 0;
  /// The sky-drop boxes that the server has counted today.
  int64_t skyDrops = 0;

  bool operator==(const Held&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Held& held) {
    return out << held.redDiamond << " red, " << held.diamond << " diamonds, " << held.orders << " orders, invited by "
               << held.inviter << ", " << held.activities << " in the activities, on cell " << held.boardCell
               << " with " << held.dice << " dice, " << held.skyDrops << " sky drops";
  }
};

/// A claim that the server pays, as the player reaches it: the account it needs, the screen that offers it, and
/// the button that sends it.
struct Claim {
  const char* name;
  const char* method;
  std::function<void(devserver::Account&)> account = [](devserver::Account&) {};
  std::function<void(ClaimRetriesTest&)> open;
  /// The button that sends the claim; none where the game sends it as it pays, as a merge does.
  const char* button;
  /// Finds the button, where it sits in a list whose rows share their names.
  std::function<void(ClaimRetriesTest&)> reach = [](ClaimRetriesTest&) {};
  /// What shows the claim done, where the screen stays.
  const char* stamp = nullptr;
  bool video = false;
  /// How often the claim goes when its reply is lost, the screen offering it again until it is settled.
  size_t lostSends = 2;
  size_t lateSends = 1;
  /// How often it goes when the game is killed on its way, the next start finding it in doubt; none where no screen
  /// offers it after a start, the way to it being gone.
  std::optional<size_t> killedSends = kAsLost;
  static constexpr size_t kAsLost = 0;
  /// The screen after a restart, where the claim's record shows it made and the way to its button is gone.
  std::function<void(ClaimRetriesTest&)> reopen = {};
  /// Another road to the same claim, where the player tries again instead.
  struct Road {
    std::function<void(ClaimRetriesTest&)> open;
    const char* button;
    const char* method;
  };
  std::optional<Road> retry;
  /// Sends the claim where no button does.
  std::function<void(ClaimRetriesTest&)> act = {};
  /// The pets of the farm, where the claim needs its own.
  std::vector<PetData> pets = {};
  /// Whether the screen shows what the server holds, beyond the balances.
  std::function<void(ClaimRetriesTest&)> agrees = [](ClaimRetriesTest&) {};
  /// Whether a claim that the server never had goes after a restart: not a merge's, which the next merge replaces,
  /// nor the test's sky-drop report.
  bool goesAfterARestart = true;
  /// Sent again by the game itself after a restart, its offer being gone: what it paid shows on the farm.
  bool sentByItself = false;
  /// Asks the server's record that shows the claim not made, where one does.
  std::function<void()> unmadeRecord = {};
  /// On disk before it goes; a merge's claim, a sky-drop report and a throw of the die need nothing there.
  bool savedFirst = true;
  /// Sent as it is otherwise while the start's record has not come. Not where the player cannot reach it before that
  /// record: the farm's entries to the box, the wheel and the no-threshold activity, the fund's days, the tiers of
  /// the platform's cash-out and the sign activity's rewards all wait for it. Nor the exchange, whose diamonds the
  /// test's account gives behind the save's back, so that the game, without the record, holds none to spend.
  bool offeredBeforeTheStartsRecord = true;
  /// The prizes that the screens show for the claim, each once, by what the server held before it and after: the
  /// rise of the red-diamond balance, where it rose, in a prize dialog or on the farm.
  std::function<std::vector<std::string>(const Held& before, const Held& after)> prizes = risen;
  static std::vector<std::string> risen(const Held& before, const Held& after) {
    if (after.redDiamond <= before.redDiamond) return {};
    return {getRmbStr(static_cast<double>(after.redDiamond - before.redDiamond))};
  }
  /// Shows no prize dialog: what it pays shows where it pays, or it pays no red diamonds.
  static std::vector<std::string> none(const Held&, const Held&) { return {}; }
  /// Whether its own screen, where it is up, shows the prize instead of a prize dialog.
  bool shownOnItsScreen = false;
};

class ClaimRetriesTest : public RedDiamondTest, public testing::WithParamInterface<Claim> {
 public:
  drive::Driver& game() { return driver(); }
  /// Waits as watch() does, for the steps of a claim's own screens that outlast a prize shown meanwhile.
  void watchFor(double seconds) { watch(seconds); }
  /// Whether the server had told no red-diamond balance as the claim went, so that none can tell what it paid.
  bool balanceUnknownAsItWent() const { return balanceUnknownAsItWent_; }
  using FarmTest::fill;
  using FarmTest::openFromMenu;
  void fillAlipay(int tierId) {
    showAliCashoutAlert({.rmb = 0.3, .tierId = tierId});
    driver().wait(0.5);
    fill("accountInput", "a@b.cn");
    fill("nameInput", "李雷");
  }
  void openCashout(std::string_view wallet) {
    press("btnHongzuan");
    press(wallet);
  }
  /// Names kClaimRow the row of the list that offers the claim, first found by being the first that offers one,
  /// then by its task's text: a row that goes on to the next step of its ladder offers another claim.
  void reachRow(std::string_view list) {
    Node* found = nullptr;
    for (const auto& row : driver().node<ListView>(list).container().children()) {
      if (row->name() == kClaimRow) row->setName("");
      const auto* button = dynamic_cast<const Button*>(row->findDescendant("Button_Get"));
      const std::string task = dynamic_cast<const Label&>(*row->findDescendant("Text_1")).text();
      const bool offers = button && button->isVisible() && button->isEnabled();
      if (!found && (rowTask_ ? task == *rowTask_ : offers)) found = row.get();
    }
    if (!found) return;
    found->setName(kClaimRow);
    if (!rowTask_) rowTask_ = dynamic_cast<const Label&>(*found->findDescendant("Text_1")).text();
  }
  static constexpr const char* kClaimRow = "claimRow";
  /// Closes the video, the disk filling as it closes where the road asks it.
  void finishVideo() {
    driver().until("ADTestAlertLayer/btnClose");
    driver().wait(0.1);
    if (fullAtTheVideo_) driver().limitDisk(0);
    press("ADTestAlertLayer/btnClose");
  }
  using RedDiamondTest::isEnabled;
  using RedDiamondTest::pet;
  using RedDiamondTest::press;
  using RedDiamondTest::seat;
  using RedDiamondTest::watch;
  using RedDiamondTest::watchVideo;
  /// `faults` are met by the calls of the start, such as the pull that tells the balances.
  /// `heldAway` meet their fault until lifted.
  void begin(const std::function<void(Account&)>& edit, const std::vector<PetData>& pets,
             std::vector<std::pair<std::string, std::string>> faults = {},
             std::vector<std::pair<std::string, std::string>> heldAway = {}) {
    if (!faults.empty() || !heldAway.empty()) {
      const auto prepare = [faults = std::move(faults), heldAway = std::move(heldAway),
                            edit](devserver::StandIn& server) {
        server.editAccount(edit);
        for (const auto& [method, how] : faults) server.fail(method, how);
        for (const auto& [method, how] : heldAway) server.failUntilLifted(method, how);
      };
      start({.farm = pets.empty() ? fixture("mid.json") : saveWith(pets), .prepareServer = prepare})
          .until("HomeFrameLayer");
      driver().wait(1);
      closeDialogs();
    } else if (pets.empty()) {
      RedDiamondTest::begin(edit);
    } else {
      arrive(edit, "{}", saveWith(pets)).back();
      driver().wait(0.3);
    }
  }

  /// A sky-drop box that the farm has just made, which reports itself.
  void dropBox() {
    box_ = pets().roster().getPetDatas(/*withoutBoxes=*/true).front();
    pets().boxes().makeBox(*box_, 0, BoxSyncFlag::kUnreported);
    pets().boxes().requestGotRdDpBox(*box_);
  }
  PetPtr box_;

 protected:
  std::optional<std::string> rowTask_;
  /// Whether the disk is full once the claim's video closes, or for one without a video, as it is sent.
  bool fullAtTheVideo_ = false;
  bool balanceUnknownAsItWent_ = false;
  /// Runs as soon as the first send of claimAfter() has gone.
  std::function<void()> afterTheSend_;

  Held server() {
    const Account& account = driver().server().account();
    return {account.redDiamond,
            account.diamond,
            account.orders.size(),
            account.invitation.parentPid,
            account.freeTask.amount + account.dayTask.amount,
            account.board.index,
            account.board.dice,
            account.seatBoxes.skyDropTotal};
  }
  static Held shown() { return {held(), pets().wallet().getDiamond()}; }

  /// Sends the claim: with a video the first time, never again.
  void send(bool first, const char* button) {
    if (GetParam().act) return GetParam().act(*this);
    GetParam().reach(*this);
    if (GetParam().video && first) {
      press(button);
      finishVideo();
    } else {
      press(button);
      EXPECT_FALSE(driver().shows("ADTestAlertLayer")) << "a second video";
    }
  }
  /// Lets a wheel spin out, and takes the reward that it shows, unless that offers the claim.
  void dismissAnyReward(const char* button) {
    watch(6);
    if (driver().shows("GotItemAlertLayer") && !driver().shows(button)) dismissReward();
  }

  /// The calls of the claim, by its own road or by the retry's, since they were last counted.
  size_t sendsOf(const Claim& claim, const Claim::Road& again) {
    return static_cast<size_t>(
        std::ranges::count_if(driver().server().takeRequests(), [&](const devserver::RecordedCall& call) {
          return call.method == claim.method || call.method == again.method;
        }));
  }

  void settledAfterARestart(Unpaid unpaid);
  void sentBeforeTheStartsRecord(const std::string& fault);

  /// What comes after the first send.
  enum class Then {
    kRetry,
    /// The game is killed while the claim is on its way, and started again.
    kRestart,
    /// The first retry is answered 500, which settles nothing.
    kRetryAnswered500,
  };

  /// Sends the claim, its reply lost or late past the give-up, then sends it again while the screen offers it. The
  /// server pays once, and the figures, the save and the server agree. Gives how often the claim was sent.
  size_t claimAfter(const char* way, Then then = Then::kRetry) {
    const Claim& claim = GetParam();
    drive::Driver& game = driver();
    game.wait(0.5);
    claim.open(*this);
    game.wait(0.5);
    const Held before = server();
    const int64_t videos = game.server().account().videos;
    calls(claim.method);
    startWatching();
    game.server().fail(claim.method, way);
    send(true, claim.button);
    if (afterTheSend_) afterTheSend_();
    // As the claim went, after its video.
    const std::optional<AsSent> asSent = pets().doubts().asSent({claim.method});
    balanceUnknownAsItWent_ = asSent && !asSent->redDiamond;
    if (then == Then::kRestart) {
      watch(1);
      restartWatching();
    } else {
      watch(32);
      // A lost reply is told; a late one is an answer like any.
      if (std::string_view(way) == "lose-reply") {
        EXPECT_FALSE(toastsSeen_.empty()) << "the lost reply not told";
      }
      if (claim.button) dismissAnyReward(claim.button);
    }
    const Held once = server();
    EXPECT_NE(once, before) << "the server did nothing";

    const Claim::Road again = claim.retry.value_or(Claim::Road{claim.open, claim.button, claim.method});
    size_t sends = sendsOf(claim, again);
    // One that nothing offers after a start has gone again by itself.
    EXPECT_EQ(sends, then == Then::kRestart && claim.sentByItself ? 2u : 1u);
    if (claim.retry || then == Then::kRestart) {
      closeDialogs();
      (then == Then::kRestart && claim.reopen ? claim.reopen : again.open)(*this);
      watch(0.5);
    }
    claim.reach(*this);
    if (then == Then::kRetryAnswered500 && again.button && game.shows(again.button) && isEnabled(again.button)) {
      game.server().fail(again.method, "500");
      toastsSeen_.clear();
      send(false, again.button);
      sends += sendsOf(claim, again);
      dismissAnyReward(again.button);
      EXPECT_FALSE(toastsSeen_.empty()) << "the 500 not told";
      EXPECT_TRUE(pets().doubts().idInDoubt(claim.method)) << "a 500 ended the doubt";
      EXPECT_EQ(server(), once);
      claim.reach(*this);
    }
    if (again.button && game.shows(again.button) && isEnabled(again.button)) {
      const bool inDoubt = pets().doubts().idInDoubt(claim.method).has_value();
      EXPECT_TRUE(inDoubt || then != Then::kRestart) << "the kill left nothing in doubt";
      send(false, again.button);
      // A retry in doubt that goes finds the claim done; one that the screen answers itself sends nothing.
      const size_t retried = sendsOf(claim, again);
      EXPECT_EQ(toasts(std::string(kEarlierClaimPaidText)), retried > 0 && inDoubt);
      sends += retried;
      dismissAnyReward(again.button);
    }
    sends += sendsOf(claim, again);
    watch(1);
    EXPECT_EQ(server(), once) << "paid twice";
    EXPECT_EQ(game.server().account().videos, videos + (claim.video ? 1 : 0)) << "videos counted";
    EXPECT_EQ(shown().redDiamond, once.redDiamond);
    EXPECT_EQ(shown().diamond, once.diamond);
    EXPECT_EQ(game.text("HomeMainLayer/labRmb"), getRmbStr(static_cast<double>(once.redDiamond), ""));
    EXPECT_FALSE(pets().doubts().idInDoubt(claim.method));
    EXPECT_FALSE(game.save().contains("kClaimsInDoubt"));
    if (claim.stamp && !(then == Then::kRestart && claim.reopen)) {
      EXPECT_TRUE(game.shows(claim.stamp));
    }
    claim.agrees(*this);
    expectPrizeShownOnce(before, once);
    return sends;
  }

  /// Forgets the toasts and prizes seen so far, and the dialogs that are up now, which show what came before.
  void startWatching() {
    watch(kLook);
    toastsSeen_.clear();
    prizesSeen_.clear();
  }
  /// What the screens showed of the claim since startWatching(): its prize once, as the server paid it.
  void expectPrizeShownOnce(const Held& before, const Held& after) {
    const Claim& claim = GetParam();
    const std::vector<std::string> paid = claim.prizes(before, after);
    if (prizesSeen_.empty() && !paid.empty() && claim.shownOnItsScreen) return;
    EXPECT_EQ(prizesSeen_, paid) << "the prize shown other than once as paid";
  }

  /// Starts the game again after a kill, as restartOnTheFarm() does, noting what shows meanwhile.
  void restartWatching() {
    driver().restart();
    driver().until("HomeFrameLayer");
    watch(2);
    closeDialogs();
    watch(0.5);
  }
};

/// What keeps the first send from being paid, after which the player closes the offer and starts the game again.
enum class Unpaid {
  kRefused,
  kAnswered500,
  /// The game is killed as the claim goes: it is on disk, and the server never had it.
  kKilledAsItWent,
  /// Its record cannot be written for a full disk, as its video closes: it does not go, and the player is told.
  /// There is room again before the restart.
  kDiskFull,
};

void ClaimRetriesTest::settledAfterARestart(Unpaid unpaid) {
  const Claim& claim = GetParam();
  begin(claim.account, claim.pets);
  drive::Driver& game = driver();
  game.wait(0.5);
  claim.open(*this);
  game.wait(0.5);
  const Held before = server();
  const int64_t videos = game.server().account().videos;
  calls(claim.method);
  startWatching();
  if (unpaid == Unpaid::kDiskFull) {
    fullAtTheVideo_ = true;
    if (!claim.video) game.limitDisk(0);
  } else {
    game.server().fail(claim.method, unpaid == Unpaid::kAnswered500 ? "500" : "refuse");
  }
  send(true, claim.button);
  if (unpaid == Unpaid::kDiskFull && !claim.savedFirst) {
    // Nothing of it waits on the disk: it went as it would have, and was paid once.
    game.limitDisk(std::nullopt);
    watch(1);
    EXPECT_EQ(calls(claim.method).size(), 1u);
    EXPECT_NE(server(), before) << "never paid";
    EXPECT_EQ(game.server().account().videos, videos + (claim.video ? 1 : 0)) << "videos counted";
    EXPECT_EQ(shown().redDiamond, server().redDiamond);
    EXPECT_EQ(shown().diamond, server().diamond);
    claim.agrees(*this);
    return expectPrizeShownOnce(before, server());
  }
  if (unpaid == Unpaid::kDiskFull) {
    fullAtTheVideo_ = false;
    game.wait(0.3);
    const std::string unsaved(pets().save().unsavedToast());
    EXPECT_FALSE(unsaved.empty());
    EXPECT_TRUE(toasts(unsaved)) << "not told";
    EXPECT_THAT(calls(claim.method), testing::IsEmpty()) << "sent unsaved";
    game.wait(2);
    if (claim.button) dismissAnyReward(claim.button);
    closeDialogs();
    game.limitDisk(std::nullopt);
    game.wait(1);
  } else if (unpaid != Unpaid::kKilledAsItWent) {
    // The refusal or the server's failure is told as it comes.
    watch(2);
    EXPECT_FALSE(toastsSeen_.empty()) << "not told";
    if (unpaid == Unpaid::kAnswered500) {
      EXPECT_FALSE(toastsSeen_.empty()) << "the 500 not told";
    }
    watch(1);
    if (claim.button) dismissAnyReward(claim.button);
    closeDialogs();
  }
  EXPECT_EQ(server(), before) << "paid at once";
  game.restart();
  game.until("HomeFrameLayer");
  watch(3);

  if (claim.sentByItself) {
    EXPECT_GT(server().redDiamond, before.redDiamond) << "not sent again";
    EXPECT_FALSE(prizesSeen_.empty()) << "what it paid not shown on the farm";
  } else {
    // Offered again, it goes without a second video.
    closeDialogs();
    claim.open(*this);
    watch(0.5);
    claim.reach(*this);
    if (claim.act || (claim.button && game.shows(claim.button) && isEnabled(claim.button))) {
      send(false, claim.button);
      if (claim.button) dismissAnyReward(claim.button);
    }
  }
  watch(1);
  const Held paid = server();
  EXPECT_NE(paid, before) << "never paid";
  EXPECT_EQ(shown().redDiamond, paid.redDiamond);
  EXPECT_EQ(shown().diamond, paid.diamond);
  EXPECT_EQ(game.text("HomeMainLayer/labRmb"), getRmbStr(static_cast<double>(paid.redDiamond), ""));
  EXPECT_EQ(game.server().account().videos, videos + (claim.video ? 1 : 0)) << "videos counted";
  EXPECT_FALSE(pets().doubts().idInDoubt(claim.method));
  EXPECT_FALSE(game.save().contains("kClaimsInDoubt"));
  claim.agrees(*this);
  expectPrizeShownOnce(before, paid);
}

/// The claims that go again after a restart, by their screen or by themselves.
class ClaimAfterARestartTest : public ClaimRetriesTest {};

TEST_P(ClaimAfterARestartTest, ARefusedClaimWhoseOfferIsClosedIsPaidOnceAfterARestart) {
  settledAfterARestart(Unpaid::kRefused);
}

TEST_P(ClaimAfterARestartTest, AClaimAnswered500WhoseOfferIsClosedIsPaidOnceAfterARestart) {
  settledAfterARestart(Unpaid::kAnswered500);
}

TEST_P(ClaimAfterARestartTest, AClaimKilledAsItWentIsPaidOnceAfterARestart) {
  settledAfterARestart(Unpaid::kKilledAsItWent);
}

/// Those and the claims that need nothing on disk before they go, which a full disk does not keep back.
class ClaimOnAFullDiskTest : public ClaimRetriesTest {};

TEST_P(ClaimOnAFullDiskTest, AClaimThatCouldNotBeSavedForAFullDiskIsPaidOnceAfterARestart) {
  settledAfterARestart(Unpaid::kDiskFull);
}

TEST_P(ClaimRetriesTest, ALostReplyIsSentAgainAsTheScreenOffersAndPaidOnce) {
  begin(GetParam().account, GetParam().pets);
  EXPECT_EQ(claimAfter("lose-reply"), GetParam().lostSends);
}

TEST_P(ClaimRetriesTest, AReplyLatePastTheGiveUpIsPaidOnce) {
  begin(GetParam().account, GetParam().pets);
  EXPECT_EQ(claimAfter("delay=30"), GetParam().lateSends);
}

/// The claims that something offers or settles after a start.
class ClaimKilledOnItsWayTest : public ClaimRetriesTest {};

TEST_P(ClaimKilledOnItsWayTest, AClaimKilledOnItsWayIsSettledAtTheNextStartAndPaidOnce) {
  const Claim& claim = GetParam();
  begin(claim.account, claim.pets);
  EXPECT_EQ(claimAfter("delay=30", Then::kRestart),
            *claim.killedSends == Claim::kAsLost ? claim.lostSends : *claim.killedSends);
}

TEST_P(ClaimRetriesTest, ARetryAnswered500LeavesTheClaimInDoubtUntilAnotherSettlesIt) {
  const Claim& claim = GetParam();
  begin(claim.account, claim.pets);
  // Where a retry goes, the one answered 500 goes besides.
  const bool retried = claim.lostSends > 1 && (claim.retry ? claim.retry->button : claim.button);
  EXPECT_EQ(claimAfter("lose-reply", Then::kRetryAnswered500), claim.lostSends + (retried ? 1 : 0));
}

// The claim is answered 500 unpaid and is in doubt; the server's record, asked since, shows it not made: nothing is
// left in doubt to hold back another claim, and the video watched for it pays for its next send.
/// The claims whose record shows one not made.
class ClaimNotMadeTest : public ClaimRetriesTest {};

TEST_P(ClaimNotMadeTest, AClaimInDoubtIsEndedByARecordThatShowsItNotMade) {
  const Claim& claim = GetParam();
  begin(claim.account, claim.pets);
  drive::Driver& game = driver();
  game.wait(0.5);
  claim.open(*this);
  game.wait(0.5);
  const Held before = server();
  const int64_t videos = game.server().account().videos;
  calls(claim.method);
  game.server().fail(claim.method, "500");
  send(true, claim.button);
  game.wait(2);
  ASSERT_EQ(server(), before);
  ASSERT_TRUE(pets().doubts().idInDoubt(claim.method));
  closeDialogs();

  claim.unmadeRecord();
  game.wait(1);
  EXPECT_FALSE(pets().doubts().idInDoubt(claim.method));
  EXPECT_FALSE(game.save().contains("kClaimsInDoubt"));
  EXPECT_FALSE(toasts(std::string(kEarlierClaimPaidText)));
  EXPECT_EQ(shown().redDiamond, before.redDiamond);
  if (!claim.video) return;
  claim.open(*this);
  game.wait(0.5);
  send(false, claim.button);
  game.wait(2);
  EXPECT_NE(server(), before) << "never paid";
  EXPECT_EQ(calls(claim.method).size(), 2u);
  EXPECT_EQ(game.server().account().videos, videos + 1);
}

/// A claim that the game sends again by itself once no dialog offers it, as its dialog offers it.
struct OfferedClaim {
  const char* name;
  const char* method;
  std::function<void(drive::Driver&)> open;
  const char* button;
};

const OfferedClaim kOfferedClaims[] = {
    {"NewLevelPacket", "recvMergePetRw", [](drive::Driver&) { showNewPetHongzuanAlert(6); }, "btnRecv"},
    {"SignInDoubled", "signInRetOpenAd2",
     [](drive::Driver& game) {
       showSignAlertLayer();
       game.wait(0.5);
       game.tap("btnDraw");
       game.until("GotItemAlertLayer", 8);
     },
     "node_btn_vedio_rwrate/button"},
};

class OfferedClaimTest : public RedDiamondTest, public testing::WithParamInterface<OfferedClaim> {
 protected:
  static size_t prizesShown() {
    return static_cast<size_t>(std::ranges::count_if(alertRoot().getAlertArr(), [](const auto& alert) {
      return alert && dynamic_cast<const GotItemAlertLayer*>(alert.get()) != nullptr;
    }));
  }
};

// The claim is paid with its reply lost while its dialog stays open. A pull, which sends again the claims that no
// screen offers, leaves this one to the dialog that offers it: its retry goes without a second video, and what it paid
// is shown once, there.
TEST_P(OfferedClaimTest, APullWhileItsDialogIsOpenLeavesTheClaimToTheDialog) {
  const OfferedClaim& claim = GetParam();
  drive::Driver& game = begin();
  claim.open(game);
  game.wait(0.5);
  const Account before = game.server().account();
  const size_t shownBefore = prizesShown();
  calls(claim.method);
  game.server().fail(claim.method, "lose-reply");
  watchVideo(claim.button);
  game.wait(2);
  ASSERT_TRUE(pets().doubts().idInDoubt(claim.method));
  const int64_t paid = game.server().account().redDiamond - before.redDiamond;
  ASSERT_GT(paid, 0);
  calls(claim.method);

  pets().sync().requestPullData();
  game.wait(3);
  EXPECT_EQ(prizesShown(), shownBefore) << "shown beside the dialog that offers it";
  EXPECT_EQ(calls(claim.method).size(), 0u) << "sent by itself";
  press(claim.button);
  EXPECT_FALSE(game.shows("ADTestAlertLayer")) << "a second video";
  game.wait(3);
  EXPECT_EQ(prizesShown(), shownBefore) << "shown twice";
  EXPECT_EQ(calls(claim.method).size(), 1u);
  EXPECT_EQ(game.server().account().videos, before.videos + 1);
  EXPECT_EQ(game.server().account().redDiamond, before.redDiamond + paid);
  EXPECT_EQ(held(), game.server().account().redDiamond);
  EXPECT_FALSE(game.save().contains("kClaimsInDoubt"));
}

INSTANTIATE_TEST_SUITE_P(Claims, OfferedClaimTest, testing::ValuesIn(kOfferedClaims), kRowName);

/// How the game comes to send a claim in doubt again by itself: at the next start, when the network is back, or both,
/// the network coming back while the start's send is on its way and after its answer.
enum class SentAgain { kAtTheNextStart, kWhenTheNetworkIsBack, kBoth };

class ClaimSentByItselfTest : public RedDiamondTest,
                              public testing::WithParamInterface<std::tuple<OfferedClaim, const char*, SentAgain>> {
 protected:
  static void networkBack() { sendMsg(EVENT_NETWORK_STATUS_CHANGE, NetworkStatusChange{NetworkType::kWiFi}); }
};

/// The fault of a claim whose record cannot be written for a full disk.
constexpr const char* kDiskFull = "DiskFull";

// The claim is refused, answered 500, paid with its reply lost, or kept back by a full disk, and its offer is closed.
// The game sends it again by itself, without a video, at the next start, when the network is back, or on both: it is
// paid once, and what it paid is shown once on the farm, as the server paid it.
TEST_P(ClaimSentByItselfTest, IsPaidAndShownOnce) {
  const auto& [claim, fault, road] = GetParam();
  drive::Driver& game = begin();
  claim.open(game);
  game.wait(0.5);
  const Account before = game.server().account();
  calls(claim.method);
  const bool diskFull = std::string_view(fault) == kDiskFull;
  if (diskFull) {
    // Its record cannot be written as the video closes: it does not go, and the video is kept for it.
    press(claim.button);
    game.until("ADTestAlertLayer/btnClose");
    game.wait(0.1);
    game.limitDisk(0);
    press("ADTestAlertLayer/btnClose");
    game.wait(0.3);
    game.limitDisk(std::nullopt);
  } else {
    game.server().fail(claim.method, fault);
    watchVideo(claim.button);
  }
  game.wait(2);
  closeDialogs();
  game.wait(0.5);
  ASSERT_EQ(pets().doubts().idInDoubt(claim.method).has_value(), !diskFull);
  ASSERT_EQ(calls(claim.method).size(), diskFull ? 0u : 1u);

  if (road == SentAgain::kWhenTheNetworkIsBack) {
    networkBack();
    watch(1);
    networkBack();
  } else {
    // Slow, so that the network comes back while it is on its way.
    if (road == SentAgain::kBoth) game.server().fail(claim.method, "delay=2");
    game.restart();
    game.until("HomeFrameLayer");
    if (road == SentAgain::kBoth) {
      for (int time = 0; time < 3; ++time) {
        networkBack();
        watch(1);
      }
    }
  }
  watch(8);
  const int64_t paid = game.server().account().redDiamond - before.redDiamond;
  EXPECT_GT(paid, 0) << "never paid";
  EXPECT_THAT(prizesSeen_, testing::ElementsAre(getRmbStr(static_cast<double>(paid))));
  EXPECT_EQ(calls(claim.method).size(), 1u) << "sent again more than once";
  EXPECT_EQ(game.server().account().videos, before.videos + 1);
  EXPECT_EQ(held(), game.server().account().redDiamond);
  EXPECT_FALSE(pets().doubts().idInDoubt(claim.method));
  EXPECT_FALSE(game.save().contains("kClaimsInDoubt"));
}

std::string sentAgainName(const testing::TestParamInfo<std::tuple<OfferedClaim, const char*, SentAgain>>& info) {
  const auto& [claim, fault, road] = info.param;
  static constexpr std::array kRoads{"AtTheNextStart", "WhenTheNetworkIsBack", "Both"};
  std::string name = std::string(claim.name) + fault + kRoads.at(static_cast<size_t>(road));
  std::erase(name, '-');
  return name;
}

INSTANTIATE_TEST_SUITE_P(
    Claims, ClaimSentByItselfTest,
    testing::Combine(testing::ValuesIn(kOfferedClaims), testing::Values("refuse", "500", "lose-reply", kDiskFull),
                     testing::Values(SentAgain::kAtTheNextStart, SentAgain::kWhenTheNetworkIsBack, SentAgain::kBoth)),
    sentAgainName);

/// The claim goes while the start's record, which tells the balances, has failed or is still on its way; its reply
/// is lost. Nothing that the game held before the record is taken for what the claim paid.
void ClaimRetriesTest::sentBeforeTheStartsRecord(const std::string& fault) {
  const Claim& claim = GetParam();
  const std::vector<std::pair<std::string, std::string>> asks{{"getDiamond", fault}, {"getDiamond", fault}};
  if (fault.starts_with("delay")) {
    begin(claim.account, claim.pets, {{"pullData", fault}, asks[0], asks[1]});
  } else {
    // A failed record is asked again by itself: it fails until the claim has gone.
    begin(claim.account, claim.pets, asks, {{"pullData", fault}});
    afterTheSend_ = [this] { driver().server().lift("pullData"); };
  }
  ASSERT_FALSE(pets().wallet().knownRedDiamond());
  claimAfter("lose-reply");
}

/// The claims that a player reaches before the start's record has come.
class ClaimBeforeTheStartsRecordTest : public ClaimRetriesTest {};

TEST_P(ClaimBeforeTheStartsRecordTest, ALostReplyWhileTheStartsRecordFailedIsPaidOnce) {
  sentBeforeTheStartsRecord("500");
}

TEST_P(ClaimBeforeTheStartsRecordTest, ALostReplyWhileTheStartsRecordWasLostIsPaidOnce) {
  sentBeforeTheStartsRecord("lose-reply");
}

TEST_P(ClaimBeforeTheStartsRecordTest, ALostReplyWhileTheStartsRecordIsOnItsWayIsPaidOnce) {
  sentBeforeTheStartsRecord("delay=4");
}

void fundBought(devserver::Account& account) {
  // Three login days since the purchase.
  account.loginDays = std::max<int64_t>(account.loginDays, 3);
  account.fund = {.bought = true, .loginDaysBefore = account.loginDays - 3, .received = {1}};
}

void bound(devserver::Account& account) {
  account.redDiamond = 40000;
  account.tiers[99].uses = 1;
  account.videos = 5;
  account.levelSeen = 12;
  account.walletsBound = true;
}

/// An activity's cash-out to a bound wallet, from the amount that `fill` gives the activity. Its record, which a lost
/// reply asks at once, shows the withdrawal made: the claim goes once either way. The farm's entry to it waits for the
/// start's record.
Claim activityCashout(const char* name, const char* method, void (*fill)(devserver::Account&),
                      std::function<void(ClaimRetriesTest&)> reopen, const char* form, bool fromTheFarm) {
  return {.name = name,
          .method = method,
          .account =
              [fill](devserver::Account& account) {
                fill(account);
                account.walletsBound = true;
              },
          .open =
              [reopen, form](ClaimRetriesTest& test) {
                reopen(test);
                test.press(form);
              },
          .button = "btnCommit",
          .stamp = "pnlResult",
          .lostSends = 1,
          .reopen = reopen,
          .offeredBeforeTheStartsRecord = !fromTheFarm};
}

/// A cell of the board that plays a finger guess, from 0.
constexpr int64_t kGuessCell = 4;

void directlyPaid(devserver::Account& account) {
  account.redDiamond = 60'000;
  account.videos = 5;
  account.levelSeen = 12;
}

/// The box or the wheel, opened from the farm. Its record, which a lost reply asks at once, shows the rest that the
/// claim began: the dialog counts down, and a second video is never offered for it.
Claim timedActivity(const char* name, const char* method, const char* entry,
                    devserver::TimedActivity devserver::Account::*activity) {
  return {.name = name,
          .method = method,
          .open = [entry](auto& test) { test.press(entry); },
          .button = "btnVideo",
          .video = true,
          .lostSends = 1,
          .agrees =
              [activity](auto& test) {
                EXPECT_EQ((test.game().server().account().*activity).left, 9);
                EXPECT_EQ(test.game().text("labRemCount"), "当前剩余：9次");
                EXPECT_FALSE(test.game().text("labCoolTime").empty());
                EXPECT_FALSE(test.isEnabled("btnVideo"));
              },
          .offeredBeforeTheStartsRecord = false};
}

const Claim kClaims[] = {
    {.name = "SignInDraw",
     .method = "signIn2",
     .open = [](auto&) { showSignAlertLayer(); },
     .button = "btnDraw",
     .stamp = "imgDrawed",
     // The sign day of the start's record shows the draw taken.
     .killedSends = 1,
     .reopen = [](auto&) {}},
    {.name = "FundBought",
     .method = "buyFund",
     .account = [](devserver::Account& account) { account.redDiamond = 2500; },
     .open = [](auto&) { showHongzuanInvestAlert(); },
     .button = "HongbaoInvestAlertLayer/btnInvest",
     .stamp = "imgYtz",
     // The fund's record, asked as its dialog opens, shows it bought.
     .killedSends = 1},
    {.name = "FundDay",
     .method = "recvFundItem",
     .account = fundBought,
     .open = [](auto&) { showHongzuanInvestAlert(); },
     .button = "HongbaoInvestAlertLayer/cellDay2/btnGet",
     .stamp = "cellDay2/imgYlq",
     .killedSends = 1,
     .unmadeRecord = [] { gMgr->getPetManager().activities().requestHongzuanInvestData(); },
     .offeredBeforeTheStartsRecord = false},
    {.name = "FundVideoDay",
     .method = "recvFundItem",
     .account = fundBought,
     .open = [](auto&) { showHongzuanInvestAlert(); },
     .button = "HongbaoInvestAlertLayer/cellDay3/btnGet",
     .stamp = "cellDay3/imgYlq",
     .video = true,
     .killedSends = 1,
     .unmadeRecord = [] { gMgr->getPetManager().activities().requestHongzuanInvestData(); },
     .offeredBeforeTheStartsRecord = false},
    {.name = "PlatformCashoutToAlipay",
     .method = "brlWithdraw",
     .account = bound,
     .open = [](auto& test) { test.openCashout("btnAlipay"); },
     .button = "btnCommit",
     // The tiers' record, asked at the start, shows the tier used.
     .killedSends = 1,
     .unmadeRecord = [] { gMgr->getPetManager().cashout().requestRedPacketPullData(); },
     .offeredBeforeTheStartsRecord = false},
    {.name = "PlatformCashoutToWechat",
     .method = "brlWithdraw",
     .account = bound,
     .open = [](auto& test) { test.openCashout("btnWechat"); },
     .button = "btnCommit",
     .killedSends = 1,
     .unmadeRecord = [] { gMgr->getPetManager().cashout().requestRedPacketPullData(); },
     .offeredBeforeTheStartsRecord = false},
    {.name = "WechatCashout",
     .method = "redPacketWxCashout",
     .account = directlyPaid,
     .open = [](auto&) { showWxCashoutAlert({.rmb = 1, .tierId = 99}); },
     .button = "btnGet",
     .stamp = "btnCopy",
     .unmadeRecord = [] { gMgr->getPetManager().cashout().requestRedPacketPullData(); }},
    {.name = "WechatCashoutTriedAgainThroughAlipay",
     .method = "redPacketWxCashout",
     .account = directlyPaid,
     .open = [](auto&) { showWxCashoutAlert({.rmb = 1, .tierId = 99}); },
     .button = "btnGet",
     // Settled by the late reply, the tier is used: the server's refusal to the other wallet is a plain one.
     .lateSends = 2,
     .retry = Claim::Road{[](auto& test) { test.fillAlipay(99); }, "btnCommit", "redPacketAlipayCashout"},
     .unmadeRecord = [] { gMgr->getPetManager().cashout().requestRedPacketPullData(); }},
    {.name = "AlipayCashout",
     .method = "redPacketAlipayCashout",
     .account = directlyPaid,
     .open = [](auto& test) { test.fillAlipay(1); },
     .button = "btnCommit",
     .unmadeRecord = [] { gMgr->getPetManager().cashout().requestRedPacketPullData(); }},
    activityCashout(
        "NoThresholdCashout", "brlFreeTaskWithdraw",
        [](devserver::Account& account) { account.freeTask.amount = 20000; }, [](auto& test) { test.press("btnWumk"); },
        "Button_1", /*fromTheFarm=*/true),
    activityCashout(
        "DayActivityCashout", "brlActivityWithdraw", [](devserver::Account& account) { account.dayTask.amount = 2100; },
        [](auto& test) {
          showView("HongzuanWumkAlert", Json::Object{{"leftTime", 7 * 24 * 3600}});
          test.game().wait(0.5);
        },
        "Button_2", /*fromTheFarm=*/false),
    {.name = "SignInDoubled",
     .method = "signInRetOpenAd2",
     .open =
         [](auto& test) {
           showSignAlertLayer();
           test.press("btnDraw");
           test.game().until("GotItemAlertLayer", 8);
         },
     .button = "node_btn_vedio_rwrate/button",
     .video = true,
     // The game sends it again itself at the next start.
     .reopen = [](auto&) {},
     .sentByItself = true,
     // The draw's dialog shows the doubled draw; sent by itself, it shows on the farm.
     .shownOnItsScreen = true},
    // The sign activity's record, asked at the start, shows the reward taken.
    {.name = "SignActivityReward",
     .method = "rcSignActivityReward",
     .account = [](devserver::Account& account) { account.sign.count = 2; },
     .open = [](auto&) { showSignAlertLayer(); },
     .button = "node_c1/btnGet",
     .stamp = "node_c1/imgYlq",
     .video = true,
     .killedSends = 1,
     .offeredBeforeTheStartsRecord = false,
     // Its cell names the amount, and shows it taken.
     .shownOnItsScreen = true},
    {.name = "NewLevelPacket",
     .method = "recvMergePetRw",
     .open = [](auto&) { showNewPetHongzuanAlert(6); },
     .button = "btnRecv",
     .stamp = "imgYlq",
     .video = true,
     .reopen = [](auto&) {},
     .sentByItself = true,
     // The packet names its amount; sent by itself, it shows on the farm.
     .shownOnItsScreen = true},
    {.name = "Attestation",
     .method = "realNameAuth",
     .open =
         [](auto& test) {
           test.press("btnProfile");
           test.press("btnAttest");
           test.press("btnRight");
           test.fill("nameInput", "张三");
           test.fill("uidInput", "11010519491231002X");
         },
     .button = "btnRight",
     // The pull at the start brings the card.
     .killedSends = 1,
     .reopen = [](auto& test) { test.press("btnProfile"); },
     // It pays diamonds.
     .prizes = [](const Held& before, const Held& after) -> std::vector<std::string> {
       if (after.diamond <= before.diamond) return {};
       return {getNumberStr(static_cast<double>(after.diamond - before.diamond))};
     }},
    {.name = "DayTask",
     .method = "recvDayTaskRw",
     .open =
         [](auto& test) {
           for (int step = 0; step < 2; ++step) gMgr->getAdManager().tasks().taskProgressUp(TaskId::kFrogRw);
           test.openFromMenu("btnTask");
         },
     .button = "task8/btnGet",
     .stamp = "task8/imgYlq"},
    {.name = "InviteAchievement",
     .method = "rcInviteAchieve",
     .open =
         [](auto& test) {
           test.game().server().editAccount(aFriendInvited);
           test.press("btnProfile");
           // Until the achievements of the login are stale; the profile's own ask may show a claim found paid.
           test.watchFor(121);
           alertRoot().popAllAlertLayer();
           test.game().wait(0.5);
           test.openFromMenu("btnShare");
           test.press("btnTab2");
         },
     .button = "award1/btnGet",
     .stamp = "award1/imgYlq",
     // The achievements' record, asked as the dialog opens, shows it taken.
     .killedSends = 1},
    // The dialog asks the server's record at once, which shows the inviter.
    {.name = "InvitationCode",
     .method = "acceptInvite",
     .open =
         [](auto& test) {
           test.openFromMenu("btnShare");
           test.fill("editBox", "LUMORA8888");
         },
     .button = "btnOk",
     .stamp = "labInviter",
     .lostSends = 1,
     .reopen = [](auto& test) { test.openFromMenu("btnShare"); }},
    {.name = "DayActivityTask",
     .method = "rcWdActivityTaskReward",
     .account = [](devserver::Account& account) { account.dayTask.amount = 500; },
     .open =
         [](auto&) {
           showView("HongzuanWumkAlert", Json::Object{{"leftTime", 7 * 24 * 3600}});
         },
     .button = "claimRow/Button_Get",
     .reach = [](auto& test) { test.reachRow("ListView_task"); },
     .stamp = "claimRow/Image_already_get",
     // The activity's record, asked at once, shows the task claimed.
     .lostSends = 1},
    {.name = "FreeTaskStep",
     .method = "rcFreeTaskReward",
     .account =
         [](devserver::Account& account) {
           account.freeTask.amount = 19950;
           account.levelSeen = 12;
         },
     .open = [](auto& test) { test.press("btnWumk"); },
     .button = "claimRow/Button_Get",
     .reach = [](auto& test) { test.reachRow("ListView_task"); },
     .stamp = "HongzuanWumkNewAlertLayer/text=200/200",
     // The activity's record, asked at once, shows the step claimed, and the dialog what it added.
     .lostSends = 1,
     .agrees =
         [](auto& test) {
           const int64_t added = test.game().server().account().freeTask.amount - 19950;
           EXPECT_GT(added, 0);
           EXPECT_EQ(test.game().text("GotRdhbAlertLayer/labCount"), "+" + numberText(fenToYuan(added)) + "元");
         },
     .offeredBeforeTheStartsRecord = false},
    // The merge sends its claim as it pays, and nothing offers it again.
    {.name = "MergeReward",
     .method = "rcWtMergePetRw",
     .open = [](auto&) {},
     .button = nullptr,
     .lostSends = 1,
     .act =
         [](auto& test) {
           test.game().drag(ClaimRetriesTest::seat(2), ClaimRetriesTest::seat(3));
           test.game().until("MergePetNode", 0.2);
         },
     .pets = {ClaimRetriesTest::pet(12), ClaimRetriesTest::pet(11), ClaimRetriesTest::pet(11)},
     .goesAfterARestart = false,
     .savedFirst = false,
     // What a merge pays flies to the farm's figure; no dialog shows it.
     .prizes = Claim::none},
    // Ten exchanges of diamonds for gold, which the ledger settles by the balances at once: the button then offers
    // ten more, a spend of its own, and is not pressed again.
    {.name = "DiamondExchange",
     .method = "chgDiamond",
     .account = [](devserver::Account& account) { account.diamond = 500; },
     .open = [](auto&) { showGoldExchange(); },
     .button = nullptr,
     .stamp = "pnl2/btnExchange",
     .lostSends = 1,
     .act = [](auto& test) { test.press("pnl2/btnExchange"); },
     .offeredBeforeTheStartsRecord = false},
    // A throw of the die, which is never sent again: the balances and the board's record settle it.
    {.name = "BoardMove",
     .method = "chessThrowDice",
     .open = [](auto&) { showHongzuanRichAlert(); },
     .button = nullptr,
     .lostSends = 1,
     .act =
         [](auto& test) {
           test.press("btnShaizi");
           test.watch(10);
         },
     .agrees =
         [](auto& test) {
           const devserver::BoardState& board = test.game().server().account().board;
           EXPECT_EQ(test.game().text("labDice"), "剩余次数 : " + std::to_string(board.dice));
           const Vec2 stand = BoardTrack::cellCenter(static_cast<int>(board.index) + 1) - Vec2{0, 10};
           EXPECT_EQ(test.game().node("nodePet").position(), stand);
           EXPECT_TRUE(test.isEnabled("btnShaizi"));
         },
     .savedFirst = false,
     // The cell that the pet reaches shows what it pays.
     .shownOnItsScreen = true},
    // The finger guess of the cell that the pet stands on, which goes as the cell shows; like a throw it is never sent
    // again, and the balances and the board's record settle it.
    {.name = "BoardGuess",
     .method = "chessGueFgRet",
     .open =
         [](auto& test) {
           test.game().server().editAccount([today = ZyTime::GetToday()](devserver::Account& account) {
             account.board = {.day = today, .index = kGuessCell, .dice = 3, .videos = 5, .pendingGuess = true};
           });
           showHongzuanRichAlert();
         },
     .button = nullptr,
     .lostSends = 1,
     .act =
         [](auto& test) {
           gMgr->getPetManager().activities().requestChessGueFgRet(1);
           test.watch(3);
         },
     .savedFirst = false,
     .shownOnItsScreen = true},
    // The board's record, which a lost reply asks at once, shows the throw that the video added. One that the server
    // never had goes again without its video.
    {.name = "BoardExtraThrow",
     .method = "chessOpenAd",
     .open = [](auto&) { showHongzuanRichAlert(); },
     .button = nullptr,
     .video = true,
     .lostSends = 1,
     .act =
         [](auto& test) {
           test.press("btnVedio");
           test.game().wait(0.3);
           if (test.game().shows("ADTestAlertLayer")) test.finishVideo();
         },
     .agrees =
         [](auto& test) {
           const devserver::BoardState& board = test.game().server().account().board;
           EXPECT_EQ(test.game().text("labDice"), "剩余次数 : " + std::to_string(board.dice));
           EXPECT_EQ(test.game().text("labAdCount"), std::to_string(board.videos));
         }},
    // The packet's amount is the server's draw: found taken by the retry, it is shown as the balances tell it, and
    // without a figure where none told the balance as it went.
    {.name = "NewcomerPacket",
     .method = "newRecvRd",
     .open =
         [](auto& test) {
           test.game().server().editAccount([](devserver::Account& account) {
             account.newcomerPacketTaken = false;
             account.redDiamond = 0;
           });
           showRegisterHongzuanAlert();
         },
     .button = "btnOpen",
     .stamp = "RegisterHongzuanAlertLayer/nodeOpened",
     .video = true,
     // The login's record shows the packet taken, and nothing offers it again.
     .killedSends = 1,
     .reopen = [](auto&) {},
     .agrees =
         [](auto& test) {
           const int64_t paid = test.game().server().account().redDiamond;
           EXPECT_GT(paid, 0);
           if (!test.game().shows("RegisterHongzuanAlertLayer")) return;
           EXPECT_EQ(test.game().text("RegisterHongzuanAlertLayer/labRmb"), test.balanceUnknownAsItWent()
                                                                                ? std::string(kPaidWithoutAmountText)
                                                                                : getRmbStr(static_cast<double>(paid)));
         },
     // The packet opens on its amount.
     .shownOnItsScreen = true},
    // The mails, pulled again at once after a lost reply, show the mail taken.
    {.name = "MailAttachment",
     .method = "rcMailAttachment",
     .open =
         [](auto& test) {
           showMailAlert();
           test.game().wait(0.5);
           test.press("text=欢迎来到农场");
         },
     .button = "btnGet",
     .stamp = "MailDetailAlertLayer/imgState",
     .lostSends = 1,
     // The dialog of its items leads with the mail's 20,000 gold.
     .prizes = [](const Held&, const Held&) -> std::vector<std::string> { return {getNumberStr(20'000)}; }},
    timedActivity("RedDiamondBox", "rcRdBox", "nodeRdBox/button", &devserver::Account::box),
    timedActivity("RedDiamondWheel", "rcRdDraw", "nodeRdDraw/button", &devserver::Account::wheel),
    // A sky-drop box reports itself and pays nothing; its dialog reports it again while the server has not answered.
    {.name = "SkyDropReport",
     .method = "addDwnBox",
     .open = [](auto&) {},
     .button = nullptr,
     // The box that the test makes is not the farm's, and does not outlive the game.
     .killedSends = std::nullopt,
     .retry = Claim::Road{[](auto& test) { showHongzuanDPBoxAlert(test.box_); }, nullptr, "addDwnBox"},
     .act = [](auto& test) { test.dropBox(); },
     .agrees =
         [](auto& test) {
           EXPECT_EQ(test.box_->boxFlag(), BoxSyncFlag::kAccepted);
           EXPECT_THAT(test.game().server().account().seatBoxes.skyDropIds, testing::ElementsAre(test.box_->id));
         },
     .goesAfterARestart = false,
     .savedFirst = false},
};

INSTANTIATE_TEST_SUITE_P(Claims, ClaimRetriesTest, testing::ValuesIn(kClaims), kRowName);

/// The rows of the table that have a road.
std::vector<Claim> claimsWhere(const std::function<bool(const Claim&)>& has) {
  std::vector<Claim> claims;
  std::ranges::copy_if(kClaims, std::back_inserter(claims), has);
  return claims;
}

std::string claimName(const testing::TestParamInfo<Claim>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Claims, ClaimAfterARestartTest, testing::ValuesIn(claimsWhere(&Claim::goesAfterARestart)),
                         claimName);
INSTANTIATE_TEST_SUITE_P(Claims, ClaimOnAFullDiskTest, testing::ValuesIn(claimsWhere([](const Claim& claim) {
                           return claim.goesAfterARestart || !claim.savedFirst;
                         })),
                         claimName);
INSTANTIATE_TEST_SUITE_P(Claims, ClaimKilledOnItsWayTest, testing::ValuesIn(claimsWhere([](const Claim& claim) {
                           return claim.killedSends.has_value();
                         })),
                         claimName);
INSTANTIATE_TEST_SUITE_P(Claims, ClaimNotMadeTest,
                         testing::ValuesIn(claimsWhere([](const Claim& claim) { return bool(claim.unmadeRecord); })),
                         claimName);
INSTANTIATE_TEST_SUITE_P(Claims, ClaimBeforeTheStartsRecordTest,
                         testing::ValuesIn(claimsWhere(&Claim::offeredBeforeTheStartsRecord)), claimName);

/// A cash-out of tier 1, which rests a day after each use: by the method that sends it.
const std::pair<const char*, void (*)()> kRestingCashouts[] = {
    {"redPacketWxCashout", [] { gMgr->getPetManager().cashout().requestWxCashout(1, 0.3); }},
    {"redPacketAlipayCashout", [] { gMgr->getPetManager().cashout().requestAliCashout("a@b.cn", "李雷", 1, 0.3); }},
    {"brlWithdraw", [] { gMgr->getPetManager().cashout().requestBrelCashout(1, kBrelAuthWX); }},
};

class ACashoutFoundAfterItsRestTest : public RedDiamondTest,
                                      public testing::WithParamInterface<std::pair<const char*, void (*)()>> {};

// The cash-out is paid with its reply lost. The player comes back two days later, when the rest that the cash-out began
// has run out, and opens the cash-out: the tiers' record shows the tier free, and the rest ending after the cash-out
// went shows it paid. The player is told, and nothing is left in doubt.
TEST_P(ACashoutFoundAfterItsRestTest, IsFoundPaidByTheRestThatItBegan) {
  const auto& [method, cashout] = GetParam();
  drive::Driver& game = begin(bound);
  pets().diamonds().requestGetDiamond();
  game.wait(1);
  const Account before = game.server().account();
  game.server().fail(method, "lose-reply");
  cashout();
  game.wait(2);
  ASSERT_LT(game.server().account().redDiamond, before.redDiamond) << "not paid";
  ASSERT_TRUE(pets().doubts().idInDoubt(method));

  game.restart(2 * 24 * 3600);
  game.until("HomeFrameLayer");
  game.wait(1);
  pets().cashout().requestRedPacketPullData();
  game.wait(1);
  EXPECT_TRUE(toasts(std::string(kEarlierClaimPaidText)));
  EXPECT_FALSE(pets().doubts().idInDoubt(method));
  EXPECT_FALSE(game.save().contains("kClaimsInDoubt"));
  // A WeChat cash-out is taken with the code of its order, which the orders tell.
  EXPECT_EQ(calls("redPacketPullOrders").size(), std::string_view(method) == "redPacketWxCashout" ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Claims, ACashoutFoundAfterItsRestTest, testing::ValuesIn(kRestingCashouts),
                         [](const auto& info) { return std::string(info.param.first); });

/// When the player tries the box or the wheel again after a lost reply whose record could not be had.
enum class Retry { kWithinTheRest, kAfterTheRest, kNextDay };

/// A claim that repeats, named by what the server counts, not by a box or a day.
struct Repeated {
  const char* name;
  const char* method;
  const char* record;
  const char* entry;
  devserver::TimedActivity devserver::Account::*activity;
};

/// The box or the wheel, whose claim is lost with the record that the loss asks: it stays in doubt.
class LostRepeatedClaimTest : public RedDiamondTest {
 protected:
  /// Gives what the server held before.
  Account loseClaim(const Repeated& kind) {
    drive::Driver& game = driver();
    press(kind.entry);
    Account before = game.server().account();
    calls(kind.method);
    game.server().fail(kind.method, "lose-reply");
    game.server().fail(kind.record, "refuse");
    watchVideo("btnVideo");
    game.wait(2);
    EXPECT_TRUE(pets().doubts().idInDoubt(kind.method));
    return before;
  }
};

class RepeatedClaimRetriesTest : public LostRepeatedClaimTest,
                                 public testing::WithParamInterface<std::tuple<Repeated, Retry>> {
 protected:
  /// On the idle farm, at 23:58:10 on the server's clock.
  drive::Driver& arriveBeforeMidnight() {
    start({.date = 1800028690, .farm = fixture("mid.json")}).until("SignNewAlertLayer");
    driver().back();
    driver().wait(0.3);
    return driver();
  }
};

TEST_P(RepeatedClaimRetriesTest, AClaimInDoubtIsSettledByItsRecordAndShowsItsPrizeForOneVideo) {
  const auto& [kind, retry] = GetParam();
  drive::Driver& game = retry == Retry::kNextDay ? arriveBeforeMidnight() : begin();
  const Account before = loseClaim(kind);
  EXPECT_EQ(game.text("labRemCount"), "当前剩余：10次") << "the record came";

  // The dialog stays open, and offers the claim again as the record that it holds allows.
  if (retry == Retry::kAfterTheRest) game.wait(301);
  if (retry == Retry::kNextDay)
    game.wait(static_cast<double>(ZyTime::getZeroClockTimestamp(1) - ZyTime::GetCurrentTime() + 5));
  press("btnVideo");
  EXPECT_FALSE(game.shows("ADTestAlertLayer")) << "a second video";
  game.wait(0.5);
  EXPECT_TRUE(toasts(std::string(kEarlierClaimPaidText)));
  game.until("GotItemAlertLayer", 8);
  const Account& after = game.server().account();
  const int64_t prize = after.redDiamond - before.redDiamond;
  EXPECT_EQ(game.text("GotItemAlertLayer/labValue"), getRmbStr(static_cast<double>(prize)));
  dismissReward();

  EXPECT_EQ(calls(kind.method).size(), 1u);
  EXPECT_EQ(after.videos, before.videos + 1);
  EXPECT_GT(prize, 0);
  EXPECT_EQ(held(), after.redDiamond);
  EXPECT_EQ(game.text("HomeMainLayer/labRmb"), getRmbStr(static_cast<double>(after.redDiamond), ""));
  EXPECT_FALSE(pets().doubts().idInDoubt(kind.method));
  EXPECT_FALSE(game.save().contains("kClaimsInDoubt"));
  const devserver::TimedActivity& activity = after.*kind.activity;
  EXPECT_EQ(game.text("labRemCount"), fmt::format("当前剩余：{}次", activity.left));
  EXPECT_EQ(activity.left, retry == Retry::kNextDay ? 10 : 9);
  if (retry == Retry::kWithinTheRest) {
    EXPECT_FALSE(game.text("labCoolTime").empty());
    EXPECT_FALSE(isEnabled("btnVideo"));
  }
}

const Repeated kRepeated[] = {
    {"Box", "rcRdBox", "getRdBoxData", "nodeRdBox/button", &devserver::Account::box},
    {"Wheel", "rcRdDraw", "getRdDrawData", "nodeRdDraw/button", &devserver::Account::wheel},
};

class RepeatedClaimAfterARestartTest : public LostRepeatedClaimTest, public testing::WithParamInterface<Repeated> {};

TEST_P(RepeatedClaimAfterARestartTest, ALostClaimIsSettledByTheRecordOfTheNextStart) {
  const Repeated& kind = GetParam();
  drive::Driver& game = begin();
  const Account before = loseClaim(kind);

  game.restart();
  game.until("HomeFrameLayer");
  game.wait(2);
  closeDialogs();
  EXPECT_FALSE(pets().doubts().idInDoubt(kind.method));
  EXPECT_FALSE(game.save().contains("kClaimsInDoubt"));
  press(kind.entry);
  EXPECT_EQ(game.text("labRemCount"), "当前剩余：9次");
  EXPECT_FALSE(game.text("labCoolTime").empty());
  EXPECT_FALSE(isEnabled("btnVideo"));

  const Account& after = game.server().account();
  EXPECT_EQ(calls(kind.method).size(), 1u);
  EXPECT_EQ(after.videos, before.videos + 1);
  EXPECT_EQ(held(), after.redDiamond);
}

INSTANTIATE_TEST_SUITE_P(Claims, RepeatedClaimAfterARestartTest, testing::ValuesIn(kRepeated), kRowName);

class RepeatedClaimBalancesLostTest : public LostRepeatedClaimTest, public testing::WithParamInterface<Repeated> {
 protected:
  /// Claims it on the idle farm after its video, paid with its reply lost, and the next `asks` of the balances meet
  /// `fault`. Gives what the server held before.
  Account loseTheClaimAndTheBalances(const Repeated& kind, const char* fault, int asks) {
    drive::Driver& game = begin();
    press(kind.entry);
    Account before = game.server().account();
    calls(kind.method);
    game.server().fail(kind.method, "lose-reply");
    for (int ask = 0; ask < asks; ++ask) game.server().fail("getDiamond", fault);
    watchVideo("btnVideo");
    return before;
  }
};

// The claim is paid and its reply lost, and so are the balances that the loss asks and those that the record, showing
// it paid, asks: they are asked again until they come, and the prize shows as it was paid.
TEST_P(RepeatedClaimBalancesLostTest, BalancesLostAfterAPaidClaimAreAskedUntilTheyComeAndThePrizeShows) {
  const Repeated& kind = GetParam();
  const Account before = loseTheClaimAndTheBalances(kind, "lose-reply", 2);
  drive::Driver& game = driver();
  game.until("GotItemAlertLayer", 15);
  const int64_t prize = game.server().account().redDiamond - before.redDiamond;
  EXPECT_GT(prize, 0);
  EXPECT_EQ(game.text("GotItemAlertLayer/labValue"), getRmbStr(static_cast<double>(prize)));
  dismissReward();

  size_t claims = 0;
  size_t asks = 0;
  for (const devserver::RecordedCall& call : game.server().takeRequests()) {
    claims += call.method == kind.method ? 1 : 0;
    asks += call.method == "getDiamond" ? 1 : 0;
  }
  EXPECT_EQ(claims, 1u);
  EXPECT_GE(asks, 3u);
  EXPECT_EQ(held(), game.server().account().redDiamond);
  EXPECT_EQ(game.text("HomeMainLayer/labRmb"), getRmbStr(static_cast<double>(held()), ""));
  EXPECT_FALSE(game.save().contains("kClaimsInDoubt"));
}

// The claim is paid and its reply lost; the record shows it paid, which ends its doubt, but the balances that are to
// tell the prize do not come before the game is killed. The prize waits on disk: after the restart the farm shows it
// once, as it was paid.
TEST_P(RepeatedClaimBalancesLostTest, APrizeThatWaitsForTheBalancesOutlivesAKill) {
  const Repeated& kind = GetParam();
  const Account before = loseTheClaimAndTheBalances(kind, "refuse", 3);
  drive::Driver& game = driver();
  game.wait(2.5);
  ASSERT_FALSE(pets().doubts().idInDoubt(kind.method)) << "the record showed it paid";
  ASSERT_FALSE(game.shows("GotItemAlertLayer"));
  ASSERT_TRUE(game.save().contains("kPrizesToShow"));

  game.restart();
  game.until("GotItemAlertLayer", 30);
  const int64_t prize = game.server().account().redDiamond - before.redDiamond;
  EXPECT_GT(prize, 0);
  EXPECT_EQ(game.text("GotItemAlertLayer/labValue"), getRmbStr(static_cast<double>(prize)));
  dismissReward();
  game.wait(3);
  closeDialogs();
  EXPECT_FALSE(game.shows("GotItemAlertLayer")) << "shown twice";
  EXPECT_FALSE(game.save().contains("kPrizesToShow"));
  EXPECT_EQ(calls(kind.method).size(), 1u);
  EXPECT_EQ(game.server().account().videos, before.videos + 1);
}

// As above, but the farm's data is cleared for another account's before the balances come: the prize is not the new
// farm's, and is neither shown there nor saved with its data.
TEST_P(RepeatedClaimBalancesLostTest, APrizeOfDataThatIsGoneIsNotShownWithTheNext) {
  const Repeated& kind = GetParam();
  loseTheClaimAndTheBalances(kind, "refuse", 3);
  drive::Driver& game = driver();
  game.wait(2.5);
  ASSERT_TRUE(game.save().contains("kPrizesToShow"));

  closeDialogs();
  pets().clearLocalData();
  pets().diamonds().requestGetDiamond();
  game.wait(10);
  EXPECT_FALSE(game.shows("GotItemAlertLayer"));
  EXPECT_FALSE(game.save().contains("kPrizesToShow"));
}

INSTANTIATE_TEST_SUITE_P(Claims, RepeatedClaimBalancesLostTest, testing::ValuesIn(kRepeated), kRowName);

class SignDrawInDoubtTest : public RedDiamondTest {
 protected:
  /// Draws slot 2, paid with its reply lost: in doubt.
  void loseDraw() {
    calls("signIn2");
    driver().server().fail("signIn2", "lose-reply");
    pets().rewards().requestGetSignDrawAward(2);
    driver().wait(1);
    ASSERT_TRUE(pets().doubts().idInDoubt("signIn2"));
  }
  /// A returning player of `date` opens the sign-in and draws; the dialog of the draw's items offers the doubling.
  drive::Driver& drawToTheDoubling(std::optional<double> date = std::nullopt) {
    start({.date = date, .farm = fixture("mid.json")}).until("SignNewAlertLayer");
    drive::Driver& game = driver();
    game.back();
    game.wait(0.3);
    showSignAlertLayer();
    press("btnDraw");
    game.until("GotItemAlertLayer", 8);
    return game;
  }
};

// The sign day of a record asked since the lost reply shows the draw taken, which ends its doubt at once.
TEST_F(SignDrawInDoubtTest, TheSignDayOfTheRecordEndsItsDoubt) {
  drive::Driver& game = begin();
  ASSERT_NO_FATAL_FAILURE(loseDraw());
  pets().sync().requestPullData();
  game.wait(1);
  EXPECT_FALSE(pets().doubts().idInDoubt("signIn2"));
  EXPECT_FALSE(game.save().contains("kClaimsInDoubt"));
  EXPECT_TRUE(toasts(std::string(kEarlierClaimPaidText)));
  EXPECT_TRUE(gMgr->getSignManager().boolTodayIsSignAction());
  EXPECT_EQ(held(), game.server().account().redDiamond);
  EXPECT_EQ(calls("signIn2").size(), 1u);
}

// A draw lost before midnight, whose record never came, does not choose the slot of the next day's draw.
TEST_F(SignDrawInDoubtTest, AnEarlierDaysDoubtNeverChoosesTheSlot) {
  start({.date = 1800028690, .farm = fixture("mid.json")}).until("SignNewAlertLayer");
  drive::Driver& game = driver();
  game.back();
  game.wait(0.3);
  game.server().fail("pullData", "refuse");
  ASSERT_NO_FATAL_FAILURE(loseDraw());
  game.wait(static_cast<double>(ZyTime::getZeroClockTimestamp(1) - ZyTime::GetCurrentTime() + 5));
  pets().rewards().requestGetSignDrawAward(3);
  game.wait(1);
  const std::vector<Json> draws = calls("signIn2");
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(fromJsonOr(draws.back()["optId"], 0), 3) << "sent with an earlier day's slot";
  EXPECT_FALSE(pets().doubts().idInDoubt("signIn2"));
  EXPECT_EQ(game.server().account().sign.lastSlot, 3);
  EXPECT_EQ(held(), game.server().account().redDiamond);
}

// The doubling, its video watched, is killed as it goes before midnight. After a restart on the next day the draw
// that it doubles is still the server's latest: the doubling goes by itself, paid once and shown.
TEST_F(SignDrawInDoubtTest, ADoublingKilledBeforeMidnightGoesAfterIt) {
  drive::Driver& game = drawToTheDoubling(1800028690);
  const Account drawn = game.server().account();
  calls("signInRetOpenAd2");
  game.server().fail("signInRetOpenAd2", "refuse");
  watchVideo("node_btn_vedio_rwrate/button");
  game.restart(static_cast<double>(ZyTime::getZeroClockTimestamp(1) - ZyTime::GetCurrentTime() + 5));
  game.until("HomeFrameLayer");
  game.wait(3);

  const Account& after = game.server().account();
  const int64_t paid = after.redDiamond - drawn.redDiamond;
  EXPECT_GT(paid, 0);
  EXPECT_EQ(game.text("GotItemAlertLayer/labValue"), getRmbStr(static_cast<double>(paid)));
  EXPECT_EQ(calls("signInRetOpenAd2").size(), 2u);
  EXPECT_EQ(after.videos, drawn.videos + 1);
  EXPECT_EQ(held(), after.redDiamond);
  EXPECT_FALSE(pets().doubts().idInDoubt("signInRetOpenAd2"));
  EXPECT_FALSE(game.save().contains("kClaimsInDoubt"));
}

// The doubling's video is watched as the disk fills, and the dialog closed: the video is kept for it. Once a later
// draw has moved the sign day, the doubling can no longer go, and its kept video ends.
TEST_F(SignDrawInDoubtTest, ADoublingsKeptVideoEndsOnceALaterDrawMovesTheSignDay) {
  drive::Driver& game = drawToTheDoubling();
  calls("signInRetOpenAd2");
  press("node_btn_vedio_rwrate/button");
  game.until("ADTestAlertLayer/btnClose");
  game.wait(0.1);
  game.limitDisk(0);
  press("ADTestAlertLayer/btnClose");
  game.wait(0.3);
  EXPECT_THAT(calls("signInRetOpenAd2"), testing::IsEmpty());
  game.limitDisk(std::nullopt);
  closeDialogs();
  ASSERT_EQ(pets().doubts().keptVideos("signInRetOpenAd2").size(), 1u);

  // A record older than the draw leaves it.
  game.server().editAccount([](Account& account) { --account.sign.count; });
  pets().sync().requestPullData();
  game.wait(1);
  EXPECT_EQ(pets().doubts().keptVideos("signInRetOpenAd2").size(), 1u);

  game.server().editAccount([](Account& account) { account.sign.count += 2; });
  pets().sync().requestPullData();
  game.wait(1);
  EXPECT_THAT(pets().doubts().keptVideos("signInRetOpenAd2"), testing::IsEmpty());
  pets().save().flush();
  EXPECT_FALSE(game.save().contains("kKeptVideos"));
}

using SignActivityInDoubtTest = RedDiamondTest;

// The two days' reward is killed on its way, and the game starts again once the activity is over: nothing offers the
// reward, and no record of it is asked, so its doubt ends, and the balances show what the server holds.
TEST_F(SignActivityInDoubtTest, ADoubtOfTheActivityEndsWithIt) {
  drive::Driver& game = begin([](Account& account) { account.sign.count = 2; });
  showSignAlertLayer();
  game.wait(0.5);
  game.server().fail("rcSignActivityReward", "delay=30");
  watchVideo("node_c1/btnGet");
  game.wait(1);
  ASSERT_TRUE(game.save().contains("kClaimsInDoubt"));
  // Switched off, red diamonds end the activity.
  game.server().setOnlineRules("{rdOff = {{channel = {-1}}}}");
  game.restart(2 * 3600);
  game.until("HomeFrameLayer");
  game.wait(3);
  ASSERT_FALSE(gMgr->getSignManager().activity().boolInSignActTime());
  EXPECT_FALSE(pets().doubts().idInDoubt("rcSignActivityReward"));
  EXPECT_FALSE(game.save().contains("kClaimsInDoubt"));
  EXPECT_EQ(held(), game.server().account().redDiamond);
}

std::string repeatedName(const testing::TestParamInfo<std::tuple<Repeated, Retry>>& info) {
  constexpr std::array kRetries{"WithinTheRest", "AfterTheRest", "OnTheNextDay"};
  const auto& [kind, retry] = info.param;
  return std::string(kind.name) + kRetries.at(static_cast<size_t>(retry));
}

INSTANTIATE_TEST_SUITE_P(Claims, RepeatedClaimRetriesTest,
                         testing::Combine(testing::ValuesIn(kRepeated),
                                          testing::Values(Retry::kWithinTheRest, Retry::kAfterTheRest,
                                                          Retry::kNextDay)),
                         repeatedName);

/// Whether the balances that a lost reply asks come at once, or only with the retry of the claim, or the game is
/// killed while the claim is on its way and the balances come with the retry after the restart; or balances asked
/// before the claim went come while the retry waits for those it asks, which show what the claim paid.
enum class Balances { kAtOnce, kWithTheRetry, kAfterARestart, kAskedBefore };

class SeatBoxClaimRetriesTest : public TwoSeatBoxesTest,
                                public testing::WithParamInterface<std::tuple<SeatBoxKind, Balances>> {};

TEST_P(SeatBoxClaimRetriesTest, OfTwoBoxesOfAKindTheOneInDoubtIsPaidOnceAndTheOtherByItsOwnVideo) {
  const auto& [kind, balances] = GetParam();
  drive::Driver& game = arriveWithTwoBoxes(kind);
  const Account before = game.server().account();

  constexpr double kEarlyBalances = 10;
  constexpr double kRetrysBalances = 20;
  if (balances == Balances::kAskedBefore) {
    game.server().fail("getDiamond", fmt::format("delay={}", kEarlyBalances));
    pets().diamonds().requestGetDiamond();
  }
  game.server().fail(kind.method, balances == Balances::kAfterARestart ? "delay=30" : "lose-reply");
  if (balances == Balances::kWithTheRetry || balances == Balances::kAskedBefore) refuseBalancesTwice();
  if (balances == Balances::kAskedBefore) {
    game.server().fail("getDiamond", fmt::format("delay={}", kRetrysBalances));
    // The asks again while the retry waits.
    refuseBalancesTwice();
  }
  press("seat7");
  watchVideo(kind.button);
  if (balances == Balances::kAfterARestart) {
    game.wait(0.5);
    restartOnTheFarm();
  } else {
    game.wait(2.5);
  }
  if (balances != Balances::kAtOnce) {
    ASSERT_TRUE(pets().roster().getPetDataById(7)) << "settled without the balances";
    closeDialogs();
    press("seat7");
    press(kind.button);
    EXPECT_FALSE(game.shows("ADTestAlertLayer")) << "a second video";
  }
  game.until("GotItemAlertLayer", balances == Balances::kAskedBefore ? kRetrysBalances + 3 : 3);
  const int64_t prize = game.server().account().redDiamond - before.redDiamond;
  EXPECT_EQ(game.text("GotItemAlertLayer/labValue"), getRmbStr(static_cast<double>(prize)));
  dismissReward();
  EXPECT_FALSE(pets().roster().getPetDataById(7));
  EXPECT_EQ(heldOfKind(kind.quality), 1) << "paid twice";

  // The other box of the kind is still the server's to pay, for a video of its own.
  press("seat8");
  watchVideo(kind.button);
  game.until("GotItemAlertLayer", 3);
  dismissReward();
  EXPECT_FALSE(pets().roster().getPetDataById(8));
  EXPECT_EQ(heldOfKind(kind.quality), 0);

  const Account& after = game.server().account();
  EXPECT_EQ(calls(kind.method).size(), 2u);
  EXPECT_EQ(after.videos, before.videos + 2);
  EXPECT_EQ(game.text("HomeMainLayer/labRmb"), getRmbStr(static_cast<double>(after.redDiamond), ""));
  expectSettled();
}

std::string seatBoxName(const testing::TestParamInfo<std::tuple<SeatBoxKind, Balances>>& info) {
  const auto& [kind, balances] = info.param;
  static constexpr std::array kRoads{"BalancesAtOnce", "BalancesWithTheRetry", "KilledOnItsWay",
                                     "BalancesAskedBeforeTheClaim"};
  return std::string(kind.name) + kRoads.at(static_cast<size_t>(balances));
}

INSTANTIATE_TEST_SUITE_P(Claims, SeatBoxClaimRetriesTest,
                         testing::Combine(testing::ValuesIn(kSeatBoxKinds),
                                          testing::Values(Balances::kAtOnce, Balances::kWithTheRetry,
                                                          Balances::kAfterARestart, Balances::kAskedBefore)),
                         seatBoxName);

class TwoSeatBoxesInDoubtTest : public TwoSeatBoxesTest, public testing::WithParamInterface<SeatBoxKind> {};

// Box 7's claim is lost and its balances refused; box 8, claimed after its own video, is answered 500 unpaid. The
// balances then show box 7's prize, which was paid before box 8 went: it is box 7's alone, and box 8 stays in doubt
// until its retry, which goes without a video and pays it.
TEST_P(TwoSeatBoxesInDoubtTest, ARiseOfTheBalancesPaysOneBoxInDoubtAndNotTheOther) {
  const SeatBoxKind& kind = GetParam();
  drive::Driver& game = arriveWithTwoBoxes(kind);
  const Account before = game.server().account();

  ASSERT_NO_FATAL_FAILURE(leaveSevenInDoubt(kind, "lose-reply"));
  const int64_t prize = game.server().account().redDiamond - before.redDiamond;
  ASSERT_GT(prize, 0);

  game.server().fail(kind.method, "500");
  press("seat8");
  watchVideo(kind.button);
  game.until("GotItemAlertLayer", 3);
  EXPECT_EQ(game.text("GotItemAlertLayer/labValue"), getRmbStr(static_cast<double>(prize)));
  dismissReward();
  game.wait(1);
  closeDialogs();
  EXPECT_FALSE(pets().roster().getPetDataById(7));
  EXPECT_EQ(heldOfKind(kind.quality), 1);
  ASSERT_TRUE(pets().roster().getPetDataById(8)) << "removed unpaid";

  openAgainWithoutAVideo(kind, "seat8");
  dismissReward();
  EXPECT_FALSE(pets().roster().getPetDataById(8));
  EXPECT_EQ(heldOfKind(kind.quality), 0);
  EXPECT_EQ(calls(kind.method).size(), 3u);
  EXPECT_EQ(game.server().account().videos, before.videos + 2);
  expectSettled();
}

INSTANTIATE_TEST_SUITE_P(Claims, TwoSeatBoxesInDoubtTest, testing::ValuesIn(kSeatBoxKinds), kRowName);

class SeatBoxWhileACashoutGoesTest : public TwoSeatBoxesTest, public testing::WithParamInterface<SeatBoxKind> {};

// Box 7's claim is paid and its reply lost, its balances refused; a cash-out then takes red diamonds. The box's retry
// goes without a video, and its prize is shown as the server paid it.
TEST_P(SeatBoxWhileACashoutGoesTest, ACashoutAnsweredSinceDoesNotHideTheBoxsPrize) {
  const SeatBoxKind& kind = GetParam();
  drive::Driver& game = arriveWithTwoBoxes(kind);
  game.server().editAccount(directlyPaid);
  pets().diamonds().requestGetDiamond();
  game.wait(1);
  const Account before = game.server().account();
  ASSERT_EQ(held(), before.redDiamond);

  ASSERT_NO_FATAL_FAILURE(leaveSevenInDoubt(kind, "lose-reply"));
  const int64_t prize = game.server().account().redDiamond - before.redDiamond;
  ASSERT_GT(prize, 0);

  ASSERT_TRUE(pets().cashout().requestWxCashout(99, 1));
  game.wait(1);
  ASSERT_LT(game.server().account().redDiamond, before.redDiamond);

  openAgainWithoutAVideo(kind, "seat7");
  EXPECT_EQ(game.text("GotItemAlertLayer/labValue"), getRmbStr(static_cast<double>(prize)));
  dismissReward();
  EXPECT_FALSE(pets().roster().getPetDataById(7));
  EXPECT_EQ(heldOfKind(kind.quality), 1);
  expectSettled();
}

INSTANTIATE_TEST_SUITE_P(Claims, SeatBoxWhileACashoutGoesTest, testing::ValuesIn(kSeatBoxKinds), kRowName);

/// What pays red diamonds while a seat box waits for the balances: the other box of its kind, claimed after its own
/// video, a merge, a mail, or the sign-in draw.
enum class OtherPayment { kTheOtherBox, kAMerge, kAMail, kTheSignInDraw };

class SeatBoxWhileAnotherPaysTest : public TwoSeatBoxesTest,
                                    public testing::WithParamInterface<std::tuple<SeatBoxKind, OtherPayment>> {};

// Box 7's claim is answered 500 unpaid and its balances refused. Red diamonds that another claim's answer paid since
// are that claim's: box 7's retry goes without a video and pays it, and the box is not removed unpaid. A merge's claim,
// whose lost reply nothing would settle, goes once the balances have judged the box; the draw, whose doubt may end
// unknown, waits for them too.
TEST_P(SeatBoxWhileAnotherPaysTest, RedDiamondsThatAnotherClaimPaidDoNotPayTheBoxInDoubt) {
  const auto& [kind, other] = GetParam();
  drive::Driver& game = arriveWithTwoBoxes(kind);
  const Account before = game.server().account();

  ASSERT_NO_FATAL_FAILURE(leaveSevenInDoubt(kind, "500"));
  ASSERT_EQ(game.server().account().redDiamond, before.redDiamond);

  if (other == OtherPayment::kTheOtherBox) {
    press("seat8");
    watchVideo(kind.button);
    game.until("GotItemAlertLayer", 3);
    dismissReward();
    ASSERT_FALSE(pets().roster().getPetDataById(8));
  } else if (other == OtherPayment::kAMerge) {
    const int top = pets().roster().getTopPetLevel();
    pets().rewards().requestRecvMergePetReward(top - 1, 7);
    // Its claim waits for the balances that are to judge the box, and goes once they have come.
    game.wait(3);
  } else if (other == OtherPayment::kTheSignInDraw) {
    // Its doubt would end unknown once the day turned: it waits, refused and the player told, for the balances that
    // are to judge the box, and goes when tapped again.
    toastsSeen_.clear();
    pets().rewards().requestGetSignDrawAward(1);
    watch(2);
    EXPECT_TRUE(toastSeen("上一笔红钻操作尚未确认，请稍后再试"));
    pets().rewards().requestGetSignDrawAward(1);
    game.wait(1);
  } else {
    game.server().editAccount([now = ZyTime::GetCurrentTime()](Account& account) {
      account.mails.push_back({.id = 900, .time = now, .title = "红钻补偿", .attachment = {{ItemId::kRedDiamond, 50}}});
    });
    pets().mailbox().requestPullMails();
    game.wait(1);
    const std::vector<MailData> mails = pets().mailbox().getMailDatas().value_or(std::vector<MailData>{});
    const auto mail = std::ranges::find(mails, 900, &MailData::id);
    ASSERT_NE(mail, mails.end());
    pets().mailbox().requestRCMailAttachment(*mail);
    game.wait(1);
  }
  const int64_t otherPaid = game.server().account().redDiamond - before.redDiamond;
  ASSERT_GT(otherPaid, 0);
  ASSERT_EQ(held(), game.server().account().redDiamond);

  closeDialogs();
  openSevenForItsPrize(kind, before.redDiamond + otherPaid);
  EXPECT_FALSE(pets().roster().getPetDataById(7));
  EXPECT_EQ(heldOfKind(kind.quality), other == OtherPayment::kTheOtherBox ? 0 : 1);

  EXPECT_EQ(game.server().account().videos, before.videos + (other == OtherPayment::kTheOtherBox ? 2 : 1));
  expectSettled();
}

std::string otherPaymentName(const testing::TestParamInfo<std::tuple<SeatBoxKind, OtherPayment>>& info) {
  const auto& [kind, other] = info.param;
  static constexpr std::array kOthers{"AndTheOtherBox", "AndAMerge", "AndAMail", "AndTheSignInDraw"};
  return std::string(kind.name) + kOthers.at(static_cast<size_t>(other));
}

INSTANTIATE_TEST_SUITE_P(Claims, SeatBoxWhileAnotherPaysTest,
                         testing::Combine(testing::ValuesIn(kSeatBoxKinds),
                                          testing::Values(OtherPayment::kTheOtherBox, OtherPayment::kAMerge,
                                                          OtherPayment::kAMail, OtherPayment::kTheSignInDraw)),
                         otherPaymentName);

}  // namespace
}  // namespace lumora
