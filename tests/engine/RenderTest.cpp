/*
 * Builds small scenes, draws them and compares single pixels of a screenshot with the colours that
 * the geometry predicts. Points are in world units with y upwards, and the usual picture has red
 * and green above, blue and nothing below, so a probe shows which part of it landed there. Later
 * tests follow pictures through the resource cache, from decoding to upload and removal, across
 * frames and scene changes. The last ones feed in missing or malformed files and read the
 * collected errors.
 */
#include <map>

#include <sys/stat.h>

#include "engine/PictureTest.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Skeleton.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/ClippingRectNode.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/PictureLoader.h"
#include "engine/render/PolygonNode.h"
#include "engine/render/ProgressBar.h"
#include "engine/render/RenderTexture.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "support/Allocations.h"

namespace lumora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using RenderTest = PictureTest;

// The rectangle is given as x, y, width and height; the caller owns the node until a parent takes
// it.
std::unique_ptr<PolygonNode> box(const Rect& rect) {
  auto node = create<PolygonNode>();
  node->drawRect(rect);
  return node;
}

TEST_F(RenderTest, SpritesStretchFlipAndKeepNinePatchBorders) {
  Sprite* sprite = place(scene().add<Sprite>("quarters.png", Size{200, 200}), {});
  // Each quarter covers 100 x 100 points; the empty one lets the black background through.
  EXPECT_THAT(colorsAt({{50, 150}, {150, 150}, {50, 50}, {150, 50}}), ElementsAre(kRed, kGreen, kBlue, kBlack));
  sprite->setFlippedX(true);
  EXPECT_THAT(colorsAt({{50, 150}, {150, 50}}), ElementsAre(kGreen, kBlue));
  sprite->setFlippedX(false);
  // The left and top borders of 20 keep the picture's own size, so the colours still change 16
  // points from those edges: (14, 186) is 14 from both, (18, 186) is past the change sideways and
  // (14, 182) past it downwards. The centre is stretched from the empty quarter.
  sprite->setInsets(Insets{20, 20, 4, 4});
  EXPECT_THAT(colorsAt({{14, 186}, {18, 186}, {14, 182}, {100, 100}}), ElementsAre(kRed, kGreen, kBlue, kBlack));
}

TEST_F(RenderTest, ASpriteExtendedSidewaysRepeatsItselfMirroredAtEachSeam) {
  Sprite* sprite = place(scene().add<Sprite>("quarters.png", Size{100, 100}), {200, 0});
  sprite->extendSideways(100);
  EXPECT_THAT(sprite->children(), testing::IsEmpty()) << "as wide as the row already";
  // The row is centred on the sprite, which stands at 200 to 300, and so runs from 0 to 500. The
  // missing 400 points take two copies on either side.
  sprite->extendSideways(500);
  EXPECT_EQ(sprite->children().size(), 4u);
  // From the left: straight, mirrored, the sprite (red, green), mirrored, straight.
  EXPECT_THAT(
      colorsAt({{10, 75}, {90, 75}, {110, 75}, {190, 75}, {210, 75}, {290, 75}, {310, 75}, {390, 75}, {410, 75}}),
      ElementsAre(kRed, kGreen, kGreen, kRed, kRed, kGreen, kGreen, kRed, kRed));
}

TEST_F(RenderTest, ASpriteCanRepeatOnlyAStripOfEachEdge) {
  // The outer 75 points of each side: red and some green on the left, some red and green on the right.
  Sprite* sprite = place(scene().add<Sprite>("quarters.png", Size{100, 100}), {200, 0});
  // Each side lacks 200 points. Two strips of 75 cover 150, so a third is needed for the last 50,
  // which makes six children in all.
  sprite->extendSideways(500, 75);
  EXPECT_EQ(sprite->children().size(), 6u);
  // From the left: the left strip straight, mirrored, the sprite, the right strip mirrored, straight, mirrored.
  EXPECT_THAT(colorsAt({{40, 75},
                        {110, 75},
                        {140, 75},
                        {190, 75},
                        {210, 75},
                        {290, 75},
                        {310, 75},
                        {360, 75},
                        {390, 75},
                        {420, 75},
                        {470, 75}}),
              ElementsAre(kRed, kGreen, kGreen, kRed, kRed, kGreen, kGreen, kRed, kRed, kGreen, kGreen));
}

TEST_F(RenderTest, AHueShiftTurnsOneSpritesColours) {
  // Red turns to green and green to blue, while the blue part's own shift cancels the common one,
  // so blue stays.
  place(scene().add<Sprite>("quarters.png"), {})->setHue(HueShift{.all = 120, .blue = -120});
  place(scene().add<Sprite>("quarters.png"), {100, 0});
  EXPECT_THAT(colorsAt({{8, 24}, {24, 24}, {8, 8}, {108, 24}}), ElementsAre(kGreen, kBlue, kBlue, kRed));
}

TEST_F(RenderTest, FramesComeThroughTheIndexWithTheirTrimmedMargins) {
  writeResource("texture/index.json", R"({"a.png": "s.plist"})");
  writeResource("s.plist", R"({"texture": "quarters.png", "scale": 0.5,
      "frames": {"a.png": {"rect": [16, 0, 16, 16], "offset": [10, 0], "size": [100, 100]}}})");
  EXPECT_EQ(place(scene().add<Sprite>("#a.png"), {})->contentSize(), Size(100, 100));
  // At scale 0.5 a pixel covers two points, so the 16-pixel frame is 32 high and hangs from the
  // top of its 100-point box, down to y = 68. The other two probes fall in the margins, to its
  // left and below it.
  EXPECT_THAT(colorsAt({{36, 84}, {10, 84}, {36, 60}}), ElementsAre(kGreen, kBlack, kBlack));

  writeResource("s.plist",
                R"({"texture": "quarters.png", "frames": {"a.png": {"rect": [0, 0, 8, 8], "size": [8, 8]}}})");
  // The changed sheet is read again after this; the next sprite takes its size from the new text.
  engine.dropCaches();
  EXPECT_EQ(create<Sprite>("#a.png")->contentSize(), Size(8, 8));
  EXPECT_THAT(colorsAt({{36, 84}}), ElementsAre(kGreen)) << "a sprite keeps the picture that it has";
}

TEST_F(RenderTest, GrayAdditiveAndSeveralTexturesShareOneDrawCall) {
  // Lies under the additive sprite: red plus blue gives magenta, and the empty quarter adds
  // nothing to the blue.
  scene().add<ColorLayer>(kBlue, Size{32, 32});
  place(scene().add<Sprite>("quarters.png"), {})->setAdditive(true);
  Node* group = scene().add<Node>();
  // Set on the parent, yet it must reach the child. Pure red becomes 0.299 * 255 = 76, which is
  // 0x4C.
  group->setGray(true);
  place(group->add<Sprite>("quarters.png"), {100, 0});
  // 102 of 255 is 0.4, so red over black comes out as 102, or 0x66.
  place(scene().add<Sprite>("quarters.png"), {200, 0})->setOpacity(102);
  scene().add<Label>("字")->setPosition({300, 300});
  // The call samples its textures in order of their kinds, not as they came: the glyphs' atlas moves ahead of the
  // picture, and every quad must still find its own.
  EXPECT_THAT(colorsAt({{8, 24}, {24, 8}, {108, 24}, {208, 24}}),
              ElementsAre(Color::rgb(0xFF00FF), kBlue, Color::rgb(0x4C4C4C), Color::rgb(0x660000)));
  EXPECT_EQ(engine.draw().drawCalls(), 1);
}

TEST_F(RenderTest, RectangularClipsNestAndTurnAtAnyWindowScale) {
  // Half a pixel per point, so clip edges must be scaled along with the drawing.
  engine.resize({360, 640});
  Node* outer = place(scene().add<ClippingRectNode>(Rect{0, 0, 200, 200}), {100, 100});
  // The inner clip starts at x = 150 and is 500 wide, but the outer one ends at 300. What shows is
  // 150 to 300 by 100 to 150, and the probes sit two points inside or outside those edges.
  place(outer->add<ClippingRectNode>(Rect{0, 0, 500, 50}), {50, 0})->add<ColorLayer>(kRed);
  // Drawn after the clips and outside both, it shows that they end with their nodes.
  scene().add<ColorLayer>(kGreen, Size{20, 20});
  EXPECT_THAT(colorsAt({{152, 102}, {298, 148}, {302, 120}, {200, 152}, {10, 10}}),
              ElementsAre(kRed, kRed, kBlack, kBlack, kGreen));

  outer->removeAllChildren();
  outer->add<ColorLayer>(kRed);
  outer->setRotation(45);
  // The square turns clockwise about (100, 100), which brings its centre to about (241, 100). Both
  // black probes lie within the upright box around the turned square, so clipping to that box
  // would paint them red.
  EXPECT_THAT(colorsAt({{240, 100}, {110, 200}, {370, 200}}), ElementsAre(kRed, kBlack, kBlack));
}

TEST_F(RenderTest, StencilsNestInvertAndFollowAPicturesAlpha) {
  auto* outer = scene().add<ClippingNode>(box({100, 100, 200, 200}));
  // Inverted, it keeps the red out of a band from y = 150 to 200, within the outer square of 100
  // to 300.
  auto* hole = outer->add<ClippingNode>(box({150, 150, 400, 50}));
  hole->setInverted(true);
  hole->add<ColorLayer>(kRed);
  // A sibling of the hole and not subject to it, so (160, 160) is blue although it lies in the
  // band.
  outer->add<ColorLayer>(kBlue, Size{170, 170});

  auto* shaped = scene().add<ClippingNode>();
  // As a stencil the sprite lends its shape and not its colours: white shows over the opaque blue
  // quarter and nothing over the empty one.
  place(shaped->setStencil(create<Sprite>("quarters.png", Size{100, 100})), {400, 400});
  shaped->add<ColorLayer>(kWhite);

  EXPECT_THAT(colorsAt({{250, 250}, {250, 175}, {160, 160}, {50, 50}, {400, 250}}),
              ElementsAre(kRed, kBlack, kBlue, kBlack, kBlack));
  EXPECT_THAT(colorsAt({{425, 425}, {475, 425}}), ElementsAre(kWhite, kBlack));
}

TEST_F(RenderTest, ProgressShowsItsShareOfThePicture) {
  auto* bar = place(scene().add<ProgressBar>("quarters.png"), {});
  bar->setContentSize({200, 200});
  // Four probes lie close to the middle lines, where a sweep from twelve o'clock passes them at
  // about 14, 76, 284 and 346 degrees; (50, 50) follows at 225.
  const std::initializer_list<Vec2> probes = {{120, 180}, {180, 120}, {50, 50}, {20, 120}, {80, 180}};
  // 12.5 percent is a turn of 45 degrees, which passes the probe at 14 but not the one at 76; 87.5
  // percent is 315 and leaves out the one at 346. In the straight fills 30 percent covers 60 of
  // 200 points. Anything above 100 counts as full.
  const std::tuple<ProgressFill, double, std::vector<Color>> cases[] = {
      {ProgressFill::kLeftToRight, 30, {kBlack, kBlack, kBlue, kRed, kBlack}},
      {ProgressFill::kTopToBottom, 30, {kGreen, kBlack, kBlack, kBlack, kRed}},
      {ProgressFill::kClockwise, 12.5, {kGreen, kBlack, kBlack, kBlack, kBlack}},
      {ProgressFill::kClockwise, 87.5, {kGreen, kGreen, kBlue, kRed, kBlack}},
      {ProgressFill::kCounterClockwise, 12.5, {kBlack, kBlack, kBlack, kBlack, kRed}},
      {ProgressFill::kCounterClockwise, 250, {kGreen, kGreen, kBlue, kRed, kRed}},
  };
  for (const auto& [fill, percent, colors] : cases) {
    bar->setFill(fill);
    bar->setPercent(percent);
    EXPECT_EQ(colorsAt(probes), colors) << static_cast<int>(fill) << " at " << percent;
  }
}

TEST_F(RenderTest, ARenderTextureCutsAPictureToAMask) {
  auto* clip = scene().add<ClippingNode>(box({100, 100, 200, 180}));
  auto* texture = place(clip->add<RenderTexture>(Size{200, 200}), {100, 100});
  texture->canvas().add<ColorLayer>(kWhite, Size{80, 200});
  // Drawn after the white strip, which serves as the mask: the picture appears where the canvas
  // already has alpha, in its left 80 points.
  place(texture->canvas().add<Sprite>("quarters.png", Size{200, 200}), {})->setBlend(Blend::kIntoAlpha);
  // The canvas starts at (100, 100), so the third probe is at 150 in it, beyond the mask. The
  // fourth lies above the clip, which ends at y = 280.
  EXPECT_THAT(colorsAt({{150, 250}, {150, 150}, {250, 250}, {150, 290}}), ElementsAre(kRed, kBlue, kBlack, kBlack));
}

TEST_F(RenderTest, ASteadyFrameAllocatesNothing) {
  writeResource("p.json", R"({"image": "quarters.png", "rate": 50, "duration": -1, "speed": 80})");
  auto* clip = scene().add<ClippingRectNode>(Rect{0, 0, 500, 500})->add<ClippingNode>(box({0, 0, 400, 400}));
  clip->add<Label>("合成 12", TextStyle{.outline = TextOutline{}, .shadow = TextShadow{}});
  clip->add<ProgressBar>("quarters.png", ProgressFill::kClockwise)->setPercent(70);
  clip->add<ParticleSystem>("p.json");
  clip->add<Skeleton>("spines/spine_pet_2_01.json")->play("idle", true);
  const auto frames = [&](int count) {
    while (count-- > 0) {
      engine.step(0.25);
      engine.draw();
    }
  };
  // The first frames may allocate while pictures load and buffers grow; counting starts after
  // them.
  frames(10);
  const size_t before = gAllocations;
  frames(20);
  // Covers stepping as well as drawing, with particles and a looping skeleton still in motion.
  EXPECT_EQ(gAllocations - before, 0u);
}

TEST_F(RenderTest, MipmapsAverageThePremultipliedPixelsDownToOne) {
  const Mipmaps levels = decodeWithMipmaps(resourceDirectory / "quarters.png");
  std::vector<PixelSize> sizes;
  for (const Bitmap& level : levels) sizes.push_back(level.size);
  EXPECT_THAT(sizes, ElementsAre(PixelSize{32, 32}, PixelSize{16, 16}, PixelSize{8, 8}, PixelSize{4, 4},
                                 PixelSize{2, 2}, PixelSize{1, 1}));
  // Row 0 is the top one, so this is the upper right quarter.
  EXPECT_EQ(levels[4].at(1, 0), kGreen);
  // Each colour fills one quarter: 255 / 4 rounds to 64. Three opaque quarters give an alpha of
  // 765 / 4, about 191.
  EXPECT_EQ(levels[5].at(0, 0), (Color{64, 64, 64, 191})) << "the empty quarter darkens nothing";

  Bitmap{{3, 1}, {kRed, kGreen, kBlue}}.savePng(resourceDirectory / "odd.png");
  const Mipmaps odd = decodeWithMipmaps(resourceDirectory / "odd.png");
  ASSERT_EQ(odd.size(), 2u);
  // The width is halved downwards, 3 to 1, and red and green average to 128 each.
  EXPECT_EQ(odd[1].at(0, 0), (Color{128, 128, 0, 255})) << "an odd last column is left to the next level";

  writeResource("bad.png", "not a picture");
  EXPECT_THROW(decodeWithMipmaps(resourceDirectory / "bad.png"), ResourceError);
  // A pipe at a picture's name is refused at once rather than waited on.
  ASSERT_EQ(::mkfifo((resourceDirectory / "pipe.png").c_str(), 0600), 0);
  EXPECT_THROW(Bitmap::measure(resourceDirectory / "pipe.png"), ResourceError);
  EXPECT_THROW(Bitmap::load(resourceDirectory / "pipe.png"), ResourceError);
}

// When a scene ends, what the next does not draw in its first seconds goes, whatever the budget; what it draws a moment
// after its first frame, as a rig that walks in, stays.
TEST_F(RenderTest, AnEndedScenesPicturesStayThroughTheNextScenesFirstSeconds) {
  std::map<std::string, Sprite*> sprites;
  for (const std::string name : {"kept.png", "later.png", "gone.png"}) {
    Bitmap{{2, 2}, std::vector(4, kGreen)}.savePng(resourceDirectory / name);
    sprites[name] = place(scene().add<Sprite>(name, Size{10, 10}), {});
  }
  // Loads all three pictures, so that the scene has something to leave behind.
  engine.draw();
  const auto loaded = [&](const std::string& name) { return engine.resources().texture(name)->isLoaded(); };
  ASSERT_TRUE(loaded("later.png") && loaded("gone.png"));

  sprites["later.png"]->setVisible(false);
  sprites["gone.png"]->setVisible(false);
  // The empty list means that nothing was read ahead for the next scene.
  engine.resources().endScene({});
  engine.draw();
  EXPECT_TRUE(loaded("later.png") && loaded("gone.png")) << "not at the next scene's first frame";
  // Half of the time passes before the picture is drawn again, and the second half after it, so
  // its fate is decided by a draw in the middle of the period.
  advance(ResourceCache::kSceneFirstSeconds / 2);
  sprites["later.png"]->setVisible(true);
  engine.draw();
  advance(ResourceCache::kSceneFirstSeconds / 2);
  engine.draw();
  EXPECT_TRUE(loaded("kept.png"));
  EXPECT_TRUE(loaded("later.png"));
  EXPECT_FALSE(loaded("gone.png"));
}

TEST_F(RenderTest, PicturesOnTheirWayShowInALaterFrameAndAlwaysInAShot) {
  place(scene().add<Sprite>("quarters.png", Size{200, 200}), {});
  engine.setDrawsWait(false);
  engine.draw();
  // The draw before did not wait, but a screenshot does.
  EXPECT_THAT(colorsAt({{50, 150}, {150, 50}}), ElementsAre(kRed, kBlack)) << "a shot waits";
  // The shot must put the setting back, or later frames would stall.
  EXPECT_FALSE(engine.resources().pictures().drawsWait());

  Bitmap{{3, 1}, {kRed, kGreen, kBlue}}.savePng(resourceDirectory / "odd.png");
  place(scene().add<Sprite>("odd.png", Size{300, 100}), {0, 300});
  auto* texture = place(scene().add<RenderTexture>(Size{100, 100}), {400, 0});
  Bitmap{{1, 1}, {kGreen}}.savePng(resourceDirectory / "green.png");
  place(texture->canvas().add<Sprite>("green.png", Size{100, 100}), {});
  // Asks for the new pictures without waiting, including the one inside the render texture's
  // canvas.
  engine.draw();
  engine.resources().waitForPictures();
  EXPECT_EQ(engine.draw().picturesOnTheirWay(), 0);
  engine.setDrawsWait(true);
  EXPECT_THAT(colorsAt({{20, 350}, {280, 350}, {450, 50}}), ElementsAre(kRed, kBlue, kGreen))
      << "a render texture that lacked a picture is drawn again";
}

// A backdrop with its mipmaps is more than a frame may upload: in a window it goes to the card over several frames,
// and shows whole once it is all there, each band of rows and each level in its place.
TEST_F(RenderTest, APictureLargerThanAFramesShareGoesToTheCardInBands) {
  // At four bytes a pixel, 1024 x 2048 comes to 8 MiB before the smaller levels are added.
  constexpr int kSide = 1024;
  std::vector<Color> pixels(size_t{kSide} * 2 * kSide, kRed);
  // Rows run from the top, so the lower half of the picture becomes blue.
  std::fill(pixels.begin() + kSide * kSide, pixels.end(), kBlue);
  Bitmap{{kSide, 2 * kSide}, std::move(pixels)}.savePng(resourceDirectory / "tall.png");
  place(scene().add<Sprite>("tall.png", Size{100, 200}), {});
  engine.setDrawsWait(false);
  int frames = 0;
  for (int missing = 1; missing > 0 && frames < 10; ++frames) {
    // Waiting here takes the loading out of the count: what keeps a picture back afterwards is its
    // upload.
    engine.resources().waitForPictures();
    missing = engine.draw().picturesOnTheirWay();
  }
  // The first draw asks for the picture, so an upload in a single frame would already end the loop
  // after two.
  EXPECT_GT(frames, 2) << "uploaded in one frame";
  EXPECT_LT(frames, 10);
  // The colours meet at y = 100; probes on both sides of it and near the ends would show a band
  // put in the wrong place.
  EXPECT_THAT(colorsAt({{50, 20}, {50, 80}, {50, 120}, {50, 180}}), ElementsAre(kBlue, kBlue, kRed, kRed));
}

// What a scene reads ahead, whatever its kind, is decoded before it is drawn, and stays when the scene before ends
// though the first frames did not draw it; what was not read ahead goes.
TEST_F(RenderTest, WhatTheNextSceneReadsAheadStaysWhenTheSceneBeforeEnds) {
  // Left without its closing brace, so that each kind of file can add its own keys.
  const std::string sheet = R"({"texture": "quarters.png", "frames": {"0": {"rect": [0, 0, 8, 8], "size": [8, 8]}})";
  writeResource("s.plist", sheet + "}");
  writeResource("f.fnt", sheet + R"(, "lineHeight": 8})");
  writeResource("r.json", sheet + R"(, "bones": [{"parent": -1}], "slots": [{"bone": 0, "frame": "0"}]})");
  ResourceCache& resources = engine.resources();
  const auto textureOf = [&](const std::string& file) {
    // The sheet, the font and the rig all draw from the same picture; a plain picture is its own
    // texture.
    return resources.texture(file == "p.png" ? file : "quarters.png");
  };
  for (const std::string file : {"s.plist", "f.fnt", "r.json", "p.png"}) {
    SCOPED_TRACE(file);
    Bitmap{{2, 2}, std::vector(4, kGreen)}.savePng(resourceDirectory / "p.png");
    Bitmap{{2, 2}, std::vector(4, kGreen)}.savePng(resourceDirectory / "other.png");
    resources.readAhead(file, scene(), {});
    resources.waitForPictures();
    EXPECT_TRUE(textureOf(file)->isDecoded());
    Sprite* other = place(scene().add<Sprite>("other.png", Size{10, 10}), {});
    // No node uses the file that was read ahead, yet this frame must bring its texture to the
    // card.
    engine.draw();
    ASSERT_TRUE(textureOf(file)->isLoaded());
    other->setVisible(false);
    // Names the files read ahead for the next scene, which spares their textures; "other.png" is
    // not among them.
    resources.endScene({file});
    engine.draw();
    advance(ResourceCache::kSceneFirstSeconds);
    engine.draw();
    EXPECT_TRUE(textureOf(file)->isLoaded());
    EXPECT_FALSE(resources.texture("other.png")->isLoaded());
    other->removeFromParent();
    // The three kinds with a shared picture would otherwise find it loaded by the round before,
    // and prove nothing.
    resources.unload("quarters.png");
    resources.unload("p.png");
  }
  EXPECT_TRUE(run.errors.errors().empty());
}

TEST_F(RenderTest, ASheetLoadedAheadCallsBackOnTheNextFrameWhileItsOwnerLasts) {
  writeResource("s.plist",
                R"({"texture": "quarters.png", "frames": {"a.png": {"rect": [0, 0, 8, 8], "size": [8, 8]}}})");
  // The callbacks add 1, 10 and 100, so the sum tells which of them ran.
  int calls = 0;
  engine.resources().loadSheet("s.plist", scene(), [&] { ++calls; });
  {
    const Owner gone;
    engine.resources().loadSheet("s.plist", gone, [&] { calls += 10; });
  }
  engine.resources().loadSheet("absent.plist", scene(), [&] { calls += 100; });
  EXPECT_EQ(calls, 0);
  engine.step(0);
  // The load whose owner is gone and the load of an absent file both stay silent.
  EXPECT_EQ(calls, 1) << "without a window a load has finished by the next frame";
  engine.step(0);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(create<Sprite>("#a.png")->contentSize(), Size(8, 8));
  // An absent file is listed as missing.
  EXPECT_THAT(run.errors.missing(), ElementsAre(HasSubstr("absent.plist")));
  run.errors.clear();
}

TEST_F(RenderTest, AMalformedFileIsAnErrorThatNamesIt) {
  const std::string png = *run.files.read("quarters.png");
  // Ends in a comma, so each case below can finish the object with its own mistake.
  const std::string sheet = R"({"texture": "quarters.png", "frames": {"0": {"rect": [0, 0, 8, 8], "size": [8, 8]}},)";
  const std::string rig = sheet + R"("bones": [{"parent": -1}],)";
  using Use = std::function<void(const std::string&)>;
  const Use asPicture = [&](const auto& file) { scene().add<Sprite>(file); };
  const Use asSheet = [&](const auto& file) { engine.resources().loadSheet(file); };
  const Use asFont = [&](const auto& file) { scene().add<BitmapLabel>("0", file); };
  const Use asRig = [&](const auto& file) { scene().add<Skeleton>(file)->play("a"); };
  const Use asParticles = [&](const auto& file) { scene().add<ParticleSystem>(file); };
  // Each text breaks one thing. Among the pictures are an empty file, one cut short and one whose
  // header claims a width of over two billion. The rect that starts at 30 ends at 38 in a picture
  // 32 wide; one bone is its own parent, one slot names bone 1 where there is only bone 0, and
  // "sped" is an unknown key. A sheet whose picture is absent is reported under the sheet's own
  // name.
  const std::pair<Use, std::string> cases[] = {
      {asPicture, ""},
      {asPicture, "\xFF\xD8\xFF\xE0"},
      {asPicture, png.substr(0, 50)},
      {asPicture, png.substr(0, 16) + "\x7F\xFF\xFF\xFF" + png.substr(20)},
      {asSheet, "{"},
      {asSheet, R"({"texture": "absent.png", "frames": {}})"},
      {asSheet, R"({"texture": "quarters.png", "frames": {"a": {"rect": [30, 0, 8, 8], "size": [8, 8]}}})"},
      {asFont, sheet + R"("lineHeight": "tall"})"},
      {asRig, sheet + R"("bones": [{"parent": 0}]})"},
      {asRig, rig + R"("slots": [{"bone": 1, "frame": "0"}]})"},
      {asRig, rig + R"("slots": [{"bone": 0, "frame": "1"}]})"},
      {asRig, rig + R"("clips": {"a": {"duration": 1, "tracks": [{"bone": 0, "property": "x", "keys": []}]}}})"},
      {asParticles, R"({"image": "quarters.png", "life": 0})"},
      {asParticles, R"({"image": "quarters.png", "sped": 3})"},
  };
  int number = 0;
  for (const auto& [use, bytes] : cases) {
    // A new name for each case keeps the caches from answering with an earlier file.
    const std::string file = fmt::format("bad{}", ++number);
    writeResource(file, bytes);
    use(file);
    advance(0.1);
    engine.draw();
    // Exactly one error may come from loading, stepping and drawing together. Nodes of earlier
    // cases are still in the scene, so a bad file must not be reported again in later frames.
    EXPECT_THAT(run.errors.errors(), ElementsAre(HasSubstr(file)));
    run.errors.clear();
  }

  // A frame that cannot be found gives an empty sprite instead of an exception.
  EXPECT_EQ(create<Sprite>("#absent.png")->contentSize(), Size());
  EXPECT_THAT(run.errors.missing(), Contains(HasSubstr("absent.png")));
  run.errors.clear();
}

}  // namespace
}  // namespace lumora
