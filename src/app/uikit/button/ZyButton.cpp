/*
 * Keeps a look for each of four states and shows the one that the enabled, held and selected flags
 * lead to. Touches change the held flag, setters change the others, and both end in
 * updateTitleState, which picks the background and title afresh from the flags. Nodes are owned as
 * children and held weakly in the looks. A state lacking a background, title or properties borrows
 * the normal one.
 */
#include "app/uikit/button/ZyButton.h"

#include <algorithm>

#include "app/uikit/NodeEx.h"
#include "app/uikit/TouchRefusal.h"
#include "app/uikit/richlabel/RichLabel.h"
#include "engine/text/Label.h"

namespace lumora {
namespace {

constexpr float kMaxStray = 22;
constexpr int kBackgroundZ = 1;
constexpr int kLabelZ = 3;

// By value: a listener may replace itself.
void tell(ZyButton::Listener listener) {  // NOLINT(performance-unnecessary-value-param)
  if (listener) listener();
}

}  // namespace

std::unique_ptr<ZyButton> ZyButton::createWithNode(Size size, Parts parts, bool isSwallowTouches) {
  auto button = create<ZyButton>(isSwallowTouches);
  // The size comes first, because replacePart centres each part on it.
  button->setContentSize(size);
  button->setBackground(kNormalButtonState, std::move(parts.normal));
  button->setBackground(kOnButtonState, std::move(parts.on));
  button->setBackground(kDisabledButtonState, std::move(parts.disabled));
  button->setBackground(kSelectedButtonState, std::move(parts.selected));
  button->setLabel(std::move(parts.label));
  return button;
}

void ZyButton::init() {
  setAnchorPoint(kAnchorCenter);
  addTouchListener({.began = [this](const Touch& touch) { return touchBegan(touch); },
                    .moved =
                        [this](const Touch& touch) {
                          // Measured from where the touch began: 22 points keep the press, 23 lose
                          // it. Coming back doesn't restore it, as held is set only when a touch
                          // begins.
                          if (distance(touch.location, touch.start) > kMaxStray) setHeld(false);
                        },
                    .ended = [this](const Touch& touch) { touchFinished(containsWorldPoint(touch.location)); },
                    .cancelled = [this](const Touch&) { touchFinished(false); },
                    .swallows = swallows_});
}

// Keeps the button from coming back looking pressed; the press listeners aren't told.
void ZyButton::onExit() { setHeld(false); }

void ZyButton::replacePart(Weak<Node>& part, std::unique_ptr<Node> node, int zOrder) {
  // A null node just removes the old part.
  if (part) part->removeFromParent();
  if (node) {
    node->setAnchorPoint(kAnchorCenter);
    node->setPosition(contentSize().center());
    node->setAnchoring({.position = kAnchorCenter});
    part = addChild(std::move(node), zOrder);
  }
  updateTitleState();
}

void ZyButton::setBackground(ButtonState state, std::unique_ptr<Node> background) {
  replacePart(look(state).background, std::move(background), kBackgroundZ);
}

void ZyButton::setLabel(std::unique_ptr<Node> label) {
  if (auto* rich = dynamic_cast<RichLabel*>(label.get())) rich->setDefaultLabelType(RichLabelType::DEFAULT_TYPE_DIV1);
  replacePart(label_, std::move(label), kLabelZ);
}

void ZyButton::addEnabledHook(const Owner& owner, std::function<void(bool enabled)> hook) {
  enabledHooks_.push_back(owner.whileAlive(std::move(hook)));
}

void ZyButton::setEnabled(bool enabled) {
  // Runs over a copy, since a hook may add another and so move the list. Hooks also run when the
  // value stays the same.
  for (const auto& hook : std::vector(enabledHooks_)) hook(enabled);
  enabled_ = enabled;
  // Disabling drops a press under way, and enabling again doesn't bring it back, so lifting that
  // finger is no click.
  held_ = held_ && enabled;
  updateTitleState();
}

void ZyButton::setSelected(bool selected) {
  selected_ = selected;
  updateTitleState();
}

void ZyButton::setHeld(bool held) {
  // Refreshes on a real change only, so further moves of a strayed finger cost nothing.
  if (std::exchange(held_, held) != held) updateTitleState();
}

ButtonState ZyButton::getState() const {
  // The order is the rule: disabled hides a press, and a press hides the selection.
  if (!enabled_) return kDisabledButtonState;
  if (held_) return kOnButtonState;
  return selected_ ? kSelectedButtonState : kNormalButtonState;
}

void ZyButton::setTitleForState(std::string title, ButtonState state) {
  look(state).title = std::move(title);
  updateTitleState();
}

std::string ZyButton::getTitleForState(ButtonState state) const {
  return look(state).title.value_or(look(kNormalButtonState).title.value_or(""));
}

void ZyButton::setTitleForAllState(const std::string& title) {
  for (Look& each : looks_) {
    // States without a title are skipped, since they follow the normal one; if no state has a
    // title, nothing changes.
    if (each.title) each.title = title;
  }
  updateTitleState();
}

void ZyButton::setTitlePropertiesForState(TitleProperties properties, ButtonState state) {
  look(state).properties = properties;
  updateTitleState();
}

std::optional<ZyButton::TitleProperties> ZyButton::getTitlePropertiesForState(ButtonState state) const {
  // Properties fall back as a whole, not field by field: a state that sets just a colour gets the
  // default font size, not the normal state's.
  return look(look(state).properties ? state : kNormalButtonState).properties;
}

void ZyButton::setTitleWidthLimit(std::optional<float> width) {
  titleWidthLimit_ = width;
  scaleTitle();
}

bool ZyButton::touchBegan(const Touch& touch) {
  if (!enabled_ || !isHit(touch.location) || isTouchDisabled(*this)) return false;
  // The pressed look is in place before the listener runs, and a listener that disables the button
  // thereby cancels the click.
  setHeld(true);
  tell(pressed_);
  return true;
}

void ZyButton::touchFinished(bool inside) {
  // Worked out before setHeld clears the flag. The order is release, ended listener, sound, click;
  // the click listener comes last, after the final use of a member.
  const bool clicked = held_ && inside;
  setHeld(false);
  tell(pressEnded_);
  if (!clicked) return;
  playEffect(sound_);
  tell(clicked_);
}

void ZyButton::updateTitleState() {
  const ButtonState state = getState();
  const float scale = state == kOnButtonState ? onScale_ : 1;

  // Null when the normal background is missing too, and then none is shown.
  const Node* shown = getBackground(getBackground(state) ? state : kNormalButtonState);
  for (const Look& each : looks_) {
    if (!each.background) continue;
    each.background->setVisible(each.background == shown);
    each.background->setScale(scale);
  }

  if (!label_) return;
  // With no title for this state or the normal one, the label keeps the text it came with.
  const bool hasTitle = look(state).title || look(kNormalButtonState).title;
  if (auto* rich = dynamic_cast<RichLabel*>(label_.get())) {
    if (const auto style = getTitlePropertiesForState(state)) {
      rich->setDefaultStyle(style->fontSize, style->fontColor, style->shadow);
    }
    if (hasTitle) rich->setString(getTitleForState(state));
  } else if (auto* plain = dynamic_cast<Label*>(label_.get()); plain && hasTitle) {
    plain->setText(getTitleForState(state));
  }
  // New text or style can change the width, so the shrink is worked out again.
  scaleTitle();
}

void ZyButton::scaleTitle() {
  if (!label_) return;
  const float width = label_->contentSize().width;
  // A title 200 wide under a limit of 150 shrinks to 0.75, and with a pressed scale of 1.1 ends at
  // 0.825. An exact fit isn't shrunk.
  const float shrink = titleWidthLimit_ && width > *titleWidthLimit_ ? std::max(*titleWidthLimit_, 0.f) / width : 1;
  label_->setScale((getState() == kOnButtonState ? onScale_ : 1) * shrink);
}

}  // namespace lumora
