/*
 * Runs one rewarded video at a time and reports how it ended. start() refuses or locks the button,
 * registers for the two ad events and then asks for the video. The event handlers pick the
 * outcome, and finish() ends the wait before calling it.
 */
#include "app/views/public/VideoButton.h"

#include <algorithm>

#include "app/models/Managers.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/advertisement/RewardedVideo.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/wallet/DiamondLedger.h"
#include "app/uikit/root/ToastRootLayer.h"
#include "app/utils/MsgManager.h"

namespace lumora {
namespace {

/// Whether the video's reward is diamonds, which the ledger grants only while no other change is unsettled.
bool paysDiamonds(const AwardRecord& record) {
  const auto* award = std::get_if<ItemsAward>(&record);
  return award && std::ranges::any_of(award->items, [](const AwardItem& item) { return item.id == ItemId::kDiamond; });
}

}  // namespace

void VideoButton::start(std::function<void(bool)> setEnabled, Request request, Outcomes outcomes) {
  if (waiting_) return;
  const DiamondLedger& diamonds = gMgr->getPetManager().diamonds();
  // Two cases are refused with a toast: diamonds may already be paying for the same thing, or the
  // video would pay diamonds while the ledger is unsettled.
  if ((request.orDiamonds && diamonds.mayBePaying(*request.orDiamonds)) ||
      (paysDiamonds(request.record) && diamonds.isUnsettled())) {
    return showToast(ToastId::kChangeDiamondRequesting);
  }
  waiting_ = true;
  setEnabled_ = std::move(setEnabled);
  outcomes_ = std::move(outcomes);
  if (setEnabled_) setEnabled_(false);

  const auto onClosed = [this, position = request.position](const AdClosed& closed) {
    if (closed.positionId != position) return;
    // Only a video that was not played to its end frees the button here; after a reward the dialog
    // calls release() itself.
    if (!closed.adPlayEnd) release();
    finish(closed.adPlayEnd ? outcomes_.rewarded : outcomes_.missed);
  };
  const auto onFailed = [this, position = request.position](const AdShowFailed& failure) {
    // A successful showing is no outcome: the wait goes on until the close event.
    if (failure.positionId != position || failure.code == kNativeSuccess) return;
    release();
    finish(outcomes_.failed ? outcomes_.failed : outcomes_.missed);
  };
  regMsg(this, onClosed, EVENT_MGR_AD_CLOSED);
  regMsg(this, onFailed, EVENT_MGR_AD_SHOWED);

  // Last, because the answer may come at once.
  gMgr->getAdManager().video().showVedioAd(request.position, std::move(request.record), request.index);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, as the outcome may well start the next video.
void VideoButton::finish(std::function<void()> outcome) {
  // Both steps come before the outcome, so that it can call play() again without being turned away
  // or losing its new listeners.
  waiting_ = false;
  unregAllMsg(this);
  if (outcome) outcome();
}

void VideoButton::release() {
  // The exchange empties setEnabled_, so a second release() does nothing.
  if (const auto setEnabled = std::exchange(setEnabled_, nullptr)) setEnabled(true);
}

}  // namespace lumora
