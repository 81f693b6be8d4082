/*
 * Plays scenes on a test stage and checks transforms, name lookup, life-cycle hooks, scene
 * switches, actions and touches. Tests pass time with advance() and step(), and many let callbacks
 * append marks to the fixture's log, so that one string comparison checks both what happened and
 * in which order. Probe writes hooks into it and addListener() touches: a small letter for began,
 * a capital for ended, a minus and the letter for cancelled.
 */
#include "engine/action/Actions.h"
#include "support/StageTest.h"

namespace lumora {
namespace {

/// Writes its name and a letter for each hook into a log.
template <class Base>
class Probe : public Base {
 public:
  Probe(std::string& log, std::string name) : log_(log) { this->setName(std::move(name)); }

  std::function<void(char hook)> onHook;

 private:
  void note(char hook) {
    log_ += this->name() + hook + ' ';
    if (onHook) onHook(hook);
  }
  void onEnter() override { note('E'); }
  void onEnterTransitionFinish() override { note('F'); }
  void onExitTransitionStart() override { note('S'); }
  void onExit() override { note('X'); }
  void onCleanup() override { note('C'); }

  std::string& log_;
};

class SceneTest : public StageTest {
 protected:
  // Empties the stage while the log still exists: this class's members go before its base class,
  // and probes leaving later would write through a dangling reference.
  ~SceneTest() override { stage.clear(); }

  Node* addListener(Node& parent, char mark, int zOrder, bool swallows) {
    Node* node = parent.addChild(create<Node>(), zOrder);
    node->addTouchListener({.began = [this, mark](const Touch&) { return log += mark, true; },
                            .ended = [this, mark](const Touch&) { log += static_cast<char>(std::toupper(mark)); },
                            .cancelled = [this, mark](const Touch&) { log += std::string("-") + mark; },
                            .swallows = swallows});
    return node;
  }

  /// The held node at (5, 5) hears no tap for `seconds` more, and hears the first after them, as does what it lets by.
  void expectHeldForAnother(double seconds, std::string_view heardAfter = "hH") {
    // With 0.3 s the first tap comes after 0.2 s and goes unheard; 0.1 s later the hold is over,
    // so that tap did not lengthen it.
    constexpr double kBeforeTheEnd = 0.1;
    log.clear();
    advance(seconds - kBeforeTheEnd);
    tap({5, 5});
    EXPECT_EQ(log, "") << "still held, and kept from what lies below";
    advance(kBeforeTheEnd);
    EXPECT_FALSE(stage.input().holdsTouches());
    tap({5, 5});
    EXPECT_EQ(log, heardAfter);
  }

  std::string log;
};

TEST_F(SceneTest, TransformsComposeAroundAnchorsClockwiseAndMirrored) {
  Node* parent = scene().add<Node>();
  parent->setContentSize({100, 40});
  parent->setAnchorPoint(kAnchorCenter);
  parent->setPosition({200, 300});
  parent->setScale({-2, 1});
  parent->setRotation(90);

  // From the anchor the point lies at (50, 0). Scaling makes that (-100, 0), the clockwise quarter
  // turn (0, 100), and the position brings it to (200, 400).
  const Vec2 rightEdge = parent->toWorld({100, 20});
  EXPECT_NEAR(rightEdge.x, 200, 1e-3);
  EXPECT_NEAR(rightEdge.y, 400, 1e-3);
  EXPECT_TRUE(parent->isHit({215, 395}));
  EXPECT_FALSE(parent->isHit({225, 395}));
  parent->setScale(0);
  EXPECT_FALSE(parent->isHit({200, 300}));
}

TEST_F(SceneTest, LookUpPrefersTheShallowerNodeAndForgetsRemovedOnes) {
  // The deep node's branch was added first, so a depth-first search would find it before the
  // shallow one.
  Node* deep = scene().add<Node>()->add<Node>()->add<Node>();
  Node* shallow = scene().add<Node>()->add<Node>();
  deep->setName("egg");
  shallow->setName("egg");
  EXPECT_EQ(scene().findViewByName("egg"), shallow);
  shallow->removeFromParent();
  EXPECT_EQ(scene().findViewByName("egg"), deep);
}

TEST_F(SceneTest, HooksRunInOrderThroughAFade) {
  scene().add<Probe<Node>>(log, "old");
  auto next = create<Probe<Scene>>(log, "new");
  next->add<Probe<Node>>(log, "kid");
  stage.replaceScene(std::move(next), 0.5);
  advance(0.5);
  // The fade has one frame to go: the old node has begun its exit and the new scene has entered,
  // parent before child. Entrances then finish child before parent.
  EXPECT_EQ(std::exchange(log, ""), "oldE oldF oldS newE kidE ");
  step();
  EXPECT_EQ(log, "oldX oldC kidF newF ");
  EXPECT_FALSE(stage.isSwitching());
}

// Where draws leave out pictures still on their way, the curtain waits, fully down, for a frame that draws the
// incoming scene whole; a cut lowers it at once. It never waits longer than kMostCurtainHold, and without the hold a
// fade takes its own time whatever the draws left out.
TEST_F(SceneTest, TheCurtainLiftsOnlyOnAWholeFrameOfTheIncomingScene) {
  constexpr double kFade = 0.5;
  const auto fadeTo = [&](double fade) {
    stage.replaceScene(create<Scene>(), fade);
    step();
  };
  const auto framesUntilTheSwitchEnds = [&](int onTheirWay) {
    int frames = 0;
    // The limit turns a switch that never ends into a failed check instead of an endless loop.
    for (; stage.isSwitching() && frames < 1000; ++frames) {
      stage.drawn(onTheirWay);
      step();
    }
    return frames;
  };
  const int plain = [&] {
    fadeTo(kFade);
    return framesUntilTheSwitchEnds(3);
  }();
  EXPECT_NEAR(plain * kFrame, kFade, 2 * kFrame);

  stage.holdCurtainForPictures(true);
  fadeTo(kFade);
  EXPECT_NEAR(framesUntilTheSwitchEnds(0), plain, 1) << "whole frames cost the fade no time";

  fadeTo(kFade);
  for (int frame = 0; frame < 100 && stage.curtainOpacity() < 1; ++frame) {
    stage.drawn(4);
    step();
  }
  ASSERT_EQ(stage.curtainOpacity(), 1);
  for (int frame = 0; frame < 10; ++frame) {
    stage.drawn(4);
    step();
    ASSERT_EQ(stage.curtainOpacity(), 1) << frame;
  }
  stage.drawn(0);
  step();
  EXPECT_LT(stage.curtainOpacity(), 1) << "lifts after the first whole frame";

  fadeTo(kFade);
  EXPECT_NEAR(framesUntilTheSwitchEnds(5) * kFrame, kFade + Stage::kMostCurtainHold, 3 * kFrame) << "never stuck";

  // A cut is over as a switch at once, though the curtain is still down; drawn(0) then lifts it in
  // one go, without a step().
  fadeTo(0);
  EXPECT_FALSE(stage.isSwitching());
  stage.drawn(2);
  step();
  EXPECT_EQ(stage.curtainOpacity(), 1) << "a cut waits under the curtain";
  stage.drawn(0);
  EXPECT_EQ(stage.curtainOpacity(), 0);
}

TEST_F(SceneTest, ANodeMayRemoveItselfAndItsParentFromAnyHook) {
  for (const char when : {'E', 'F', 'S', 'X', 'C'}) {
    log.clear();
    const Weak<Node> parent = scene().add<Node>();
    auto probe = create<Probe<Node>>(log, "");
    probe->onHook = [parent, when, self = probe.get()](char hook) {
      if (hook != when) return;
      self->removeFromParent();
      parent->removeFromParent();
    };
    // With 'E' the hook has already removed the node inside addChild(), so this second removal
    // must do no harm. The pointer still holds, as removed nodes live until the frame ends.
    parent->addChild(std::move(probe))->removeFromParent();
    step();
    EXPECT_FALSE(parent) << when;
    // F is not counted, as a node removed while entering need not get that far.
    for (const char hook : {'E', 'S', 'X', 'C'}) EXPECT_EQ(std::ranges::count(log, hook), 1) << when << ": " << log;
  }
}

TEST_F(SceneTest, ARemovedNodeIsSilentAtOnceAndGoneAtTheEndOfTheFrame) {
  const Weak<Node> node = scene().add<Node>();
  run.scheduler.after(*node, 0, [] { FAIL(); });
  node->runAction(act::sequence(act::removeSelf(), act::call([] { FAIL(); })));
  // Updates the stage without ending the frame: the handle is already false, yet the object can
  // still be used. After step() has ended the frame, access through the handle throws.
  stage.update(kFrame);
  EXPECT_FALSE(node);
  EXPECT_NO_THROW(node->setVisible(false));
  step();
  EXPECT_THROW(node->setVisible(false), std::logic_error);
}

TEST_F(SceneTest, ChainedMovesLoseNoTime) {
  Node* runner = scene().add<Node>();
  int moves = 0;
  std::function<void()> walk = [&] {
    // At 11 in 0.11 s, 3 s make 300 if each move passes its leftover time on. Waiting for the next
    // frame would stretch a move to 4 frames of 1/30 s and end near 247.
    if (moves++ < 32) runner->runAction(act::sequence(act::moveBy(0.11, {11, 0}), act::call(walk)));
  };
  walk();
  advance(3);
  EXPECT_NEAR(runner->position().x, 300, 0.01);
}

TEST_F(SceneTest, ActionsWaitForTheSceneThenRunTheirWholeCourse) {
  auto node = create<Node>();
  // A round lasts as long as its longer part, so two take 1 s, turn by 1440 and move by 20; the
  // other move adds its 5 alongside. Time spent before the node is added counts for nothing.
  node->runAction(act::repeat(act::parallel(act::rotateBy(0.5, 720, Ease::kSineOut), act::moveBy(0.25, {10, 0})), 2));
  node->runAction(act::moveBy(1, {0, 5}));
  advance(1);
  Node* added = scene().addChild(std::move(node));
  advance(0.5);
  EXPECT_NEAR(added->rotation(), 720, 0.01);
  advance(0.5);
  EXPECT_NEAR(distance(added->position(), {20, 5}), 0, 0.01);
  EXPECT_FALSE(added->hasActions());
}

TEST_F(SceneTest, ZeroDelaysAndInstantLoopsTakeAFrameEach) {
  int chained = 0;
  int scheduled = 0;
  // Rearms itself from inside its own callback; if a zero delay were served within the same frame,
  // this would never end.
  std::function<void()> again = [&] {
    ++chained;
    scene().performWithDelay(again, 0);
  };
  scene().performWithDelay(again, 0);
  const Weak<Action> loop = scene().schedule([&] { ++scheduled; }, 0);
  advance(1);
  stopAction(loop);
  step();
  // advance(1) makes 30 frames; the extra step() reaches the chain but not the loop, which was
  // stopped before it.
  EXPECT_EQ(chained, 31);
  EXPECT_EQ(scheduled, 30);
}

TEST_F(SceneTest, TouchesGoFromTheTopDownUntilOneIsSwallowed) {
  // Children at z 0 lie above their parent and those below 0 beneath it, which gives t, f, p, b.
  // There b swallows the touch, so z hears nothing. Being hidden does not keep f from hearing it.
  addListener(scene(), 'z', -5, false);
  Node* parent = addListener(scene(), 'p', 0, false);
  addListener(*parent, 'b', -1, true);
  addListener(*parent, 'f', 0, false)->setVisible(false);
  addListener(scene(), 't', 1, false);
  tap({1, 1});
  EXPECT_EQ(log, "tfpbTFPB");
}

TEST_F(SceneTest, ANodeRemovedInsideATouchHearsNoMoreOfIt) {
  Node* below = addListener(scene(), 'b', 0, false);
  Node* closer = scene().add<Node>();
  // Of two siblings with equal z the later lies on top, so closer hears the end first and removes
  // both while the touch is still being handed out.
  closer->addTouchListener({.began = [](const Touch&) { return true; },
                            .ended =
                                [=](const Touch&) {
                                  closer->removeFromParent();
                                  below->removeFromParent();
                                },
                            .swallows = false});
  tap({1, 1});
  step();
  tap({1, 1});
  EXPECT_EQ(log, "b");
}

TEST_F(SceneTest, WhatComesOverATouchCancelsItBelowAndNotAbove) {
  addListener(scene(), 'b', 0, false);
  addListener(scene(), 'a', 2, false);
  const Node* cover = scene().addChild(create<Node>(), 1);
  stage.input().touchBegan({1, 1});
  stage.input().cancelTouchUnder(*cover);
  stage.input().touchEnded({1, 1});
  EXPECT_EQ(log, "ab-bA");
}

TEST_F(SceneTest, WhatATouchOpensOnItsWayDownIsTheLastToBeOfferedIt) {
  for (const auto& [coverZ, heard] : {std::pair(1, "oO"), std::pair(3, "o-o")}) {
    log.clear();
    addListener(scene(), 'b', 0, false);
    Node* opener = scene().addChild(create<Node>(), 2);
    // Under a cover at z 1, b is not offered the touch, though the opener does not swallow it. A
    // cover at z 3 cancels the opener from within its own began, and returning true afterwards
    // does not undo that.
    opener->addTouchListener({.began =
                                  [&, coverZ](const Touch&) {
                                    log += 'o';
                                    stage.input().cancelTouchUnder(*scene().addChild(create<Node>(), coverZ));
                                    return true;
                                  },
                              .ended = [&](const Touch&) { log += 'O'; },
                              .cancelled = [&](const Touch&) { log += "-o"; },
                              .swallows = false});
    tap({1, 1});
    EXPECT_EQ(log, heard) << "under a cover at z " << coverZ;
    scene().removeAllChildren();
  }
}

TEST_F(SceneTest, AHeldNodeHearsNoTouchButStillKeepsItFromWhatLiesBelow) {
  // Even one that lets touches through: the second tap of a double tap must not reach what lies below it either.
  for (const bool swallows : {true, false}) {
    SCOPED_TRACE(swallows);
    log.clear();
    addListener(scene(), 'b', 0, false);
    Node* held = addListener(scene(), 'h', 1, swallows);
    held->setContentSize({10, 10});
    stage.input().holdTouches(*held, 0.3);
    EXPECT_TRUE(stage.input().holdsTouches());
    // Outside its 10 by 10 box a held node lets touches by, even one that swallows, and hears none
    // itself.
    tap({50, 50});
    EXPECT_EQ(log, "bB") << "beside the held node";
    expectHeldForAnother(0.3, swallows ? "hH" : "hbHB");

    stage.input().holdTouches(*held, 1);
    held->setVisible(false);
    EXPECT_FALSE(stage.input().holdsTouches()) << "what does not show holds nothing back";
    scene().removeAllChildren();
  }
}

TEST_F(SceneTest, AHoldMadeWhileAFingerIsDownRunsFromItsLifting) {
  Node* held = addListener(scene(), 'h', 1, true);
  held->setContentSize({10, 10});
  stage.input().touchBegan({50, 50});
  stage.input().holdTouches(*held, 0.3);
  // Far longer than the hold, whose 0.3 s start to run when the finger lifts.
  advance(1);
  EXPECT_TRUE(stage.input().holdsTouches()) << "a long press is still one touch";
  stage.input().touchEnded({50, 50});
  expectHeldForAnother(0.3);

  log.clear();
  stage.input().touchBegan({50, 50});
  stage.input().holdTouches(*held, 0.3);
  // No touchEnded() came for the first finger. The new touch drops the waiting hold, so h hears it
  // right away.
  stage.input().touchBegan({5, 5});
  EXPECT_EQ(log, "h-hh") << "a finger whose lifting was lost holds nothing once another touches";
}

}  // namespace
}  // namespace lumora
