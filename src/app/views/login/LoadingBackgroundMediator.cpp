#include "app/views/login/LoadingBackgroundMediator.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/uikit/NodeEx.h"
#include "app/utils/AppMiddleManager.h"
#include "engine/action/Actions.h"
#include "engine/render/ProgressBar.h"
#include "engine/text/Label.h"
#include "launch/configs/LaunchStringConfig.h"

namespace lumora {
namespace {

constexpr float kShortScreenHeight = 852;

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
  stopAction(walk_);
  const double from = bar_->percent();
  const double to = std::clamp(percent, 0.0, 100.0);
  if (to <= from || seconds <= 0) return showProgress(to);
  walk_ = bar_->runAction(
      act::tween(seconds, whileAlive([=, this](float t) { showProgress(std::lerp(from, to, double{t})); })));
}

void LoadingBackgroundMediator::showProgress(double percent) {
  bar_->setPercent(percent);
  pointNode_->setPositionX(pointNode_->parent()->contentSize().width * static_cast<float>(percent / 100));
  pointText_->setText(fmt::format("{}%", static_cast<int>(percent)));
  if (percent == 100) setTips("加载完成");
}

void LoadingBackgroundMediator::setTips(std::string text) {
  if (auto* label = findViewByName<Label>("labTips")) label->setText(std::move(text));
}

void LoadingBackgroundMediator::hideSpine() {
  if (pointNode_) pointNode_->setVisible(false);
}

}  // namespace lumora
