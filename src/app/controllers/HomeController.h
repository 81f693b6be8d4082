// The controller of the home scene. It decides which dialogs open by themselves when the player arrives on the farm.
#pragma once

#include "app/controllers/protocals/HomeProtocals.h"
#include "app/uikit/controller/ControllerBase.h"
#include "app/uikit/controller/FeedbackAlertProtocal.h"
#include "app/uikit/controller/SceneBase.h"
#include "app/views/alert/customized/CustomizedSignAlertLayer.h"
#include "app/views/alert/gold/GoldNotEnoughAlertLayer.h"
#include "app/views/alert/loginhelp/LoginHelpAlertLayer.h"

namespace lumora {

class HomeMainLayer;
struct OfflineData;

/// Besides the handlers of every controller it carries those of the card game's account and shop dialogs.
class HomeController : public ControllerBase,
                       public GoldRouteDelegate,
                       public PackageAlertProtocal,
                       public MessageAlertProtocal,
                       public ChangePasswordAlertProtocal,
                       public LoginAlertProtocal,
                       public UploadHeadProtocal,
                       public CallServiceDelegate,
                       public CustomizedSignDelegate,
                       public FeedbackAlertProtocal {
 public:
  explicit HomeController(HomeSceneParams params)
      : ControllerBase(SceneId::kHomeScene),
        PackageAlertProtocal(static_cast<ControllerBase&>(*this)),
        MessageAlertProtocal(static_cast<ControllerBase&>(*this)),
        ChangePasswordAlertProtocal(static_cast<ControllerBase&>(*this)),
        LoginAlertProtocal(static_cast<ControllerBase&>(*this)),
        UploadHeadProtocal(static_cast<ControllerBase&>(*this)),
        FeedbackAlertProtocal(static_cast<const Owner&>(*this)),
        params_(std::move(params)) {}

  /// Opens at most one thing, and nothing while a dialog or a step of the tutorial is up. `reason` is for the log.
  void showStartAlert(int reason) override;
  void backOnClicked() override;
  void handleDidResponseSelfInfo() override;
  void handleDidResponseUserInfo(bool isSelfInfo) override;
  /// Shows how to reach the service, in place of the dialog that asked.
  void feedbackAlertDidClickedCallService(AlertLayerBase& dialog) override;

  // The privileged sign-in: its rules, its award, and the way to the game centre.
  void customizedSignAlertDidClickedRule(CustomizedSignAlertLayer& dialog) override;
  /// Asks for the award while it is open to the player; the dialog stays when that cannot be sent.
  void customizedSignAlertDidClickedConfirm(CustomizedSignAlertLayer& dialog) override;
  void customizedSignAlertDidClickedClose(CustomizedSignAlertLayer& dialog) override { dialog.hide(); }
  void customizedSignAlertDidClickedGoto(CustomizedSignAlertLayer& dialog) override;
  void customizedSignHelpDidClickedClose(CustomizedSignHelpLayer& dialog) override { dialog.hide(); }

  /// The ways to more gold. They answer whether the player is on the way there.
  bool alertDidClickedPlunder() override;
  bool alertDidClickedTower() override;

  /// The native side's customer service and social centre.
  static void profileDidClickedKefu();
  static void profileDidClickedSocialCenter();

  HomeMainLayer& farm() const;

  /// What the farm reads ahead beside what every scene does: its sheets and those of the dialogs that greet the player
  /// there (a new player's red packet among them), and the rigs of the visitors that come as the fade ends.
  static std::vector<std::string> readAheadFiles();

 protected:
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;
  std::unique_ptr<SceneRootLayer> createSceneRootLayer() override;
  void initEventListener() override;
  void handleEnterForeground() override;

 private:
  void listenToAwards();
  /// The model has paid it already.
  void showOfflineIncome(const OfflineData& income);

  // The links of the chain. Each answers whether the chain ends with it.
  bool autoShowGuide();
  static bool autoShowRdAlert();
  bool autoShowOffline();
  static bool autoShowSign();
  static bool autoShowAttest();

  HomeSceneParams params_;
};

}  // namespace lumora
