// Seat boxes held for want of the balances, and the claims beside them, on a bad network. Whatever the network does
// to the balances or to the claims (late, lost, refused, a server fault, a kill, a full disk, the dialog closed, a
// second tap, midnight), each box is paid once for its one video, its prize shown once as the server paid it, the
// claims beside it paid once, the figure the server's, every failure told, and nothing left waiting.
#include <map>
#include <string>
#include <vector>

#include "SeatBoxesTest.h"
#include "app/configs/TaskId.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/advertisement/AdTasks.h"
#include "app/models/pet/FarmSync.h"
#include "app/models/pet/reddiamond/RedDiamondRewards.h"
#include "app/models/pet/wallet/ClaimDoubts.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/utils/MsgManager.h"
#include "app/utils/NetworkManager.h"
#include "app/utils/ZyTime.h"
#include "app/views/alert/reddiamond/NewPetHongzuanAlertLayer.h"
#include "common/GameState.h"
#include "engine/Engine.h"

namespace lumora {
namespace {

/// What befalls a box held for want of the balances.
enum class Road {
  /// The balances come late.
  kBalancesLate,
  /// The balances' replies are lost twice.
  kBalancesLost,
  /// The balances are answered 500 twice.
  kBalancesServerFault,
  /// The balances are refused twice.
  kBalancesRefused,
  /// The game dies the moment the box's video ends.
  kKilledAsTheVideoEnds,
  /// The game dies while the box is held.
  kKilledWhileHeld,
  /// The player closes the box's dialog while it is held.
  kDialogClosed,
  /// The player closes the dialog and taps the box again while it is held.
  kTappedTwice,
  /// The disk is full when the held box is to go, and has room again later.
  kFullDisk,
  /// The box's claim, once the balances come, is paid with its reply lost.
  kClaimLost,
  /// The box's claim, once the balances come, is refused.
  kClaimRefused,
  /// The box's claim, once the balances come, is answered 500 unpaid.
  kClaimServerFault,
  /// The game dies the moment the box's prize shows.
  kKilledAsThePrizeShows,
  /// The game dies a moment after the box's prize shows.
  kKilledAMomentAfterThePrize,
  /// Held in the day's last seconds, the balances coming after midnight.
  kAcrossMidnight,
};

struct HeldRoad {
  const char* name;
  Road road;
};

constexpr HeldRoad kHeldRoads[] = {
    {"BalancesLate", Road::kBalancesLate},
    {"BalancesLost", Road::kBalancesLost},
    {"BalancesServerFault", Road::kBalancesServerFault},
    {"BalancesRefused", Road::kBalancesRefused},
    {"KilledAsTheVideoEnds", Road::kKilledAsTheVideoEnds},
    {"KilledWhileHeld", Road::kKilledWhileHeld},
    {"DialogClosed", Road::kDialogClosed},
    {"TappedTwice", Road::kTappedTwice},
    {"FullDisk", Road::kFullDisk},
    {"ClaimLost", Road::kClaimLost},
    {"ClaimRefused", Road::kClaimRefused},
    {"ClaimServerFault", Road::kClaimServerFault},
    {"KilledAsThePrizeShows", Road::kKilledAsThePrizeShows},
    {"KilledAMomentAfterThePrize", Road::kKilledAMomentAfterThePrize},
    {"AcrossMidnight", Road::kAcrossMidnight},
};

bool isFailure(Road road) {
  switch (road) {
    case Road::kBalancesLost:
    case Road::kBalancesServerFault:
    case Road::kBalancesRefused:
    case Road::kFullDisk:
    case Road::kClaimRefused:
    case Road::kClaimServerFault:
      return true;
    default:
      return false;
  }
}

class HeldBoxFixture : public TwoSeatBoxesTest {
 protected:
  /// The game dies at once: what waits to be written is lost, as when the system ends the process.
  void kill() {
    GameState::abandonAll();
    driver().restart();
    driver().until("HomeFrameLayer");
    watch(4);
    closeDialogs();
  }

  /// How many calls of `method` the server has had since the last count; the others are kept for their own count.
  size_t callsOf(const std::string& method) {
    for (const auto& call : driver().server().takeRequests()) ++counted_[call.method];
    return std::exchange(counted_[method], 0);
  }

  /// Steps a frame at a time until `done`, at most `seconds`.
  bool stepUntil(const std::function<bool()>& done, double seconds) {
    for (double waited = 0; waited < seconds; waited += Engine::kFrameSeconds) {
      if (done()) return true;
      driver().wait(Engine::kFrameSeconds);
    }
    return done();
  }

  /// Until no prize dialog is up, noting what shows.
  void watchAndClose(double seconds) {
    watch(seconds);
    closeDialogs();
  }

  /// Taps box 7 while it stands on its seat, at most a few times: no tap may ask a second video.
  void tapUntilOpened(const SeatBoxKind& kind) {
    for (int tap = 0; tap < 3 && pets().roster().getPetDataById(7); ++tap) {
      press("seat7");
      if (driver().shows(kind.button)) press(kind.button);
      EXPECT_FALSE(driver().shows("ADTestAlertLayer")) << "a second video";
      if (driver().shows("ADTestAlertLayer")) finishVideo();
      watchAndClose(6);
    }
  }

  /// Notes the prize on the screen, unless watch() has noted its dialog already.
  void notePrizeUp() {
    if (std::ranges::none_of(dialogsSeen_, [](const auto& seen) { return bool(seen); })) {
      prizesSeen_.push_back(driver().text("GotItemAlertLayer/labValue"));
    }
  }

  std::map<std::string, size_t> counted_;
};

class AHeldBoxUnderAttackTest : public HeldBoxFixture,
                                public testing::WithParamInterface<std::tuple<SeatBoxKind, HeldRoad>> {};

/// What the balances and the box's claim meet once the balances are let come, by the road.
void orderTheRoad(devserver::StandIn& server, const SeatBoxKind& kind, Road road) {
  switch (road) {
    case Road::kBalancesLost:
      for (int ask = 0; ask < 2; ++ask) server.fail("getDiamond", "lose-reply");
      break;
    case Road::kBalancesServerFault:
      for (int ask = 0; ask < 2; ++ask) server.fail("getDiamond", "500");
      break;
    case Road::kBalancesRefused:
      for (int ask = 0; ask < 2; ++ask) server.fail("getDiamond", "refuse");
      break;
    case Road::kKilledAsTheVideoEnds:
    case Road::kKilledWhileHeld:
    case Road::kAcrossMidnight:
      server.fail("getDiamond", "delay=20");
      break;
    case Road::kClaimLost:
      server.fail(kind.method, "lose-reply");
      server.fail("getDiamond", "delay=3");
      break;
    case Road::kClaimRefused:
      server.fail(kind.method, "refuse");
      server.fail("getDiamond", "delay=3");
      break;
    case Road::kClaimServerFault:
      server.fail(kind.method, "500");
      server.fail("getDiamond", "delay=3");
      break;
    default:
      server.fail("getDiamond", "delay=4");
      break;
  }
}

// The balances fail until box 7 has been claimed and held; then the road's faults are ordered and the balances let
// come, by the asks that the game makes of itself.
TEST_P(AHeldBoxUnderAttackTest, IsPaidOnceForItsOneVideo) {
  const auto& [kind, row] = GetParam();
  const Road road = row.road;
  drive::Driver& game =
      road == Road::kAcrossMidnight ? arriveWithTwoBoxes(kind) : arriveWithTwoBoxesBeforeTheBalances(kind);
  if (road == Road::kAcrossMidnight) {
    game.server().failUntilLifted("pullData", "500");
    game.server().failUntilLifted("getDiamond", "500");
    game.restart(static_cast<double>(ZyTime::getZeroClockTimestamp(1) - ZyTime::GetCurrentTime() - 12));
    game.until("HomeFrameLayer");
    game.wait(1);
    closeDialogs();
  }
  ASSERT_FALSE(pets().wallet().knownRedDiamond());
  const Account before = game.server().account();
  callsOf(kind.method);
  callsOf("addDwnBox");

  const auto letTheRoadCome = [&] {
    orderTheRoad(game.server(), kind, road);
    game.server().lift("getDiamond");
    toastsSeen_.clear();
  };
  press("seat7");
  press(kind.button);
  finishVideo();
  if (road == Road::kKilledAsTheVideoEnds) {
    letTheRoadCome();
    game.frame();
    kill();
  } else {
    watch(0.3);
    EXPECT_EQ(callsOf(kind.method), 0u) << "the box went before the balances came";
    ASSERT_TRUE(pets().roster().getPetDataById(7)) << "the box was not held";
    letTheRoadCome();
  }

  switch (road) {
    case Road::kKilledWhileHeld:
      game.wait(0.5);
      kill();
      break;
    case Road::kDialogClosed:
      closeDialogs();
      break;
    case Road::kTappedTwice:
      closeDialogs();
      press("seat7");
      if (game.shows(kind.button)) press(kind.button);
      EXPECT_FALSE(game.shows("ADTestAlertLayer")) << "a second video while held";
      if (game.shows("ADTestAlertLayer")) finishVideo();
      break;
    case Road::kFullDisk:
      game.limitDisk(0);
      for (double second = 0; second < kLongestAskAgainDelay && !pets().wallet().knownRedDiamond(); ++second) {
        watch(1);
      }
      watch(8);
      closeDialogs();
      EXPECT_EQ(callsOf(kind.method), 0u) << "the box went without its record on disk";
      EXPECT_FALSE(toastsSeen_.empty()) << "the full disk was not told";
      game.limitDisk(std::nullopt);
      game.wait(1);
      break;
    case Road::kKilledAsThePrizeShows:
    case Road::kKilledAMomentAfterThePrize:
      ASSERT_TRUE(stepUntil([&] { return game.shows("GotItemAlertLayer"); }, 12 + kLongestAskAgainDelay))
          << "never shown";
      notePrizeUp();
      if (road == Road::kKilledAMomentAfterThePrize) game.wait(0.3);
      kill();
      break;
    default:
      break;
  }
  // Each failed ask of the balances doubles the pause before the next, up to the longest.
  watchAndClose(24 + 2 * kLongestAskAgainDelay);
  EXPECT_FALSE(pets().boxes().isOpening(7)) << "the box's dialog is left waiting";
  tapUntilOpened(kind);
  watchAndClose(2);

  const int64_t drops = kind.quality == 0 ? static_cast<int64_t>(callsOf("addDwnBox")) : 0;
  const int64_t paid = game.server().account().redDiamond - before.redDiamond;
  EXPECT_GT(paid, 0) << "the box was never paid";
  std::erase(prizesSeen_, "");
  EXPECT_EQ(prizesSeen_, std::vector{getRmbStr(static_cast<double>(paid))});
  EXPECT_FALSE(pets().roster().getPetDataById(7));
  EXPECT_TRUE(pets().roster().getPetDataById(8)) << "box 8 was opened";
  EXPECT_EQ(heldOfKind(kind.quality), 1 + drops) << "paid twice";
  EXPECT_EQ(game.server().account().videos, before.videos + 1);
  EXPECT_FALSE(pets().boxes().isOpening(7));
  EXPECT_FALSE(game.save().contains("kKeptVideos"));
  if (isFailure(road)) {
    EXPECT_FALSE(toastsSeen_.empty()) << "the failure was not told";
  }
  expectSettled();
}

INSTANTIATE_TEST_SUITE_P(Claims, AHeldBoxUnderAttackTest,
                         testing::Combine(testing::ValuesIn(kSeatBoxKinds), testing::ValuesIn(kHeldRoads)),
                         kJoinedNames);

/// A claim of a known amount whose doubt may end with nothing left to tell whether it paid.
struct EndingUnknown {
  const char* name;
  const char* method;
  /// Sends the claim.
  void (*send)();
  /// What goes before it, answered; none where null.
  void (*first)() = nullptr;
};

void drawOnce() { gMgr->getPetManager().rewards().requestGetSignDrawAward(2); }

constexpr EndingUnknown kEndingUnknown[] = {
    {"DayTask", "recvDayTaskRw",
     [] {
       for (int step = 0; step < 2; ++step) gMgr->getAdManager().tasks().taskProgressUp(TaskId::kFrogRw);
       gMgr->getPetManager().rewards().requestRecvTaskRw(TaskId::kFrogRw, TaskType::kDaily);
     }},
    {"Draw", "signIn2", drawOnce},
    {"Doubling", "signInRetOpenAd2", [] { gMgr->getPetManager().rewards().requestSignAdAward(2, 1); }, drawOnce},
};

/// What befalls the balances that are to tell of the claim, while the box is held behind them.
struct BehindRoad {
  const char* name;
  /// How the balances that the claim's loss asks, and the box's ask, fare.
  const char* balances;
  bool killedWhileHeld = false;
  bool dialogClosed = false;
  bool tappedTwice = false;
  /// The game dies the moment the box's video ends.
  bool killedAsTheVideoEnds = false;
  /// The disk is full once the video has ended, until the balances have come and gone.
  bool fullDisk = false;
  /// The game dies the moment the box's prize shows.
  bool killedAsThePrizeShows = false;
  /// The claim goes in the day's last seconds, and the balances come after midnight.
  bool acrossMidnight = false;
};

constexpr BehindRoad kBehindRoads[] = {
    {"BalancesLate", "delay=6"},
    {"BalancesLost", "lose-reply"},
    {"BalancesServerFault", "500"},
    {"BalancesRefused", "refuse"},
    {"KilledWhileHeld", "delay=20", true},
    {"DialogClosed", "delay=6", false, true},
    {"TappedTwice", "delay=6", false, true, true},
    {"KilledAsTheVideoEnds", "delay=20", false, false, false, true},
    {"FullDisk", "delay=8", false, false, false, false, true},
    {"KilledAsThePrizeShows", "delay=8", false, false, false, false, false, true},
    // The balances tell of the claim before the box is tapped: it is not held.
    {"ToldFirstKilledAsThePrizeShows", "delay=1", false, false, false, false, false, true},
    {"AcrossMidnight", "delay=20", false, false, false, false, false, false, true},
};

class ABoxBehindAClaimEndingUnknownTest
    : public HeldBoxFixture,
      public testing::WithParamInterface<std::tuple<SeatBoxKind, EndingUnknown, BehindRoad>> {};

// The claim is paid with its reply lost; box 7 is claimed for its video before balances that tell of it have come,
// and held. Whatever those balances meet, the box is paid once for its one video and shows its own prize, not the
// claim's, and the claim is paid once.
TEST_P(ABoxBehindAClaimEndingUnknownTest, ShowsItsOwnPrizeOnce) {
  const auto& [kind, claim, road] = GetParam();
  drive::Driver& game = arriveWithTwoBoxes(kind);
  if (road.acrossMidnight) {
    game.restart(static_cast<double>(ZyTime::getZeroClockTimestamp(1) - ZyTime::GetCurrentTime() - 14));
    game.until("HomeFrameLayer");
    game.wait(1);
    closeDialogs();
  }
  if (claim.first) {
    claim.first();
    game.wait(2);
    closeDialogs();
  }
  const Account before = game.server().account();
  callsOf("addDwnBox");
  prizesSeen_.clear();
  dialogsSeen_.clear();
  game.server().fail(claim.method, "lose-reply");
  for (int ask = 0; ask < 3; ++ask) game.server().fail("getDiamond", road.balances);
  claim.send();
  game.wait(0.5);
  closeDialogs();
  ASSERT_TRUE(pets().doubts().idInDoubt(claim.method));
  const int64_t claimPaid = game.server().account().redDiamond - before.redDiamond;
  ASSERT_GT(claimPaid, 0);

  toastsSeen_.clear();
  callsOf(kind.method);
  press("seat7");
  press(kind.button);
  finishVideo();
  if (road.killedAsTheVideoEnds) {
    game.frame();
    kill();
  }
  watch(0.3);
  if (std::string_view(road.balances) != "delay=1") {
    EXPECT_EQ(callsOf(kind.method), 0u) << "the box went before the balances told of the claim";
  }
  if (road.fullDisk) {
    game.limitDisk(0);
    watchAndClose(8);
    EXPECT_EQ(callsOf(kind.method), 0u) << "the box went without its record on disk";
    EXPECT_FALSE(toastsSeen_.empty()) << "the full disk was not told";
    game.limitDisk(std::nullopt);
    game.wait(1);
  }
  if (road.killedAsThePrizeShows) {
    ASSERT_TRUE(stepUntil([&] { return game.shows("GotItemAlertLayer"); }, 12)) << "never shown";
    notePrizeUp();
    kill();
  }
  if (road.killedWhileHeld) {
    game.wait(0.5);
    kill();
  }
  if (road.dialogClosed) closeDialogs();
  if (road.tappedTwice) {
    press("seat7");
    if (game.shows(kind.button)) press(kind.button);
    EXPECT_FALSE(game.shows("ADTestAlertLayer")) << "a second video while held";
    if (game.shows("ADTestAlertLayer")) finishVideo();
  }
  watchAndClose(24);
  EXPECT_FALSE(pets().boxes().isOpening(7)) << "the box's dialog is left waiting";
  tapUntilOpened(kind);
  watchAndClose(2);

  const int64_t drops = kind.quality == 0 ? static_cast<int64_t>(callsOf("addDwnBox")) : 0;
  const int64_t boxPaid = game.server().account().redDiamond - before.redDiamond - claimPaid;
  EXPECT_GT(boxPaid, 0) << "the box was never paid";
  // The box's prize shows once; the claim's, found paid, may show once too, and nothing else does.
  std::erase(prizesSeen_, "");
  const std::string boxPrize = getRmbStr(static_cast<double>(boxPaid));
  const std::string claimPrize = getRmbStr(static_cast<double>(claimPaid));
  const auto shown = [&](const std::string& prize) { return std::ranges::count(prizesSeen_, prize); };
  const int64_t theClaims = boxPrize == claimPrize ? 0 : shown(claimPrize);
  EXPECT_GE(shown(boxPrize), 1) << "the box's prize, " << boxPrize << ", not shown";
  EXPECT_LE(shown(boxPrize), boxPrize == claimPrize ? 2 : 1) << "the box's prize shown twice";
  EXPECT_LE(theClaims, 1) << "the claim's prize, " << claimPrize << ", shown twice";
  EXPECT_EQ(shown(boxPrize) + theClaims, static_cast<int64_t>(prizesSeen_.size()))
      << "a prize that nothing paid, beside " << boxPrize << " and " << claimPrize << ": "
      << testing::PrintToString(prizesSeen_);
  EXPECT_FALSE(pets().roster().getPetDataById(7));
  EXPECT_TRUE(pets().roster().getPetDataById(8)) << "box 8 was opened";
  EXPECT_EQ(heldOfKind(kind.quality), 1 + drops) << "paid twice";
  EXPECT_EQ(game.server().account().videos, before.videos + 1);
  EXPECT_FALSE(pets().boxes().isOpening(7));
  if (!std::string_view(road.balances).starts_with("delay=")) {
    EXPECT_FALSE(toastsSeen_.empty()) << "the balances' failure was not told";
  }
  watch(8);
  EXPECT_EQ(held(), game.server().account().redDiamond);
}

INSTANTIATE_TEST_SUITE_P(Claims, ABoxBehindAClaimEndingUnknownTest,
                         testing::Combine(testing::ValuesIn(kSeatBoxKinds), testing::ValuesIn(kEndingUnknown),
                                          testing::ValuesIn(kBehindRoads)),
                         kJoinedNames);

/// How a send of the new level's packet fares.
struct PacketRoad {
  const char* name;
  /// What meets the packet's claim from its dialog, which the player then closes: a server fault or a refusal leave
  /// it unpaid, a lost reply paid.
  const char* claim;
  /// What meets the next start's pull, after which the packet goes by itself.
  const char* pull;
  /// What meets that send; the network comes back after it where it did not go.
  const char* resend = nullptr;
};

std::vector<PacketRoad> packetRoads() {
  std::vector<PacketRoad> rows;
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    for (const char* claim : {"Refused", "ServerFault", "Lost"}) {
      for (const char* pull : {"PullAnswered", "PullLost", "PullRefused", "PullServerFault", "PullLate"}) {
        all.push_back(std::string(claim) + pull);
      }
    }
    return all;
  }();
  size_t name = 0;
  for (const char* claim : {"refuse", "500", "lose-reply"}) {
    for (const char* pull : {"", "lose-reply", "refuse", "500", "delay=8"}) {
      rows.push_back({names[name++].c_str(), claim, pull});
    }
  }
  rows.push_back({"RefusedResendLost", "refuse", "", "lose-reply"});
  rows.push_back({"RefusedResendServerFault", "refuse", "", "500"});
  rows.push_back({"RefusedResendRefused", "refuse", "", "refuse"});
  rows.push_back({"LostResendLost", "lose-reply", "", "lose-reply"});
  return rows;
}

class APacketNoScreenOffersTest : public HeldBoxFixture, public testing::WithParamInterface<PacketRoad> {};

// The new level's packet, claimed for its video, meets a refusal, a server fault or a lost reply, and the player
// closes it. At the next start it goes by itself once the pull has answered, whatever the pull meets, and again when
// the network is back after its own send failed: it is paid once for its one video, what it paid is shown once, and
// nothing is left in doubt.
TEST_P(APacketNoScreenOffersTest, IsPaidOnceAndShownOnce) {
  const PacketRoad& road = GetParam();
  drive::Driver& game = begin();
  showNewPetHongzuanAlert(6);
  game.wait(0.5);
  const Account before = game.server().account();
  game.server().fail("recvMergePetRw", road.claim);
  toastsSeen_.clear();
  watchVideo("btnRecv");
  watch(3);
  closeDialogs();
  if (std::string(road.claim) != "lose-reply") {
    EXPECT_FALSE(toastsSeen_.empty()) << "the failure was not told";
  }
  ASSERT_TRUE(pets().doubts().idInDoubt("recvMergePetRw"));
  const bool paidFirst = game.server().account().redDiamond > before.redDiamond;
  std::erase(prizesSeen_, "");
  EXPECT_TRUE(prizesSeen_.empty()) << "shown before it was known paid";

  if (*road.pull) game.server().fail("pullData", road.pull);
  if (road.resend) game.server().fail("recvMergePetRw", road.resend);
  game.restart();
  game.until("HomeFrameLayer");
  watchAndClose(12);
  if (road.resend) {
    sendMsg(EVENT_NETWORK_STATUS_CHANGE, {NetworkType::kWiFi});
    watchAndClose(6);
  }
  watchAndClose(30);

  const int64_t paid = game.server().account().redDiamond - before.redDiamond;
  EXPECT_GT(paid, 0) << "never paid";
  std::erase(prizesSeen_, "");
  EXPECT_EQ(prizesSeen_, std::vector{getRmbStr(static_cast<double>(paid))}) << (paidFirst ? "paid at first" : "");
  EXPECT_FALSE(pets().doubts().idInDoubt("recvMergePetRw"));
  EXPECT_FALSE(game.save().contains("kClaimsInDoubt"));
  EXPECT_FALSE(game.save().contains("kKeptVideos"));
  EXPECT_EQ(game.server().account().videos, before.videos + 1);
  EXPECT_EQ(held(), game.server().account().redDiamond);
}

INSTANTIATE_TEST_SUITE_P(Claims, APacketNoScreenOffersTest, testing::ValuesIn(packetRoads()),
                         [](const auto& info) { return std::string(info.param.name); });

/// A claim tapped while a seat box is held for want of the balances.
struct TappedBeside {
  const char* name;
  const char* method;
  void (*send)();
  /// Whether the claim is refused while the box is held, its button left to tap again; else it is held and goes by
  /// itself.
  bool refused;
  /// What the server pays for it here.
  int64_t pays;
};

constexpr TappedBeside kTappedBeside[] = {
    {"DayTask", "recvDayTaskRw",
     [] {
       for (int step = 0; step < 2; ++step) gMgr->getAdManager().tasks().taskProgressUp(TaskId::kFrogRw);
       gMgr->getPetManager().rewards().requestRecvTaskRw(TaskId::kFrogRw, TaskType::kDaily);
     },
     true, 100},
    {"Draw", "signIn2", drawOnce, true, 800},
    {"Merge", "rcWtMergePetRw",
     [] {
       PetManager& pets = gMgr->getPetManager();
       pets.rewards().requestRecvMergePetReward(pets.roster().getTopPetLevel() - 1, 7);
     },
     false, 7},
};

/// What the box's claim meets once the balances have come.
struct BoxFate {
  const char* name;
  const char* claim;
};

constexpr BoxFate kBoxFates[] = {{"BoxAnswered", ""}, {"BoxLost", "lose-reply"}, {"BoxServerFault", "500"}};

class AClaimBesideAHeldBoxTest : public HeldBoxFixture,
                                 public testing::WithParamInterface<std::tuple<SeatBoxKind, TappedBeside, BoxFate>> {};

// Box 7 is claimed before the start's balances have come, and held. A claim tapped meanwhile waits for it, told so
// where its button stays; once the box has gone and been judged, the claim goes. The box is paid once for its one
// video and shows its own prize, the claim is paid once, and the figure is the server's.
TEST_P(AClaimBesideAHeldBoxTest, WaitsAndIsPaidOnce) {
  const auto& [kind, claim, fate] = GetParam();
  drive::Driver& game = arriveWithTwoBoxesBeforeTheBalances(kind);
  const Account before = game.server().account();
  callsOf("addDwnBox");
  if (*fate.claim) game.server().fail(kind.method, fate.claim);
  press("seat7");
  press(kind.button);
  finishVideo();
  watch(0.3);
  ASSERT_EQ(callsOf(kind.method), 0u) << "the box was not held";
  toastsSeen_.clear();
  callsOf(claim.method);
  claim.send();
  watch(0.5);
  EXPECT_EQ(callsOf(claim.method), 0u) << "went while the box was held";
  if (claim.refused) {
    EXPECT_TRUE(toastSeen("上一笔红钻操作尚未确认，请稍后再试"));
  }
  game.server().fail("getDiamond", "delay=4");
  game.server().lift("getDiamond");
  watchAndClose(20 + kLongestAskAgainDelay);
  tapUntilOpened(kind);
  if (claim.refused) {
    claim.send();
  }
  watchAndClose(20);
  EXPECT_EQ(callsOf(claim.method), 1u);

  const int64_t drops = kind.quality == 0 ? static_cast<int64_t>(callsOf("addDwnBox")) : 0;
  EXPECT_FALSE(pets().roster().getPetDataById(7));
  EXPECT_TRUE(pets().roster().getPetDataById(8)) << "box 8 was opened";
  EXPECT_EQ(heldOfKind(kind.quality), 1 + drops) << "paid twice";
  EXPECT_EQ(game.server().account().videos, before.videos + 1);
  EXPECT_FALSE(pets().doubts().idInDoubt(kind.method));
  EXPECT_FALSE(pets().doubts().idInDoubt(claim.method));
  EXPECT_FALSE(game.save().contains("kHeldMerges"));
  EXPECT_EQ(held(), game.server().account().redDiamond);
  // The box's prize is what the server paid besides the claim, shown once; the claim's may show beside it.
  std::erase(prizesSeen_, "");
  const std::string boxPrize =
      getRmbStr(static_cast<double>(game.server().account().redDiamond - before.redDiamond - claim.pays));
  EXPECT_EQ(std::ranges::count(prizesSeen_, boxPrize), 1)
      << boxPrize << " among " << testing::PrintToString(prizesSeen_);
  std::erase(prizesSeen_, boxPrize);
  std::erase(prizesSeen_, getRmbStr(static_cast<double>(claim.pays)));
  EXPECT_TRUE(prizesSeen_.empty()) << "a prize that nothing paid";
}

INSTANTIATE_TEST_SUITE_P(Claims, AClaimBesideAHeldBoxTest,
                         testing::Combine(testing::ValuesIn(kSeatBoxKinds), testing::ValuesIn(kTappedBeside),
                                          testing::ValuesIn(kBoxFates)),
                         kJoinedNames);

/// What befalls both boxes held for want of the balances.
struct BothHeld {
  const char* name;
  const char* balances;
  bool killed = false;
};

constexpr BothHeld kBothHeld[] = {
    {"BalancesLate", "delay=6"},
    {"BalancesLost", "lose-reply"},
    {"BalancesServerFault", "500"},
    {"KilledWhileHeld", "delay=20", true},
};

class TwoHeldBoxesTest : public HeldBoxFixture,
                         public testing::WithParamInterface<std::tuple<SeatBoxKind, BothHeld>> {};

// Boxes 7 and 8 are claimed one after the other before the start's balances have come, and both are held. Each goes
// once for its own video and shows its own prize once, and the server opens both.
TEST_P(TwoHeldBoxesTest, EachIsPaidOnceForItsVideo) {
  const auto& [kind, road] = GetParam();
  drive::Driver& game = arriveWithTwoBoxesBeforeTheBalances(kind);
  const Account before = game.server().account();
  callsOf("addDwnBox");
  for (const char* seat : {"seat7", "seat8"}) {
    press(seat);
    press(kind.button);
    finishVideo();
    watch(0.3);
    closeDialogs();
  }
  EXPECT_EQ(callsOf(kind.method), 0u) << "a box went before the balances came";
  for (int ask = 0; ask < 2; ++ask) game.server().fail("getDiamond", road.balances);
  game.server().lift("getDiamond");
  if (road.killed) {
    game.wait(0.5);
    kill();
  }
  watchAndClose(24 + 2 * kLongestAskAgainDelay);
  for (const int seat : {7, 8}) {
    for (int tap = 0; tap < 3 && pets().roster().getPetDataById(seat); ++tap) {
      press(this->seat(seat));
      if (game.shows(kind.button)) press(kind.button);
      EXPECT_FALSE(game.shows("ADTestAlertLayer")) << "a second video for box " << seat;
      if (game.shows("ADTestAlertLayer")) finishVideo();
      watchAndClose(6);
    }
  }
  watchAndClose(2);
  const int64_t drops = kind.quality == 0 ? static_cast<int64_t>(callsOf("addDwnBox")) : 0;
  EXPECT_FALSE(pets().roster().getPetDataById(7));
  EXPECT_FALSE(pets().roster().getPetDataById(8));
  EXPECT_EQ(heldOfKind(kind.quality), drops) << "a box left unpaid on the server";
  EXPECT_EQ(game.server().account().videos, before.videos + 2);
  std::erase(prizesSeen_, "");
  EXPECT_EQ(prizesSeen_.size(), 2u) << testing::PrintToString(prizesSeen_);
  EXPECT_FALSE(pets().boxes().isOpening(7));
  EXPECT_FALSE(pets().boxes().isOpening(8));
  expectSettled();
}

INSTANTIATE_TEST_SUITE_P(Claims, TwoHeldBoxesTest,
                         testing::Combine(testing::ValuesIn(kSeatBoxKinds), testing::ValuesIn(kBothHeld)),
                         kJoinedNames);

/// A record that tells the red-diamond balance, asked before a box's claim and answered after it.
struct LateRecord {
  const char* name;
  void (*ask)();
  const char* method;
};

constexpr LateRecord kLateRecords[] = {
    {"Balances", [] { gMgr->getPetManager().diamonds().requestGetDiamond(); }, "getDiamond"},
    {"Pull", [] { gMgr->getPetManager().sync().requestPullData(); }, "pullData"},
};

class ABoxBeforeALateRecordTest : public HeldBoxFixture,
                                  public testing::WithParamInterface<std::tuple<SeatBoxKind, LateRecord>> {};

// A record is asked, and its answer is late; box 7 is claimed for its video meanwhile and paid. The record, read by
// the server before the box was paid, comes after the box's prize: the figure keeps the prize, and the box stays off
// its seat.
TEST_P(ABoxBeforeALateRecordTest, DoesNotSetTheFigureBack) {
  const auto& [kind, record] = GetParam();
  drive::Driver& game = arriveWithTwoBoxes(kind);
  const Account before = game.server().account();
  callsOf("addDwnBox");
  game.server().fail(record.method, "delay=6");
  record.ask();
  game.wait(0.2);
  press("seat7");
  press(kind.button);
  finishVideo();
  watchAndClose(12);
  tapUntilOpened(kind);
  const int64_t drops = kind.quality == 0 ? static_cast<int64_t>(callsOf("addDwnBox")) : 0;
  const int64_t paid = game.server().account().redDiamond - before.redDiamond;
  EXPECT_GT(paid, 0);
  std::erase(prizesSeen_, "");
  EXPECT_EQ(prizesSeen_, std::vector{getRmbStr(static_cast<double>(paid))});
  EXPECT_FALSE(pets().roster().getPetDataById(7));
  EXPECT_EQ(heldOfKind(kind.quality), 1 + drops);
  EXPECT_EQ(game.server().account().videos, before.videos + 1);
  expectSettled();
}

INSTANTIATE_TEST_SUITE_P(Claims, ABoxBeforeALateRecordTest,
                         testing::Combine(testing::ValuesIn(kSeatBoxKinds), testing::ValuesIn(kLateRecords)),
                         kJoinedNames);

}  // namespace
}  // namespace lumora
