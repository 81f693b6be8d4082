// What a desktop shows in place of a native side's view ad: a panel that says which position and kind it stands for,
// and answers with the events of a real one.
#pragma once

#include <optional>

#include "app/configs/AdPosition.h"
#include "app/configs/AlertId.h"
#include "app/uikit/ViewBase.h"
#include "app/utils/bridge/BridgeEvents.h"

namespace lumora {

class Json;
class Label;

class ADTestNode : public LayerBase {
 public:
  static constexpr AlertId kId = AlertId::kAdAlertLayer;
  static constexpr int kVideoSeconds = 2;

  /// {"positionId", "adType"}
  explicit ADTestNode(const Json& params);
  /// Drawn where the native side would draw the ad, when that is known.
  ADTestNode(AdPosition position, AdType type, std::optional<Rect> frame = std::nullopt);

  const AdEvent& getMessage() const { return message_; }
  void panelOnClicked();
  void closeOnClicked();

 protected:
  void init() override;
  void onEnterTransitionFinish() override;

 private:
  void updateRemainTime(int seconds);
  void handleClear(const AdCleared& cleared);

  AdPosition position_;
  AdType type_;
  std::optional<Rect> frame_;
  AdEvent message_;
  Weak<Label> remain_;
};

}  // namespace lumora
