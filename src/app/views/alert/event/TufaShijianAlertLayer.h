// The sudden event: a short story about a pet, which pays diamonds or gold.
#pragma once

#include "app/views/alert/event/RandomEvent.h"
#include "app/views/public/VideoButton.h"

namespace lumora {

class Button;
struct NewsRow;

class TufaShijianAlertLayer : public LiaoshiAlertBase {
 public:
  /// Without a video the reward is smaller, and is there for the taking.
  explicit TufaShijianAlertLayer(bool showAd) : LiaoshiAlertBase(showAd) {}

 protected:
  void init() override;

 private:
  Item drawReward(const NewsRow& story) const;
  void showReward();
  void vedioOnClicked(Button& button);
  void receiveOnClicked();

  Item rewardData_;
  VideoButton video_;
};

}  // namespace lumora
