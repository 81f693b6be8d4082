/*
 * Covers the plunder screen with a veil and clouds while a magnifier circles and a sound plays.
 * didSearch() ends this in one of two ways: the clouds part and the layer removes itself, or the
 * home scene is entered.
 */
#include "app/views/plunder/PlunderSearchingLayer.h"

#include <numbers>

#include "app/models/Managers.h"
#include "app/models/guide/GuideManager.h"
#include "app/uikit/Application.h"
#include "app/uikit/NodeEx.h"
#include "app/utils/ResourceNames.h"
#include "base/Runtime.h"
#include "engine/action/Actions.h"
#include "engine/render/ColorLayer.h"
#include "engine/text/Label.h"

namespace lumora {
namespace {

constexpr Color kVeilColor{229, 229, 229, 204};
constexpr double kRadiansPerFrame = 4 * std::numbers::pi / 180;
/// Where each of the five clouds goes.
constexpr std::array<Vec2, 5> kCloudWays{{{0, -800}, {0, 602}, {591, 0}, {-730, 0}, {748, 820}}};

}  // namespace

void PlunderSearchingLayer::init() {
  veil_ = add<ColorLayer>(kVeilColor);
  setBlock(*veil_);
  addChild(getCcsViewByName("ccs/app/pet/layer_pet_searching"));
  view<Label>(*this, "labTips").setText(gMgr->getGuideManager().getOneTips());
  startSearching();
}

// The audio manager plays the sound, so it is stopped here in case the layer leaves before an
// answer has come.
void PlunderSearchingLayer::onExitTransitionStart() {
  stopSearching();
  LayerBase::onExitTransitionStart();
}

void PlunderSearchingLayer::startSearching() {
  Node& magnifier = view(*this, "imgSearch");
  const Node& centre = view(*this, "nodeCenter");
  const Vec2 arm = magnifier.position() - centre.position();
  // The radius and the first angle come from where the layout puts the magnifier, which must not
  // be on the centre itself, as the length is a divisor. At 4 degrees a step, a full circle takes
  // 90 steps.
  const auto step = [&magnifier, &centre, radius = arm.length(),
                     angle = std::asin(1.0 * arm.y / arm.length())]() mutable {
    angle += kRadiansPerFrame;
    magnifier.setPosition(centre.position() + Vec2{std::cos(angle), std::sin(angle)} * radius);
  };
  circling_ = magnifier.schedule(step, 0);
  sound_ = gAudioMgr->playEffect(soundFile("search"), true);
}

// Can be called repeatedly: the exchange empties the handle, so the sound is stopped once.
void PlunderSearchingLayer::stopSearching() {
  stopAction(circling_);
  if (sound_) gAudioMgr->stopEffect(std::exchange(sound_, std::nullopt));
}

// A rival is revealed after a pause of one to two seconds, during which the search goes on; a
// failure stops it at once and leaves a second later.
void PlunderSearchingLayer::didSearch(bool found) {
  if (std::exchange(answered_, true)) return;
  if (found) {
    performWithDelay([this] { openClouds(); }, runtime().random.between(10, 20) / 10.0);
  } else {
    stopSearching();
    performWithDelay([] { app->enterScene(SceneId::kHomeScene); }, 1);
  }
}

// Clouds move for 1.5 seconds and the veil fades in 0.7, so the removal after 2 seconds cuts
// neither short.
void PlunderSearchingLayer::openClouds() {
  stopSearching();
  view(*this, "nodeSearching").setVisible(false);
  for (int number = 1; Vec2 way : kCloudWays) {
    view(*this, "fight_cloud_" + std::to_string(number++))
        .runAction(act::parallel(act::moveBy(1.5, way), act::sequence(act::delay(0.5), act::fadeOut(1))));
  }
  veil_->runAction(act::sequence(act::fadeOut(0.7), act::hide()));
  runAction(act::sequence(act::delay(2), act::removeSelf()));
}

}  // namespace lumora
