/*
 * Checks how tutorial steps are saved, kept over a restart, reported as events and counted as done
 * for a player who already has pets. The tests record steps by line and id, then ask the manager
 * or read what it sent.
 */
#include "app/models/guide/GuideManager.h"
#include "app/models/st/STManager.h"
#include "support/ModelTest.h"

namespace lumora {
namespace {

class GuideTest : public ModelTest {
 protected:
  // Fetched anew at each call, since a reference kept over restart() could outlive its manager.
  GuideManager& guide() { return gMgr->getGuideManager(); }
};

TEST_F(GuideTest, OnlyTheLastMainStepFinishesTheMainLine) {
  const Heard steps(EVENT_GUIDE_FINISHED);
  // Each of the four saves sends an event, but the first is on another line, the second passes
  // false and the third is an earlier step.
  guide().saveGuideStepState(kStaffGuideLine, kGuideBuyMoreEggs);
  guide().saveGuideStepState(kMainGuideLine, kGuideBuyMoreEggs, false);
  guide().saveGuideStepState(kMainGuideLine, kGuideSendToWork);
  EXPECT_FALSE(guide().isMainlineGuideFinish());
  guide().saveGuideStepState(kMainGuideLine, kGuideBuyMoreEggs);
  ASSERT_EQ(steps.size(), 4u);
  EXPECT_EQ(std::ranges::count(steps, true, &GuideFinished::isLstMainGuide), 1);

  restart();
  EXPECT_TRUE(guide().isMainlineGuideFinish());
  // This step was not saved above; the finished main line counts it as done, but not the feeding
  // step.
  EXPECT_TRUE(guide().isDoneGuideStep(kGuideOpenFirstEgg));
  EXPECT_FALSE(guide().isDoneGuideStep(kGuideFeed));
  EXPECT_TRUE(guide().isValidCurGuideStep(kMainGuideLine, 16));
  EXPECT_FALSE(guide().isValidCurGuideStep(kMainGuideLine, 17));
  EXPECT_FALSE(guide().isValidCurGuideStep(9, 1));
}

TEST_F(GuideTest, FarmStepsAreReported) {
  for (const int id : {21, 22, 32, 33, 94}) guide().saveGuideStepState(kStaffGuideLine, id);
  std::vector<std::string> labels;
  for (const QueuedEvent& event : gZySTMgr->queue().getAllEvent()) labels.push_back(event.label);
  // Steps 32 and 94 leave no event, so five saves give three labels.
  EXPECT_THAT(labels, testing::ElementsAre("21;2", "22;2;0,12000", "33;2"));
}

TEST_F(GuideTest, OldProgressCountsUntilAStepIsRecorded) {
  setValue(kGuideProgress, {{kGuideFeed, true}});
  EXPECT_TRUE(guide().isDoneGuideStep(kGuideFeed));
  // One recorded step is enough to put the old progress out of use, so feeding no longer counts.
  guide().saveGuideStepState(kStaffGuideLine, kGuideCollect);
  EXPECT_FALSE(guide().isDoneGuideStep(kGuideFeed));
}

TEST_F(GuideTest, ARestoredPlayerSkipsTheTutorial) {
  loginWithPets({4});
  EXPECT_TRUE(guide().isMainlineGuideFinish());
  for (const int id : {11, 24, 33, 94}) EXPECT_TRUE(guide().isDoneGuideStep(id)) << id;
  EXPECT_THAT(guide().getOneTips("no such category"), testing::StartsWith("提示："));
}

}  // namespace
}  // namespace lumora
