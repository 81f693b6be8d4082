// A fixture that plays the part of the advertising network.
#pragma once

#include "app/models/advertisement/AdPositions.h"
#include "app/models/advertisement/RewardedVideo.h"
#include "app/models/pet/wallet/Wallet.h"
#include "support/ModelTest.h"

namespace lumora {

class AdTest : public ModelTest {
 protected:
  static AdEvent eventAt(AdPosition position, int code = kNativeSuccess, int rowId = 0, int sdkId = kMediationSdkId) {
    return {.code = code, .positionId = static_cast<int>(position), .taskId = rowId, .sdkId = sdkId};
  }

  // A frame has to pass after the close, because the outcome is decided one frame later and a
  // reward heard in between still counts. Settling then lets the requests that follow be answered.
  void close(const AdEvent& event) {
    sendMsg(EVENT_MIDDLE_AD_CLOSED, event);
    advance(kFrame);
    settle();
  }

  void playToEnd(const AdEvent& event) {
    // The reward is announced before the close, the ordinary order.
    for (const auto stage : {EVENT_MIDDLE_AD_SHOWED, EVENT_MIDDLE_AD_PLAY_END, EVENT_MIDDLE_AD_REWARDED}) {
      sendMsg(stage, event);
    }
    close(event);
  }

  // The event names the requested position, since a close for another one neither pays nor drops
  // the waiting record.
  void watch(AdPosition position, AwardRecord record = {}) {
    ads().video().showVedioAd(position, std::move(record));
    playToEnd(eventAt(position));
  }

  bool offers(AdPosition position, AdKind kind = AdKind::kVideo) {
    return ads().positions().checkAdAllowShowByPositionId(position, kind);
  }

  double gold() { return pets().wallet().getGold(); }
};

}  // namespace lumora
