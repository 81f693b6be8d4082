/*
 * Checks the stores behind getValue, setValue and the values of the day, together with the server
 * clock and the message records. Several tests share one cycle: write, let the save happen through
 * advance, flushAll or an orderly exit, then call startServices to load again and compare. The day
 * tests place the clock a few seconds either side of the coming midnight through setTime.
 */
#include "app/utils/MessageRecordManager.h"
#include "app/utils/Utils.h"
#include "base/Files.h"
#include "support/DebugLog.h"
#include "support/RecordingNativeSide.h"
#include "support/ServicesTest.h"

namespace lumora {
namespace {

using testing::HasSubstr;
using testing::Not;

// The 3 is what getValue returns when nothing is stored and the caller passes no fallback of its
// own.
constexpr Key<int> kCount{"count", 3};
constexpr Key<std::vector<int>> kList{"list"};

class StoresTest : public ServicesTest {
 protected:
  using ServicesTest::ServicesTest;

  // Loads the file through a separate GameState, so values that are set but not yet saved do not
  // show. A failed load gives a null Json.
  Json onDisk(std::string_view fileName) { return GameState(saveFileNamed(fileName)).load().value_or(nullptr); }
  /// Seconds after the coming midnight.
  void setTime(int64_t seconds) { clock.set(static_cast<double>(midnight + seconds)); }

  // Fixed when the fixture is built, so setTime keeps measuring from the same midnight after a
  // test has moved the clock past it.
  const int64_t midnight = ZyTime::getZeroClockTimestamp(1);
};

class DebugStoresTest : public StoresTest {
 protected:
  DebugStoresTest() : StoresTest(/*isRelease=*/false) {}
};

TEST_F(StoresTest, ADamagedStoreIsReplacedByTheFreshTable) {
  // The bad file has to be in place before startServices, which loads the store.
  writeFileAtomic(dataDirectory / kUserDefaultFileName, "damaged");
  startServices();
  advance(0.1);
  const Json fresh = onDisk(kUserDefaultFileName);
  // The count is exact: adding an entry to the fresh table or dropping one means changing this
  // number.
  EXPECT_EQ(fresh.members().size(), 15u);
  EXPECT_EQ(fresh["nickname"], "Simulator Mac");
  EXPECT_EQ(fresh["soundState"], true);
  EXPECT_EQ(debugLog(), "") << "a release build writes no log";
}

TEST_F(StoresTest, ValuesOutliveAnOrderlyExitAndOnlyChangesAreSaved) {
  EXPECT_EQ(getValue(kCount), 3);
  EXPECT_EQ(getValue(kCount, 5), 5);
  // A stored 0 must stay distinct from a missing value, so after the restart getValue has to give
  // 0 and not the fallback 5.
  setValue(kCount, 0);
  setValue(kList, {1});
  utils::exit();
  EXPECT_EQ(host.mainLoopEnds, 1);
  startServices();
  EXPECT_EQ(getValue(kCount, 5), 0);

  const auto path = dataDirectory / kUserDefaultFileName;
  std::filesystem::remove(path);
  // Setting the 0 that is already stored does not bring the deleted file back, even after a
  // second. Setting the list does, although the same {1} was set before the restart, so an equal
  // list still leads to a save.
  setValue(kCount, 0);
  advance(1);
  EXPECT_FALSE(isFile(path));
  setValue(kList, {1});
  advance(0.1);
  EXPECT_TRUE(isFile(path));

  gUserDefaultMgr->removeValue(kCount);
  EXPECT_EQ(gUserDefaultMgr->findValue(kCount), std::nullopt);
}

TEST_F(StoresTest, TheSystemsMuteRequestAppliesOnlyToALoadedStore) {
  RecordingNativeSide phone(Platform::kAndroid);
  phone.answers["app_getMuteStatus"] = 1;
  startServices();
  // On this first start there was no saved store, so the mute request is ignored. The advance lets
  // the fresh table reach the disk, and the second start loads it and turns off both sound and
  // music.
  EXPECT_TRUE(getValue(kSoundState));
  advance(0.1);
  startServices();
  EXPECT_FALSE(getValue(kSoundState) || getValue(kBgMusicState));
}

TEST_F(StoresTest, TodaysValuesEndAtMidnightAndLeaveTheFileWithTheFirstWrite) {
  setTime(-2);
  setTodayValue(kCount, 7);
  advance(1);
  EXPECT_EQ(getTodayValue(kCount), 7);
  setTime(0);
  // At midnight the getter already falls back to 1, yet reading leaves the file alone: the old 7
  // is still there on the next line.
  EXPECT_EQ(getTodayValue(kCount, 1), 1);
  EXPECT_EQ(onDisk(kTodayDataFileName)["count"], 7);

  setTodayValue(kList, {});
  advance(0.1);
  // The first write of the new day drops count and stamps lastTime with the moment of the write,
  // which is midnight itself because the clock stands at setTime(0).
  EXPECT_EQ(onDisk(kTodayDataFileName), Json(Json::Object{{"list", Json::Array{}}, {"lastTime", midnight}}));
}

TEST_F(StoresTest, AChangeOfDayIsReportedOnceEvenAfterACheckOrARestartInsideTheMargin) {
  setTime(-2);
  EXPECT_FALSE(ZyTime::CheckIsSameDay()) << "there is no reference yet";
  // The margin after midnight is five seconds: at 3 and 4 the day still counts as the same, at 5
  // the change is reported, and at 6 the new day is already the reference.
  for (const auto& [seconds, same] : {std::pair{-1, true}, {3, true}, {4, true}, {5, false}, {6, true}}) {
    setTime(seconds);
    EXPECT_EQ(ZyTime::CheckIsSameDay(), same) << seconds;
  }

  // A login restarts the check: inside the margin that must not carry the reference into the new day.
  setTime(-2);
  ZyTime::InitCheckIsSameDay();
  setTime(3);
  ZyTime::InitCheckIsSameDay();
  setTime(5);
  EXPECT_FALSE(ZyTime::CheckIsSameDay());
  ZyTime::InitCheckIsSameDay();
  EXPECT_TRUE(ZyTime::CheckIsSameDay()) << "outside the margin it counts from now";
}

TEST_F(StoresTest, TheClockFollowsTheServerAndNotesJumpsBeyondTheTolerance) {
  const int64_t serverTime = clock.seconds() - 5000;
  // Moves only the device clock and synchronises to the same server time again, so any difference
  // between two syncs comes from the device.
  const auto moveDeviceClock = [&](double seconds) {
    clock.advance(seconds);
    ZyTime::SynTime(serverTime);
    return std::pair<int, int>(ZyTime::IsBeedChanged(), getValue(kTimeForward));
  };
  // A jump of 300 seconds is tolerated and one of 301 is noted. The comparison is with the
  // previous sync: before the last step the clock is 601 ahead, and going back 301 leaves just
  // 300, yet it gives -1. kTimeForward stays 1 once set.
  EXPECT_EQ(moveDeviceClock(0), std::pair(0, 0));
  EXPECT_EQ(moveDeviceClock(300), std::pair(0, 0));
  EXPECT_EQ(moveDeviceClock(301), std::pair(1, 1));
  EXPECT_EQ(moveDeviceClock(0), std::pair(1, 1));
  EXPECT_EQ(moveDeviceClock(-301), std::pair(-1, 1));

  // A server time or a stored offset more than a hundred years off is garbage, and would overflow the clock's sums.
  for (const int64_t garbage : {INT64_MAX, static_cast<int64_t>(clock.seconds()) + 3'155'760'001}) {
    // A hundred years of 365.25 days are 3,155,760,000 seconds, so the second value is one second
    // over the limit.
    ZyTime::SynTime(garbage);
    EXPECT_EQ(ZyTime::GetCurrentTime(), serverTime) << garbage;
  }
  // Neither this tiny server time nor the test shift of 1000 may show after the restart, where the
  // offset from the earlier syncs still has to give serverTime.
  ZyTime::SynTime(9999);
  setValue(kTestDeltaTime, 1000);
  GameState::flushAll();
  startServices();
  EXPECT_EQ(ZyTime::GetCurrentTime(), serverTime);
  setValue(Key<int64_t>{"jtdeltatime"}, INT64_MIN);
  GameState::flushAll();
  startServices();
  // The unusable stored offset is dropped, so the time is the plain device clock.
  EXPECT_EQ(ZyTime::GetCurrentTime(), clock.seconds());
}

TEST_F(StoresTest, MessagesAreKeptInOrderOfTimeForEachPartner) {
  MessageRecordManager written;
  written.addMessageRecordByUid(1, 2, {.msgId = 10, .time = 9});
  written.addMessageRecordByUid(1, 2, {.msgId = 11, .time = 4});
  advance(0.1);
  MessageRecordManager read;
  // The size is asserted because front() on an empty list is undefined. Message 11 was added
  // second but has the earlier time, 4 against 9, and so comes first.
  ASSERT_EQ(read.getMessageRecordByUid(1, 2).size(), 2u);
  EXPECT_EQ(read.getMessageRecordByUid(1, 2).front().msgId, 11);
  EXPECT_TRUE(read.getMessageRecordByUid(1, 3).empty());
}

TEST_F(DebugStoresTest, TheTimeShiftAppliesOnlyOnTheDevelopmentServer) {
  setTodayValue(kCount, 7);
  setValue(kTestDeltaTime, kSecondsPerDay);
  // A shift of one day makes today's value look expired, which gives the default 3. Reading it
  // that way does not delete it, since the 7 is back once the production server path switches the
  // shift off.
  EXPECT_EQ(getTodayValue(kCount), 3);
  launch.LaunchSrvPath = kProductionServer;
  EXPECT_EQ(getTodayValue(kCount), 7);
}

TEST_F(DebugStoresTest, TheDumpOfTheLoadedStoreShowsNoSecret) {
  for (const char* name :
       {"password", "token", "kHostSession", "kSvrTicket", "uuid", "devUuid", "pdenvUuid", "phUuid", "sdkUuid"}) {
    gUserDefaultMgr->write(name, "hush");
  }
  gUserDefaultMgr->write("certifications", *Json::parse(R"([{"pid": 4, "idCard": "hush"}])"));
  advance(0.1);
  startServices();
  // The first two conditions prove that the dump ran and kept field names, even nested ones.
  // Without them an empty log would pass the third.
  EXPECT_THAT(debugLog(), testing::AllOf(HasSubstr("LocalData:"), HasSubstr("idCard"), Not(HasSubstr("hush"))));
  // Hiding applies to the log alone: the stored password is unchanged.
  EXPECT_EQ(getValue(kPassword), "hush");
}

}  // namespace
}  // namespace lumora
