// The sign-in draw paid with its answer lost, then settled by the start's record on a bad network: the game killed
// before the record comes and a moment after the prize shows, the record itself failing first, a day passing before
// the game starts again. Each time what the draw paid shows once, nothing is left in doubt, and the next draw goes
// as its own wheel chose.

#include "app/models/pet/FarmSync.h"
#include "app/models/pet/wallet/ClaimDoubts.h"
#include "app/utils/NumberText.h"
#include "app/views/alert/reddiamond/RedDiamondTest.h"
#include "common/GameState.h"
#include "common/WallClock.h"

namespace lumora {
namespace {

enum class Road {
  /// Killed while the draw's answer is awaited; the next start's record settles it.
  kKilledAtOnce,
  /// The same, and the start's record answered 500 and lost before one comes.
  kKilledAndTheRecordFailing,
  /// Settled by a record, and killed a moment after its prize shows.
  kKilledAfterItsPrize,
  /// Killed, and started again the next day.
  kKilledOverMidnight,
};

struct DrawRoad {
  const char* name;
  Road road;
};

void PrintTo(const DrawRoad& road, std::ostream* out) { *out << road.name; }

const DrawRoad kRoads[] = {
    {"KilledAtOnce", Road::kKilledAtOnce},
    {"KilledAndTheRecordFailing", Road::kKilledAndTheRecordFailing},
    {"KilledAfterItsPrize", Road::kKilledAfterItsPrize},
    {"KilledOverMidnight", Road::kKilledOverMidnight},
};

class ADrawFoundTakenUnderAttackTest : public RedDiamondTest, public testing::WithParamInterface<DrawRoad> {
 protected:
  Road road() const { return GetParam().road; }

  /// The game dies at once, and starts again `secondsLater`, its record meeting `faults` first.
  void kill(double secondsLater = 0, std::vector<const char*> faults = {}) {
    for (const char* fault : faults) driver().server().fail("pullData", fault);
    GameState::abandonAll();
    driver().restart(secondsLater);
    driver().until("HomeFrameLayer", 30);
  }
};

TEST_P(ADrawFoundTakenUnderAttackTest, ShowsWhatItPaidOnce) {
  drive::Driver& game = arrive();
  Account before;
  ASSERT_NO_FATAL_FAILURE(drawIntoDoubt("lose-reply", before));
  const std::string paid = drawPrizeSince(before);

  switch (road()) {
    case Road::kKilledAtOnce:
      kill();
      break;
    case Road::kKilledAndTheRecordFailing:
      kill(0, {"500", "lose-reply"});
      break;
    case Road::kKilledAfterItsPrize:
      closeDialogs();
      pets().sync().requestPullData();
      for (int look = 0; look < 100 && prizesSeen_.empty(); ++look) watch(kLook);
      ASSERT_EQ(prizesSeen_.size(), 1u);
      game.wait(0.3);
      kill();
      break;
    case Road::kKilledOverMidnight:
      kill(static_cast<double>(kSecondsPerDay));
      break;
  }
  // A record that comes while the sign-in is up turns its wheel, which shows the prize once it stops.
  watch(16);
  closeDialogs();
  pets().sync().requestPullData();
  watch(70);
  EXPECT_THAT(prizesSeen_, testing::ElementsAre(paid)) << "what the draw paid, shown once";
  EXPECT_FALSE(pets().doubts().idInDoubt("signIn2"));
  EXPECT_EQ(held(), game.server().account().redDiamond);
  EXPECT_EQ(calls("signIn2").size(), 1u) << "the draw sent again";
}

INSTANTIATE_TEST_SUITE_P(Draws, ADrawFoundTakenUnderAttackTest, testing::ValuesIn(kRoads), kRowName);

}  // namespace
}  // namespace lumora
