/*
 * Builds short action sequences for labels, dialogs, arrows and the pointing hand, and runs them
 * on the node concerned; getBezierAnimate() instead returns its action for the caller to run.
 * Effects that may be started again stop the node's earlier actions first.
 */
#include "app/uikit/ViewEffects.h"

#include <cmath>

#include "app/uikit/NodeEx.h"
#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace lumora {
namespace {

constexpr float kArrowSwing = 6;
constexpr double kBezierSpeed = 300;
constexpr double kHandSpeed = 250;
constexpr Vec2 kHandFromFingertip{47, -23};
constexpr std::string_view kHandRaised = "#anim_guide_click_sz_1.png";
constexpr std::string_view kHandPressing = "#anim_guide_click_sz_2.png";

}  // namespace

void showRwRateAction(Label& label, int rate) {
  label.stopAllActions();
  label.setText("");
  label.runAction(act::sequence(act::delay(0.2),
                                act::call([&label, rate] { label.setText("x" + std::to_string(rate)); }),
                                act::scaleTo(0.2, 2.f), act::scaleTo(0.2, 1.f)));
}

void showTitleAction(Node& content, std::string_view titleFrame) {
  Node& title = view(content, "nodeTitleAnim");
  view<Sprite>(title, "sprite_alert_title").setImage("#" + std::string(titleFrame));
  playCsbNodeAnim(title, "ccs/app/vfxs/node_star_title_0", 1, /*loop=*/true);
  content.setScale(0.01f);
  content.runAction(act::sequence(act::scaleTo(0.1, 1.2f), act::scaleTo(0.1, 0.95f), act::scaleTo(0.1, 1.1f),
                                  act::scaleTo(0.1, 1.f)));
}

void setLvupGuideAnimation(Node& arrow, bool on) {
  arrow.stopAllActions();
  arrow.setVisible(on);
  if (!on) return;
  // Starts 3 above zero and swings 6 down and back, so it stays between 3 and -3. Without this
  // reset, a swing broken off midway would shift the next one.
  arrow.setPositionY(kArrowSwing / 2);
  arrow.runAction(act::forever(act::sequence(act::moveBy(0.3, {0, -kArrowSwing}), act::moveBy(0.3, {0, kArrowSwing}))));
}

ActionPtr getBezierAnimate(Vec2 from, Vec2 to, const BezierOptions& options) {
  const Vec2 way = to - from;
  // This is the slope, not the direction of travel, so the curve sags below a slanted line both
  // ways, or rises above it with `otherSide`. From (0, 0) to (300, 0) the control point is (150,
  // -150) and the flight takes 1 s. Equal points are caught because 0 / 0 has no angle.
  const float angle = way == Vec2() ? 0 : std::atan(way.y / way.x);
  const Vec2 aside = Vec2(std::sin(angle), -std::cos(angle)) * (options.otherSide ? -options.offset : options.offset);
  const Vec2 control = lerp(from, to, 0.5f) + aside;
  return act::bezierTo(options.duration.value_or(way.length() / kBezierSpeed), control, control, to);
}

void HandAnim::init() {
  hand_ = add<Sprite>(kHandRaised);
  hand_->setPosition(kHandFromFingertip);
}

void HandAnim::runGuideAction(Vec2 from, Vec2 to, std::function<void()> done) {
  // The action keeps only a view of the frame's name, which must therefore outlive it, as the
  // constants above do.
  const auto pose = [this](std::string_view frame) { return act::call([this, frame] { hand_->setImage(frame); }); };
  // Placing the hand first brings it back to the start on every round. A drag of 500 points takes
  // 2 s; equal points leave just the 0.6 s of raising and pressing.
  ActionPtr gesture = act::sequence(act::place(from), pose(kHandRaised), act::delay(0.4), pose(kHandPressing),
                                    act::delay(0.2), act::moveTo(distance(from, to) / kHandSpeed, to));
  stopAllActions();
  setVisible(true);
  setPosition(from);
  runAction(done ? act::sequence(std::move(gesture), act::call(std::move(done))) : act::forever(std::move(gesture)));
}

}  // namespace lumora
