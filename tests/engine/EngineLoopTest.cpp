/*
 * Drives the engine through pauses, lifecycle changes, resizes and sounds, and checks what callers
 * hear or see. Engine time moves here through advance(), so the tests decide when delays fall due.
 * The framing test is plain arithmetic on sizes, and the window test sends events through SDL's
 * own queue to an offscreen window.
 */
#include <SDL.h>

#include "engine/platform/Framing.h"
#include "engine/platform/Window.h"
#include "support/EngineTest.h"

namespace lumora {
namespace {

using testing::ElementsAre;
using EngineLoopTest = EngineTest;

TEST_F(EngineLoopTest, APauseStopsTimeButNotReplies) {
  int calls = 0;
  bool replied = false;
  run.scheduler.after(scene(), 0.5, [&] { ++calls; });
  scene().performWithDelay([&] { ++calls; }, 0.5);
  engine.http().get(scene(), "http://127.0.0.1:1/", [&](const HttpResponse&) { replied = true; });
  engine.pause();
  // Twice the delay of both callbacks, so either would have run if time passed during the pause.
  // The refused connection still counts as a reply.
  advance(1);
  EXPECT_TRUE(replied);
  EXPECT_EQ(calls, 0);
  engine.resume();
  advance(0.5);
  EXPECT_EQ(calls, 2);
}

TEST_F(EngineLoopTest, LifecycleEventsComeOnceAndInOrder) {
  using enum Lifecycle;
  std::vector<Lifecycle> heard;
  const Owner owner;
  engine.onLifecycle(owner, [&](Lifecycle event) { heard.push_back(event); });
  engine.setActive(true);
  engine.setInBackground(true);
  // In the background, changes of activity are silent: these two calls add nothing to the list,
  // and coming back reports the foreground before the activity.
  engine.setActive(false);
  engine.setActive(true);
  engine.setInBackground(false);
  engine.shutDown();
  engine.shutDown();
  EXPECT_THAT(heard, ElementsAre(kResignActive, kEnterBackground, kEnterForeground, kBecomeActive, kQuit));
}

TEST_F(EngineLoopTest, TheDesignAreaFollowsTheWindowsShape) {
  // The area never shrinks below 720 x 1280; the longer direction grows. For 1080 x 2340 the
  // height becomes 720 * 2340 / 1080 = 1560, for 1080 x 1800 the width becomes 1280 * 1080 / 1800
  // = 768.
  const std::pair<PixelSize, Size> cases[] = {
      {{1080, 1920}, {720, 1280}}, {{1080, 2340}, {720, 1560}}, {{1080, 1800}, {768, 1280}}};
  for (const auto& [window, design] : cases) {
    engine.resize(window);
    EXPECT_EQ(scene().contentSize(), design);
  }
}

TEST(FramingTest, AWindowThatIsNotShapedLikeAPhoneGetsBars) {
  EXPECT_EQ(phoneFrame({1080, 2340}), Size(1080, 2340));
  // Too wide: 640 * 9 / 16 = 360. The next is too tall: 360 * 20 / 9 = 800.
  EXPECT_EQ(phoneFrame({1920, 640}), Size(360, 640));
  EXPECT_EQ(phoneFrame({360, 1000}), Size(360, 800));

  EXPECT_EQ(displayAround({720, 1560}, {1080, 2340}), Rect({}, {720, 1560}));
  // The window shows half a pixel per unit, so it spans 1920 / 0.5 = 3840 units, and (3840 - 720)
  // / 2 = 1560 of them lie on either side.
  EXPECT_EQ(displayAround({720, 1280}, {1920, 640}), Rect({-1560, 0}, {3840, 1280}));
  EXPECT_EQ(displayAround({720, 1600}, {360, 1000}), Rect({0, -200}, {720, 2000}));
}

TEST(WindowTest, TheMouseWheelStandsForADragOverThePointer) {
  const auto window = Window::openOffscreen();
  const auto turn = [&](float steps, SDL_MouseWheelDirection direction) {
    SDL_Event event{.wheel = {.type = SDL_MOUSEWHEEL,
                              .y = static_cast<Sint32>(steps),
                              .direction = static_cast<Uint32>(direction),
                              .preciseY = steps,
                              .mouseX = 45,
                              .mouseY = 80}};
    SDL_PushEvent(&event);
    // SDL marks where one round of polling ends, and the next begins after it.
    for (int round = 0; round < 20; ++round) {
      const auto got = window->nextEvent();
      if (got && got->kind == WindowEvent::Kind::kWheeled) return std::pair(got->place, got->shift);
    }
    // With no wheel event in twenty rounds both vectors are zero, which fails the check of the
    // place.
    return std::pair(Vec2(), Vec2());
  };
  // Away from the player: what lies above comes into view, as under a finger drawn downwards.
  const auto [place, shift] = turn(1, SDL_MOUSEWHEEL_NORMAL);
  // The place is a share of the window with y counted upwards, whereas SDL counts the mouse's y
  // from the top.
  EXPECT_EQ(place, Vec2(0.25f, 0.75f));
  EXPECT_LT(shift.y, 0);
  EXPECT_EQ(shift.x, 0);
  EXPECT_EQ(turn(1, SDL_MOUSEWHEEL_FLIPPED).second, -shift);
  EXPECT_FLOAT_EQ(turn(-2, SDL_MOUSEWHEEL_NORMAL).second.y, -2 * shift.y);
}

TEST_F(EngineLoopTest, OnlyWebAddressesAreOpened) {
  EXPECT_FALSE(engine.openAddress("file:///etc/passwd"));
  EXPECT_TRUE(engine.openAddress("https://example.com/"));
}

TEST_F(EngineLoopTest, SoundsPlayThroughTheMixerAndAStaleHandleStopsNothing) {
  // SDL reads this when its audio starts, so it has to be set before a device opens.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // One closed while it opened in the background must leave the card free for the next, which opens when first used.
  AudioDevice::open()->startOpening();
  const auto device = AudioDevice::open();
  device->playEffect(0, *run.files.find("sound/click.mp3"), true);
  EXPECT_TRUE(device->isEffectSounding(0));
  EXPECT_THROW(device->playMusic(*run.files.find("shader/sprite.vsh"), true), ResourceError);

  Audio& audio = engine.audio();
  const SoundHandle ended = audio.playEffect("sound/click.mp3");
  const SoundHandle looping = audio.playEffect("sound/click.mp3", true);
  audio.stopEffect(ended);
  EXPECT_TRUE(audio.isEffectPlaying(looping));
}

}  // namespace
}  // namespace lumora
