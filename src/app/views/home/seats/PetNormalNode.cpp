/*
 * Draws one seat from its record and reports touches on it to the delegate. resetData stores the
 * record, reloadView rebuilds the picture from a cleared layout, and reloadWorkState adds the
 * button. An egg passes from hatching to hatched, landing and normal, and the seat writes each
 * step into the record it shares with the roster. labTime_ carries both the countdown and the
 * delay before opening, so stopping its actions ends either. A touch keeps its facts in press_
 * from touchBegan to touchFinished.
 */
#include "app/views/home/seats/PetNormalNode.h"

#include <fmt/format.h>

#include "app/models/Managers.h"
#include "app/models/guide/GuideManager.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/farm/Roster.h"
#include "app/models/st/STManager.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/root/ToastRootLayer.h"
#include "app/utils/NumberText.h"
#include "app/utils/ZyTime.h"
#include "app/views/home/seats/SeatPictures.h"
#include "base/Bounded.h"
#include "engine/action/Actions.h"
#include "engine/layout/Timeline.h"
#include "engine/render/ProgressBar.h"
#include "engine/text/Label.h"

namespace lumora {
namespace {

constexpr double kOpenDelay = 3;
constexpr float kPictureLift = 30;
constexpr float kRefineBoxHeight = 50;
constexpr float kSkyDropBoxHeight = 42;
constexpr float kPressedScale = 0.95f;
constexpr Color kWorkingTint{139, 139, 139};
constexpr Color kDraggedTint{123, 123, 123};

constexpr std::string_view kHatchedGlow = "ccs/app/vfxs/node_egg_light2";
constexpr int kHatchedGlowLoopFrame = 40;

void stopAndHide(Node& node) {
  node.stopAllActions();
  node.setVisible(false);
}

Weak<Timeline> showAndPlay(Node& node, std::string_view timeline, bool loop) {
  node.setVisible(true);
  return playCsbNodeAnim(node, timeline, 0, loop);
}

}  // namespace

void PetNormalNode::init() {
  setContentSize(kSize);
  setAnchorPoint(kAnchorCenter);
  layout_ = addChild(getCcsViewByName("ccs/app/pet/node_normal_pet"));
  layout_->setPosition(kSize.center());
  // Must be found before resetData, since clearView already uses it.
  labTime_ = &view<Label>(*layout_, "labTime");
  resetData(petData_);

  // A seat on a rival's farm gets no listener and is only looked at.
  if (owner_ != FarmOwner::kPlayer) return;
  addTouchListener({.began = [this](const Touch& touch) { return touchBegan(touch); },
                    .moved = [this](const Touch& touch) { touchMoved(touch); },
                    .ended = [this](const Touch& touch) { touchFinished(touch.location); },
                    .cancelled = [this](const Touch&) { touchFinished(std::nullopt); }});
}

Node& PetNormalNode::part(std::string_view name) const { return view(*layout_, name); }

void PetNormalNode::setSeatId(int seatId) {
  seatId_ = seatId;
  setName(fmt::format("seat{}", seatId));
}

void PetNormalNode::resetData(PetPtr pet, bool withWorkState) {
  petData_ = std::move(pet);
  // Before this guide step is done an egg waits for a tap; later it opens by itself after three
  // seconds.
  const bool opensByItself = gMgr->getGuideManager().isDoneGuideStep(kGuideBuyEgg);
  reloadView(opensByItself ? std::optional(kOpenDelay) : std::nullopt);
  if (withWorkState) reloadWorkState();
}

// openDelay matters only for an egg that is already hatched; without a value it stays closed until
// tapped.
void PetNormalNode::reloadView(std::optional<double> openDelay) {
  clearView();
  layout_->setVisible(petData_ != nullptr);
  if (!petData_) return;

  part("imgLevel").setVisible(!petData_->isBox());
  if (petData_->isBox()) return showTreasureBox();

  Node& area = part("imgSprite");
  picture_ = area.addChild(createSeatPicture(*petData_));
  picture_->setPosition(area.contentSize().center() + Vec2(0, kPictureLift));
  view<Label>(*layout_, "labLevel").setText(std::to_string(petData_->level));
  part("pnlHatch").setVisible(!petData_->isPet());
  if (petData_->isPet()) return showPet();

  // The clock is checked besides the state: an egg due at 1060 and first drawn at 1100 goes
  // straight to hatchEnd.
  if (holds(PetState::kHatching) && static_cast<double>(ZyTime::GetCurrentTime()) < petData_->hatchEndTime) {
    startHatching();
  } else {
    hatchEnd(openDelay);
  }
}

// Each redraw starts from here. A countdown or a pending opening left on labTime_ would otherwise
// act on the next record.
void PetNormalNode::clearView() {
  awaitingLanding_ = false;
  if (picture_) picture_->removeFromParent();
  labTime_->stopAllActions();
  labTime_->setText("");
  for (const auto* name : {"nodeIngAnim", "nodeEndAnim", "nodeOutAnim", "imgTimeBg", "btnAct", "imgBg", "imgSprite",
                           "pnlNormal", "imgProperty"}) {
    stopAndHide(part(name));
  }
}

void PetNormalNode::showPet() {
  part("imgSprite").setVisible(true);
  part("pnlNormal").setVisible(true);
  // A property of 0 takes the first picture, while 3 takes the third.
  const int element = std::max(1, static_cast<int>(petData_->property));
  view<Sprite>(*layout_, "imgProperty").setImage(fmt::format("#public_property_11_{}.png", element));
}

void PetNormalNode::showTreasureBox() {
  Node& area = part("imgSprite");
  area.setVisible(true);
  picture_ = area.addChild(createGlowingBox(*petData_));
  // The area's foot lies below the pit, so a box is lifted like a pet.
  const float height = petData_->isSkyDropBox() ? kSkyDropBoxHeight : kRefineBoxHeight;
  picture_->setPosition({area.contentSize().center().x, height + kPictureLift});
}

void PetNormalNode::reloadWorkState() {
  // A box cannot work, and its button stays hidden as clearView left it.
  if (holds(PetState::kBox)) return;
  const bool canWork = holds(PetState::kNormal) && gMgr->getGuideManager().isDoneGuideStep(kGuideSendToWork);
  part("btnAct").setVisible(canWork);
  if (canWork) {
    const bool working = petData_->isWorking();
    view<Sprite>(*layout_, "imgAct").setImage(working ? "#btn_home_back.png" : "#btn_home_go.png");
    if (picture_) picture_->setColor(working ? kWorkingTint : kWhite);
  }
  showProperty();
}

void PetNormalNode::startHatching() {
  showAndPlay(part("nodeIngAnim"), "ccs/app/vfxs/node_egg_light1_0", true);
  // Scheduled before the first tick: if that tick finds the time already over, hatchEnd can still
  // stop the countdown. The direct tick fills the label without waiting a second.
  labTime_->schedule([this] { tickHatching(); }, 1);
  tickHatching();
}

void PetNormalNode::tickHatching() {
  // The end is read anew each time: a better hatchery or diamonds may have moved it.
  const double left = petData_->hatchEndTime - static_cast<double>(ZyTime::GetCurrentTime());
  part("imgTimeBg").setVisible(left > 0);
  if (left <= 0) return hatchEnd(kOpenDelay);
  // In the last second the label is blank: with 0.4 left the bar still shows, but without a text.
  // getRemainTime is given the end, not the difference.
  labTime_->setText(left >= 1 ? getRemainTime(wholeOf<int64_t>(petData_->hatchEndTime)) : "");
}

void PetNormalNode::hatchEnd(std::optional<double> openDelay) {
  // Also reached by eggs that never counted down here, such as one fallen from the sky, so the
  // state is set in any case.
  petData_->state = PetState::kHatched;
  labTime_->stopAllActions();
  labTime_->setText("已孵化");
  stopAndHide(part("nodeIngAnim"));
  playEffect("hatchend");

  Node& glow = part("nodeEndAnim");
  // The glow plays once from its start to the event "loopAnim", then repeats from frame 40, so
  // that its opening is not seen again.
  showAndPlay(glow, kHatchedGlow, false)->setEventCallback([&glow](std::string_view event) {
    if (event != "loopAnim") return;
    glow.stopAllActions();
    playCsbNodeAnim(glow, kHatchedGlow, kHatchedGlowLoopFrame, true);
  });

  if (!openDelay) return;
  const auto open = [this] {
    receiptPet();
    if (getTarget()) getTarget()->didEggOpenByItself(*this);
  };
  // The delay hangs on labTime_, so a tap that opens the egg earlier cancels it through
  // receiptPet, as does a redraw through clearView.
  labTime_->performWithDelay(open, *openDelay);
}

void PetNormalNode::receiptPet() {
  // A tap and the delay can both ask for the opening. The first sets kLanding, and a second call
  // ends here.
  if (!holds(PetState::kHatched)) return;
  petData_->state = PetState::kLanding;
  labTime_->stopAllActions();
  labTime_->setText("");
  stopAndHide(part("nodeEndAnim"));
  part("imgSprite").setVisible(true);
  // Nearly invisible until didPetComeOut lets it grow to full size.
  picture_->setScale(0.01f);

  showAndPlay(part("nodeOutAnim"), "ccs/app/vfxs/node_poke_dh", false)
      ->setEventCallback([this](std::string_view event) {
        // The pet appears at this event within the animation. Until then the state stays kLanding,
        // and the button does nothing for it.
        if (event == "showPet") didPetComeOut();
      });
}

void PetNormalNode::didPetComeOut() {
  gMgr->getPetManager().roster().setPetGotFlag(petData_, "孵化");
  petData_->state = PetState::kNormal;
  // The state must be normal before reloadWorkState, which shows the button only then.
  showPet();
  reloadWorkState();
  picture_->runAction(act::scaleTo(0.2, 1.f, Ease::kBackOut));
}

void PetNormalNode::setDragging(bool dragging) {
  dragging_ = dragging;
  part("imgBg").setVisible(dragging);
  part("imgAct").setColor(dragging ? kDraggedTint : kWhite);
  // While dragged the picture has the drag tint; afterwards a working pet gets its own tint back
  // instead of white.
  if (picture_) picture_->setColor(dragging ? kDraggedTint : petData_->isWorking() ? kWorkingTint : kWhite);
}

void PetNormalNode::setCanMerge(bool canMerge) { part("imgBg").setVisible(canMerge && petData_); }

void PetNormalNode::showProperty() { part("imgProperty").setVisible(true); }

void PetNormalNode::showBloodBar(bool show) { part("nodeBlood").setVisible(show); }

void PetNormalNode::updateBlood() {
  // With 30 left of 120 the bar stands at 25 percent.
  if (petData_) view<ProgressBar>(*layout_, "barBlood").setPercent(100 * petData_->blood / petData_->stats().blood);
}

bool PetNormalNode::touchBegan(const Touch& touch) {
  // The delegate's flag is shared by the seats, so while one is touched the others decline.
  if (!getTarget() || getTarget()->getTouching() || !containsWorldPoint(touch.location)) return false;

  Node& button = part("btnAct");
  // A locked or empty seat, or one whose egg is still falling, takes the touch too, but the finger
  // can then only scroll or, on a locked seat, get the notice.
  press_ = {.onPet = !lock_ && petData_ && !awaitingLanding_};
  press_.onButton = press_.onPet && button.isHit(touch.location);
  if (press_.onButton) button.setScale(kPressedScale);
  getTarget()->setTouching(true);
  getTarget()->didPetOnClicked(*this);
  return true;
}

void PetNormalNode::touchMoved(const Touch& touch) {
  PetSeatDelegate& farm = *getTarget();
  if (press_.onPet && !press_.moved) {
    // Up to this distance the touch still counts as a tap.
    if (distance(touch.location, touch.start) <= kDragThreshold) return;
    // Set even when the pet cannot be dragged, so that later moves scroll the scene and the
    // release is no tap.
    press_.moved = true;
    part("btnAct").setScale(1);
    if (!isDraggable()) return;
    farm.didPetNodeDragStart(*this);
    // Comes after didPetNodeDragStart, which sets the merge light of all seats and would put out
    // the one shown here.
    setDragging(true);
    // The picture catches up with all the way that the finger has come.
    return farm.didPetNodeDragging(touch.location, touch.location - touch.start);
  }

  press_.moved = true;
  if (dragging_ && isDraggable()) {
    farm.didPetNodeDragging(touch.location, touch.delta());
  } else {
    farm.didMoveScene(touch.delta());
  }
}

void PetNormalNode::touchFinished(std::optional<Vec2> point) {
  // Emptied before the delegate is called, so that nothing of this press reaches the next one.
  const Press press = std::exchange(press_, {});
  part("btnAct").setScale(1);
  if (dragging_) {
    setDragging(false);
    // A cancelled drag is reported too, with an empty point, because the delegate must still
    // remove its picture.
    getTarget()->didPetNodeDragEnd(point);
  } else if (point && !press.moved && lock_) {
    showToast(ToastId::kNeedMoreRestSeat);
    gZySTMgr->stLEHomeButtonClicked("未开放宠物位置");
  } else if (point && !press.moved && press.onPet) {
    tapped(press.onButton);
  }
  // Matches the call in touchBegan on each way out; without it the seats would accept no further
  // touch.
  getTarget()->setTouching(false);
}

void PetNormalNode::tapped(bool onButton) {
  // The button counts only for a normal pet. On a hatched egg a tap there opens the egg like a tap
  // anywhere else.
  if (!onButton || !holds(PetState::kNormal)) return getTarget()->restPetNodeOnClick(*this);
  petData_->isWorking() ? recallOnClicked() : goWorkOnClicked();
}

void PetNormalNode::recallOnClicked() {
  if (getTarget() && holds(PetState::kNormal) && petData_->isWorking()) getTarget()->recall(*this);
}

// The word passed on tells the statistics that the pet was sent by a tap; PetActions::drop passes
// another one for a drag.
void PetNormalNode::goWorkOnClicked() {
  if (getTarget() && holds(PetState::kNormal) && !petData_->isWorking()) getTarget()->goWork(*this, "点击");
}

}  // namespace lumora
