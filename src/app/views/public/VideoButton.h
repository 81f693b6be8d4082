// What every button that plays a rewarded video does: it waits, disabled, for the outcome at its ad position.
#pragma once

#include <functional>
#include <optional>

#include "app/configs/AdPosition.h"
#include "app/models/advertisement/AwardRecord.h"
#include "base/Owner.h"

namespace lumora {

/// A member of the dialog, one for all its video buttons. The advertising model pays; the dialog only shows it.
///
///     video_.play(button, {kAdPosHehua, itemAward(ItemId::kGold, gold)}, {.rewarded = [this] { hide(); }});
class VideoButton : public Owner {
 public:
  struct Request {
    AdPosition position;
    AwardRecord record{};
    /// Tells a position's offers apart in the statistics.
    int index = 0;
    /// The diamond change that buys the same thing. While one may yet pay for it, the video is refused.
    std::optional<AdPosition> orDiamonds{};
  };

  /// All are optional. None is called once this object has gone; `missed` and `failed` may be before play() returns.
  struct Outcomes {
    /// The reward has been paid, or asked of the server. The button stays disabled until release().
    std::function<void()> rewarded;
    /// Closed early or could not be shown; the button is enabled again.
    std::function<void()> missed;
    /// Stands in for `missed` when the video could not be shown.
    std::function<void()> failed;
  };

  /// `button` is any node with setEnabled(); it may be removed meanwhile. Does nothing while a video is awaited, or
  /// while diamonds may yet pay for the same thing.
  template <class Control>
  void play(Control& button, Request request, Outcomes outcomes = {}) {
    std::function<void(bool)> setEnabled = button.whileAlive([&button](bool enabled) { button.setEnabled(enabled); });
    start(std::move(setEnabled), std::move(request), std::move(outcomes));
  }
  /// For a dialog that leaves its buttons as they are.
  void play(Request request, Outcomes outcomes = {}) { start({}, std::move(request), std::move(outcomes)); }

  /// From play() until the outcome.
  bool isWaiting() const { return waiting_; }
  /// Enables the button of the last video again.
  void release();

 private:
  void start(std::function<void(bool)> setEnabled, Request request, Outcomes outcomes);
  void finish(std::function<void()> outcome);

  std::function<void(bool)> setEnabled_;
  Outcomes outcomes_;
  bool waiting_ = false;
};

}  // namespace lumora
