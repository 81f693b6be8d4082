/*
 * Hosts one guide at a time, in either of two forms: a forced step built by MainGuideLayer, or an
 * older step put together here from frames, hands and text boxes at fixed places. Both forms start
 * by clearing whatever is up and then record their id in the same field. The static helpers at the
 * end hold no state of the host and pass questions about progress on to the managers.
 */
#include "app/views/guide/GuideRootLayer.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/configs/rows/GuideRows.h"
#include "app/models/Managers.h"
#include "app/models/guide/GuideManager.h"
#include "app/models/login/LoginManager.h"
#include "app/uikit/ViewEffects.h"
#include "app/views/guide/GuideLayer.h"
#include "app/views/guide/GuideNode.h"
#include "engine/action/Actions.h"

namespace lumora {

void GuideRootLayer::executeHomeGuide(int guideId, GuideTargets targets) {
  constexpr double kShowDelay = 0.2;
  removeGuideLayer();
  guideId_ = guideId;
  guideLayer_ = add<MainGuideLayer>(guideId, std::move(targets));
  guideLayer_->setVisible(false);
  // The callback uses the weak pointer unchecked, so it must not outlive the layer.
  // removeGuideLayer() keeps to this by stopping this node's actions first.
  performWithDelay([this] { guideLayer_->setVisible(true); }, kShowDelay);
}

void GuideRootLayer::removeGuideLayer() {
  stopAllActions();
  // Either pointer may be empty already, as both are weak and a guide can go away by other means.
  if (guideLayer_) guideLayer_->removeFromParent();
  if (stepLayer_) stepLayer_->removeFromParent();
}

namespace {

// Where the farm's nodes stand on a screen of the design size, in screen points from the bottom left.
constexpr Rect kFirstSeat{33, 170, 150, 150};
// The first seat ends at x 183, so a gap of 18 lies between the two.
constexpr Rect kSecondSeat{201, 170, 150, 150};
constexpr Rect kBuyButton{222, 345, 252, 98};
constexpr Rect kStartArea{586, 330, 132, 156};
// The text boxes stand clear of the frames, above the farm's lower panel.
constexpr Vec2 kTextAboveSeats{360, 600};
constexpr Vec2 kTextAboveBuyButton{360, 640};
// The first main-line step's text is that of the older first step.
constexpr int kFirstStepText = 11;

/// A frame round the place, with a tapping hand where the home screen's frames put it.
void addTapFrame(Node& step, const Rect& place) {
  // A share of the place's size: for the first seat the fingertip lands at 33 + 120 = 153 and 170
  // + 75 = 245.
  constexpr Vec2 kHandAt{0.8f, 0.5f};
  step.add<GuideLayer>(place, place.origin() + place.size().at(kHandAt));
}

/// The hand that drags from one place to the other, over and over.
void addDragHand(Node& step, const Rect& from, const Rect& to) {
  step.addChild(createHandAnim())->runGuideAction(from.center(), to.center());
}

/// Only for a row with a text.
void addTextBox(Node& step, int stepId, Vec2 at) {
  // Step 1 reads row 11 and step 6 reads row 16.
  const GuideRow* row = gMgr->getGuideManager().getConfigGuideStepById(kFirstStepText - 1 + stepId);
  if (!row || !row->content) return;
  GuideNode* box = step.add<GuideNode>();
  box->setGuideData(*row);
  box->setPosition(at);
}

}  // namespace

bool GuideRootLayer::executeGuideStep(int stepId) {
  using Builder = void (GuideRootLayer::*)();
  static constexpr std::pair<int, Builder> kSteps[] = {
      {1, &GuideRootLayer::executeGuideStep_1}, {2, &GuideRootLayer::executeGuideStep_2},
      {3, &GuideRootLayer::executeGuideStep_3}, {4, &GuideRootLayer::executeGuideStep_4},
      {5, &GuideRootLayer::executeGuideStep_5}, {6, &GuideRootLayer::executeGuideStep_6},
  };
  const auto* found = std::ranges::find(kSteps, stepId, &std::pair<int, Builder>::first);
  // An unknown id leaves before anything is removed, so the guide on the screen stays.
  if (found == std::end(kSteps)) return false;
  (this->*found->second)();
  return true;
}

// Each of the six builders has to begin here, since this is what clears the previous guide.
// Whatever they add goes under the returned node, so removing that one node takes the whole step
// away.
Node& GuideRootLayer::beginGuideStep(int stepId) {
  removeGuideLayer();
  guideId_ = stepId;
  Node& step = *add<Node>();
  step.setName(fmt::format("guideStep{}", stepId));
  stepLayer_ = &step;
  return step;
}

void GuideRootLayer::executeGuideStep_1() {
  Node& step = beginGuideStep(1);
  addTapFrame(step, kFirstSeat);
  addTextBox(step, 1, kTextAboveSeats);
}

void GuideRootLayer::executeGuideStep_2() {
  Node& step = beginGuideStep(2);
  addTapFrame(step, kBuyButton);
  addTextBox(step, 2, kTextAboveBuyButton);
}

void GuideRootLayer::executeGuideStep_3() {
  Node& step = beginGuideStep(3);
  addTapFrame(step, kFirstSeat);
  addTextBox(step, 3, kTextAboveSeats);
}

void GuideRootLayer::executeGuideStep_4() {
  Node& step = beginGuideStep(4);
  // One frame across both seats and the gap: from x 33 to 351, hence 318 wide and 150 high.
  const Rect bothSeats{kFirstSeat.origin(), Size(kSecondSeat.right() - kFirstSeat.x, kFirstSeat.height)};
  step.add<GuideLayer>(bothSeats, std::nullopt, GuideLayer::GrowType::kTight);
  addDragHand(step, kSecondSeat, kFirstSeat);
  addTextBox(step, 4, kTextAboveSeats);
}

void GuideRootLayer::executeGuideStep_5() {
  Node& step = beginGuideStep(5);
  // Neither frame gets a tapping hand, because the dragging hand already travels from one to the
  // other.
  step.add<GuideLayer>(kFirstSeat, std::nullopt);
  step.add<GuideLayer>(kStartArea, std::nullopt);
  addDragHand(step, kFirstSeat, kStartArea);
  addTextBox(step, 5, kTextAboveBuyButton);
}

void GuideRootLayer::executeGuideStep_6() {
  Node& step = beginGuideStep(6);
  addTapFrame(step, kBuyButton);
  addTextBox(step, 6, kTextAboveBuyButton);
}

// The step must be valid as the line's current one and also not be recorded as done. It only asks,
// so it can be called as often as needed; setGuideStepIsDone() does the recording.
bool GuideRootLayer::checkGuideProgress(int line, int guideId) {
  const GuideManager& guide = gMgr->getGuideManager();
  return gMgr->getLoginManager().getIsLogin() && guide.isOpen() && guide.isValidCurGuideStep(line, guideId) &&
         !guide.isDoneGuideStep(guideId);
}

void GuideRootLayer::setGuideStepIsDone(int line, int guideId) {
  gMgr->getGuideManager().saveGuideStepState(line, guideId);
}

Node& GuideRootLayer::showGrowAnim(Node& button) {
  // The frame is in the button's own space, starting at its corner, so the glow moves along with
  // the button.
  Node& glow = *button.add<GuideLayer>(Rect(Vec2(), button.contentSize()), std::nullopt);
  // One pulse takes a second. It runs without end, so the caller needs the returned node to take
  // the glow away.
  glow.runAction(act::forever(act::sequence(act::fadeOut(0.5), act::fadeIn(0.5))));
  return glow;
}

}  // namespace lumora
