/*
 * Builds a skeleton figure inside a scale button and moves it between in and out. The button's
 * enabled flag is the whole state: appear() sets it, vanish() clears it, and didFinishClip(), told
 * of the end of each clip, picks the next one only while it is set.
 */
#include "app/views/home/entries/EventEntry.h"

#include <fmt/format.h>

#include "app/uikit/NodeEx.h"
#include "app/uikit/button/ButtonHelper.h"
#include "base/Runtime.h"
#include "engine/anim/Skeleton.h"
#include "engine/render/ClippingRectNode.h"
#include "engine/render/Sprite.h"

namespace lumora {
namespace {

constexpr float kPressedScale = 0.96f;
/// What is below the feet is under ground.
constexpr Rect kAboveGround{-140, 0, 280, 160};

}  // namespace

std::string EventEntry::rigFile(const Look& look) { return fmt::format("spines/{}.json", look.rig); }

void EventEntry::init() {
  setName(std::string(look_.name));
  auto figure = create<Node>();
  figure->setContentSize(look_.size);
  skeleton_ = figure->add<Skeleton>(rigFile(look_));
  skeleton_->setScale(look_.scale);
  skeleton_->setPositionX(look_.size.center().x);
  skeleton_->setCompleteCallback([this](std::string_view clip) { didFinishClip(clip); });
  redPoint_ = figure->add<Sprite>("#public_redpoint_1.png");
  redPoint_->setName("redPoint");
  redPoint_->setPosition(look_.size.at({0.9, 0.85}));
  redPoint_->setVisible(false);

  ClippingRectNode* ground = add<ClippingRectNode>(kAboveGround);
  // Only a figure with an appear clip is cut off at its feet; the others are drawn whole.
  ground->setClippingEnabled(!look_.appear.empty());
  button_ = ground->addChild(ButtonHelper::createScaleButton(std::move(figure), kPressedScale, look_.size, false));
  button_->setName("button");
  button_->setPositionY(look_.size.center().y);
  button_->setEnabled(false);
  button_->onButtonClicked(onClicked_);
}

bool EventEntry::isOut() const { return button_->getEnabled(); }

void EventEntry::appear() {
  if (isOut()) return;
  // Must come before didFinishClip(), which ignores an entry that is not out and so would not
  // start the idle loop.
  button_->setEnabled(true);
  playEffect(look_.sound);
  look_.appear.empty() ? didFinishClip({}) : skeleton_->play(look_.appear);
}

void EventEntry::vanish() {
  if (!isOut()) return;
  button_->setEnabled(false);
  redPoint_->setVisible(false);
  skeleton_->play(look_.vanish);
}

void EventEntry::setRedPoint(bool shown) { redPoint_->setVisible(shown && isOut()); }

void EventEntry::didFinishClip(std::string_view clip) {
  if (!isOut()) return;
  // The end of any other clip leads back to the idle loop with a fresh count. If 3 is drawn, the
  // third finished round plays the fidget, whose own end draws again.
  if (clip != look_.idle) {
    roundsToFidget_ = runtime().random.between(2, 5);
    skeleton_->play(look_.idle, true);
  } else if (!look_.fidget.empty() && --roundsToFidget_ == 0) {
    skeleton_->play(look_.fidget);
  }
}

}  // namespace lumora
