/*
 * Gives nodes their click behaviour, builds layouts with their timelines, restyles or replaces
 * labels, and runs small effects over a node or its whole subtree. A click handler lives in its
 * widget's touch callback and carries the press from one touch event to the next. Replacing a node
 * goes through takePlace(), which reads everything from the old node before removing it. The
 * colour and opacity helpers change the root and reset its descendants, because the root's value
 * reaches them by cascading.
 */
#include "app/uikit/NodeEx.h"

#include <fmt/format.h>

#include "app/uikit/richlabel/RichLabel.h"
#include "app/utils/AudioManager.h"
#include "app/utils/Logging.h"
#include "app/utils/ResourceNames.h"
#include "base/Runtime.h"
#include "engine/action/Actions.h"
#include "engine/layout/Layouts.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace lumora {
namespace {

constexpr double kClickLockSeconds = 0.2;
constexpr double kTallScreenRatio = 0.4625;

class ClickHandler {
 public:
  ClickHandler(Widget& widget, std::function<void()> touchEnded, ClickOptions options)
      : widget_(widget), touchEnded_(std::move(touchEnded)), options_(std::move(options)) {}

  void handle(TouchEventType type) {
    if (runtime().scheduler.now() < lockedUntil_ - kTimeSlack || type == TouchEventType::kMoved) return;
    // Undoes the press before anything else, whatever event follows it. A second kBegan without an
    // end in between therefore shrinks from the true scale, not from the shrunken one.
    if (const auto scale = std::exchange(scaleBeforePress_, std::nullopt)) widget_.setScale(*scale);
    if (type == TouchEventType::kBegan) press();
    if (type == TouchEventType::kEnded) click();
  }

 private:
  void press() {
    const Vec2 scale = scaleBeforePress_.emplace(widget_.scale());
    // Works on the size of the factor and keeps its sign, so a mirrored widget shrinks too: with a
    // change of -0.05, 1 becomes 0.95 and -1 becomes -0.95.
    const auto changed = [this](float factor) { return factor + (factor < 0 ? -1 : 1) * options_.scaleChange; };
    widget_.setScale({changed(scale.x), changed(scale.y)});
    if (options_.touchBegan) options_.touchBegan();
  }

  void click() {
    lockedUntil_ = runtime().scheduler.now() + kClickLockSeconds;
    if (touchEnded_) touchEnded_();
    playEffect(options_.sound);
  }

  Widget& widget_;
  std::function<void()> touchEnded_;
  ClickOptions options_;
  std::optional<Vec2> scaleBeforePress_;
  double lockedUntil_ = 0;
};

// Visits parents before their children and leaves out `node` itself. The visitor must not add or
// remove children, since their lists are being walked.
void forEachDescendant(const Node& node, const std::function<void(Node&)>& visit) {
  for (const auto& child : node.children()) {
    visit(*child);
    forEachDescendant(*child, visit);
  }
}

}  // namespace

void playEffect(std::string_view name) {
  if (!name.empty()) gAudioMgr->playEffect(soundFile(name));
}

// Width over height, so a taller screen gives a smaller number: 1080 by 2340 gives 0.4615 and
// counts, 1080 by 1920 gives 0.5625 and does not.
bool isKuanPing() { return double{screenSize().width} / screenSize().height <= kTallScreenRatio; }

std::unique_ptr<Node> getCcsViewByName(std::string_view name) { return loadLayout(name); }

void throwMissingView(std::string_view name) { throw std::logic_error(fmt::format("can not find : {}", name)); }

// The old node must have a parent. Its content size is not carried over, so the replacement keeps
// its own.
void takePlace(Node& old, std::unique_ptr<Node> replacement) {
  replacement->setName(old.name());
  replacement->setPosition(old.position());
  replacement->setAnchorPoint(old.anchorPoint());
  // Takes over only the position part of the anchoring; the other parts get their defaults.
  replacement->setAnchoring({.position = old.anchoring().position});
  replacement->setScale(old.scale());
  replacement->setRotation(old.rotation());
  replacement->setOpacity(old.opacity());
  replacement->setVisible(old.isVisible());
  old.parent()->addChild(std::move(replacement), old.zOrder());
  old.removeFromParent();
}

void setClickHandler(Widget& widget, std::function<void()> touchEnded, ClickOptions options) {
  widget.setTouchEnabled(true);
  // The callback shares ownership of the handler, so the press state lasts as long as the
  // callback. The widget is held by reference and must outlive it.
  widget.setTouchCallback([handler = std::make_shared<ClickHandler>(widget, std::move(touchEnded), std::move(options))](
                              TouchEventType type) { handler->handle(type); });
}

Button* setClickHandler(const Node& root, std::string_view name, std::function<void()> touchEnded,
                        ClickOptions options) {
  Button& button = view<Button>(root, name);
  setClickHandler(button, std::move(touchEnded), std::move(options));
  return &button;
}

TouchListenerHandle setBlock(Node& node) {
  // Claims a touch only when it begins on the node; others go on to whatever lies below.
  return node.addTouchListener({.began = [&node](const Touch& touch) { return node.isHit(touch.location); }});
}

Weak<Timeline> playCsbNodeAnim(Node& node, std::string_view name, int startFrame, bool loop) {
  return playTimeline(node, name, {.from = startFrame, .loop = loop});
}

LayoutAnimation addAndPlayCsbNodeAnim(Node& parent, Vec2 position, std::string_view name, int startFrame, bool loop) {
  Node* node = parent.addChild(getCcsViewByName(name));
  node->setAnchorPoint(kAnchorCenter);
  node->setPosition(position);
  return {node, playCsbNodeAnim(*node, name, startFrame, loop)};
}

// Bold can be switched on here but not off: a label that its layout made bold stays so. The
// alignment is overwritten even when the caller names none, while a missing outline or line height
// keeps the layout's.
Label* convertToZyLabel(Label& label, const LabelOptions& options) {
  TextStyle style = label.style();
  style.align = options.align;
  style.bold |= options.bold;
  style.lineHeight = options.lineHeight.value_or(style.lineHeight);
  if (options.outline) style.outline = options.outline;
  // The width is measured before the new style is set, so bolder text wraps at the old width. The
  // height of 0 leaves it free.
  if (options.dimensions) style.dimensions = {label.contentSize().width, 0};
  label.setStyle(style);
  return &label;
}

RichLabel* convertToRichLabel(Label& label, RichLabelOptions options) {
  const TextStyle& style = label.style();
  auto rich = create<RichLabel>(RichLabel::Params{.fontSize = style.size,
                                                  .fontColor = style.color,
                                                  .maxWidth = options.dimensions ? label.contentSize().width : 0,
                                                  .lineSpace = options.lineSpace,
                                                  .align = style.align,
                                                  .bold = style.bold,
                                                  .outline = style.outline});
  // The parameters above are complete by now. The label is removed here, so neither it nor `style`
  // may be used afterwards.
  return replaceNode(label, std::move(rich));
}

// Both scales are absolute, so the node ends at 1 whatever it had before. Stopping its actions
// lets a repeated call start a fresh pop.
void scaleAndReverse(Node& node) {
  node.stopAllActions();
  node.runAction(act::sequence(act::scaleTo(0.1, 1.5f), act::scaleTo(0.2, 1.f)));
}

void setChildrenColor(Node& node, Color color) {
  node.setColor(color);
  forEachDescendant(node, [](Node& descendant) { descendant.setColor(kWhite); });
}

// Descendants go back to 255 because opacities multiply: 128 on both a parent and its child would
// show the child at about 64.
void setChildrenOpacity(Node& node, int opacity) {
  node.setOpacity(opacity);
  forEachDescendant(node, [](Node& descendant) { descendant.setOpacity(255); });
}

void tintChildrenToColor(Node& node, double duration, Color color) {
  node.runAction(act::tintTo(duration, color));
  forEachDescendant(node, [duration](Node& descendant) { descendant.runAction(act::tintTo(duration, kWhite)); });
}

void fadeChildrenToOpacity(Node& node, double duration, int opacity) {
  node.runAction(act::fadeTo(duration, opacity));
  forEachDescendant(node, [duration](Node& descendant) { descendant.runAction(act::fadeIn(duration)); });
}

// The depth is the number of dashes: by default one for the root, two for its children.
void dumpNode(const Node& node, int depth) {
  printInfo("{} {} {}", std::string(depth, '-'), node.name(), node.className());
  for (const auto& child : node.children()) dumpNode(*child, depth + 1);
}

}  // namespace lumora
