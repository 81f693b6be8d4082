/*
 * Writes small JSON layouts into the test's resources, loads them by name and checks the nodes
 * that result. Loaded nodes join the running scene, so sizes in percent follow the stage and
 * timelines move with advance().
 */
#include "engine/layout/Layouts.h"
#include "engine/layout/Timeline.h"
#include "support/EngineTest.h"

namespace lumora {
namespace {

class LayoutTest : public EngineTest {
 protected:
  void write(const std::string& name, std::string_view text) { writeResource(name + ".json", text); }
  static Node* show(std::string_view name) { return Stage::current().runningScene()->addChild(loadLayout(name)); }
};

TEST_F(LayoutTest, SubLayoutsAndStylesCombineAndEdgesFollowTheScreen) {
  write("row", R"({"size": [100, 40], "children": [{"name": "lab", "text": "a", "pos": "center"}]})");
  write("screen", R"({"size": "fill", "styles": {"corner": {"pos": ["100%-10", "100%-20"], "anchor": "topRight"}},
    "children": [{"name": "row", "layout": "row", "style": "corner", "size": ["50%", 40],
                  "with": {"lab": {"text": "b"}}}]})");
  // The row is half of 720 wide and hangs by its top right corner from (710, 1260), so its centre
  // is (710 - 180, 1260 - 20) = (530, 1240). At 920 x 1600 the same sums give (680, 1560).
  const Node* label = show("screen")->findViewByName("lab");
  EXPECT_EQ(label->plainText(), "b");
  EXPECT_LT(distance(label->worldPosition(), {530, 1240}), 0.01);
  Stage::current().setSize({920, 1600});
  EXPECT_LT(distance(label->worldPosition(), {680, 1560}), 0.01);
}

TEST_F(LayoutTest, AMalformedLayoutIsRefusedWithItsName) {
  int number = 0;
  for (const char* text :
       {"{", "[]", R"({"children": 3})", R"({"children": [4]})", R"({"type": "spaceship"})", R"({"postion": [1, 2]})",
        R"({"pos": [1]})", R"({"pos": ["half", 1]})", R"({"z": 1e30})", R"({"layout": "bad9"})",
        R"({"styles": {"a": {"style": "a"}}, "style": "a"})", R"({"with": {"nobody": {}}})", R"({"play": "loop"})",
        R"({"play": "once", "timeline": {"frames": 9, "tracks": {".": {"x": [[5, 0], [1, 0]]}}}})"}) {
    // The number is part of the test: the tenth text is written as "bad9" and names that layout,
    // so it includes itself. A case inserted before it would change this.
    const std::string name = "bad" + std::to_string(number++);
    write(name, text);
    EXPECT_THAT([&] { loadLayout(name); }, testing::ThrowsMessage<ResourceError>(testing::StartsWith(name + ".json")))
        << text;
  }
}

TEST_F(LayoutTest, ATimelineAnnouncesEachEventOnceAndMayBeRestartedFromOne) {
  write("hatch", R"({"children": [{"name": "egg"}], "timeline": {"frames": 60,
    "events": {"start": 0, "loopAnim": 29, "late": 30}, "tracks": {"egg": {"x": [[0, 0], [60, 60]]}}}})");
  Node* node = show("hatch");
  std::string heard;
  const auto note = [&](std::string_view event) { heard += std::string(event) + ' '; };
  playTimeline(*node, "hatch.csb")->setEventCallback([&](std::string_view event) {
    note(event);
    if (event != "loopAnim") return;
    // Without this the first run would go on and announce its own "late" at frame 30.
    node->stopAllActions();
    playTimeline(*node, "hatch", {.from = 30, .to = 45, .loop = true})->setEventCallback(note);
  });
  advance(1.1);
  EXPECT_EQ(heard, "start loopAnim late late late ");
  // On this track x equals the frame, so the loop from 30 to 45 is six frames into its third pass,
  // which agrees with the three "late".
  EXPECT_NEAR(node->findViewByName("egg")->position().x, 36, 0.01);
}

}  // namespace
}  // namespace lumora
