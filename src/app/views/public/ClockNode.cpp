/*
 * Stacks a clock face and two hands, and keeps both hands turning at a rate that follows a
 * hatchery level. The sprites must exist before resetSpeed() runs, so init() calls it last. Later
 * calls replace the running turns.
 */
#include "app/views/public/ClockNode.h"

#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/farm/Staff.h"
#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"

namespace lumora {
namespace {

constexpr int kFastestLevel = 40;
constexpr float kSpeedPerLevel = 0.15f;
constexpr double kSecondHandPeriod = 4;
constexpr double kMinuteHandPeriod = 48;

}  // namespace

void ClockNode::init() {
  add<Sprite>("#home_door_clock_1.png");
  minuteHand_ = add<Sprite>("#home_door_clock_2.png");
  secondHand_ = add<Sprite>("#home_door_clock_3.png");
  // The anchor is the middle of the left edge, so a hand turns about its end.
  minuteHand_->setAnchorPoint({0, 0.5});
  secondHand_->setAnchorPoint({0, 0.5});
  resetSpeed(gMgr->getPetManager().staff().getHatcheryData().level);
}

void ClockNode::resetSpeed(int level) {
  // Level 10 gives 360 * 2.5 = 900 degrees a period; from level 40 on it stays at 2520.
  const float degrees = 360 * (1 + static_cast<float>(std::min(level, kFastestLevel)) * kSpeedPerLevel);
  const auto turn = [degrees](Node& hand, double period) {
    // A turn left running would add its speed to the new one.
    hand.stopAllActions();
    hand.runAction(act::forever(act::rotateBy(period, degrees)));
  };
  turn(*secondHand_, kSecondHandPeriod);
  turn(*minuteHand_, kMinuteHandPeriod);
}

}  // namespace lumora
