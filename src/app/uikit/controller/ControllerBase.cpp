/*
 * Holds together what the scenes share: stacked root layers, event handlers, the back key,
 * purchases, sharing and read-ahead resources. init() makes this the current controller and builds
 * the layers; onEnterTransitionFinish() then registers the events and opens the back key.
 * Connection events are passed to connection_ and payments to pay_, while award events end in the
 * app's gain dialog. Leaving shuts the back key again, and onCleanup() hands the resources over
 * with regard to the next scene.
 */
#include "app/uikit/controller/ControllerBase.h"

#include <algorithm>

#include "app/configs/Events.h"
#include "app/configs/rows/MessageRows.h"
#include "app/models/Managers.h"
#include "app/models/advertisement/PositionRewards.h"
#include "app/models/marquee/MarqueeManager.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/PlayerFlags.h"
#include "app/models/pet/wallet/DiamondLedger.h"
#include "app/network/NetCode.h"
#include "app/network/socket/SocketEntry.h"
#include "app/uikit/controller/PayProtocal.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/uikit/root/LoadingRootLayer.h"
#include "app/uikit/root/ToastRootLayer.h"
#include "app/utils/AppMiddleManager.h"
#include "app/utils/GameParams.h"
#include "app/utils/Logging.h"
#include "app/utils/NetworkManager.h"
#include "app/utils/Utils.h"
#include "app/utils/ZyTime.h"
#include "base/Runtime.h"
#include "common/LaunchState.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "launch/views/AppVersionRootLayer.h"

namespace lumora {
namespace {

/// For so many whole seconds after entering, the back key does not reach the scene.
constexpr int64_t gBackAfterTime = 1;
constexpr int kShareToChat = 1;

constexpr const char* kCommonSheets[] = {"texture/unc_alert.plist", "texture/unc_btn.plist", "texture/unc_public.plist",
                                         "texture/pet_2.plist"};

/// What the got-items dialog shows of a confirmed change of diamonds. The sign-in dialogs show their own.
std::optional<Item> awardOf(const DiamondChange& change) {
  const AdPosition action = change.actId;
  // This case must come before the filter below, and shows the gold received instead of the
  // diamonds spent. Missing gold counts as 0.
  if (action == kDiamondBuyGold) return Item{ItemId::kGold, change.gold.value_or(0)};
  // Also filters out changes whose action is zero or lower. Any other action shows its chgValue as
  // diamonds, so a change of 50 becomes an item of 50 diamonds.
  if (action <= AdPosition{} || action == kDebugAddDiamond || action == kAdPosDraw || action == kAdPosSign ||
      action == kAdPosSignRd) {
    return std::nullopt;
  }
  return Item{ItemId::kDiamond, static_cast<double>(change.chgValue)};
}

void handleLoginSuccess(const SocketEntry& entry) {
  loadingRoot().hideLoading();
  // A refused login leaves an open network error dialog to showNetworkError(), while a successful
  // one removes it below.
  if (entry.code != NetCode::OK) return alertRoot().showNetworkError("socket授权错误:" + std::to_string(entry.code));
  alertRoot().removeAlertLayerWithId(AlertId::kNetworkError);
  gLaunch->appToLaunch->checkUpdate(/*isAuto=*/true);
}

}  // namespace

ControllerBase::ControllerBase(SceneId scene) : sceneId_(scene) {}

// Defined here because the header only declares PayProtocal, and unique_ptr needs the full type to
// delete it.
ControllerBase::~ControllerBase() = default;

PayProtocal& ControllerBase::attachPayProtocal() {
  // Repeated calls return the same component, so a pointer taken earlier from getPayProtocal()
  // stays valid.
  if (!pay_) pay_ = std::make_unique<PayProtocal>(*this);
  return *pay_;
}

void ControllerBase::buyGoods(const Goods& goods, bool quick, const std::string& reason, const Coupon& coupon) {
  // Empty goods are ignored without a message.
  if (!goods) return;
  if (goods->isSoldForMoney()) {
    // Without attachPayProtocal() a purchase for money stops at the log line below.
    if (pay_) return pay_->payGoods(goods, std::nullopt, quick, reason, false, coupon);
    printInfo("这个场景没有支付");
    return;
  }
  if (!goods->isSoldForDiamonds()) return;
  // quick and the coupon play no part for diamonds; the dialog gets just the goods and the reason.
  // Nothing happens when there are no pay dialogs.
  if (PayDialogs* dialogs = payDialogs()) dialogs->showGoodsBuyAlert(goods, reason);
}

void ControllerBase::didCancelPay(const Goods& goods) { sendMsg(EVENT_DID_CANCEL_PAY, goods); }

void ControllerBase::didPaySuccussfulAndDone(const Goods& goods) { sendMsg(EVENT_DID_PAY_SUCCESSFUL_AND_DONE, goods); }

void ControllerBase::init() {
  for (const char* sheet : kCommonSheets) addPlist(sheet);
  // Has to precede initRootLayers(), since the layers look up the current controller while they
  // are built.
  app->setController(*this);
  initRootLayers();
  setBackKeyHandler([this] {
    didClickedBackKey();
    // The key is reported as handled even when the guard or the fade swallowed it.
    return true;
  });
  // Needs sceneRootLayer_, so it follows the building of the layers. It runs again once the
  // entering fade has ended.
  reloadProfile();
}

// The scene's own layer comes last, so that it finds the others there while it is built.
void ControllerBase::initRootLayers() {
  guideRootLayer_ = addChild(app->createGuideRootLayer(), kGuideDepth);
  alertRootLayer_ = addChild(create<AlertRootLayer>(*this), kAlertDepth);
  loadingRootLayer_ = addChild(create<LoadingRootLayer>(), kLoadingDepth);
  toastRootLayer_ = addChild(create<ToastRootLayer>(), kToastDepth);
  // The version layer gets this node as a separate place at a lower depth, beneath the debug,
  // guide and dialog layers.
  Node* progressRootNode = addChild(create<Node>(), kUpdateProgressDepth);
  addChild(create<launch::AppVersionRootLayer>(progressRootNode), kVersionDepth);
  if (!runtime().kIsRelease) {
    if (std::unique_ptr<Node> debugRoot = app->createDebugRootLayer()) addChild(std::move(debugRoot), kDebugDepth);
  }
  // Calls a virtual method, which is why the layers are built from init() and not from the
  // constructor, where an override would not be reached yet.
  sceneRootLayer_ = addChild(createSceneRootLayer(), kSceneDepth);
}

std::unique_ptr<SceneRootLayer> ControllerBase::createSceneRootLayer() { return create<SceneRootLayer>(); }

size_t ControllerBase::getAlertCount() const { return alertRootLayer_->getAlertArr().size(); }

void ControllerBase::onEnterTransitionFinish() {
  // Registering happens only now, so during the fade this controller does not yet answer the
  // events listed there.
  initEventListener();
  reloadProfile();
  enableBack_ = true;
  gLaunch->appToLaunch->autoShowUpdateAlert();
  restartBackKeyGuard();
  gMgr->getPetManager().flags().checkPlayTimeLimit();
}

void ControllerBase::onExitTransitionStart() {
  NodeBase::onExitTransitionStart();
  enableBack_ = false;
}

// What this scene read ahead, and the rigs, backdrops and sheets that it found by name, go once the next scene has
// shown for its first seconds without drawing them: not at once, as the next may show some of them a moment later (a
// rival's farm, a pet that walks in).
void ControllerBase::onCleanup() {
  // With no next controller set, nothing is released from here.
  if (willEnterController_) gEngine->resources().endScene(willEnterController_->plistArr_);
}

void ControllerBase::readAhead(const std::string& file, std::function<void()> decoded) {
  // For a file already listed, or one that does not exist, the method returns without ever calling
  // decoded. Callers must not rely on the callback for their progress.
  if (std::ranges::count(plistArr_, file) > 0 || !runtime().files.exists(file)) return;
  gEngine->resources().readAhead(plistArr_.emplace_back(file), *this, std::move(decoded));
}

// An override that leaves out this base version loses the connection, award and marquee handling
// for its scene.
void ControllerBase::initEventListener() {
  regMsg(
      this, [this] { handleEnterForeground(); }, APP_ENTER_FOREGROUND_EVENT);
  if (!runtime().kIsRelease)
    regMsg(
        this, [this](const DebugMessage& error) { handleDebug(error.msg); }, EVENT_ON_DEBUG);

  regMsg(
      this, [this](const SocketStatus& socket) { connection_.socketClosed(socket.isLogin); }, EVENT_SOCKET_CLOSE);
  regMsg(
      this, [this] { connection_.socketConnectFailed(); }, EVENT_SOCKET_CONNECT_FAIL);
  regMsg(
      this, [this] { connection_.httpRequestFailed(); }, EVENT_HTTP_REQUEST_FAIL);
  regMsg(
      this, [this] { connection_.reconnectTimeout(); }, EVENT_RECONNECT_TIMEOUT);
  regMsg(
      this, [this] { connection_.networkStatusChanged(); }, EVENT_NETWORK_STATUS_CHANGE);
  regMsg(this, &handleLoginSuccess, EVENT_RESPONSE_SOCKET_ENTRY);

  regMsg(this, &handleGetAdAward, EVENT_GET_AD_AWARD);
  regMsg(this, &handleResponseChangeDiamond, EVENT_RESPONSE_CHANGE_DIAMOND);
  regMsg(
      this, [this] { sceneRootLayer_->scrollShowMarquee(); }, EVENT_RESPONSE_MARQUEE_INFO);
}

void ControllerBase::handleDebug(const std::string& text) {
  if (text.empty()) return;
  // Angle brackets in the error text are replaced by the full-width marks 《 and 》 before the
  // dialog gets it.
  alertRootLayer_->addAlertLayer(
      {.name = "错误提示",
       .msg = "verion:" + gAppMiddleMgr->getVersion() + "\n" + replaceAll(replaceAll(text, "<", "《"), ">", "》"),
       .rightBtnIcon = "btn_word_qd.png"});
}

void ControllerBase::handleGetAdAward(const AdAward& award) {
  if (award.ok()) app->showGainAward(award.data.items);
}

void ControllerBase::handleResponseChangeDiamond(const DiamondAnswer& answer) {
  if (!answer.ok()) return;
  // Changes for which awardOf() gives nothing are passed over without a dialog.
  if (const auto award = awardOf(answer.params)) app->showGainAward({*award});
}

void ControllerBase::restartBackKeyGuard() { enterTime_ = ZyTime::GetCurrentTime(); }

void ControllerBase::didClickedBackKey() {
  // The overlay and the dialogs are asked before enableBack_ and the time guard, so they can take
  // the key even during a fade.
  if (loadingRootLayer_->backKeyOnClicked() || alertRootLayer_->backKeyOnClicked()) return;
  // With a guard started at second 100, the key passes from second 102 on. As the clock counts
  // whole seconds, the real wait lies between one and two seconds. Returning to the foreground
  // starts it anew.
  if (enableBack_ && ZyTime::GetCurrentTime() > enterTime_ + gBackAfterTime) backOnClicked();
}

bool ControllerBase::checkNetword() const { return gAppMiddleMgr->app_isNetworkConnected(); }

void ControllerBase::setDidShowWebView(bool shown) {
  didShowWebView_ = shown;
  // Switching it off only clears the flag; dialogs closed earlier do not come back.
  if (!shown) return;
  alertRootLayer_->popAllAlertLayer();
  loadingRootLayer_->hideLoading();
}

void ControllerBase::shareScreenToWX() const {
  const std::string file = getFilePath("VURNCaptureScreen.jpg");
  // Nothing is shared if the picture could not be saved.
  if (!gEngine->screenshot().saveJpeg(file)) return toastRootLayer_->addToast("分享失败");
  const ShareOutcome outcome = gAppMiddleMgr->share_image2WX(file, kShareToChat);
  // No toast is shown from here when the app to share with is not installed.
  if (outcome.installed && !outcome.shared) toastRootLayer_->addToast("不支持分享图片到微信");
}

void ControllerBase::shareScreenToWXWeb() const {
  const ShareOutcome outcome = gAppMiddleMgr->share_web2WX(getParamValue("shareUrl"), getParamValue("shareTitle"),
                                                           getParamValue("shareDescription"), "", kShareToChat);
  if (outcome.installed && !outcome.shared) toastRootLayer_->addToast("不支持分享到微信");
}

void ControllerBase::shakeAction() {
  constexpr double kStepSeconds = 0.04;
  std::vector<ActionPtr> steps;
  // The offsets add up to zero, so the scene ends where it began: it passes (6, 6), (-6, -6), (-6,
  // 6) and (6, -6) before returning to (0, 0). Five steps of 0.04 take 0.2 seconds. A changed
  // offset must keep the sum at zero, or each shake would leave the scene displaced.
  for (const Vec2 offset : {Vec2(6, 6), Vec2(-12, -12), Vec2(0, 12), Vec2(12, -12), Vec2(-6, 6)}) {
    steps.push_back(act::moveBy(kStepSeconds, offset));
  }
  runAction(act::sequence(std::move(steps)));
}

void ControllerBase::shakeAction(float strength, double duration) {
  const double step = duration / 4;
  const float half = strength / 2;
  // Each move is relative to the last. With a strength of 10 and a duration of 0.4, the scene
  // reaches (5, 5), (-5, -5), (5, -5) and (0, 0), one every 0.1 seconds, so it strays at most half
  // the strength along either axis.
  runAction(act::sequence(act::moveBy(step, {half, half}), act::moveBy(step, {-strength, -strength}),
                          act::moveBy(step, {strength, 0}), act::moveBy(step, {-half, half})));
}

}  // namespace lumora
