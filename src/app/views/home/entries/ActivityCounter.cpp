/*
 * Runs a layout node as the entry of a timed activity. A clock that ticks once a second, kept as
 * the counter's own action, reads the model's record to decide whether the counter is up and
 * whether it shines, and is stopped when the activity is over.
 */
#include "app/views/home/entries/ActivityCounter.h"

#include "app/models/pet/reddiamond/Activities.h"
#include "app/uikit/NodeEx.h"
#include "app/utils/ZyTime.h"
#include "engine/action/Actions.h"

namespace lumora {
namespace {

void setShining(Node& counter, bool shining) {
  Node& ring = view(counter, "imgCircle");
  ring.setVisible(shining);
  view(counter, "imgCircle2").setVisible(shining);
  // The ring's running actions double as the flag for shining, so the tick does not restart the
  // animation every second.
  if (shining == ring.hasActions()) return;

  // Both run on the ring, since the counter's own action is its clock.
  ring.stopAllActions();
  // The pulse may be cut off anywhere between 0.95 and 1.05.
  counter.setScale(1);
  if (!shining) return;
  const auto pulse = [&counter](float from, float to) {
    return act::tween(0.4, [&counter, from, to](float progress) { counter.setScale(std::lerp(from, to, progress)); });
  };
  ring.runAction(act::forever(act::rotateBy(0.2, 90)));
  ring.runAction(act::forever(act::sequence(pulse(0.95f, 1.05f), pulse(1.05f, 0.95f))));
}

void refresh(Node& counter, const std::optional<TimedActivity>& activity) {
  const int64_t now = ZyTime::GetCurrentTime();
  const bool running = activity && now < activity->endTp;
  counter.setVisible(running);
  // With rcEndTp at 100 and a count of 1, it shines from 101 until endTp is reached.
  setShining(counter, running && now > activity->rcEndTp && activity->count > 0);
  if (!running) counter.stopAllActions();
}

}  // namespace

void showActivityCounter(Node& counter, const std::optional<TimedActivity>& activity) {
  if (counter.isVisible()) return;
  counter.schedule([&counter, &activity] { refresh(counter, activity); }, 1);
  refresh(counter, activity);
}

}  // namespace lumora
