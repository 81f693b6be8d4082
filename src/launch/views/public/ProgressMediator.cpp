/*
 * Draws a download's state as a coloured bar, a percentage and an icon. Progress and phase arrive
 * separately: updateProgress touches only the bar's filling and the text, showPhase the pictures,
 * the icon and, on a top bar, the glow. A subclass that wants the slim top bar calls makeTopBar
 * before its first showPhase, since the panel set there decides which pictures and effects apply.
 */
#include "launch/views/public/ProgressMediator.h"

#include <fmt/format.h>

#include "base/Bounded.h"
#include "base/Runtime.h"
#include "engine/action/Actions.h"
#include "engine/render/ProgressBar.h"
#include "engine/text/Label.h"
#include "engine/widget/Widget.h"
#include "launch/configs/LaunchStringConfig.h"

namespace lumora::launch {
namespace {

constexpr float kIconHigh = 34;
constexpr float kIconLow = 29;
constexpr double kHopTime = 0.3;
constexpr double kPulseTime = 0.5;
constexpr int kOpaque = 255;
constexpr int kTranslucent = 150;
constexpr double kTranslucentAfter = 2;

// "red" and "short" give "#launch_update_progress_red_short.png".
std::string picture(std::string_view colour, std::string_view part) {
  return fmt::format("#launch_update_progress_{}_{}.png", colour, part);
}

// Idle, waiting and running share the arrow, though showIcon hides it when idle.
const char* iconOf(DownloadPhase phase) {
  if (phase == DownloadPhase::kFinished) return "#launch_update_icon_finish.png";
  if (phase == DownloadPhase::kFailed) return "#launch_update_icon_error.png";
  if (phase == DownloadPhase::kPaused) return "#launch_update_icon_stop.png";
  return "#launch_update_icon_down_jt.png";
}

}  // namespace

ProgressMediator::ProgressMediator(Node& component)
    : Mediator(component),
      background_(findViewByName<Sprite>("Image_progress_Bg")),
      bar_(findViewByName<ProgressBar>("LoadingBar_progress")),
      text_(findViewByName<Label>("Text_progress")),
      icon_(findViewByName<Sprite>("Sprite_status")),
      iconMark_(findViewByName("Sprite_download_bottom")) {}

void ProgressMediator::updateProgress(double percent) {
  bar_.setPercent(percent);
  // Read back from the bar, so the text follows the value that the bar holds and not the raw
  // argument.
  text_.setText(fmt::format(StrProgressFormat, wholeOf<int>(bar_.percent())));
}

void ProgressMediator::showPhase(DownloadPhase phase) {
  const char* colour = phase == DownloadPhase::kFailed || phase == DownloadPhase::kPaused ? "red" : "green";
  bar_.setImage(picture(colour, panel_ ? "short" : "long"));
  background_.setImage(picture(colour, "bg"));
  showIcon(phase);
  if (panel_) showGlow(phase, colour);
}

void ProgressMediator::makeTopBar(std::function<void()> onClick) {
  panel_ = &findViewByName<Widget>("Panel_progress");
  glow_ = &findViewByName<Sprite>("Image_progress_grow");
  setClickHandler(*panel_, std::move(onClick));
}

void ProgressMediator::showIcon(DownloadPhase phase) {
  const bool isRunning = phase == DownloadPhase::kRunning;
  icon_.setVisible(phase != DownloadPhase::kIdle);
  icon_.setImage(iconOf(phase));
  iconMark_.setVisible(isRunning);
  // The hop is endless, so it has to stop before the position is set, or it would go on moving the
  // icon in a later phase.
  icon_.stopAllActions();
  icon_.setPositionY(isRunning ? kIconHigh : kIconLow);
  if (!isRunning) return;
  const float x = icon_.position().x;
  // One round goes from 34 down to 29 and back in 0.6 s.
  icon_.runAction(
      act::forever(act::sequence(act::moveTo(kHopTime, {x, kIconLow}), act::moveTo(kHopTime, {x, kIconHigh}))));
}

void ProgressMediator::showGlow(DownloadPhase phase, std::string_view colour) {
  glow_->setImage(picture(colour, "glow"));
  glow_->setVisible(needsAttention(phase));
  // Drops a dimming still waiting from an earlier phase. Otherwise a bar that has just failed
  // could turn translucent within 2 s, though it should stand out.
  translucency_.cancel();
  if (!needsAttention(phase)) {
    translucency_ = runtime().scheduler.after(*this, kTranslucentAfter, [this] { panel_->setOpacity(kTranslucent); });
    return;
  }
  panel_->setOpacity(kOpaque);
  // Outside the phases that need attention the pulse is hidden but not stopped, so it is started
  // only when none is running; a second one would work against the first.
  if (!glow_->hasActions())
    glow_->runAction(act::forever(act::sequence(act::fadeOut(kPulseTime), act::fadeIn(kPulseTime))));
}

}  // namespace lumora::launch
