/*
 * Builds a dialog from a dimmed layer and a root node above it, and takes it down again. The back
 * key, an outside touch and the close button all go through the virtual close(), which hides the
 * dialog itself or asks the delegate. Both parts are held weakly and may be missing, so showing
 * checks for them first. Once hide() has set hiding_, later calls of show() and hide() do nothing.
 */
#include "app/uikit/dialog/AlertLayerBase.h"

#include "app/uikit/NodeEx.h"
#include "base/Runtime.h"
#include "engine/action/Actions.h"

namespace lumora {
namespace {

// 85 per cent of 255 is 216.75, rounded up.
constexpr int kShownDimOpacity = 217;
constexpr int kContentZ = 1;
constexpr double kRemovalDelay = 0.01;

}  // namespace

void AlertDelegate::alertDidClickedClose(AlertLayerBase& alert) { alert.hide(); }
void AlertDelegate::alertDidClickedLeft(AlertLayerBase& alert) { alert.hide(); }
void AlertDelegate::alertDidClickedRight(AlertLayerBase& alert) { alert.hide(); }

AlertLayerBase::AlertLayerBase(std::optional<AlertId> id) : id_(id), stTime_(runtime().clock.seconds()) {}

int64_t AlertLayerBase::secondsOpen() const { return runtime().clock.seconds() - stTime_; }

Node& AlertLayerBase::setLayout(std::string_view name, Color dim) {
  addBlockLayer(dim);
  Node& layout = setRootNode(getCcsViewByName(name));
  // Centred, so that the content scales about the middle of the screen.
  layout.setAnchorPoint(kAnchorCenter);
  layout.setPosition(contentSize().center());
  layout.setAnchoring({.position = kAnchorCenter});
  if (Node* panel = layout.findDescendant("pnlMain")) setBlock(*panel);
  return layout;
}

void AlertLayerBase::setCloseButton(std::string_view name, std::string sound) {
  setClickHandler(*this, name, [this] { close(); }, {.sound = std::move(sound)});
}

BlockLayer& AlertLayerBase::addBlockLayer(Color color, bool passesTouches) {
  blockLayer_ = add<BlockLayer>(color);
  blockLayer_->setTarget({this, *this});
  blockLayer_->setIsTouchFalse(passesTouches);
  return *blockLayer_;
}

Node& AlertLayerBase::setRootNode(std::unique_ptr<Node> content) {
  rootNode_ = addChild(std::move(content), kContentZ);
  return *rootNode_;
}

void AlertLayerBase::askTargetToClose() {
  if (getTarget()) {
    getTarget()->alertDidClickedClose(*this);
  } else {
    hide();
  }
}

bool AlertLayerBase::backKeyOnClicked() {
  if (hiding_ || !closesOnBackKey_) return false;
  close();
  return true;
}

void AlertLayerBase::blockLayerDidClicked() {
  if (!hiding_ && closesOnOutsideTouch_) close();
}

void AlertLayerBase::show(double delay) {
  if (hiding_) return;
  rootNodeShow(0, delay);
  if (blockLayer_) blockLayer_->show(0, kShownDimOpacity);
}

void AlertLayerBase::hide() {
  if (std::exchange(hiding_, true)) return;
  if (holder_) holder_->didCloseAlertLayer(*this);
  setVisible(false);
  // The node stays in the tree for a moment, so that a handler of the dialog that called hide()
  // still returns into a living object.
  runtime().scheduler.after(removal_, kRemovalDelay, [this] { removeFromParent(); });
}

// With a delay the content is invisible first and grows only afterwards: a delay of 0.5 and a
// duration of 0.2 show it after 0.5 seconds at scale 0 and at full size after 0.7. With a duration
// of zero the scale is left as it is.
void AlertLayerBase::rootNodeShow(double duration, double delay) {
  if (!rootNode_) return;
  rootNode_->setVisible(delay <= 0);
  if (delay > 0) rootNode_->runAction(act::sequence(act::delay(delay), act::show()));
  if (duration <= 0) return;
  rootNode_->setScale(0);
  rootNode_->runAction(act::sequence(act::delay(delay), act::scaleTo(duration, 1.f)));
}

void AlertLayerBase::rootNodeHide(double duration) {
  if (!rootNode_) return;
  if (duration > 0) {
    rootNode_->runAction(act::scaleTo(duration, 0.f));
  } else {
    rootNode_->setScale(0);
  }
}

}  // namespace lumora
