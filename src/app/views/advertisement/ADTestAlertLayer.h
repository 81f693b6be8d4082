// The test video, which stands in for any advertisement on a desktop and in debug builds.
#pragma once

#include "app/views/advertisement/AdAlertLayerBase.h"

namespace lumora {

class ADTestAlertLayer : public AdAlertLayerBase {
 public:
  explicit ADTestAlertLayer(const AdRequest& request) : AdAlertLayerBase(request, request.adType), request_(request) {}

 protected:
  void init() override;

 private:
  void updateRemainTime(int seconds);

  AdRequest request_;
};

void showAdAlertLayer(const AdRequest& request);

}  // namespace lumora
