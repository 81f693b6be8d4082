/*
 * Maps a dialog's id and the pressed button to an effect, then hides the dialog. An action stored
 * in the dialog itself is run through confirm(), while the others go to the managers, the app or
 * the controller. Closing is the one path that can go on to target_.showStartAlert(); the left and
 * right buttons never do.
 */
#include "app/uikit/controller/AlertLayerProtocal.h"

#include "app/models/Managers.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/advertisement/RewardedVideo.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/farm/Roster.h"
#include "app/models/st/STManager.h"
#include "app/uikit/controller/ControllerBase.h"
#include "app/uikit/dialog/NormalAlertLayer.h"
#include "app/uikit/root/ToastRootLayer.h"
#include "app/utils/AppMiddleManager.h"
#include "app/utils/Logging.h"
#include "base/Runtime.h"

namespace lumora {
namespace {

constexpr double kExitDelay = 0.2;

/// With which the start-up chain goes on after this dialog, if it does.
std::optional<int> startChainReason(AlertId id) {
  // The numbers are the reasons handed to showStartAlert(). Both new-pet dialogs share 20, and an
  // id that is not listed ends the chain here.
  switch (id) {
    case AlertId::kGotNewPet:
    case AlertId::kNewPetHongzuan:
      return 20;
    case AlertId::kOfflineScore:
      return 22;
    case AlertId::kGotItems:
      return 23;
    case AlertId::kRegisterHongzuan:
      return 24;
    case AlertId::kHongzuan:
      return 25;
    default:
      return std::nullopt;
  }
}

bool confirm(const AlertLayerBase& alert) {
  // The pointer cast gives null for another kind of dialog, which then counts as having no action
  // to run.
  const auto* message = dynamic_cast<const NormalAlertLayer*>(&alert);
  return message && message->runConfirmAction();
}

}  // namespace

void AlertLayerProtocal::alertDidClickedClose(AlertLayerBase& alert) const {
  // The id is copied before hide(), so the chain below does not have to ask a dialog that is
  // already hidden.
  const std::optional<AlertId> id = alert.getId();
  if (id == AlertId::kSaveFailed) confirm(alert);
  // A dialog of received items brings an ad only if it holds red diamonds, but it continues the
  // chain with 23 either way.
  if (id == AlertId::kNewPetHongzuan || (id == AlertId::kGotItems && alert.hasRedDiamond())) {
    gMgr->getAdManager().video().showInterstitialAd(static_cast<int>(*id));
  }
  alert.hide();
  // Comes after hide(), so that the next dialog is asked for once this one has been told to go.
  if (const auto reason = id ? startChainReason(*id) : std::nullopt) target_.showStartAlert(*reason);
}

void AlertLayerProtocal::alertDidClickedLeft(AlertLayerBase& alert) const {
  // In the level-up advice the left button says "go on all the same".
  const std::optional<AlertId> id = alert.getId();
  if (id == AlertId::kSyyUpConform || id == AlertId::kCgyUpConform1 || id == AlertId::kCgyUpConform2 ||
      id == AlertId::kHatcheryUpConform) {
    // For other ids the left button merely hides the dialog.
    confirm(alert);
  }
  alert.hide();
}

void AlertLayerProtocal::alertDidClickedRight(AlertLayerBase& alert) const {
  switch (alert.getId().value_or(AlertId{})) {
    case AlertId::kDataError:
    case AlertId::kLoginRefuse:
      gAppMiddleMgr->app_exit();
      break;
    case AlertId::kExit1:
      saveAndExit();
      break;
    case AlertId::kNetworkError:
      app->enterScene(SceneId::kLoginScene, 0);
      break;
    case AlertId::kPetRecycle:
    case AlertId::kSaveFailed:
    case AlertId::kADDidClosedWarming:
    case AlertId::kSignADDidClosedWarming:
      confirm(alert);
      break;
    case AlertId::kResetTrial:
      // confirm() answers false when no action ran, which is logged here; the dialog is hidden all
      // the same.
      if (!confirm(alert)) printInfo("没定义重置！");
      break;
    case AlertId::kShareGame:
    case AlertId::kShareGameKIVO:
      copyShareText(alert);
      break;
    default:
      break;
  }
  alert.hide();
}

void AlertLayerProtocal::saveAndExit() const {
  PetManager& pets = gMgr->getPetManager();
  pets.roster().savePetDatas();
  // The save is called first, and the exit follows 0.2 seconds later from the scheduler, so this
  // method returns while the app is still running.
  runtime().scheduler.after(pets, kExitDelay, [] { gAppMiddleMgr->app_exit(); });
}

void AlertLayerProtocal::copyShareText(const AlertLayerBase& alert) const {
  gZySTMgr->stLEShareGameAlertClicked(gMgr->getPetManager().roster().getTopPetLevel());
  // The reference cast throws std::bad_cast for any other dialog class, so the two share ids must
  // belong to a NormalAlertLayer.
  const auto& message = dynamic_cast<const NormalAlertLayer&>(alert);
  const bool copied = gAppMiddleMgr->device_copyString(message.getAddInfo().value_or("分享内容未设置"));
  showToast(copied ? ToastId::kCopySuccess : ToastId::kCopyFail);
}

}  // namespace lumora
