// The hunters, their queue, the storehouse and the staff.
#include "app/configs/rows/FarmRows.h"
#include "app/models/pet/PetTables.h"
#include "app/models/pet/farm/Production.h"
#include "app/models/pet/farm/Staff.h"
#include "app/views/home/FarmTest.h"
#include "app/views/home/hunt/PetRunningNode.h"
#include "app/views/home/hunt/WorkPath.h"
#include "engine/anim/Skeleton.h"

namespace lumora {
namespace {

// Runs real touches against the hunting path. Runners are indexed from 0 and seats from 1, so with
// every pet out from the start, runner(0) belongs to seat 1.
class Hunt : public FarmTest {
 protected:
  static PetRunningNode& runner(size_t index) { return *farm().path().runners().at(index); }
  // A sale moves treasure from storage to gold and leaves this sum alone, so it grows by what the
  // pets bring home.
  static double wealth() { return pets().wallet().getGold() + pets().wallet().getStorage(); }

  static Json saveWithoutStaff(std::vector<PetData> records) {
    Json save = saveWith(std::move(records));
    save.set("feederlevel", 0);
    save.set("stockmanlevel", 0);
    // Steps 11 to 16 are the forced tutorial. They are marked done, while 21 and 23 stay open so
    // that the feeding guide can appear.
    save.set("guideProgress",
             toJson(std::map<int, bool>{{11, true}, {12, true}, {13, true}, {14, true}, {15, true}, {16, true}}));
    return save;
  }
};

TEST_F(Hunt, TheFirstLapSkipsTheMealAndTheSecondEats) {
  drive::Driver& game = playWith({pet(2)});
  game.drag("seat1", "pnlStart");
  std::vector<int> route;
  // The condition samples the point repeatedly and records it only when it changes, so a long stay
  // at one point counts once.
  game.waitFor(
      "a meal",
      [&] {
        if (route.empty() || route.back() != runner(0).getCurPosId()) route.push_back(runner(0).getCurPosId());
        return runner(0).getCurAction() == PetAction::kEat;
      },
      90);

  // The first lap joins at 2, 3, 4 and goes on from 39 through the trough at 43 without eating.
  // The second runs from 6 to 43, and points 16 to 20 are left out because a runner never reports
  // them.
  std::vector<int> expected{2, 3, 4, 39, 40, 41, 42, 43};
  for (int point = 6; point <= 43; ++point) {
    if (point <= 15 || point >= 21) expected.push_back(point);
  }
  EXPECT_EQ(route, expected);
}

TEST_F(Hunt, RunnersQueueBehindTheEaterAndMoveUpWhenItIsRecalled) {
  drive::Driver& game = playWith({hunter(30, 43), hunter(30, 36), hunter(30, 33), hunter(30, 18)});
  // The fourth hunter starts at 18, inside the stretch from 16 to 20, where a pet is not drawn.
  EXPECT_FALSE(view(runner(3), "imgSprite").isVisible());
  game.wait(8);
  EXPECT_EQ(farm().path().getFeedingNode(), &runner(0));
  EXPECT_EQ(on(2)->posId, 42);
  EXPECT_EQ(on(3)->posId, 41);

  game.tap("seat1/btnAct");
  game.wait(2);
  // The eater is identified by its record. Everyone behind the recalled pet moves up one place, so
  // seat 3's goes from 41 to 42.
  EXPECT_EQ(farm().path().getFeedingNode()->getPetData(), on(2));
  EXPECT_EQ(on(3)->posId, 42);
}

TEST_F(Hunt, PetsAtTheTroughAndTheFarBendShowWhole) {
  // Big beasts at the trough, in the queue behind it and at the bend by the left edge, where the path is nearest the
  // sides.
  drive::Driver& game = playWith({hunter(99, 43), hunter(60, 42), hunter(30, 41), hunter(80, 24), hunter(45, 23)});
  // Tests the sides only, on the first skeleton under the sprite. A runner without a skeleton
  // counts as not shown.
  const auto onScreen = [&](size_t index) {
    for (const auto& child : view(runner(index), "imgSprite").children()) {
      if (auto* skeleton = dynamic_cast<Skeleton*>(child.get())) {
        const Rect box = skeleton->worldTransform().apply(skeleton->bounds());
        if (box.x >= 0 && box.right() <= screenSize().width) return true;
        ADD_FAILURE() << box.x << " to " << box.right();
        return false;
      }
    }
    return false;
  };
  // The waits add up, so the looks are at 0, 1 and 4 seconds, while the failure message gives only
  // the last wait.
  for (const double seconds : {0.0, 1.0, 3.0}) {
    game.wait(seconds);
    for (size_t index = 0; index < 5; ++index) {
      EXPECT_TRUE(onScreen(index)) << "pet " << index << " at point " << runner(index).getCurPosId() << " after "
                                   << seconds << " s";
    }
  }
}

TEST_F(Hunt, TenMinutesOfAFullFarmEarnWhatTheRulesGive) {
  drive::Driver& game = play(fixture("full.json"));
  // This bonus is the factor 1.1 in the treasure formula below, so another value here would make
  // that formula wrong.
  ASSERT_EQ(game.text("labIndicate"), "+10%");
  game.wait(60);
  const double goldBefore = pets().wallet().getGold();
  const double wealthBefore = wealth();
  game.wait(600);

  // The feeder keeps up with this team, so that a lap is the walk and the three stops.
  const auto& points = pets().tables().getPointConfigs();
  double lap = 0;
  for (size_t from = 5; from < points.size(); ++from) {
    // The last point leads back to index 5, which closes the lap. The points before index 5 belong
    // only to the way in.
    const PointRow& to = points[from + 1 < points.size() ? from + 1 : 5];
    // Stretches that start at points 15 to 20 add no walking distance.
    if (points[from].id < 15 || points[from].id >= 21) lap += distance({points[from].x, points[from].y}, {to.x, to.y});
  }
  double treasure = 0;
  for (const auto& hunter : farm().path().runners()) {
    const PetRow& row = *pets().tables().getPetConfig(hunter->getPetData()->level);
    const double meal = std::max(0.1, row.food / pets().staff().getCurFeedSpeed());
    // Trips in 600 seconds times the load and the bonus. The two stops are in milliseconds: a 30 s
    // walk, a 2 s meal and 8000 ms of stops make a 40 s cycle, which is 15 trips.
    treasure += 600 / (lap / row.wspeed + meal + (row.dTime + row.uTime) / 1000) * row.bring * 1.1;
  }
  const StockmanRow& stockman = pets().staff().getStockmanData();
  // The stockman cannot sell more than came in. A frequency of 5000 ms gives 120 sales in the ten
  // minutes, each of the stockman's amount.
  const double sold = std::min(treasure, 600 / (stockman.frequency / 1000) * stockman.amount);
  EXPECT_NEAR((wealth() - wealthBefore) / treasure, 1, 0.03);
  EXPECT_NEAR((pets().wallet().getGold() - goldBefore) / sold, 1, 0.03);
}

TEST_F(Hunt, WithoutAFeederThePlayerFeedsThreeTimesAndThenHires) {
  drive::Driver& game = play(saveWithoutStaff({hunter(1, 43), hunter(1, 42), hunter(1, 41), hunter(1, 40)}));
  game.wait(6);
  EXPECT_TRUE(game.shows("GuideLayer"));
  EXPECT_TRUE(showsBubble(21));
  for (int meal = 0; meal < 3; ++meal) {
    EXPECT_FALSE(game.shows("imgFeeder"));
    game.until("text=等待喂食");
    game.tap("btnFeeder");
  }
  EXPECT_TRUE(showsBubble(23));

  // The fourth tap hires instead of feeding, and the new feeder then serves the pet that is
  // waiting.
  game.until("text=等待喂食");
  game.tap("btnFeeder");
  EXPECT_EQ(game.text("btnFeeder/labLevel"), "1");
  EXPECT_FALSE(game.shows("text=等待喂食") || game.shows("GuideLayer") || game.shows("imgFeeder"));
  // Seat 4's hunter starts at 40, so a smaller number means that it has passed the trough at 43
  // and begun a new lap.
  game.waitFor("the end of the meal", [] { return on(4)->posId < 40; });
}

TEST_F(Hunt, WithoutAStockmanThePlayerCollectsFiveTimesAndThenHires) {
  Json save = saveWithoutStaff({hunter(1, 29)});
  Json progress = save["guideProgress"];
  // With step 23 done and a feeder in place, the feeder's guide does not come up in place of the
  // stockman's.
  progress.set("23", true);
  save.set("guideProgress", progress);
  save.set("feederlevel", 1);
  save.set("kStorage", 20000);
  drive::Driver& game = play(save);
  game.until("GuideLayer");

  const double gold = pets().wallet().getGold();
  for (int collection = 0; collection < 5; ++collection) game.tap("btnCangku");
  // Each tap collects 3000, so five take 15000 of the 20000 and leave a remainder for the stockman
  // to sell.
  EXPECT_EQ(pets().wallet().getGold(), gold + 5 * 3000);
  EXPECT_TRUE(game.shows("imgStockman"));

  game.tap("btnCangku");
  EXPECT_EQ(game.text("btnStockman/labLevel"), "1");
  game.waitFor("the rest to be sold", [] { return pets().wallet().getStorage() == 0; });
}

}  // namespace
}  // namespace lumora
