/*
 * Follows events from the queue to the log server: how they are numbered, how long they wait, how
 * a long queue is packed and what the labels look like. Time moves in steps of one second, and the
 * arrivals are read from the server as lines of text.
 */
#include "app/models/pet/battle/FightMode.h"
#include "app/models/st/STManager.h"
#include "support/ModelTest.h"

namespace lumora {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

class StatisticsTest : public ModelTest {
 protected:
  void add(int count, int id = 1) {
    while (count-- > 0) gZySTMgr->addEvent(id);
  }

  // Takes the arrivals away as it counts them, so each call tells what came since the one before.
  size_t arrivedWithin(double seconds) {
    advance(seconds, 1);
    return server.takeLogEvents().size();
  }
};

TEST_F(StatisticsTest, NumbersStartAtTwoOutlastTheRunAndWrapAround) {
  add(1);
  // The first number is 2. The next run goes on with 3, and after 9999 comes 0.
  EXPECT_EQ(gZySTMgr->queue().getAllEvent().at(0).seq, 2);
  restart();
  add(1);
  setValue(kStnumber, 9999);
  add(1);
  advance(5, 1);
  EXPECT_THAT(server.takeLogEvents(), ElementsAre(EndsWith(";3;1;"), EndsWith(";0;1;")));
}

TEST_F(StatisticsTest, TheLongerTheQueueTheSoonerItLeaves) {
  add(1);
  EXPECT_EQ(arrivedWithin(5), 1u);
  // The count decides the wait: up to 4 events 30 seconds, 5 to 10 events 15, from 11 on 5. The
  // pairs sit on both sides of each limit, and nothing may arrive a second early.
  const struct {
    int count;
    double wait;
  } cases[] = {{4, 30}, {5, 15}, {10, 15}, {11, 5}, {100, 5}};
  for (const auto [count, wait] : cases) {
    add(count);
    EXPECT_EQ(arrivedWithin(wait - 1), 0u) << count;
    EXPECT_EQ(arrivedWithin(1), size_t(count)) << count;
  }
}

TEST_F(StatisticsTest, AVeryLongQueueIsSentAsCountsAndALostBatchIsNotRepeated) {
  // The 101 events pass the limit: 100 still went one by one in the test above, while here one
  // line per id carries the count, 100 and 1, and the time of adding, five seconds back.
  add(100, 7);
  add(1, 8);
  advance(5, 1);
  const auto now = std::to_string(clock.seconds() - 5);
  EXPECT_THAT(server.takeLogEvents(), ElementsAre(EndsWith(";7;100," + now), EndsWith(";8;1," + now)));

  server.fail("log", "refuse");
  add(1);
  EXPECT_EQ(arrivedWithin(60), 0u);
}

TEST_F(StatisticsTest, LabelsHaveTheLogServersForm) {
  const PetList team{
      std::make_shared<PetData>(PetData{.level = 9, .property = Trait::kHammer}),
      std::make_shared<PetData>(PetData{.level = 8, .property = Trait::kScissors, .property2 = Trait::kCloth})};
  const std::vector<Item> attachments{{ItemId::kGold, 500}, {ItemId::kDiamond, 10}};
  STManager& st = *gZySTMgr;
  // Looks at the newest entry of the queue, so each call is checked before anything is sent.
  const auto expectLast = [&](int id, const std::string& label) {
    EXPECT_EQ(st.queue().getAllEvent().back().id, id);
    EXPECT_EQ(st.queue().getAllEvent().back().label, label);
  };

  st.stLEGetSignRewardSuccess(SignRewardKind::kDiamondWheel);
  expectLast(123, "1;nil");
  ui.sceneName.clear();
  // Semicolon, line break, comma, quote and dollar sign each become a star, since they would break
  // the fields of the label.
  st.stLEClientError("a;b\nc,\"$");
  expectLast(104, "UNKNOWN;a*b*c***");
  st.stLEMailClicked(1, 0, attachments);
  expectLast(122, "1;0;有附件;101-500,201-10");
  st.stLEMailClicked(1, 0, {});
  expectLast(122, "1;0");
  // Plundering adds both traits, with 0 for a missing one: level 9 gives 9-2-0. The tower below
  // writes the first trait alone, 9-2.
  st.stLEFightStart(FightMode::kPlunder, 77, team, {});
  expectLast(147, "2;77;9-2-0,8-1-3;");
  st.stLEFightStart(FightMode::kTower, 4, team, team);
  expectLast(147, "1;4;9-2,8-1;9-2,8-1");
  st.stLEFightingGuide(4, 1, team[1].get(), nullptr);
  expectLast(110, "4;1;8-3;nil-nil");
  st.stLEFightEnd(FightMode::kTower, 4, true, 1.5, std::nullopt);
  expectLast(149, "1;4;true;1.5;12000;nil;0");
  // Fractions are cut off, not rounded: 10.9 becomes 10.
  st.stLECollectPet(9, 3, 10.9, 99.9);
  expectLast(137, "9;3;10;99");
  st.stLERmbFuncActived(adStatId(kAdPosPlunder, 2), FuncStep::kOffered);
  expectLast(130, "9_2;1;nil;nil");
  // The text is split at the double hash and its last part is written first: c, a, b.
  st.stLEAdClicked({.id = 1, .awardGold = 5}, "a##b##c", "v");
  expectLast(0, "1,nil,nil,nil;v;c;a;b;5;nil");
}

}  // namespace
}  // namespace lumora
