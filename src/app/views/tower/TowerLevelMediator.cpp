#include "app/views/tower/TowerLevelMediator.h"

#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/PetTables.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/button/ZyButton.h"
#include "app/utils/NumberText.h"
#include "app/utils/ResourceNames.h"
#include "base/Runtime.h"
#include "engine/action/Actions.h"
#include "engine/anim/Skeleton.h"
#include "engine/text/Label.h"

namespace lumora {
namespace {

constexpr Size kTapSize{350, 360};
constexpr Vec2 kTapCentre{0, 80};
constexpr Color kPassedTint{180, 180, 180};
constexpr double kFadeSeconds = 0.6;
constexpr int kOrdinaryPetType = 2;

ActionPtr cloudDrift() {
  const auto pause = [] { return act::delay(runtime().random.between(105, 200) / 100.0); };
  // Apart, so that the two draws come in one order with every compiler.
  ActionPtr there = act::sequence(act::moveBy(4, {100, 0}), pause());
  return act::forever(act::sequence(std::move(there), act::moveBy(4, {-100, 0}), pause()));
}

ActionPtr markerBounce() {
  const auto hop = [] { return act::sequence(act::moveBy(0.1, {0, -20}), act::moveBy(0.2, {0, 20})); };
  return act::forever(act::sequence(hop(), act::delay(0.4), hop(), act::delay(0.8)));
}

}  // namespace

TowerLevelMediator::TowerLevelMediator(Node& node, std::function<void()> tapped)
    : Mediator(node), markerPlace_(view(node, "imgCur").position()) {
  tapArea_ = node.addChild(ZyButton::createWithNode(kTapSize, {}));
  tapArea_->setName("btnGk");
  tapArea_->setPosition(kTapCentre);
  tapArea_->onButtonClicked(std::move(tapped));
  view(node, "imgSmall").setVisible(runtime().random.between(1, 3) == 1);
  view(node, "imgCloud").runAction(cloudDrift());
}

void TowerLevelMediator::resetData(const TowerFloorData& floor, int passedId) {
  floor_ = floor;
  state_ = floor.ID <= passedId ? State::kPassed : floor.ID == passedId + 1 ? State::kCurrent : State::kLocked;
  const Node& node = *getComponent();
  view<Label>(node, "labSword").setText("总战力：" + getNumberStr(floor.tSword));
  view<Label>(node, "labId").setText(std::to_string(floor.ID));
  view(node, "imgPassed").setVisible(state_ == State::kPassed);
  for (const char* name : {"imgBg", "imgSprite"}) {
    view(node, name).setColor(state_ == State::kPassed ? kPassedTint : kWhite);
  }
  showFigure();
  showMarker();
}

void TowerLevelMediator::showFigure() {
  const TowerFloorData::Player& guardian = floor_->player;
  const int picId = guardian.picId > 0 ? guardian.picId : gMgr->getPetManager().tables().getPetPicId(guardian.level);
  const std::string rig = getSpineName(guardian.type > 0 ? guardian.type : kOrdinaryPetType, picId);
  Node& place = view(*getComponent(), "imgSprite");
  place.removeAllChildren();
  auto* figure = place.add<Skeleton>("spines/" + rig + ".json");
  figure->setScale(0.7f);
  figure->setPositionX(place.contentSize().width / 2);
  figure->play("idle", true);
}

void TowerLevelMediator::showMarker() const {
  Node& marker = view(*getComponent(), "imgCur");
  marker.stopAllActions();
  marker.setPosition(markerPlace_);
  marker.setVisible(state_ == State::kCurrent);
  if (state_ == State::kCurrent) marker.runAction(markerBounce());
}

void TowerLevelMediator::setInView(bool inView) {
  if (std::exchange(inView_, inView) == inView) return;
  tapArea_->setVisible(inView);
  Node& node = *getComponent();
  node.stopAllActions();
  node.runAction(inView ? act::sequence(act::show(), act::fadeIn(kFadeSeconds))
                        : act::sequence(act::fadeOut(kFadeSeconds), act::hide()));
}

}  // namespace lumora
