// For a player without plunder chances: the wait for the next one, or three at once for a video.
#pragma once

#include "app/uikit/dialog/AlertLayerBase.h"
#include "app/views/public/VideoButton.h"

namespace lumora {

class AddPlunderCountAlertLayer : public AlertLayerBase {
 public:
  /// With `test` it stays open when the wait is over.
  explicit AddPlunderCountAlertLayer(bool test = false) : test_(test) {}

  void close() override { askTargetToClose(); }

 protected:
  void init() override;

 private:
  void countDown();
  void vedioOnClicked();

  bool test_;
  int64_t endTime_ = 0;
  VideoButton video_;
};

/// What the video for more chances pays.
inline ItemsAward plunderChancesAward() { return itemAward(ItemId::kPlunderChances, 3); }

Weak<AddPlunderCountAlertLayer> showAddPlunderCountAlert();
/// For a search refused for want of chances: this dialog, or a notice while advertising is off.
void offerPlunderChances();

}  // namespace lumora
