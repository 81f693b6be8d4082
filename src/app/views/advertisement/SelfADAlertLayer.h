// The game's own promotion: one promoted app as a picture or a video, with a countdown and a download button.
#pragma once

#include "app/models/advertisement/AdNetworks.h"
#include "app/views/advertisement/AdAlertLayerBase.h"

namespace lumora {

enum class VideoEvent;

/// A video that is playing decides when the ad ends; in every other case, such as a failed download, the countdown
/// does.
class SelfADAlertLayer : public AdAlertLayerBase {
 public:
  SelfADAlertLayer(const AdRequest& request, SelfAd ad)
      : AdAlertLayerBase(request, AdType::kInterstitial), ad_(std::move(ad)), secondsLeft_(ad_.time) {}

  void close() override;

 protected:
  void init() override;

 private:
  void initMedia();
  void downloadOnClicked();
  void handleVideo(VideoEvent event);
  void updateRemainTime();
  void end();

  SelfAd ad_;
  Weak<Node> video_;
  double secondsLeft_;
  bool videoPlaying_ = false;
  bool ended_ = false;
};

void showSelfAdAlertLayer(const AdRequest& request, const SelfAd& ad);

}  // namespace lumora
