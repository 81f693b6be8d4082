/*
 * Ties a view's life to its layout node through a hidden child that owns it, and gives widgets
 * their click behaviour. A view is attached in two steps: it is constructed on the node, then
 * initUI runs once the node already owns it, so a view that throws there still has an owner.
 */
#include "launch/views/Mediator.h"

#include "base/Runtime.h"
#include "engine/action/Actions.h"
#include "engine/layout/Layouts.h"
#include "engine/widget/Widget.h"

namespace lumora::launch {
namespace {

constexpr float kPressedScale = 1.05f;
constexpr double kPressTime = 0.1;
constexpr double kClickLock = 0.2;

void callIfSet(const std::function<void()>& callback) {
  if (callback) callback();
}

}  // namespace

class Mediator::Keeper : public Node {
 public:
  explicit Keeper(std::unique_ptr<Mediator> view) : view_(std::move(view)) { setVisible(false); }

 private:
  // Runs while the view still exists; the view itself is freed only when this node is destroyed.
  void onCleanup() override { view_->retire(); }

  std::unique_ptr<Mediator> view_;
};

void Mediator::keep(std::unique_ptr<Mediator> view) {
  // Taken before the move below, which empties `view`.
  Mediator& kept = *view;
  kept.component_.add<Keeper>(std::move(view));
  kept.initUI();
}

void throwMissingView(std::string_view name) { throw std::runtime_error("can not find : " + std::string(name)); }

Node& addLayoutAt(Node& parent, std::string_view layout, Vec2 share, int zOrder, Vec2 offset) {
  Node& node = *parent.addChild(loadLayout(layout), zOrder);
  node.setPosition(screenSize().at(share) + offset);
  node.setAnchoring({.position = share});
  return node;
}

void setClickHandler(Widget& widget, std::function<void()> onClick, ClickOptions options) {
  const auto lock = std::make_shared<Timer>();
  // The scale at this moment counts as the resting one, so a widget has to have its final scale
  // before it gets a handler.
  widget.setTouchCallback([&widget, lock, rest = widget.scale(), onClick = std::move(onClick),
                           options = std::move(options)](TouchEventType type) {
    if (lock->pending()) return;
    if (type == TouchEventType::kMoved) return callIfSet(options.onMove);

    const bool isPress = type == TouchEventType::kBegan;
    const bool isClick = type == TouchEventType::kEnded;
    // Starts as the finger lifts. Its 0.2 s outlast the 0.1 s shrink, so a new press cannot stop
    // the sequence below before it has called onClick.
    if (isClick) *lock = runtime().scheduler.after(widget, kClickLock, [] {});
    if (!isClick) callIfSet(isPress ? options.onPress : options.onCancel);
    if (options.withoutScaling) return isClick ? onClick() : void();

    widget.stopAllActions();
    // A press that interrupts a shrink starts from the resting size again. A widget resting at 0.8
    // swells to 0.84.
    if (isPress) widget.setScale(rest);
    ActionPtr scaling = act::scaleTo(kPressTime, isPress ? rest * kPressedScale : rest);
    widget.runAction(isClick ? act::sequence(std::move(scaling), act::call(onClick)) : std::move(scaling));
  });
}

}  // namespace lumora::launch
