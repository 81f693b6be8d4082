/*
 * Shows the time left until a given moment, once a second, then an empty text. The label version
 * only wraps the general one, and the host's action list holds the timer.
 */
#include "app/views/public/Countdown.h"

#include "app/utils/NumberText.h"
#include "app/utils/ZyTime.h"
#include "engine/text/Label.h"

namespace lumora {

void startCountdown(Node& host, int64_t endTime, std::function<void(const std::string&)> show,
                    CountdownOptions options) {
  const auto step = [&host, endTime, show = std::move(show), options = std::move(options)] {
    const int64_t now = ZyTime::GetCurrentTime();
    if (now < endTime) return show(options.prefix + getRemainTime(endTime, now) + options.suffix);
    host.stopAllActions();
    show("");
    if (options.onEnd) options.onEnd();
  };
  host.stopAllActions();
  host.schedule(step, 1);
  // Runs after schedule(), so that a moment already past also stops the timer just started; the
  // other way round, it would end a second time.
  step();
}

void startCountdown(Label& label, int64_t endTime, CountdownOptions options) {
  startCountdown(
      label, endTime, [&label](const std::string& text) { label.setText(text); }, std::move(options));
}

void stopCountdown(Label& label) {
  label.stopAllActions();
  label.setText("");
}

}  // namespace lumora
