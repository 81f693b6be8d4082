#include <map>
#include <set>
#include <string>

#include "SeatBoxesTest.h"
#include "app/configs/TaskId.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/advertisement/AdTasks.h"
#include "app/models/pet/FarmSync.h"
#include "app/models/pet/farm/Roster.h"
#include "app/models/pet/reddiamond/Activities.h"
#include "app/models/pet/reddiamond/RedDiamondRewards.h"
#include "app/models/pet/wallet/ClaimDoubts.h"
#include "app/utils/MsgManager.h"
#include "app/utils/NetworkManager.h"
#include "app/utils/ZyTime.h"
#include "common/GameState.h"
#include "engine/Engine.h"

namespace lumora {
namespace {

class HeldClaimsTest : public TwoSeatBoxesTest {
 protected:
  /// What the frog's day task pays.
  static constexpr int64_t kTaskPays = 100;

  static void finishFrogTask() {
    for (int step = 0; step < 2; ++step) gMgr->getAdManager().tasks().taskProgressUp(TaskId::kFrogRw);
  }

  /// The game dies at once: what waits to be written is lost, as when the system ends the process.
  void kill() {
    GameState::abandonAll();
    driver().restart();
  }

  /// How many calls of `method` the server has had since the last count; the others are kept for their own count.
  size_t callsOf(const std::string& method) {
    for (const auto& call : driver().server().takeRequests()) ++counted_[call.method];
    return std::exchange(counted_[method], 0);
  }

  /// The sky-drop boxes that have fallen since the count began: the server holds them too.
  int64_t drops(const SeatBoxKind& kind) {
    const auto dropped = static_cast<int64_t>(callsOf("addDwnBox"));
    return kind.quality == 0 ? dropped : 0;
  }

  /// Forgets the prizes seen, with no dialog up: a new dialog may take the place of one that has gone.
  void forgetPrizes() {
    prizesSeen_.clear();
    dialogsSeen_.clear();
  }

  std::map<std::string, size_t> counted_;
};

/// How a day task's claim fares while a seat box is claimed behind it.
enum class TaskFate {
  /// Paid, its answer late.
  kLate,
  /// Paid, its answer late, and the game killed while the box waits behind it.
  kLateAndKilled,
  /// Paid, its answer late, and the game killed the moment the box's video ends, held behind it.
  kLateAndKilledAtOnce,
  /// Refused with a server fault, unpaid.
  kServerFault,
  /// Paid, its answer late, and the box tapped again while it waits.
  kLateAndTappedTwice,
  /// Paid, its answer late, and the disk full as the box is to go after it.
  kLateOnAFullDisk,
};

using TaskRoad = Named<TaskFate>;

constexpr TaskRoad kTaskRoads[] = {
    {"Late", TaskFate::kLate},
    {"LateAndKilled", TaskFate::kLateAndKilled},
    {"LateAndKilledAtOnce", TaskFate::kLateAndKilledAtOnce},
    {"ServerFault", TaskFate::kServerFault},
    {"LateAndTappedTwice", TaskFate::kLateAndTappedTwice},
    {"LateOnAFullDisk", TaskFate::kLateOnAFullDisk},
};

class ABoxBehindADayTaskOnItsWayTest : public HeldClaimsTest,
                                       public testing::WithParamInterface<std::tuple<SeatBoxKind, TaskRoad>> {};

// A day task is claimed, and box 7 is claimed for its video while the task is on its way: the box waits behind it,
// also when tapped again. Once the task is answered, or after a kill while the box waited, or once the disk that was
// full as it was to go has room again, box 7 goes once, for its one video, its prize shown once as the server paid it,
// and the task is paid once in all.
TEST_P(ABoxBehindADayTaskOnItsWayTest, GoesOnceForItsOneVideo) {
  const auto& [kind, road] = GetParam();
  drive::Driver& game = arriveWithTwoBoxes(kind);
  const Account before = game.server().account();
  finishFrogTask();
  game.server().fail("recvDayTaskRw", road.way == TaskFate::kServerFault ? "500" : "delay=10");
  callsOf(kind.method);
  pets().rewards().requestRecvTaskRw(TaskId::kFrogRw, TaskType::kDaily);
  game.wait(0.2);
  press("seat7");
  watchVideo(kind.button);
  const bool killedAtOnce = road.way == TaskFate::kLateAndKilledAtOnce;
  if (!killedAtOnce) game.wait(0.3);
  const bool taskPays = road.way != TaskFate::kServerFault;
  if (taskPays) {
    EXPECT_EQ(callsOf(kind.method), 0u) << "the box went while the task was on its way";
  }

  if (road.way == TaskFate::kLateAndTappedTwice) {
    closeDialogs();
    press("seat7");
    press(kind.button);
    EXPECT_FALSE(game.shows("ADTestAlertLayer")) << "a second video";
  }
  if (road.way == TaskFate::kLateOnAFullDisk) {
    game.limitDisk(0);
    toastsSeen_.clear();
    watch(12);
    closeDialogs();
    EXPECT_EQ(callsOf(kind.method), 0u) << "the box went without its record on disk";
    EXPECT_GT(toastsSeen_.size(), 0u) << "the box's failure was not told";
    ASSERT_TRUE(pets().roster().getPetDataById(7));
    game.limitDisk(std::nullopt);
    game.wait(1);
    forgetPrizes();
    press("seat7");
    press(kind.button);
    EXPECT_FALSE(game.shows("ADTestAlertLayer")) << "a second video";
  }
  if (road.way == TaskFate::kLateAndKilled || killedAtOnce) {
    kill();
    game.until("HomeFrameLayer");
    watch(4);
    closeDialogs();
    forgetPrizes();
    press("seat7");
    press(kind.button);
    EXPECT_FALSE(game.shows("ADTestAlertLayer")) << "a second video";
  }
  watch(16);
  closeDialogs();
  watch(2);
  EXPECT_EQ(callsOf(kind.method), 1u);
  const int64_t boxPaid = game.server().account().redDiamond - before.redDiamond - (taskPays ? kTaskPays : 0);
  EXPECT_GT(boxPaid, 0) << "the box was never paid";
  // The task's answer shows its own reward, where it came in this run.
  std::multiset<std::string> shown{getRmbStr(static_cast<double>(boxPaid))};
  if (road.way == TaskFate::kLate || road.way == TaskFate::kLateAndTappedTwice) {
    shown.insert(getRmbStr(static_cast<double>(kTaskPays)));
  }
  EXPECT_EQ(std::multiset<std::string>(prizesSeen_.begin(), prizesSeen_.end()), shown);
  EXPECT_FALSE(pets().roster().getPetDataById(7));
  // Sky-drop boxes keep falling meanwhile.
  EXPECT_EQ(heldOfKind(kind.quality), 1 + drops(kind));
  EXPECT_EQ(game.server().account().videos, before.videos + 1);

  // A task whose answer never came, or came as a server fault, is offered still: its claim again settles it, paid
  // once in all.
  if (road.way == TaskFate::kLateAndKilled || killedAtOnce || road.way == TaskFate::kServerFault) {
    const int64_t beforeRetry = game.server().account().redDiamond;
    pets().rewards().requestRecvTaskRw(TaskId::kFrogRw, TaskType::kDaily);
    watch(3);
    closeDialogs();
    EXPECT_EQ(game.server().account().redDiamond - beforeRetry, taskPays ? 0 : kTaskPays) << "the task paid twice";
  }
  expectSettled();
}

INSTANTIATE_TEST_SUITE_P(Claims, ABoxBehindADayTaskOnItsWayTest,
                         testing::Combine(testing::ValuesIn(kSeatBoxKinds), testing::ValuesIn(kTaskRoads)),
                         kJoinedNames);

/// Where the game dies on the road of a box found paid after its dialog has gone.
enum class KillPoint {
  /// Just after the balances find the box paid on the tower.
  kJustFoundPaid,
  /// Just after the farm shows the prize that it kept.
  kJustShown,
  /// A moment after that.
  kAMomentAfterItShows,
  /// Just after the balances find the box paid and show it, the player having stayed on the farm.
  kShownOnTheFarm,
};

using KilledAway = Named<KillPoint>;

constexpr KilledAway kKilledAway[] = {
    {"JustFoundPaid", KillPoint::kJustFoundPaid},
    {"JustShown", KillPoint::kJustShown},
    {"AMomentAfterItShows", KillPoint::kAMomentAfterItShows},
    {"ShownOnTheFarm", KillPoint::kShownOnTheFarm},
};

class AKeptPrizeThroughAKillTest : public HeldClaimsTest,
                                   public testing::WithParamInterface<std::tuple<SeatBoxKind, KilledAway>> {
 protected:
  /// Steps frames until `done`, a frame at a time, at most `seconds`.
  bool stepUntil(const std::function<bool()>& done, double seconds) {
    for (double waited = 0; waited < seconds; waited += Engine::kFrameSeconds) {
      if (done()) return true;
      driver().wait(Engine::kFrameSeconds);
    }
    return done();
  }
};

// Box 7 is paid with its reply lost and its dialog closed. The player goes to the tower, where the balances find it
// paid, and the game dies the moment it is found paid, or the moment the farm shows its prize, or a moment later; or
// the player stays on the farm, and the game dies the moment the farm shows it. Its prize is shown once in all, and
// the box is paid once.
TEST_P(AKeptPrizeThroughAKillTest, IsShownOnce) {
  const auto& [kind, road] = GetParam();
  drive::Driver& game = arriveWithTwoBoxes(kind);
  const Account before = game.server().account();
  game.server().fail(kind.method, "lose-reply");
  refuseBalancesTwice();
  press("seat7");
  watchVideo(kind.button);
  game.wait(0.5);
  closeDialogs();
  const int64_t sevenPaid = game.server().account().redDiamond - before.redDiamond;
  ASSERT_GT(sevenPaid, 0);
  const auto killAsItShows = [&] {
    ASSERT_TRUE(stepUntil([&] { return game.shows("GotItemAlertLayer"); }, 12)) << "never shown";
    prizesSeen_.push_back(game.text("GotItemAlertLayer/labValue"));
    if (road.way == KillPoint::kAMomentAfterItShows) game.wait(0.5);
    kill();
  };
  if (road.way == KillPoint::kShownOnTheFarm) {
    ASSERT_NO_FATAL_FAILURE(killAsItShows());
  } else {
    press("btnTower");
    game.until("TowerScene", 3);
    ASSERT_TRUE(stepUntil([] { return !pets().roster().getPetDataById(7); }, 12)) << "never found paid";
    if (road.way == KillPoint::kJustFoundPaid) {
      kill();
    } else {
      game.back();
      ASSERT_NO_FATAL_FAILURE(killAsItShows());
    }
  }
  backOnTheFarmAfterTheSignIn();
  // Killed before its settling reached the disk, the box is in doubt again on its seat: its tap settles it.
  if (pets().roster().getPetDataById(7)) {
    press("seat7");
    press(kind.button);
    EXPECT_FALSE(game.shows("ADTestAlertLayer")) << "a second video";
    watch(4);
    closeDialogs();
  }
  prizesSeen_.erase(std::remove(prizesSeen_.begin(), prizesSeen_.end(), ""), prizesSeen_.end());
  EXPECT_EQ(prizesSeen_, std::vector{getRmbStr(static_cast<double>(sevenPaid))});
  EXPECT_FALSE(pets().roster().getPetDataById(7));
  EXPECT_EQ(heldOfKind(kind.quality), 1 + drops(kind));
  EXPECT_EQ(game.server().account().redDiamond, before.redDiamond + sevenPaid) << "paid twice";
  EXPECT_EQ(game.server().account().videos, before.videos + 1);
  expectSettled();
}

INSTANTIATE_TEST_SUITE_P(Claims, AKeptPrizeThroughAKillTest,
                         testing::Combine(testing::ValuesIn(kSeatBoxKinds), testing::ValuesIn(kKilledAway)),
                         kJoinedNames);

/// Where a box held behind a day task on its way is when the task's late answer comes.
enum class AnsweredWhere {
  /// On the tower, where the player has gone meanwhile.
  kOnTheTower,
  /// On the farm, after midnight: the task was claimed in the day's last seconds.
  kAfterMidnight,
};

using Answered = Named<AnsweredWhere>;

constexpr Answered kAnswered[] = {
    {"OnTheTower", AnsweredWhere::kOnTheTower},
    {"AfterMidnight", AnsweredWhere::kAfterMidnight},
};

class ABoxBehindADayTaskAnsweredLateTest : public HeldClaimsTest,
                                           public testing::WithParamInterface<std::tuple<SeatBoxKind, Answered>> {};

// A day task is claimed and its answer is late; box 7 is claimed for its video meanwhile, and waits behind it. The
// task is answered with the player on the tower, or after midnight. Box 7 goes once, for its one video, and its prize
// is shown once, on the farm.
TEST_P(ABoxBehindADayTaskAnsweredLateTest, GoesOnceAndIsShownOnceOnTheFarm) {
  const auto& [kind, road] = GetParam();
  drive::Driver& game = arriveWithTwoBoxes(kind);
  if (road.way == AnsweredWhere::kAfterMidnight) {
    game.restart(static_cast<double>(ZyTime::getZeroClockTimestamp(1) - ZyTime::GetCurrentTime() - 16));
    game.until("HomeFrameLayer");
    game.wait(2);
    closeDialogs();
    game.wait(0.5);
    ASSERT_GT(ZyTime::getZeroClockTimestamp(1) - ZyTime::GetCurrentTime(), 3) << "midnight came before the claim";
  }
  const Account before = game.server().account();
  callsOf(kind.method);
  finishFrogTask();
  // Answered after midnight on that road.
  game.server().fail("recvDayTaskRw", "delay=14");
  pets().rewards().requestRecvTaskRw(TaskId::kFrogRw, TaskType::kDaily);
  game.wait(0.2);
  press("seat7");
  watchVideo(kind.button);
  game.wait(0.3);
  EXPECT_EQ(callsOf(kind.method), 0u) << "the box went while the task was on its way";
  const int64_t taskPaid = game.server().account().redDiamond - before.redDiamond;
  size_t sent = 0;
  if (road.way == AnsweredWhere::kOnTheTower) {
    closeDialogs();
    press("btnTower");
    game.until("TowerScene", 3);
    watch(18);
    sent = callsOf(kind.method);
    EXPECT_EQ(sent, 1u) << "the box never went";
    game.back();
    game.until("HomeScene", 3);
  }
  watch(16);
  closeDialogs();
  watch(1);
  EXPECT_EQ(sent + callsOf(kind.method), 1u);
  const int64_t boxPaid = game.server().account().redDiamond - before.redDiamond - taskPaid;
  EXPECT_GT(boxPaid, 0) << "the box was never paid";
  EXPECT_EQ(std::ranges::count(prizesSeen_, getRmbStr(static_cast<double>(boxPaid))), 1);
  EXPECT_FALSE(pets().roster().getPetDataById(7));
  EXPECT_EQ(heldOfKind(kind.quality), 1 + drops(kind));
  EXPECT_EQ(game.server().account().videos, before.videos + 1);
  EXPECT_EQ(held(), game.server().account().redDiamond);
}

INSTANTIATE_TEST_SUITE_P(Claims, ABoxBehindADayTaskAnsweredLateTest,
                         testing::Combine(testing::ValuesIn(kSeatBoxKinds), testing::ValuesIn(kAnswered)),
                         kJoinedNames);

/// What comes on top of box 7's tap while the claim that the tap sends again is on its way.
enum class AlsoAsked {
  /// The box tapped again.
  kTappedAgain,
  /// The network back.
  kNetworkBack,
  /// A pull of the farm's record.
  kPulled,
};

using Also = Named<AlsoAsked>;

constexpr Also kAlso[] = {
    {"TappedAgain", AlsoAsked::kTappedAgain},
    {"NetworkBack", AlsoAsked::kNetworkBack},
    {"Pulled", AlsoAsked::kPulled},
};

class AnUnofferedClaimSentAgainTest : public HeldClaimsTest,
                                      public testing::WithParamInterface<std::tuple<SeatBoxKind, Also>> {};

// Box 7 is answered 500 unpaid and its balances refused; the new level's packet is then paid with its reply lost, and
// its dialog is gone. Box 7's tap sends the packet again, its answer late; meanwhile the box is tapped again, the
// network comes back, or the farm's record is pulled. The packet goes again once, is paid once and shown once; box 7
// then goes for its one video, paid once.
TEST_P(AnUnofferedClaimSentAgainTest, GoesOnceAndIsShownOnce) {
  const auto& [kind, also] = GetParam();
  drive::Driver& game = arriveWithTwoBoxes(kind);
  const Account before = game.server().account();
  int64_t packetPaid = 0;
  ASSERT_NO_FATAL_FAILURE(leaveAnUnofferedPacketBehindSeven(kind, packetPaid));
  callsOf("recvMergePetRw");

  game.server().fail("recvMergePetRw", "delay=3");
  press("seat7");
  press(kind.button);
  EXPECT_FALSE(game.shows("ADTestAlertLayer")) << "a second video";
  watch(0.5);
  closeDialogs();
  switch (also.way) {
    case AlsoAsked::kTappedAgain:
      press("seat7");
      press(kind.button);
      EXPECT_FALSE(game.shows("ADTestAlertLayer")) << "a second video";
      break;
    case AlsoAsked::kNetworkBack:
      sendMsg(EVENT_NETWORK_STATUS_CHANGE, {NetworkType::kWiFi});
      break;
    case AlsoAsked::kPulled:
      pets().sync().requestPullData();
      break;
  }
  watch(6);
  closeDialogs();
  EXPECT_EQ(callsOf("recvMergePetRw"), 1u) << "the packet went again more than once";
  EXPECT_FALSE(pets().doubts().idInDoubt("recvMergePetRw"));
  EXPECT_EQ(std::ranges::count(prizesSeen_, getRmbStr(static_cast<double>(packetPaid))), 1);
  EXPECT_EQ(game.server().account().redDiamond, before.redDiamond + packetPaid) << "the packet paid twice";
  forgetPrizes();

  ASSERT_TRUE(pets().roster().getPetDataById(7)) << "removed unpaid";
  openSevenForItsPrize(kind, before.redDiamond + packetPaid);
  watch(2);
  EXPECT_TRUE(prizesSeen_.empty()) << "shown again";
  EXPECT_FALSE(pets().roster().getPetDataById(7));
  EXPECT_EQ(game.server().account().videos, before.videos + 1);
  expectSettled();
}

INSTANTIATE_TEST_SUITE_P(Claims, AnUnofferedClaimSentAgainTest,
                         testing::Combine(testing::ValuesIn(kSeatBoxKinds), testing::ValuesIn(kAlso)), kJoinedNames);

}  // namespace
}  // namespace lumora
