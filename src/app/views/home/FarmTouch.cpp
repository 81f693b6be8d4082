/*
 * Turns one touch at a time into a button's click or a scroll of the farm. touchBegan shrinks the
 * button under the finger, a move beyond the drag threshold lets go of it for good, and touchEnded
 * runs the action of a button that is still held. Ending and cancelling both pass through
 * onAfterTouchEnded, which clears the state for the next touch.
 */
#include "app/views/home/FarmTouch.h"

#include <algorithm>

#include "app/uikit/controller/ControllerBase.h"
#include "app/utils/Logging.h"
#include "app/views/alert/event/RandomEvent.h"
#include "app/views/home/HomeMainLayer.h"
#include "app/views/home/seats/SeatGrid.h"
#include "engine/action/Actions.h"

namespace lumora {
namespace {

constexpr float kPressedScale = 0.95f;
constexpr double kScrollSeconds = 0.2;
/// How far above the screen's edge the last row of seats comes to rest.
constexpr float kLastRowHeight = 116;

float restingY() { return screenSize().center().y; }

}  // namespace

FarmTouch::FarmTouch(HomeMainLayer& farm) : FarmPart(farm), pnlMain_(&node("pnlMain")) {
  farm.addTouchListener({.began = [this](const Touch& touch) { return touchBegan(touch); },
                         .moved = [this](const Touch& touch) { touchMoved(touch); },
                         .ended = [this](const Touch&) { touchEnded(); },
                         .cancelled = [this](const Touch&) { onAfterTouchEnded(); }});
}

void FarmTouch::addButton(std::string_view name, std::function<void()> action, std::string sound) {
  Node& button = node(name);
  // The scale is taken now, as the one to return to after a press, so a button has to be at rest
  // when it is added.
  buttons_.push_back({&button, button.scale().x, std::move(action), std::move(sound)});
}

const FarmTouch::FarmButton* FarmTouch::getClickNode(Vec2 point) const {
  const auto found =
      std::ranges::find_if(buttons_, [point](const FarmButton& button) { return button.node->isHit(point); });
  // The first button hit wins, so the order of adding decides overlaps. Until the main line is
  // done only the very first button answers.
  if (found == buttons_.end() || (found != buttons_.begin() && !isMainlineFinished())) return nullptr;
  return &*found;
}

bool FarmTouch::touchBegan(const Touch& touch) {
  // A second finger is turned away while the first is down.
  if (std::exchange(touching_, true)) return false;
  if (recordMode_) recordPos(touch.location);
  touchedButton_ = getClickNode(touch.location);
  if (touchedButton_) touchedButton_->node->setScale(touchedButton_->scale * kPressedScale);
  return true;
}

void FarmTouch::recordPos(Vec2 point) {
  const Vec2 inLayout = pnlMain_->toLocal(point);
  recordedPos_.push_back(inLayout);
  printInfo("recorded point {} {{{:.0f}, {:.0f}}}", recordedPos_.size(), inLayout.x, inLayout.y);
}

void FarmTouch::touchMoved(const Touch& touch) {
  if (distance(touch.location, touch.start) > PetNormalNode::kDragThreshold) {
    didStartDrag();
    releaseButton();
  }
  // The farm follows even moves below the threshold, while the button is still held.
  didMoveScene(touch.delta().y);
}

void FarmTouch::touchEnded() {
  // Taken before onAfterTouchEnded, which would release the button and lose it. The action comes
  // last, when touching_ is down again; otherwise a scrollTo made by it would be ignored.
  const FarmButton* clicked = releaseButton();
  onAfterTouchEnded();
  if (!clicked) return;
  playEffect(clicked->sound);
  clicked->action();
}

const FarmTouch::FarmButton* FarmTouch::releaseButton() {
  if (touchedButton_) touchedButton_->node->setScale(touchedButton_->scale);
  return std::exchange(touchedButton_, nullptr);
}

void FarmTouch::onAfterTouchEnded() {
  releaseButton();
  touching_ = isDragging_ = false;
  // The event was offered with no dialog open; one that has come up since, as one that ended the drag, keeps it away
  // until the tick offers it again.
  if (std::exchange(liaoshiTriggered_, false) && currentController().getAlertCount() == 0) triggerRandomEvent();
}

void FarmTouch::triggerRandomEvent() {
  // During a drag the event is only noted. onAfterTouchEnded lowers isDragging_ before it calls
  // this again, so that the event then shows.
  liaoshiTriggered_ = isDragging_;
  if (isDragging_) return;
  showLiaoshiAlert();
}

float FarmTouch::maxOffset() const {
  const float lastRowAtRest =
      farm_.seats().placeOf(SeatGrid::kSeatCount).y + restingY() - pnlMain_->contentSize().center().y;
  // If the last row rests at -184, the farm may rise by 300 to bring it to 116. If it rests at 116
  // or higher, there is nothing to scroll.
  return std::max(0.f, kLastRowHeight - lastRowAtRest);
}

void FarmTouch::didMoveScene(float dy) {
  if (!isMainlineFinished()) return;
  // Ends a running scrollTo, which would otherwise pull against the finger.
  pnlMain_->stopAllActions();
  pnlMain_->setPositionY(std::clamp(pnlMain_->position().y + dy, restingY(), restingY() + maxOffset()));
}

void FarmTouch::scrollTo(float offset) {
  // A finger on the screen has precedence over a scripted scroll, which is dropped and not made up
  // for later.
  if (touching_) return;
  pnlMain_->stopAllActions();
  pnlMain_->runAction(act::moveTo(kScrollSeconds, {pnlMain_->position().x, restingY() + offset}, Ease::kSineOut));
}

}  // namespace lumora
