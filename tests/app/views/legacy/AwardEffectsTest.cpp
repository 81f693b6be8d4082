// The animated award dialog and the effects it is built from.
#include <cmath>
#include <set>

#include <fmt/format.h>

#include "app/uikit/NetImage.h"
#include "app/views/legacy/GainAwardAlertLayer.h"
#include "app/views/legacy/GameEffect.h"
#include "app/views/legacy/ImageEffect.h"
#include "app/views/legacy/SparkEffect.h"
#include "base/JsonFields.h"
#include "engine/render/Sprite.h"
#include "support/Heard.h"
#include "support/UiTest.h"

namespace lumora {
namespace {

using AwardEffectsTest = UiTest;

// Without parameters, or with parameters that name no effectNode, the result is empty and there is
// nothing to run. The loop then runs the same one-second action once and repeating. Its node is
// placed at (500, 500), far from startPos, so the positions read below show that the action jumps
// to startPos first and does not move on from where the node stood.
TEST_F(AwardEffectsTest, AMoveScaleAndFadeStartsFromItsStartAndMayRepeat) {
  EXPECT_FALSE(GameEffect::getMoveToScaleToFadeToActionWithNode(std::nullopt));
  EXPECT_FALSE(GameEffect::getMoveToScaleToFadeToActionWithNode(GameEffect::MoveScaleFadeParams{}));

  for (const bool isForever : {false, true}) {
    Node& node = place(create<Node>(), {500, 500});
    node.runAction(
        GameEffect::getMoveToScaleToFadeToActionWithNode(GameEffect::MoveScaleFadeParams{.effectNode = &node,
                                                                                         .actionTime = 1,
                                                                                         .startScale = 0.5f,
                                                                                         .endScale = 2,
                                                                                         .startPos = {0, 0},
                                                                                         .endPos = {100, 40},
                                                                                         .isForever = isForever}));
    // Halfway through the second, x is halfway from 0 to 100. An opacity of 128 is half of 255, so
    // the fade runs from clear to opaque. The tolerances allow for whole frames.
    game.wait(0.5);
    EXPECT_NEAR(node.position().x, 50, 2);
    EXPECT_NEAR(node.opacity(), 128, 5);
    // This brings the total to 1.02 s, just past one round. A repeating action has then begun
    // again and is about 0.02 s in: x near 2 and the scale near 0.53, which the bounds of 5 and
    // 0.6 admit.
    game.wait(0.52);
    if (isForever) {
      // Back at the start and on its way again.
      EXPECT_LT(node.position().x, 5);
      EXPECT_LT(node.scale().x, 0.6);
    } else {
      // The finished action has to rest exactly on its end values, so these comparisons have no
      // tolerance.
      EXPECT_EQ(node.position(), Vec2(100, 40));
      EXPECT_EQ(node.scale().x, 2);
      EXPECT_EQ(node.opacity(), 255);
    }
  }
}

TEST_F(AwardEffectsTest, SparksBurstWithinTheirRadiusThenStopAndDie) {
  auto spark = create<SparkEffect>(SparkParams{.emitRadius = 50, .emitMax = 10, .gracityY = 0, .flotage = 0});
  spark->update(1.0 / 60);
  const size_t burst = spark->getParticleCount();
  // emitMax is an upper limit for one burst, not its size, so a smaller burst passes as well.
  EXPECT_LE(burst, 10u);
  for (const auto& child : spark->children()) {
    EXPECT_LE(std::abs(child->position().x), 50);
    EXPECT_LE(std::abs(child->position().y), 50);
  }
  // Each frame bursts again while the emitting lasts.
  for (int frame = 0; frame < 8; ++frame) spark->update(1.0 / 60);
  // With the first update, nine frames or 0.15 s have passed, which is longer than the default
  // emitting time.
  EXPECT_FALSE(spark->isEmitting());
  const size_t most = spark->getParticleCount();
  // Another 0.1 s adds no particle, as the emitting is over, and removes none, as they all outlive
  // it. The 0.35 s after that is enough for the last of them to die.
  spark->update(0.1);
  EXPECT_EQ(spark->getParticleCount(), most);
  spark->update(0.35);
  EXPECT_EQ(spark->getParticleCount(), 0u);

  // A lifeTime of -1 keeps the effect emitting even after one step of 100 s, and an emitMax of 0
  // keeps its bursts empty.
  auto endless = create<SparkEffect>(SparkParams{.lifeTime = -1, .emitMax = 0});
  endless->update(100);
  EXPECT_TRUE(endless->isEmitting());
  EXPECT_EQ(endless->getParticleCount(), 0u);
}

TEST_F(AwardEffectsTest, SparklesLandOnTheShapeWithinTheirRegionAndAreReused) {
  const auto regions = [](std::string_view json) { return fromJsonOr<EmissionRegions>(*Json::parse(json)); };
  // The ring's rows 95 to 105, and a corner where it has no pixel.
  ImageEffect& band =
      place(create<ImageEffect>(ImageEffectParams{.fileName = "effect/pixels_ring.json",
                                                  .rectList = regions(R"({"rectList": [{"weight": 100, "rectList": [
                                    {"x": 0, "y": 95, "width": 200, "height": 10}]}]})"),
                                                  .updateCount = 0}),
            {});
  // Places are drawn at random, so fifty draws are checked. With updateCount at 0 the sparkles
  // come from these direct calls. ASSERT guards the draw, because the next lines read the position
  // it returns.
  for (int i = 0; i < 50; ++i) {
    const auto at = band.addParticle();
    ASSERT_TRUE(at);
    EXPECT_GE(at->y, 95);
    EXPECT_LE(at->y, 105);
    // The ring is 20 wide on this band: its middle stays empty.
    EXPECT_TRUE(at->x < 40 || at->x > 160) << at->x;
  }
  // Five seconds outlast every sparkle made above. Finished ones are kept in a free list and still
  // counted as particles, so both counts agree. The next addParticle takes one from that list, and
  // the total stays as it was.
  game.wait(5);
  const size_t made = band.getParticleCount();
  EXPECT_EQ(band.getFreeCount(), made);
  band.addParticle();
  EXPECT_EQ(band.getParticleCount(), made);

  ImageEffect& sparse =
      place(create<ImageEffect>(ImageEffectParams{.fileName = "effect/pixels_ring.json",
                                                  .rectList = regions(R"({"weightCount": 100, "rectList": [
                                      {"weight": 50, "rectList": [{"x": 0, "y": 0, "width": 200, "height": 200}]}]})"),
                                                  .updateCount = 0}),
            {});
  // The one region weighs 50 of a weightCount of 100, so about half of the draws pick no region
  // and give no sparkle. Around 50 misses are expected in 100 draws; the limits of 20 and 80 lie
  // far enough out for chance not to cross them.
  int none = 0;
  for (int i = 0; i < 100; ++i) none += sparse.addParticle() ? 0 : 1;
  EXPECT_GT(none, 20);
  EXPECT_LT(none, 80);

  ImageEffect& empty = place(create<ImageEffect>(ImageEffectParams{
      .fileName = "effect/pixels_ring.json",
      .rectList =
          regions(R"({"rectList": [{"weight": 100, "rectList": [{"x": 0, "y": 95, "width": 5, "height": 10}]}]})"),
      .updateCount = 0}));
  // The region is picked by its full weight, but no pixel of the shape lies in it, so there is no
  // place to return. A shape file that does not exist gives null in the same quiet way.
  EXPECT_FALSE(empty.addParticle());
  EXPECT_EQ(ImageEffect::getPixels("effect/no_such_shape.json"), nullptr);
}

// Writes down the order in which the dialog calls its target. The confirm handler leaves the
// dialog open and the close handler hides it, so the test can tell the two steps apart.
class RecordingAwardTarget : public Owner, public GainAwardAlertDelegate {
 public:
  void gainAwardAlertDidClickedConfirm(GainAwardAlertLayer& /*alert*/) override { calls += "confirm "; }
  void gainAwardAlertDidClickedClose(GainAwardAlertLayer& alert) override {
    calls += "close ";
    alert.hide();
  }
  std::string calls;
};

// Both the parse and the create result are dereferenced unchecked, so the text must be valid JSON
// that makes an award.
AwardData awardOf(std::string_view json) { return *AwardData::create(*Json::parse(json)); }

TEST_F(AwardEffectsTest, TheAwardFliesOutOneCellAtATimeAndEitherButtonTellsOfTheClose) {
  // Listens from before the first dialog until the end of the test, so its count runs on over both
  // dialogs.
  const Heard closed(EVENT_GAIN_AWARD_ALERT_DID_CLOSE);
  showGainAwardAlertLayer(awardOf(R"({"items": [{"id": 101, "count": 500}, {"id": 201, "count": 3},
                                               {"id": 301, "name": "宝箱", "title": "限时", "count": 1}]})"));
  // Nothing has flown out at 0.9 s. At 1.05 s the first cell and the button are there but not the
  // second cell, and by 1.85 s all three cells are.
  game.wait(0.9);
  EXPECT_FALSE(game.shows("btnConfirm"));
  EXPECT_FALSE(game.shows("cellItem1"));
  game.wait(0.15);
  EXPECT_TRUE(game.shows("cellItem1"));
  EXPECT_FALSE(game.shows("cellItem2"));
  EXPECT_TRUE(game.shows("btnConfirm"));
  game.wait(0.8);
  // Items 101 and 201 carry no name in the award, so theirs are looked up by id, while 301 shows
  // the name it came with.
  EXPECT_EQ(game.text("cellItem1/labName"), "金币");
  EXPECT_EQ(game.text("cellItem2/labName"), "钻石");
  EXPECT_EQ(game.text("cellItem3/labName"), "宝箱");
  EXPECT_TRUE(game.shows("text=限时"));
  // Each cell shows its item's icon as the icon server gives it.
  const auto picture = [&](const std::string& cell) {
    // The cast is to a reference, so a node of another type throws instead of giving null.
    return dynamic_cast<const NetImage&>(game.node(cell + "/NetImage")).getSprite().source();
  };
  EXPECT_THAT(picture("cellItem1"), testing::EndsWith("/item_big_a_101.png"));
  EXPECT_THAT(picture("cellItem2"), testing::EndsWith("/item_big_a_201.png"));
  EXPECT_THAT(picture("cellItem3"), testing::EndsWith("/item_big_a_301.png"));
  // One row of three, centred.
  EXPECT_NEAR(game.node("cellItem2").worldPosition().x, 360, 1);
  EXPECT_EQ(game.node("cellItem1").worldPosition().y, game.node("cellItem3").worldPosition().y);
  game.tap("btnConfirm");
  game.wait(0.1);
  EXPECT_FALSE(game.shows("GainAwardAlertLayer"));
  EXPECT_EQ(closed.size(), 1u);

  RecordingAwardTarget target;
  // What a first purchase adds is awarded too, and shown after the rest.
  const auto dialog = showGainAwardAlertLayer(
      awardOf(R"({"items": [{"id": 101, "count": 1}], "firstItems": [{"id": 201, "count": 2}]})"));
  dialog->setAwardTarget(&target);
  game.wait(1.5);
  EXPECT_EQ(game.text("cellItem2/labName"), "钻石");
  // With a target set, confirming reports to it and the dialog stays, since that handler does not
  // hide it. close() then calls the target's other handler, which does.
  game.tap("btnConfirm");
  EXPECT_TRUE(game.shows("GainAwardAlertLayer"));
  dialog->close();
  game.frame();
  EXPECT_EQ(target.calls, "confirm close ");
  // One event came from the first dialog. The second adds two, one for the confirm and one for
  // close(), although the confirm left it open.
  EXPECT_EQ(closed.size(), 3u);
  EXPECT_FALSE(game.shows("GainAwardAlertLayer"));
}

TEST_F(AwardEffectsTest, ManyItemsScrollAndNobilityItemsStandBeside) {
  std::string many = R"({"items": [)";
  for (int i = 0; i < 12; ++i) many += std::string(i ? "," : "") + R"({"id": 101, "count": 1})";
  showGainAwardAlertLayer(awardOf(many + "]}"));
  // Twelve cells that come one after another need longer than the three above.
  game.wait(4);
  EXPECT_TRUE(game.shows("scrollItems"));
  EXPECT_TRUE(game.shows("scrollItems/cellItem12"));
  // The next dialog names its cells the same way, so this one must be gone before they are looked
  // up.
  alertRoot().popAllAlertLayer();
  game.frame();

  showGainAwardAlertLayer(awardOf(R"({"items": [{"id": 101, "count": 1}, {"id": 201, "count": 1}],
                                      "vipItems": [{"id": 201, "count": 5}]})"));
  game.wait(2);
  EXPECT_FALSE(game.shows("scrollItems"));
  EXPECT_TRUE(game.shows("text=贵族奖励"));
  // Numbering runs on from the ordinary items to the nobility ones: cells 1 and 2 are ordinary and
  // stand left of the screen's middle at 360, and cell 3 is the nobility item to the right of it.
  EXPECT_LT(game.node("cellItem2").worldPosition().x, 360);
  EXPECT_GT(game.node("cellItem3").worldPosition().x, 360);
  alertRoot().popAllAlertLayer();
  game.frame();

  // A list too long for its two columns still keeps to two rows, and the nobility items stay apart after it.
  std::string crowded = R"({"items": [)";
  for (int i = 0; i < 5; ++i) crowded += std::string(i ? "," : "") + R"({"id": 101, "count": 1})";
  showGainAwardAlertLayer(awardOf(crowded + R"(], "vipItems": [{"id": 201, "count": 5}, {"id": 201, "count": 6}]})"));
  game.wait(4);
  EXPECT_TRUE(game.shows("scrollItems"));
  EXPECT_TRUE(game.shows("text=贵族奖励"));
  std::set<float> rows;
  // The set keeps one entry for each different height, so its size is the number of rows. Heights
  // are compared exactly, which means that cells of a row must share the very same y. Cells 6 and
  // 7 are the nobility items.
  for (int cell = 1; cell <= 7; ++cell) rows.insert(game.node(fmt::format("cellItem{}", cell)).worldPosition().y);
  EXPECT_EQ(rows.size(), 2u);
  EXPECT_GT(game.node("cellItem6").worldPosition().x, game.node("cellItem3").worldPosition().x);
}

}  // namespace
}  // namespace lumora
