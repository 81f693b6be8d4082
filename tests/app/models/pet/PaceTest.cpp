// The shipped economy, played for an hour a day from the first egg to the highest level.
#include <fmt/format.h>

#include "app/models/pet/PetTables.h"
#include "app/models/pet/SteadyPlayer.h"
#include "app/utils/ZyTime.h"
#include "support/ModelTest.h"

namespace lumora {
namespace {

class PaceTest : public ModelTest {
 protected:
  /// Prints the curve. A wall is a level that takes more play than twice the mean of the three before, plus `slack`.
  void expectSteadyClimb(int visitsADay, double slack) {
    constexpr int kTwoYears = 730;
    // Nothing is to be sent: no boxes fall outside the home scene, and the statistics have no address.
    ui.sceneName.clear();
    gLaunch->LaunchLogUrl.clear();

    const int highest = pets().tables().getMaxPetLevel();
    SteadyPlayer player(pets(), clock);
    const std::map<int, double>& reached = player.reached();
    for (int visit = 0; visit < kTwoYears * visitsADay && !reached.contains(highest); ++visit) {
      player.play(static_cast<double>(kSecondsPerHour) / visitsADay);
      player.stayAway((kSecondsPerDay - kSecondsPerHour) / visitsADay);
    }
    ASSERT_TRUE(reached.contains(highest)) << "stuck at level " << reached.rbegin()->first;
    EXPECT_LE(reached.at(8), 20 * kSecondsPerMinute);

    std::string curve;
    for (int level = 8; level <= highest; ++level) {
      const double took = reached.at(level) - reached.at(level - 1);
      const double usual = (reached.at(level - 1) - reached.at(level - 4)) / 3;
      EXPECT_TRUE(level < 10 || took <= 2 * usual + slack) << "a wall at level " << level;
      curve += fmt::format("level {:3}: {:3.0f} min, {:5.1f} h in all\n", level, took / kSecondsPerMinute,
                           reached.at(level) / kSecondsPerHour);
    }
    fmt::print("{}", curve);
    EXPECT_EQ(ui.dataErrors, 0);
  }
};

TEST_F(PaceTest, FourVisitsADayMeetNoWall) { expectSteadyClimb(4, 0); }

// A whole night's income arrives at once and can buy a level in minutes, which moves up to a sitting on to the next.
TEST_F(PaceTest, OneSittingADayIsNeverMoreThanASittingLate) { expectSteadyClimb(1, kSecondsPerHour); }

}  // namespace
}  // namespace lumora
