// Plays the shared effects through; the fixture fails on a missing picture or node.
#include "base/Install.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/layout/Layouts.h"
#include "engine/layout/Timeline.h"
#include "support/EngineTest.h"

namespace lumora {
namespace {

using EffectsTest = EngineTest;
using Events = std::vector<std::string>;

// In seconds. A timeline that runs longer is still counted as playing when the test looks, and
// fails it.
constexpr double kLongestEffect = 5;

// Reads the folder in the source tree, so a newly added effect is tested without being listed
// here.
std::filesystem::directory_iterator resourcesIn(const std::string& folder) {
  return std::filesystem::directory_iterator(sourceDirectory() / "res" / folder);
}

TEST_F(EffectsTest, TimelinesEndAndRaiseTheEventsThatPlayWaitsFor) {
  const std::map<std::string, Events> expected = {
      {"ccs/app/vfxs/node_poke_dh", {"showPet"}},
      {"ccs/app/vfxs/node_egg_light2", {"loopAnim"}},
      {"ccs/app/vfxs/node_get_pets", {"loopAnim"}},
      {"ccs/app/vfxs/node_win_0", {"showParticle", "loopAnim"}},
      {"ccs/app/vfxs/node_lose_0", {"showParticle", "loopAnim"}},
  };
  std::map<std::string, Events> heard;
  int playing = 0;
  for (const std::string folder : {"ccs/app/vfxs/", "ccs/app/anims/"}) {
    for (const auto& file : resourcesIn(folder)) {
      const std::string name = folder + file.path().stem().string();
      // The scene holds the layout, and the timeline is kept only as a weak handle.
      const Weak<Timeline> timeline = playTimeline(*scene().addChild(loadLayout(name)), name);
      ++playing;
      // The name is captured by value because it ends with this pass of the loop, while the map
      // lives on to the checks. Both callbacks are set before advance() moves the time on, so
      // nothing is missed.
      timeline->setEventCallback([&heard, name](std::string_view event) { heard[name].emplace_back(event); });
      timeline->setEndCallback([&playing] { --playing; });
    }
  }
  advance(kLongestEffect);
  // Each end callback takes one off, so zero means that every timeline started above has ended.
  EXPECT_EQ(playing, 0);
  // A timeline that raised nothing gets an empty list from the lookup and fails the comparison.
  // Events of timelines not listed in the table are not judged.
  for (const auto& [name, events] : expected) EXPECT_EQ(heard[name], events) << name;
}

TEST_F(EffectsTest, EveryParticleFileEmits) {
  for (const auto& file : resourcesIn("particle")) {
    auto* particles = scene().add<ParticleSystem>("particle/" + file.path().filename().string());
    // Time has to pass before anything is emitted, and particles must still be alive after it.
    advance(0.2);
    EXPECT_GT(particles->particleCount(), 0U) << file.path();
  }
}

}  // namespace
}  // namespace lumora
