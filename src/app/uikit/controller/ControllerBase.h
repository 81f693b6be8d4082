// The controller of one scene: it owns the root layers, answers the game-wide events and routes the back key.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/models/pay/CouponItem.h"
#include "app/models/pay/GoodsData.h"
#include "app/uikit/controller/ActionProtocal.h"
#include "app/uikit/controller/AlertLayerProtocal.h"
#include "app/uikit/controller/ConnectProtocal.h"
#include "app/uikit/controller/SceneProtocal.h"
#include "app/uikit/dialog/AlertLayerBase.h"
#include "app/uikit/root/SceneRootLayer.h"

namespace lumora {

class PayProtocal;
class ToastRootLayer;
struct AdAward;
struct DiamondAnswer;

/// The end of a purchase, with its goods.
inline constexpr Event<Goods> EVENT_DID_CANCEL_PAY{"didCancelPay"};
inline constexpr Event<Goods> EVENT_DID_PAY_SUCCESSFUL_AND_DONE{"didPaySuccussfulAndDone"};

/// Views and models keep no controller: they ask `app` for the current one. A controller becomes that before its
/// layers are built, while the old scene is still on the screen.
class ControllerBase : public NodeBase, public AlertDelegate {
 public:
  /// The depths of the root layers.
  enum Depth {
    kSceneDepth = 0,
    kUpdateProgressDepth = 90,
    kDebugDepth = 99,
    kGuideDepth = 100,
    kVersionDepth = 110,
    kAlertDepth = 200,
    kLoadingDepth = 300,
    kToastDepth = 400,
  };

  explicit ControllerBase(SceneId scene);
  ~ControllerBase() override;

  SceneId getSceneId() const { return sceneId_; }

  SceneRootLayer& getSceneRootLayer() const { return *sceneRootLayer_; }
  GuideHostLayer& getGuideRootLayer() const { return *guideRootLayer_; }
  AlertRootLayer& getAlertRootLayer() const { return *alertRootLayer_; }
  LoadingRootLayer& getLoadingRootLayer() const { return *loadingRootLayer_; }
  ToastRootLayer& getToastRootLayer() const { return *toastRootLayer_; }
  size_t getAlertCount() const;

  const ActionProtocal& actions() const { return actions_; }
  const SceneProtocal& history() const { return history_; }
  const ConnectProtocal& connection() const { return connection_; }

  void alertDidClickedClose(AlertLayerBase& alert) override { alertRouting_.alertDidClickedClose(alert); }
  void alertDidClickedLeft(AlertLayerBase& alert) override { alertRouting_.alertDidClickedLeft(alert); }
  void alertDidClickedRight(AlertLayerBase& alert) override { alertRouting_.alertDidClickedRight(alert); }

  /// The scene's own back action.
  virtual void backOnClicked() {}
  /// The key goes to the loading overlay, then to the top dialog, then to the scene.
  void didClickedBackKey();
  /// On the farm: opens the next dialog that is due on arrival.
  virtual void showStartAlert(int /*reason*/) {}
  virtual void reloadProfile() { sceneRootLayer_->reloadProfile(); }
  virtual void reloadView() { sceneRootLayer_->reloadView(); }

  // For answers about the player that this game's servers never send; each refreshes the profile.
  virtual void handleDidResponseSelfInfo() { reloadProfile(); }
  virtual void handleDidResponseUserInfo(bool isSelfInfo) {
    if (isSelfInfo) reloadProfile();
  }
  void handleBagInfo() { reloadProfile(); }
  void handleHeadChange() { reloadProfile(); }

  /// Reads a file of pictures ahead of time while the scene enters (a sheet, a bitmap font, a rig or a picture), and
  /// frees it with this scene unless the next one lists it too. Everything is found without this; it is for what the
  /// scene shows in its first seconds, a dialog that greets, a label or a rig made as the fade ends, which a window
  /// would otherwise show a frame or two after the curtain. `decoded` comes on the frame loop once it is decoded.
  void readAhead(const std::string& file, std::function<void()> decoded = {});
  void addPlist(const std::string& sheet, std::function<void()> decoded = {}) { readAhead(sheet, std::move(decoded)); }
  const std::vector<std::string>& getPlistArr() const { return plistArr_; }
  void setWillEnterController(ControllerBase& next) { willEnterController_ = &next; }

  bool checkNetword() const;
  void setEnableAutoLogin(bool enable) { enableAutoLogin_ = enable; }
  bool getEnableAutoLogin() const { return enableAutoLogin_; }
  void setNeedShowNetworkError(bool need) { needShowNetworkError_ = need; }
  bool getNeedShowNetworkError() const { return needShowNetworkError_; }
  /// On: closes the dialogs and the loading overlay, and keeps new dialogs out.
  void setDidShowWebView(bool shown);
  bool getDidShowWebView() const { return didShowWebView_; }
  /// Whether a scene's own update bar may show. No scene has one of its own: the version layer shows the bars.
  void setMinEnabled(bool enabled) { minEnabled_ = enabled; }
  bool getMinEnabled() const { return minEnabled_; }
  /// The scene menu's back button and the old login path.
  void sceneMenuDidClickedBack() { backOnClicked(); }
  void loginAgain() const { connection_.connectAgain(); }

  /// No scene of this game has card rooms to enter.
  void quickEnterOnlineRoomByLevels(const std::vector<int>& /*levels*/) const {}

  /// Goods sold for money go to the payment, goods sold for diamonds to the purchase dialog. `quick`: the player has
  /// confirmed already, so the payment asks again only where its channel must.
  void buyGoods(const Goods& goods, bool quick, const std::string& reason, const Coupon& coupon = nullptr);
  /// These two tell the screens that a purchase has ended.
  virtual void didCancelPay(const Goods& goods);
  void didPaySuccussfulAndDone(const Goods& goods);
  /// The payment's component, which a controller carries only once attachPayProtocal() was called.
  PayProtocal* getPayProtocal() const { return pay_.get(); }
  PayProtocal& attachPayProtocal();

  /// Shares a picture of the screen, or the game's link, to WeChat.
  void shareScreenToWX() const;
  void shareScreenToWXWeb() const;
  void shakeAction();
  /// A jolt of the whole scene, `strength` points out and back within `duration` seconds.
  void shakeAction(float strength, double duration);

 protected:
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;
  void onCleanup() override;

  virtual std::unique_ptr<SceneRootLayer> createSceneRootLayer();
  /// A later regMsg() of an event replaces the base's handler of it.
  virtual void initEventListener();
  /// Shows the award of a confirmed change. A controller that listens to the event itself calls this too.
  static void handleResponseChangeDiamond(const DiamondAnswer& answer);
  virtual void handleEnterForeground() { restartBackKeyGuard(); }

  /// On from the end of the entering fade.
  void setEnableBack(bool enable) { enableBack_ = enable; }

 private:
  void initRootLayers();
  void restartBackKeyGuard();
  void handleDebug(const std::string& text);
  static void handleGetAdAward(const AdAward& award);

  SceneId sceneId_;
  ActionProtocal actions_;
  AlertLayerProtocal alertRouting_{*this};
  SceneProtocal history_;
  ConnectProtocal connection_{*this};
  std::unique_ptr<PayProtocal> pay_;

  Weak<SceneRootLayer> sceneRootLayer_;
  Weak<GuideHostLayer> guideRootLayer_;
  Weak<AlertRootLayer> alertRootLayer_;
  Weak<LoadingRootLayer> loadingRootLayer_;
  Weak<ToastRootLayer> toastRootLayer_;

  std::vector<std::string> plistArr_;
  Weak<ControllerBase> willEnterController_;
  int64_t enterTime_ = 0;
  bool enableBack_ = false;
  bool enableAutoLogin_ = false;
  bool needShowNetworkError_ = true;
  bool didShowWebView_ = false;
  bool minEnabled_ = true;
};

}  // namespace lumora
