// The farm's random event, which is a short story or a quiz. Both share one ad position and its cool-down.
#pragma once

#include <optional>

#include "app/models/ServerCall.h"
#include "app/models/pet/Reward.h"
#include "app/uikit/dialog/AlertLayerBase.h"

namespace lumora {

struct QuizRewardRow;

/// The numbers tell the two apart in the statistics.
enum class LiaoshiKind { kStory = 1, kQuiz = 2 };

/// Items have been paid without a video, and the reward popup should show them.
inline constexpr Event<Answer<Reward>> EVENT_GET_ITEM_AWARD{"event_get_item_award"};

/// The base of the event's dialogs. Closing one starts the cool-down, whether or not it has paid anything.
class LiaoshiAlertBase : public AlertLayerBase {
 public:
  void close() override;

 protected:
  /// With `showAd` the dialog offers a video.
  explicit LiaoshiAlertBase(bool showAd) : showAd_(showAd) {}

  static void startCoolDown();
  /// What the rewards of the player's level are multiples of.
  static QuizRewardRow rewardBase();

  bool showAd() const { return showAd_; }

 private:
  bool showAd_;
};

/// Without a kind, four in five are stories.
Weak<AlertLayerBase> showLiaoshiAlert(std::optional<LiaoshiKind> kind = std::nullopt);

}  // namespace lumora
