/*
 * Puts up and takes down the farm's frames, notices and pointing hand. A normal guide has one
 * place, normalFrame_ with normalId_, while multiple guides have one place for each id. The panel
 * owns the frames and this class holds weak references, so a removed frame reads as null and its
 * place counts as free. The execute methods return false when they show nothing, and callers make
 * an offer visible only on true.
 */
#include "app/views/home/FarmGuides.h"

#include "app/models/pet/PetManager.h"
#include "app/models/pet/PlayerFlags.h"
#include "app/models/pet/farm/Staff.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/models/st/STManager.h"
#include "app/uikit/ViewEffects.h"
#include "app/views/guide/GuideLayer.h"
#include "app/views/guide/HomeGuideNode.h"
#include "app/views/home/FarmTouch.h"
#include "app/views/home/HomeMainLayer.h"
#include "engine/action/Actions.h"

namespace lumora {
namespace {

constexpr int kGuideDepth = 10;
constexpr Size kTroughFrame{116, 104};
constexpr Vec2 kHandInFrame{0.8, 0.5};
constexpr Vec2 kHandOnSeat{0.41, 0.41};

/// The storage above which the player is shown how to collect, and at which that is over.
constexpr double kFullStorage = 15000;
constexpr double kLowStorage = 3000;
constexpr int kHandCollectionsBeforeHiring = 5;

}  // namespace

Node* FarmGuides::createGuideLayer(GuideStep id, const Node& target) {
  Node& panel = node("pnlMain");
  // The frame is in the panel's coordinates, so it scrolls along with the building. The trough
  // uses a fixed 116 by 104, which puts the hand 92.8 to the right of the frame's origin and 52
  // above it.
  const Rect frame{panel.toLocal(target.toWorld({})), id == kGuideFeed ? kTroughFrame : target.contentSize()};
  gZySTMgr->stLEGameGuide(id, GuideState::kStarted);
  return panel.addChild(create<GuideLayer>(frame, frame.origin() + frame.size().at(kHandInFrame)), kGuideDepth);
}

bool FarmGuides::executeNormalGuide(GuideStep id, const Node& target, bool forced) {
  const bool isFeature = id == kGuideTower || id == kGuidePlunder;
  // The tower and plunder wait for the main line, hiring the feeder is due at any time, and every
  // other step needs the one numbered just before it to be done.
  const bool due = isFeature ? isMainlineFinished() : id == kGuideHireFeeder || guide().isDoneGuideStep(id - 1);
  if (!due || (normalFrame_ && !forced)) return false;

  // A frame can still be up here only if the new one is forced. Without one this call does
  // nothing.
  completeNormalGuide(normalId_);
  if (forced) farm_.touch().moveToTop();
  normalId_ = id;
  normalFrame_ = createGuideLayer(id, target);
  farm_.hints().showNotice(id);
  return true;
}

bool FarmGuides::completeNormalGuide(GuideStep id) {
  if (!normalFrame_ || normalId_ != id) return false;
  normalFrame_->removeFromParent();
  farm_.hints().closeNotice(id);
  return true;
}

bool FarmGuides::executeMultipleGuide(GuideStep id, const Node& target) {
  if (multipleFrames_[id]) return false;
  multipleFrames_[id] = createGuideLayer(id, target);
  if (id == kGuideCollect && isMainlineFinished()) farm_.hints().showNotice(id, true);
  return true;
}

bool FarmGuides::completeMutipleGuide(GuideStep id) {
  // Runs even when no frame is up, so that the repeated begging and the waiting flag end in any
  // case.
  if (id == kGuideFeed) {
    farm_.hints().stopAllActions();
    petWaitsForFood_ = false;
  }
  if (!multipleFrames_[id]) return false;
  multipleFrames_[id]->removeFromParent();
  farm_.hints().closeNotice(id);
  return true;
}

void FarmGuides::waitForFeed() {
  if (pets().staff().getFeederData().level > 0 || node("imgFeeder").isVisible()) return;
  // Noted even before the main line is done, so that didFinishMainline can come back here and
  // start the begging.
  petWaitsForFood_ = true;
  HomeGuideNode& hints = farm_.hints();
  // Ends an earlier loop first, or every waiting pet would add another one.
  hints.stopAllActions();
  if (isMainlineFinished()) {
    const auto beg = [&hints] { hints.showOnceNotice(kGuideFeed, {1}); };
    // The first notice comes after 5 seconds, the later ones every 20.
    hints.runAction(act::forever(act::sequence(act::delay(5), act::call(beg), act::delay(15))));
  }
  executeMultipleGuide(kGuideFeed, node("btnFeeder"));
}

void FarmGuides::didFinishMainline() {
  if (petWaitsForFood_) waitForFeed();
}

void FarmGuides::didStoreWithoutStockman() {
  // The frame appears above 15000 and goes at 3000 or less; the gap keeps it from flickering round
  // a single limit.
  if (pets().wallet().getStorage() > kFullStorage && !guide().isDoneGuideStep(kGuideCollect)) {
    executeMultipleGuide(kGuideCollect, node("btnCangku"));
  }
}

void FarmGuides::didCollectByHand(int count) {
  // A restored farm has every guide marked done, and must be able to hire all the same.
  const bool mayHire = !guide().isDoneGuideStep(kGuideHireStockman) || pets().flags().isReInstallPlayer();
  if (count >= kHandCollectionsBeforeHiring && mayHire) {
    completeMutipleGuide(kGuideCollect);
    // Saved before executeNormalGuide, which consults the saved steps to decide whether a guide is
    // due.
    guide().saveGuideStepState(kStaffGuideLine, kGuideCollect);
    // The visible picture is what makes the next tap on the stockman hire him, so it appears only
    // if the guide did.
    if (executeNormalGuide(kGuideHireStockman, node("btnStockman"))) node("imgStockman").setVisible(true);
  }
  if (pets().wallet().getStorage() <= kLowStorage) completeMutipleGuide(kGuideCollect);
}

void FarmGuides::showWayToWork(Node& seat) {
  Node& panel = node("pnlMain");
  HandAnim* hand = panel.addChild(createHandAnim(), kGuideDepth);
  hand->runGuideAction(panel.toLocal(seat.toWorld(seat.contentSize().at(kHandOnSeat))), node("pnlStart").position(),
                       [hand] { hand->removeFromParent(); });
  // Both are remembered so that dismissHintsOver can take the hand away early, but only for the
  // seat it starts from.
  hand_ = hand;
  handSeat_ = &seat;
}

void FarmGuides::dismissHintsOver(const Node& seat) {
  farm_.hints().closeNoticesOver(seat);
  if (hand_ && handSeat_ == &seat) hand_->removeFromParent();
}

}  // namespace lumora
