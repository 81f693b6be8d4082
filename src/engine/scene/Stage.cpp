#include "engine/scene/Stage.h"

#include <cmath>

namespace lumora {

Stage::~Stage() { clear(); }

void Stage::setSize(Size size) {
  size_ = size;
  for (Scene* scene : {leaving_.get(), running_.get(), next_.get()}) {
    if (scene) scene->followScreen();
  }
}

void Stage::replaceScene(std::unique_ptr<Scene> scene, double fadeSeconds) {
  discard(std::exchange(next_, std::move(scene)));
  nextFade_ = fadeSeconds;
}

void Stage::clear() {
  input_.cancelTouch();
  for (std::unique_ptr<Scene>* scene : {&leaving_, &running_, &next_}) {
    if (*scene) (*scene)->leave();
    discard(std::move(*scene));
  }
  endFrame();
}

void Stage::update(double dt) {
  time_ += dt;
  if (cutHeld_) curtainHeld_ += dt;
  if (leaving_) {
    advanceFade(dt);
    if (next_ || fadeElapsed_ >= fade_ - kTimeSlack) endSwitch();
  }
  tickNodes(dt);
  if (next_ && !leaving_) beginSwitch();
}

void Stage::advanceFade(double dt) {
  const double half = fade_ / 2;
  if (!holdsCurtain_ || fadeElapsed_ + dt < half) {
    fadeElapsed_ += dt;
    return;
  }
  // The first frame of the incoming scene is drawn under the whole curtain, and the curtain waits there for its
  // pictures.
  if (fadeElapsed_ < half) {
    fadeElapsed_ = half;
    return;
  }
  if (incomingShown_ && !incomingWhole_ && curtainHeld_ < kMostCurtainHold) {
    curtainHeld_ += dt;
    return;
  }
  fadeElapsed_ += dt;
}

void Stage::drawn(int picturesOnTheirWay) {
  if (cutHeld_) {
    cutHeld_ = picturesOnTheirWay > 0 && curtainHeld_ < kMostCurtainHold;
    return;
  }
  if (!leaving_ || visibleScene() != running_.get()) return;
  incomingShown_ = true;
  incomingWhole_ = picturesOnTheirWay == 0;
}

void Stage::beginSwitch() {
  input_.cancelTouch();
  fade_ = running_ ? nextFade_ : 0;
  fadeElapsed_ = 0;
  incomingShown_ = false;
  incomingWhole_ = false;
  curtainHeld_ = 0;
  // A cut has no fade to wait in: the curtain falls at once, and lifts on the first whole frame.
  cutHeld_ = holdsCurtain_ && running_ && fade_ <= 0;
  leaving_ = std::exchange(running_, std::move(next_));

  if (leaving_) leaving_->startLeaving();
  if (fade_ > 0) return running_->enter();
  endSwitch();
}

void Stage::endSwitch() {
  if (leaving_) leaving_->leave();
  discard(std::move(leaving_));
  running_->enter();
  running_->finishEntering();
}

void Stage::tickNodes(double dt) {
  // Nodes that start during this pass wait for the next; the list may grow, so no iterators.
  for (size_t i = 0, count = ticking_.size(); i < count; ++i) {
    if (Node* node = ticking_[i].get()) node->tick(dt);
  }
  std::erase_if(ticking_, [](const Weak<Node>& node) { return !node || !(node->ticking_ = node->wantsTicks()); });
}

void Stage::discard(std::unique_ptr<Node> node) {
  if (!node) return;
  node->cleanUp();
  removed_.push_back(std::move(node));
}

void Stage::endFrame() {
  while (!removed_.empty()) {
    // Out of the list first: a destructor may remove further nodes.
    const std::unique_ptr<Node> node = std::move(removed_.back());
    removed_.pop_back();
  }
}

Scene* Stage::visibleScene() const { return leaving_ && fadeElapsed_ < fade_ / 2 ? leaving_.get() : running_.get(); }

float Stage::curtainOpacity() const {
  if (cutHeld_) return 1;
  return leaving_ && fade_ > 0 ? static_cast<float>(1 - std::abs(2 * fadeElapsed_ / fade_ - 1)) : 0;
}

}  // namespace lumora
