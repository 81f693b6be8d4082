// What the box activity and the lucky wheel share: claims left, a cool-down between them, and an end.
#pragma once

#include "app/models/pet/reddiamond/Activities.h"
#include "app/uikit/dialog/AlertLayerBase.h"
#include "app/views/public/VideoButton.h"

namespace lumora {

class Button;
class Label;

/// Its layouts include "ccs/app/alert/node_hongzuan_claim", which has the labels and the video button.
class TimedActivityAlertLayer : public AlertLayerBase {
 protected:
  enum class Display { kReady, kCooling, kUsedUp, kEnded };

  TimedActivityAlertLayer(std::optional<AlertId> id, AdPosition position) : AlertLayerBase(id), position_(position) {}

  void initActivity(std::string_view layout);
  virtual void reloadView();

  /// All zeros, and so ended, while the model has no record.
  virtual TimedActivity activity() const = 0;
  virtual void vedioOnClicked() = 0;
  /// After a refresh, and when a countdown has run out.
  virtual void didChangeDisplay(Display /*display*/) {}
  /// While the claim of a watched video awaits its reply, the record is old and offers nothing.
  virtual bool isClaiming() const { return false; }

  const AdPosition position_;
  VideoButton video_;
  Weak<Button> btnVideo_;

 private:
  void adCoolEnd();
  void rdBoxActEnd();
  void setDisplay(Display display);

  Weak<Label> labCoolTime_;
  Weak<Label> labRemCount_;
  bool adShowed_ = false;
};

}  // namespace lumora
