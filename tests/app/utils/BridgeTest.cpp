/*
 * Tests the bridge between the game and the native side of a phone, in both directions. Outgoing
 * calls are recorded by a fake phone and compared with the tables of native methods; incoming
 * callback lines are fed in and must come out as events. Without a phone the bridge acts as on a
 * desktop, where it simulates answers or falls back to defaults. Heard objects have to exist
 * before the call under test, because they collect events from then on, and many events arrive
 * only once the clock has moved.
 */
#include <regex>

#include "base/Crypto.h"
#include "common/NativeCallback.h"
#include "common/NativeMethods.h"
#include "support/DebugLog.h"
#include "support/Heard.h"
#include "support/RecordingNativeSide.h"
#include "support/ServicesTest.h"

namespace lumora {
namespace {

using Bridge = AppMiddleManager;
using testing::ElementsAre;

class BridgeTest : public ServicesTest {
 protected:
  using ServicesTest::ServicesTest;

  // Replaces the phone, which drops its recorded calls, and starts the services again so that a
  // test can go through several platforms. Answers are keyed by method name; a method without one
  // counts as failing on the native side.
  void startOn(Platform platform, std::map<std::string, Json> answers = {}) {
    phone.emplace(platform).answers = std::move(answers);
    startServices();
  }
  // Needs a phone and at least one recorded call. Android arguments print as a JSON array, iOS
  // ones as an object with names.
  std::string lastCall() const { return phone->calls.back().method + phone->calls.back().arguments.dump(); }

  // Empty until startOn(), which is what makes a test run as a desktop.
  std::optional<RecordingNativeSide> phone;
};

class DebugBridgeTest : public BridgeTest {
 protected:
  DebugBridgeTest() : BridgeTest(/*isRelease=*/false) {}
};

// Family is deduced on its own because a pointer to an inherited method has the type of the base
// class that declares it. decay_t strips references and const, so arguments are passed as empty
// strings, zeros and false. Overloaded or const operations would not match this signature.
template <class Result, class Family, class... Arguments>
void callWithDefaults(Result (Family::*operation)(Arguments...)) {
  ((*gAppMiddleMgr).*operation)(std::decay_t<Arguments>{}...);
}

void callEveryOperation() {
  // The fold calls the operations in the order listed. A new native method needs its operation in
  // this list, or the comparison with the platform's table fails.
  const auto callAll = [](auto... operations) { (callWithDefaults(operations), ...); };
  callAll(
      &Bridge::device_getVersion, &Bridge::device_getVersionCode, &Bridge::device_getOperator,
      &Bridge::device_getApnType, &Bridge::device_getDeviceInfo, &Bridge::device_getChannelId,
      &Bridge::device_getUserDataSavePath, &Bridge::device_getUDID, &Bridge::device_getIDFA, &Bridge::device_getIMEI,
      &Bridge::config_getStringForKey, &Bridge::app_getNetworkType, &Bridge::ad_getSurportSdkIds,
      &Bridge::report_brel_info, &Bridge::device_getDeviceName, &Bridge::device_getUUID,
      &Bridge::device_isSupportSmsPay, &Bridge::device_getPasteString, &Bridge::device_copyString,
      &Bridge::device_callService, &Bridge::device_vibrate, &Bridge::device_camera, &Bridge::device_notification,
      &Bridge::device_clearAllNotification, &Bridge::device_getNotificationSent, &Bridge::device_clearNotificationSent,
      &Bridge::device_getNotificationClicked, &Bridge::device_clearNotificationClicked, &Bridge::device_getPushToken,
      &Bridge::device_setPushAlias, &Bridge::device_addPushAlias, &Bridge::device_deletePushAlias,
      &Bridge::device_getPushTags, &Bridge::device_addPushTags, &Bridge::device_deletePushTags,
      &Bridge::device_getPushWeightedTags, &Bridge::device_addPushWeightedTags, &Bridge::device_deletePushWeightedTags,
      &Bridge::apk_install, &Bridge::apk_checkInstall, &Bridge::pay_pay, &Bridge::pay_getEnableSmsPayGoodsIdList,
      &Bridge::pay_setGoodsJfidListString, &Bridge::pay_setWechat, &Bridge::cash_brelBind,
      &Bridge::cash_brelGetDeviceInfo, &Bridge::share_thirdSdk, &Bridge::share_text2WX, &Bridge::share_image2WX,
      &Bridge::share_web2WX, &Bridge::share_web2QQ, &Bridge::share_web2QZone, &Bridge::app_isNetworkConnected,
      &Bridge::app_getLaunchDuration, &Bridge::app_isAppStore, &Bridge::app_getAppName, &Bridge::app_getPackageName,
      &Bridge::app_setUid, &Bridge::app_authorizeTypeList, &Bridge::app_isAuthorizeIniting,
      &Bridge::app_isAuthorizeInitSuccess, &Bridge::app_isAuthorizeLogining, &Bridge::app_isAuthorizeLoginSuccess,
      &Bridge::app_isWaitAuthorizeLogin, &Bridge::app_authorizeLoginWithType, &Bridge::app_authorizeDidEnterScene,
      &Bridge::app_showLogin, &Bridge::app_showExit, &Bridge::app_getChannelNickname, &Bridge::app_getChannelHeadUrl,
      &Bridge::app_getMuteStatus, &Bridge::app_exit, &Bridge::app_openQrGame, &Bridge::app_goToSocialCenter,
      &Bridge::customized_isLaunchFromCenter, &Bridge::customized_openGameCenter, &Bridge::update_player_info,
      &Bridge::update_player_more_info, &Bridge::speech_startRecord, &Bridge::speech_stopRecord, &Bridge::speech_play,
      &Bridge::rateToMarketApp, &Bridge::isApplicationExist, &Bridge::ad_getIsHasSdk, &Bridge::ad_isSpecifyPhone,
      &Bridge::ad_setTopOnParams, &Bridge::ad_loadAndShowVideo, &Bridge::ad_loadVideo, &Bridge::ad_showVideo,
      &Bridge::ad_loadAndShowInterstitial, &Bridge::ad_loadAndShowSplash, &Bridge::ad_loadNative,
      &Bridge::ad_loadNativeExpress, &Bridge::ad_loadBanner, &Bridge::ad_loadInterstitial, &Bridge::ad_showInterstitial,
      &Bridge::ad_showNative, &Bridge::ad_showNativeExpress, &Bridge::ad_showBanner, &Bridge::ad_loadAndShowNative,
      &Bridge::ad_loadAndShowNativeExpress, &Bridge::ad_loadAndShowBanner, &Bridge::ad_clearNative,
      &Bridge::ad_clearInterstitial, &Bridge::ad_clearBanner, &Bridge::ad_clearNativeExpress, &Bridge::ad_clearVideo,
      &Bridge::ad_clearAll, &Bridge::ad_setNativeVisible, &Bridge::ad_setNativeExpressVisible,
      &Bridge::ad_setBannerVisible, &Bridge::native_dip2px, &Bridge::st_beginLogPageView, &Bridge::st_endLogPageView,
      &Bridge::st_event, &Bridge::st_beginEvent, &Bridge::st_endEvent, &Bridge::st_pay, &Bridge::st_buy,
      &Bridge::st_use, &Bridge::st_bonus, &Bridge::st_setUserLevel, &Bridge::st_setUserInfo,
      &Bridge::st_onProfileSignIn);
}

/// The rows that the game should reach; the store update is the launcher's.
std::map<std::string, size_t> argumentCounts(std::span<const NativeMethod> methods) {
  std::map<std::string, size_t> counts;
  for (const NativeMethod& method : methods) {
    // The prefix alone would also drop the two update_player operations, which belong to the game.
    const bool isLaunchers = method.name.starts_with("update_") && !method.name.starts_with("update_player");
    if (!method.isFixed && !isLaunchers) counts.emplace(method.name, method.arguments.size());
  }
  return counts;
}

TEST_F(BridgeTest, EveryAndroidMethodIsReachedWithArgumentsThatFitItsDescriptor) {
  // With the app reported as installed, the share operations go on to their native call instead of
  // stopping at the check.
  startOn(Platform::kAndroid, {{"apk_checkInstall", true}});
  callEveryOperation();
  std::map<std::string, size_t> reached;
  for (const auto& [method, arguments, descriptor] : phone->calls) {
    std::string pattern = "\\(";
    for (const Json& value : arguments.elements()) {
      // Builds the start of a JNI descriptor: a string, a boolean and a number give
      // (Ljava/lang/String;Z[IF]). A JSON number does not say whether it was an int or a float, so
      // both pass. A null yields text that fits no descriptor and so fails the check.
      pattern += value.isString() ? "Ljava/lang/String;" : value.isBool() ? "Z" : value.isNumber() ? "[IF]" : "null";
    }
    EXPECT_TRUE(std::regex_search(descriptor, std::regex(pattern + "\\)"))) << method << arguments.dump();
    reached[method] = arguments.elements().size();
  }
  // Comparing whole maps works both ways: it finds rows that no operation reaches as well as calls
  // that have no row.
  EXPECT_EQ(reached, argumentCounts(androidMethods()));
}

TEST_F(BridgeTest, EveryIosMethodIsReachedWithAllOfItsNamedArguments) {
  startOn(Platform::kIos, {{"apk_checkInstall", true}});
  callEveryOperation();
  std::map<std::string, size_t> reached;
  for (const auto& call : phone->calls) reached[call.method] = call.arguments.members().size();
  reached["device_getUDID"] += 1;  // Only the launcher passes a stored identifier.
  EXPECT_EQ(reached, argumentCounts(iosMethods()));
}

// On Android the position carries the meaning: st_pay sends its second argument, 26, last, and the
// video request leaves out nxtAdId. On iOS the names carry it, so the spelling has to match
// exactly, "visiable" included, and the same position is "pid" in one call and "positionId" in
// another.
TEST_F(BridgeTest, EachPlatformSpeaksItsOwnOrderAndSpelling) {
  const AdRequest video{.positionId = 3, .taskId = 12, .sdkId = 7, .adId = "a", .nxtAdId = "b"};
  startOn(Platform::kAndroid);
  gAppMiddleMgr->st_pay(200, 26, 5, 1, 200);
  EXPECT_EQ(lastCall(), "st_pay[200,5,1,200,26]");
  gAppMiddleMgr->ad_loadAndShowVideo(video);
  EXPECT_EQ(lastCall(), R"(ad_loadAndShowVideo[3,12,7,"a"])");

  startOn(Platform::kIos);
  gAppMiddleMgr->ad_loadAndShowVideo(video);
  EXPECT_EQ(lastCall(), R"(ad_loadAndShowVideo{"adId":"a","nxtAdId":"b","pid":3,"sdkId":7,"taskId":12})");
  gAppMiddleMgr->ad_setBannerVisible(2, true);
  EXPECT_EQ(lastCall(), R"(ad_setBannerVisible{"positionId":2,"visiable":true})");
  EXPECT_FALSE(gAppMiddleMgr->cash_brelBind(kBrelAuthWX, 1));
  gAppMiddleMgr->rateToMarketApp("42", "store:id");
  EXPECT_THAT(phone->openedUrls, ElementsAre("store:id42"));
}

TEST_F(BridgeTest, IdentityFallsBackWhenTheNativeSideFailsAndIsAskedOnce) {
  launch.LaunchDeviceNo = 42;
  // Joining an empty name adds a trailing separator to the directory, and the digest has to be
  // taken over the path with it.
  const std::string digest = md5Hex("42_" + (dataDirectory / "").string());
  EXPECT_EQ(gAppMiddleMgr->device_getUUID(), "mac_" + digest);
  EXPECT_EQ(gAppMiddleMgr->getVersion(), "t.1.26.1.126101");

  // The empty save path and the unanswered version and identifier stand for native failures. In
  // the list of types, "x" is not a number and is skipped.
  startOn(Platform::kAndroid, {{"device_getUserDataSavePath", ""}, {"app_authorizeTypeList", "1,x,2"}});
  EXPECT_EQ(gAppMiddleMgr->device_getVersion(), "0.0");
  EXPECT_EQ(gAppMiddleMgr->device_getUDID(), "42_" + digest);
  EXPECT_THAT(gAppMiddleMgr->app_authorizeTypeList(), ElementsAre(1, 2));
  // New answers show what is remembered: the version keeps its fallback, while the identifier is
  // asked for again and now uses the native value. An unanswered list of types becomes a single 0.
  phone->answers = {{"device_getVersion", "2.0"}, {"device_getUDID", "abc"}};
  EXPECT_EQ(gAppMiddleMgr->device_getVersion(), "0.0");
  EXPECT_EQ(gAppMiddleMgr->device_getUDID(), "42_abc");
  EXPECT_THAT(gAppMiddleMgr->app_authorizeTypeList(), ElementsAre(0));

  startOn(Platform::kIos, {{"device_getDeviceName", ""}});
  EXPECT_EQ(gAppMiddleMgr->device_getDeviceName(), "iPhone");
  EXPECT_EQ(gAppMiddleMgr->device_getUUID(), "ios_mac_42_" + digest);
}

TEST_F(BridgeTest, AReleaseBuildIgnoresTheDebugChannel) {
  setValue(kDebugChannelId, 25);
  EXPECT_EQ(gAppMiddleMgr->device_getChannelId(), 997);
}

// The channel is worked out anew at each call, so changing the server path turns 25 into 997
// without a restart. On iOS the result is 999 although the native side answers 3.
TEST_F(DebugBridgeTest, TheDebugChannelAppliesOnTheDevelopmentServer) {
  setValue(kDebugChannelId, 25);
  EXPECT_EQ(gAppMiddleMgr->device_getChannelId(), 25);
  launch.LaunchSrvPath = kProductionServer;
  EXPECT_EQ(gAppMiddleMgr->device_getChannelId(), 997);
  startOn(Platform::kIos, {{"device_getChannelId", 3}});
  EXPECT_EQ(gAppMiddleMgr->device_getChannelId(), 999);
}

// The loop makes three calls per server. On the development server, loading gives one event and
// the two show calls give two simulated videos; on the production server the same three calls end
// in three toasts and nothing else.
TEST_F(BridgeTest, ADesktopSimulatesVideosOnlyOnTheDevelopmentServer) {
  const Heard loaded(EVENT_MIDDLE_AD_LOADED);
  for (const std::string_view server : {kDevelopmentServer, kProductionServer}) {
    launch.LaunchSrvPath = server;
    gAppMiddleMgr->ad_loadVideo({.positionId = 4});
    gAppMiddleMgr->ad_loadAndShowVideo({});
    gAppMiddleMgr->ad_showVideo({});
  }
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_EQ(std::pair(loaded[0].code, *loaded[0].positionId), std::pair(200, 4));
  EXPECT_EQ(host.simulatedAds.size(), 2u);
  EXPECT_EQ(host.toasts, std::vector<std::string>(3, "模拟器连正式服，不允许广告"));
}

TEST_F(DebugBridgeTest, AndroidSimulatesVideosWhenTheSwitchIsOff) {
  // The phone gives this answer whatever key is asked for, so the switch reads as off.
  startOn(Platform::kAndroid, {{"config_getStringForKey", "false"}});
  gAppMiddleMgr->ad_loadAndShowVideo({});
  EXPECT_EQ(host.simulatedAds.size(), 1u);
}

// The tags are answered within the call, the login and the binding only after the clock has moved;
// a listener may therefore be set up right after asking for these two. The answer carries login
// type 0 although 1 was requested.
TEST_F(BridgeTest, ADesktopAnswersLoginBindingAndPushItself) {
  const Heard logins(EVENT_MIDDLE_AUTH_FINISHED);
  const Heard bindings(EVENT_MIDDLE_CASH_BIND_FINISHED);
  const Heard tags(EVENT_MIDDLE_PUSH_GET_TAGS);
  gAppMiddleMgr->app_authorizeLoginWithType(1);
  EXPECT_TRUE(gAppMiddleMgr->cash_brelBind(kBrelAuthZFB, 1));
  gAppMiddleMgr->device_getPushTags();
  EXPECT_EQ(tags.at(0).code, 404);
  EXPECT_TRUE(logins.empty() && bindings.empty());
  advance(0.1);
  EXPECT_EQ(std::pair(logins.at(0).code, logins.at(0).data.loginType), std::pair(200, 0));
  EXPECT_EQ(bindings.at(0).data, R"({"str":"微信","way":20000})");
}

// The count of 2 comes from the desktop and from the phone that gave no answer. Once the phone
// answers true it handles the exit itself, and the game must not leave a second time.
TEST_F(BridgeTest, TheGameLeavesInTheOrderlyWayUnlessThePhoneTakesThatOver) {
  EXPECT_TRUE(gAppMiddleMgr->app_exit());
  startOn(Platform::kAndroid);
  EXPECT_FALSE(gAppMiddleMgr->app_exit());
  phone->answers["app_exit"] = true;
  EXPECT_TRUE(gAppMiddleMgr->app_exit());
  EXPECT_EQ(host.exits, 2);

  // The phone's own message to leave does not add to the exits; it ends the main loop a moment
  // later.
  Event_callBack("app.exit");
  advance(0.1);
  EXPECT_EQ(host.mainLoopEnds, 1);
}

// The check for the app has no answer, which counts as not installed. As that check is the last
// recorded call, no native share followed, and the failure goes to the listener for moments and
// not to the one for chats.
TEST_F(BridgeTest, AShareToAMissingAppIsAnsweredWithoutANativeShare) {
  startOn(Platform::kAndroid);
  const Heard moments(EVENT_MIDDLE_PYQ_SHARE_RESULT);
  const Heard chat(EVENT_MIDDLE_WX_SHARE_RESULT);
  EXPECT_FALSE(gAppMiddleMgr->share_image2WX("a.png", kShareToMoments).installed);
  EXPECT_EQ(moments.at(0).code, 404);
  EXPECT_TRUE(chat.empty());
  EXPECT_EQ(lastCall(), R"(apk_checkInstall["weixin"])");
}

TEST_F(BridgeTest, AdvertisementLinesBecomeEventsAMomentLater) {
  const Heard closed(EVENT_MIDDLE_AD_CLOSED);
  // A line holds the name, a code and fields parted by ##. A code that is no number becomes 0, and
  // a field that is no number becomes null, as y does. The trailing ## adds an empty error text. A
  // video line with too few fields gets zeros for all three numbers, a line without fields gets
  // nulls, and an unknown kind yields no event.
  for (const char* line : {"ad.videoClosed|200|3##12##7", "ad.videoClosed|x|3##y##7##", "ad.videoClosed|1|3##12",
                           "ad.bannerClosed|200|8##a", "ad.nativeClosed", "ad.unknownClosed|200"}) {
    Event_callBack(line);
  }
  // One frame is not enough and two are, so listeners run outside the native callback.
  advance(kFrame);
  EXPECT_TRUE(closed.empty());
  advance(kFrame);

  std::vector<std::string> seen;
  // The columns are kind, code, position, task, sdk and error.
  for (const AdEvent& ad : closed) {
    seen.push_back(Json(Json::Array{ad.adType, ad.code, toJson(ad.positionId), toJson(ad.taskId), toJson(ad.sdkId),
                                    toJson(ad.error)})
                       .dump());
  }
  EXPECT_THAT(seen, ElementsAre("[5,200,3,12,7,null]", R"([5,0,3,null,7,""])", "[5,1,0,0,0,null]",
                                "[3,200,8,null,null,null]", "[1,0,null,null,null,null]"));
}

TEST_F(BridgeTest, StoreUpdateLinesGoToTheLaunchersBusOnly) {
  // Heard listens on the game's bus unless given another, so the two objects tell the buses apart.
  const Heard onLaunchers(EVENT_MIDDLE_DID_DOWNLOAD_UPDATE_PROGRESS, launch.bus);
  const Heard onGames(EVENT_MIDDLE_DID_DOWNLOAD_UPDATE_PROGRESS);
  Event_callBack("update.downloadUpdateProgress|0|45.5");
  advance(0.1);
  EXPECT_EQ(onLaunchers.at(0).progress, 45.5);
  EXPECT_TRUE(onGames.empty());
}

TEST_F(DebugBridgeTest, ALoginTicketReachesItsListenerButNotTheLogAndAPaymentIsOnlyLogged) {
  startOn(Platform::kIos);
  const Heard logins(EVENT_MIDDLE_AUTH_FINISHED);
  phone->scriptHandler("Event_callBack", "app.authorizeFinished|200|hush|3");
  // Fields missing from the payment line are filled in with defaults, which is why the log shows
  // more than was sent.
  phone->scriptHandler("Pay_callBack", "1|order");
  advance(0.2);
  EXPECT_EQ(logins.at(0).data.ticket, "hush");
  EXPECT_EQ(logins.at(0).data.platform, "3");
  EXPECT_THAT(debugLog(), testing::HasSubstr("Event_callBack app.authorizeFinished|200|***|3"));
  EXPECT_THAT(debugLog(), testing::HasSubstr("1|order|0|0|0|0|||| has no receiver"));
  // Searches the whole log, so the ticket may not turn up in another line either.
  EXPECT_THAT(debugLog(), testing::Not(testing::HasSubstr("hush")));
}

TEST_F(BridgeTest, AChangeOfNetworkIsAnnouncedOnceByTheNextPoll) {
  startOn(Platform::kAndroid, {{"app_getNetworkType", 1}});
  const Heard changes(EVENT_NETWORK_STATUS_CHANGE);
  advance(2);
  phone->answers.clear();
  // The answer is already gone, yet the status is still WiFi: it comes from the last poll and does
  // not ask the phone. The next poll finds no answer, takes that as not reachable and announces
  // it; the rest of the six seconds must add no second event.
  EXPECT_EQ(gNetworkMgr->getNetStatus(), NetworkType::kWiFi);
  advance(6);
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].status, NetworkType::kNotReachable);
}

}  // namespace
}  // namespace lumora
