/*
 * Checks the playing of skeleton clips and particle emitters on a stepped clock, with small
 * resources written by the tests themselves. Skeleton events and completions go into one list,
 * which shows their order, while poses and particles are checked by the colours at chosen points,
 * by bone positions or by counts.
 */
#include "engine/PictureTest.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Skeleton.h"

namespace lumora {
namespace {

using testing::ElementsAre;

class SkeletonTest : public PictureTest {
 protected:
  SkeletonTest() {
    writeResource("rig.json", R"({
      "texture": "quarters.png", "frames": {"red": {"rect": [0, 0, 16, 16], "size": [16, 16]}},
      "bones": [{"name": "root", "parent": -1}, {"name": "hand", "parent": 0, "x": 100}],
      "slots": [{"bone": 1, "frame": "red"}],
      "clips": {
        "idle": {"duration": 0.25},
        "lift": {"duration": 1, "tracks": [{"bone": 0, "property": "rotation", "keys": [[0, 0, "linear"], [1, -90]]}]},
        "attack": {"duration": 0.45, "events": [{"time": 0.2, "name": "hit"}],
                   "tracks": [{"bone": 1, "property": "x", "keys": [[0, 0, "step"], [0.2, 50]]}]}}})");
    skeleton = scene().add<Skeleton>("rig.json");
    skeleton->setEventCallback([this](std::string_view name) { heard.emplace_back(name); });
    skeleton->setCompleteCallback([this](std::string_view name) { heard.emplace_back(name); });
  }

  // Turns null once the skeleton is gone, which the removal test relies on.
  Weak<Skeleton> skeleton;
  std::vector<std::string> heard;
};

TEST_F(SkeletonTest, QueuedClipsFollowAndOnlyNaturalEndsComplete) {
  skeleton->play("lift");
  advance(0.9);
  skeleton->play("attack");
  skeleton->queue("idle", true);
  skeleton->setTimeScale(2);
  engine.step(0.5);
  // "lift" was replaced at 0.9 of its 1 second, so it never completes. The step of 0.5 at double
  // speed plays 1 second: the hit at 0.2, the end of "attack" at 0.45, and the ends of "idle" at
  // 0.7 and 0.95.
  EXPECT_THAT(heard, ElementsAre("hit", "attack", "idle", "idle"));

  heard.clear();
  skeleton->clearTracks();
  advance(2);
  EXPECT_THAT(heard, ElementsAre());
}

TEST_F(SkeletonTest, ARestartFromACallbackLosesNoTime) {
  int rounds = 0;
  skeleton->setCompleteCallback([&](std::string_view) {
    ++rounds;
    skeleton->clearTracks();
    skeleton->play("attack");
  });
  skeleton->play("attack");
  advance(9);
  // 9 seconds hold exactly 20 rounds of 0.45. If a restart dropped the rest of its step, the
  // rounds would drift and the last would come too late.
  EXPECT_EQ(rounds, 20);
}

TEST_F(SkeletonTest, ASkeletonRemovedInItsEventSaysNoMore) {
  skeleton->setEventCallback([&](std::string_view) { skeleton->removeFromParent(); });
  skeleton->play("attack");
  // One step covers both the hit at 0.2 and the end at 0.45. The fixture's complete callback is
  // still set, so an empty list shows that the completion was not reported after the removal.
  engine.step(1);
  EXPECT_FALSE(skeleton);
  EXPECT_THAT(heard, ElementsAre());
}

TEST_F(SkeletonTest, TracksCombineAndTheLastPoseHolds) {
  skeleton->setPosition({200, 200});
  skeleton->play("lift");
  skeleton->play("attack", false, 1);
  advance(2);
  // Both clips are needed to get there: "attack" moves the hand from 100 to 150 along the root,
  // and "lift" turns that onto the vertical, from (200, 200) to (200, 350). Both have ended by
  // now, so the pose is a held one. The hand's place at setup, (300, 200), must be empty.
  EXPECT_THAT(colorsAt({{200, 350}, {300, 200}}), ElementsAre(kRed, kBlack));
  skeleton->setToSetupPose();
  skeleton->clearTracks();
  EXPECT_EQ(skeleton->bonePosition("hand"), Vec2(100, 0));
}

using ParticleTest = PictureTest;

TEST_F(ParticleTest, EmittersKeepTheirTimesAndTheSystemRemovesItself) {
  writeResource("p.json", R"({"emitters": [
      {"image": "quarters.png", "burst": 5, "life": 0.5, "angle": 90, "speed": 600, "size": 64},
      {"image": "quarters.png", "delay": 1, "rate": 10, "duration": 1, "life": 2}]})");
  const Weak<ParticleSystem> system = scene().add<ParticleSystem>("p.json");
  advance(11 * kFrame);
  system->setPosition({100, 100});
  // Only the burst so far, as the second emitter waits for 1 second.
  EXPECT_EQ(system->particleCount(), 5u);
  EXPECT_THAT(colorsAt({{76, 324}}), ElementsAre(kRed));
  advance(2);
  // The burst has died after 0.5, and the second emitter has made 10 a second for its 1 second.
  // Each lives for 2, so none of them is gone yet.
  EXPECT_EQ(system->particleCount(), 10u);
  advance(2);
  EXPECT_FALSE(system);
}

}  // namespace
}  // namespace lumora
