#include "app/views/login/LoadingBackgroundMediator.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/uikit/NodeEx.h"
#include "app/utils/AppMiddleManager.h"
#include "base/Bounded.h"
#include "engine/action/Actions.h"
#include "engine/render/ProgressBar.h"
#include "engine/scene/Stage.h"
#include "engine/text/Label.h"
#include "launch/configs/LaunchStringConfig.h"

namespace lumora {
namespace {

constexpr float kShortScreenHeight = 852;

/// The bar's way from one value to another. It goes by the stage's time rather than by adding up its own steps: a
/// timer of another node that ends in the same frame, the controller's phases, must find the bar where it is due at
/// that moment, whichever of the two the frame advances first.
class BarWalk final : public Action {
 public:
  BarWalk(double from, double to, double seconds, std::optional<double> start, std::function<void(double)> show)
      : from_(from), to_(to), seconds_(seconds), start_(start), show_(std::move(show)) {}

  double valueAt(double time) const {
    if (!start_) return from_;
    const double elapsed = time - *start_;
    if (elapsed >= seconds_ - kTimeSlack) return to_;
    return std::lerp(from_, to_, std::max(elapsed, 0.0) / seconds_);
  }

  bool advance(ActionStep& step) override {
    const double now = Stage::current().time();
    // Set up before the bar was on the stage: the walk counts from the frame in which it first moves.
    if (!start_) start_ = now - step.time;
    show_(valueAt(now));
    return now - *start_ >= seconds_ - kTimeSlack;
  }

 private:
  double from_;
  double to_;
  double seconds_;
  std::optional<double> start_;
  std::function<void(double)> show_;
};

}  // namespace

LoadingBackgroundMediator::LoadingBackgroundMediator(Node& component)
    : Mediator(component),
      bar_(&view<ProgressBar>(component, "barProgress")),
      pointNode_(&view(component, "Node_point")),
      pointText_(&view<Label>(component, "Text_progress_point")) {
  if (screenSize().height < kShortScreenHeight) view(component, "Sprite_logo").setScale(0.7f);
  view<Label>(component, "Text_version")
      .setText(
          fmt::format(launch::StrVersionFormat, gAppMiddleMgr->device_getVersion(), gAppMiddleMgr->getResVersion()));
  showProgress(0);
}

void LoadingBackgroundMediator::setProgress(double percent, double seconds) {
  if (!getComponent()) return;
  const double from = currentProgress();
  stopAction(walk_);
  const double to = std::clamp(percent, 0.0, 100.0);
  if (to <= from || seconds <= 0) return showProgress(to);
  const std::optional<double> start = bar_->isRunning() ? std::optional(Stage::current().time()) : std::nullopt;
  walk_ = bar_->runAction(
      std::make_unique<BarWalk>(from, to, seconds, start, whileAlive([this](double value) { showProgress(value); })));
}

void LoadingBackgroundMediator::stopProgress() {
  if (!walk_) return;
  showProgress(currentProgress());
  stopAction(walk_);
}

double LoadingBackgroundMediator::currentProgress() const {
  if (walk_) return static_cast<const BarWalk&>(*walk_).valueAt(Stage::current().time());
  return bar_->percent();
}

void LoadingBackgroundMediator::showProgress(double percent) {
  bar_->setPercent(percent);
  pointNode_->setPositionX(pointNode_->parent()->contentSize().width * static_cast<float>(percent / 100));
  pointText_->setText(fmt::format("{}%", wholeOf<int>(percent)));
  if (percent == 100) setTips("加载完成");
}

void LoadingBackgroundMediator::setTips(std::string text) {
  if (auto* label = findViewByName<Label>("labTips")) label->setText(std::move(text));
}

void LoadingBackgroundMediator::hideSpine() {
  if (pointNode_) pointNode_->setVisible(false);
}

}  // namespace lumora
