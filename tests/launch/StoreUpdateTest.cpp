/*
 * Drives store updates from the channel document through the launcher's alert to the native
 * download and install. A test sets the phone's answers and the offer, starts the launcher, then
 * feeds native event lines in as a phone would and reads the visible texts and buttons. The offer
 * and the data folder outlast a start, so several launches in one test build on each other.
 */
#include <fmt/format.h>

#include "base/Files.h"
#include "common/NativeCallback.h"
#include "engine/render/Sprite.h"
#include "launch/LauncherTest.h"
#include "launch/utils/LaunchUtils.h"
#include "launch/views/update/UpdateProgressMediator.h"

namespace lumora::launch {
namespace {

using testing::ElementsAre;

class StoreUpdateTest : public LauncherTest {
 protected:
  // The default device, 1.26.1, lies between the default offer's 1.0 and 1.30.0, which makes a
  // plain offer() optional.
  StoreUpdateTest() { phone.emplace(Platform::kAndroid).answers = {{"device_getVersion", "1.26.1"}}; }

  /// Optional, unless `members` say otherwise.
  void offer(const Json::Object& members = {}) {
    Json::Object upd = members;
    // The defaults go in after the caller's members, and insert leaves keys that are already there
    // alone, so a test overrides just what it names.
    upd.insert({{"newAppVer", "1.0"}, {"maxVer", "1.30.0"}, {"newAppUrl", "https://store.example/app"}});
    server.setChannelDocument(Json::Object{{"upd", upd}});
  }

  void native(std::string_view line) {
    Event_callBack(line);
    // Gives the launcher a few frames to act on the event before the test looks.
    advance(0.1);
  }

  std::string bannerAt(const std::string& name, std::string_view bytes) {
    writeFileAtomic(server.servedDirectory() / name, bytes);
    return server.address() + "/" + name;
  }
};

TEST_F(StoreUpdateTest, VersionsAreComparedPartByPart) {
  struct Case {
    const char* device;
    const char* least;
    const char* newest;
    const char* verdict;
  };
  // Below the least version is forced, from there up to just under the newest is optional, and the
  // newest or above is none. Missing or empty parts count as zero: 1.30 equals 1.30.0, and 1..1 is
  // below 1.0.2. A part of 100 does not spill over, so 1.100 stays under 2.0. A device version
  // with the t prefix gets no offer from bounds without it, and an empty least version offers
  // nothing.
  const Case cases[] = {{"1.26.1", "1.26.2", "1.30.0", "forced"}, {"1.26.2", "1.26.2", "1.30.0", "optional"},
                        {"1.30", "1.26.2", "1.30.0", "none"},     {"1.27", "1.26.1", "1.26.5", "none"},
                        {"1.100", "1.0", "2.0", "optional"},      {"1..1", "1.0.2", "1.0.2", "forced"},
                        {"t.1.26.1", "1.30", "200.0", "none"},    {"t.1.26.1", "t.1.0", "t.1.27", "optional"},
                        {"1.26.1", "", "1.30.0", "none"}};
  for (const auto& [device, least, newest, verdict] : cases) {
    phone->answers["device_getVersion"] = device;
    offer({{"newAppVer", least}, {"maxVer", newest}});
    start();
    advance(0.2);
    const UpdateManager& manager = gLaunchMgr->getUpdateManager();
    EXPECT_STREQ(!manager.hasUpdate() ? "none" : manager.getNewAppForce() ? "forced" : "optional", verdict) << device;
  }
  EXPECT_EQ(versionToCode("t.1.26.1").code, 116012601);
  EXPECT_EQ(versionToCode("1.2a").code, 150);
}

TEST_F(StoreUpdateTest, AVersionTextThatIsNoVersionOffersNothingAndSaysSo) {
  struct Case {
    const char* device;
    const char* least;
    const char* newest;
  };
  const Case cases[] = {{"t.1.26.1", "t.x.y", "t.z"},
                        {"t.1.26.1", "t.1.0", "t.z"},
                        {"1.26.1", "1.30", "2.x"},
                        {"t", "t.1", "t.2"},
                        {"1.26.1", ".", "2.0"}};
  settings.set("kIsDebug", true);
  for (const auto& [device, least, newest] : cases) {
    phone->answers["device_getVersion"] = device;
    offer({{"newAppVer", least}, {"maxVer", newest}});
    // GoogleTest allows one stderr capture at a time, so each round must fetch its text before the
    // next begins. It opens before start() so that output from the launch is included.
    testing::internal::CaptureStderr();
    start();
    advance(0.2);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("版本号无法比较")) << least;
    EXPECT_FALSE(gLaunchMgr->getUpdateManager().hasUpdate()) << least;
  }
}

TEST_F(StoreUpdateTest, AForcedAlertFollowsTheDownloadAndHasNoWayPast) {
  // A least version of 1.27 is above the device's 1.26.1, which forces the update. The alert names
  // newVer, not maxVer, and the braces in the info text must come through unformatted.
  offer({{"newAppVer", "1.27"}, {"newVer", "1.31"}, {"maxVerInfo", "{} 新宠物"}});
  launch();
  EXPECT_EQ(textOf("Text_info"), "发现新版本1.31，是否立即更新？\n{} 新宠物");
  tap("Button_yellow");
  EXPECT_THAT(phone->openedUrls, ElementsAre("https://store.example/app"));

  native("update.downloadStart|0");
  // Neither button has a title on show while the download runs.
  EXPECT_EQ(buttons(), "|");
  native("update.downloadFail|-3");
  EXPECT_EQ(buttons(), "退出游戏|继续下载");
  native("update.downloadFinished|1");
  tap("Button_yellow");
  EXPECT_EQ(phone->calls.back().method, "update_install");
  // With the update forced, the green button quits and the game is never entered.
  tap("Button_green");
  EXPECT_TRUE(gEngine->isQuitting());
  EXPECT_EQ(handOvers, 0);
}

TEST_F(StoreUpdateTest, OnlyAWebAddressIsOpened) {
  offer({{"newAppUrl", "file:///etc/passwd"}});
  launch();
  tap("Button_yellow");
  EXPECT_TRUE(phone->openedUrls.empty());
}

TEST_F(StoreUpdateTest, AHotUpdateWaitsUntilTheAlertIsPutOff) {
  setDocument(R"({"upd": {"newAppVer": "1.0", "maxVer": "2.0", "newAppUrl": "x"},
                  "ver": {"1.26": {"resCode": "126102", "path": "none/"}}})");
  launch();
  EXPECT_EQ(readFile(data / "OldVersionStatus.txt"), "3");
  // While the alert is open the hot update must not begin, although the document already offers
  // one for 1.26.
  EXPECT_EQ(fetches("flist.zip"), 0);
  tap("Button_green");
  advance(1);
  // Nothing here puts a list under none/; after three fetches the launcher gives up and hands over
  // to the game all the same.
  EXPECT_EQ(fetches("flist.zip"), 3);
  EXPECT_EQ(handOvers, 1);
}

TEST_F(StoreUpdateTest, AManualCheckInTheGameToastsOrOpensTheAlert) {
  const auto check = [&](bool isAuto) {
    gLaunch->appToLaunch->checkUpdate(isAuto);
    advance(0.2);
  };
  launch();
  // The refusal is used up by the first check, so the second gets an answer and reports that the
  // version is current.
  server.fail("version_update", "refuse");
  check(false);
  check(false);
  offer();
  // An automatic check stays silent even with an offer waiting: no toast is added and no alert
  // opens.
  check(true);
  EXPECT_THAT(toasts, ElementsAre("网络异常，无法检查到更新信息", "当前是最新版本"));
  EXPECT_FALSE(shown("Panel_root"));

  check(false);
  tap("Button_green");
  // The late 20 must not pull the shown progress back from 37.
  for (const char* percent : {"37", "20"}) native(fmt::format("update.downloadUpdateProgress|0|{}", percent));
  EXPECT_EQ(textOf("Text_progress"), "37%");
  native("update.downloadPause|0");
  // The pause brings the alert back and hides the small progress panel; hiding the alert returns
  // the panel, and a tap on it opens the alert again.
  EXPECT_EQ(buttons(), "隐藏弹窗|继续下载");
  EXPECT_FALSE(shown("Panel_progress"));
  tap("Button_green");
  tap("Panel_progress");
  EXPECT_TRUE(shown("Panel_root"));
}

// The long bar is the top bar without its glow, its click and its call for the alert.
TEST_F(StoreUpdateTest, TheLongBarFollowsTheDownloadAndNeverCallsForTheAlert) {
  offer();
  launch();
  ASSERT_TRUE(shown("Panel_root"));
  EXPECT_FALSE(shown("node_alert_progress_bar"));
  EXPECT_FALSE(shown("Text_nowifi_warning"));

  Node& layout = addLayoutAt(*gEngine->stage().runningScene(), "ccs/launch/public/node_progress_bar", {0.5f, 0.2f}, 1);
  UpdateProgressMediator& bar = *Mediator::attach<UpdateProgressMediator>(layout);
  int calls = 0;
  // Counts requests for the alert from here on, so the one opened at launch is not included.
  regLaunchMsg(
      this, [&](DownloadStatus) { ++calls; }, EVENT_UPDATE_AUTO_SHOW_ALERT);
  const auto picture = [&](std::string_view name) { return layout.findViewByName<Sprite>(name)->source(); };

  native("update.downloadStart|0");
  native("update.downloadUpdateProgress|0|37");
  EXPECT_EQ(textOf("Text_progress"), "37%");
  EXPECT_TRUE(shown("Sprite_download_bottom"));
  native("update.downloadPause|0");
  EXPECT_EQ(picture("LoadingBar_progress"), "#launch_update_progress_red_long.png");
  EXPECT_EQ(picture("Sprite_status"), "#launch_update_icon_stop.png");
  EXPECT_FALSE(shown("Sprite_download_bottom"));
  // Called directly, with no native event in between: resuming alone must turn the bar green
  // again.
  bar.resumeOnClicked();
  EXPECT_EQ(picture("Image_progress_Bg"), "#launch_update_progress_green_bg.png");
  native("update.downloadFinished|1");
  EXPECT_EQ(picture("Sprite_status"), "#launch_update_icon_finish.png");
  EXPECT_EQ(calls, 0);
  advance(5);
  EXPECT_FALSE(shown("Text_nowifi_warning"));
}

TEST_F(StoreUpdateTest, ADesktopPretendsToResume) {
  // Without a native side the manager simulates the download itself. From the stored 80 it reaches
  // 90 after 1.1 seconds, and ends at 100 as finished.
  phone.reset();
  launch();
  gLaunch->appToLaunch->setValueForKey(kTestTimeOut, 80);
  UpdateManager& manager = gLaunchMgr->getUpdateManager();
  manager.resumeDownload();
  advance(1.1);
  EXPECT_EQ(manager.getProgress(), 90);
  advance(5);
  EXPECT_EQ(manager.getProgress(), 100);
  EXPECT_EQ(manager.getDownloadStatus(), DownloadStatus::FINISH);
}

TEST_F(StoreUpdateTest, TheAwardIsAListInsideAText) {
  offer({{"newAppAward", R"([{"id": 2, "count": 50}, {"id": 1, "count": 8000}])"}});
  launch();
  // Two awards use the small labels, sorted by id and not by place in the list: id 1 fills gold
  // with 8000, id 2 diamonds with 50.
  EXPECT_EQ(textOf("BitmapFontLabel_goldSmall") + " " + textOf("BitmapFontLabel_diamondSmall"), "8000 50");
  EXPECT_FALSE(shown("ImageView_goldBig"));

  offer({{"newAppAward", R"([{"id": 2, "count": 50}])"}, {"newAppBanner", "none"}});
  launch();
  // A single award takes the big label, even with id 2.
  EXPECT_EQ(textOf("BitmapFontLabel_goldBig"), "50");
  EXPECT_FALSE(shown("LineSprite"));

  // A real JSON array in place of the text shows no award.
  offer({{"newAppAward", Json::Array{Json::Object{{"id", 1}, {"count", 5}}}}});
  launch();
  EXPECT_FALSE(shown("ImageView_goldBig"));
}

TEST_F(StoreUpdateTest, OnlyAPictureUnderAPictureNameIsKeptAsTheBanner) {
  Bitmap{{4, 4}, std::vector<Color>(16)}.savePng(serverDirectory / "picture");
  const std::string picture = readFile(serverDirectory / "picture").value();
  const auto showsBanner = [&](const std::string& url) {
    offer({{"newAppBanner", url}});
    launch();
    // The banner counts as shown only when the loaded picture has replaced the placeholder.
    return shown("banner") && !shown("ImageView_banner");
  };

  // Three ways to be turned down: picture bytes under another ending, a picture name over other
  // bytes, and a failed fetch. None may leave a file in the data folder.
  EXPECT_FALSE(showsBanner(bannerAt("flist.zip", picture)));
  EXPECT_FALSE(showsBanner(bannerAt("page.png", "<html>")));
  server.fail("good.png", "503");
  const std::string good = bannerAt("good.png", picture);
  EXPECT_FALSE(showsBanner(good));
  for (const char* name : {"flist.zip", "page.png", "good.png"}) EXPECT_FALSE(isFile(data / name)) << name;

  // A damaged file kept from before must be fetched again, not shown.
  writeFileAtomic(data / "good.png", "cut short");
  EXPECT_TRUE(showsBanner(good));
  // Every path ends with the empty text, so this just clears the record; the next launch must then
  // show the kept file without a fetch.
  fetches("");
  EXPECT_TRUE(showsBanner(good));
  EXPECT_EQ(fetches("good.png"), 0);
}

}  // namespace
}  // namespace lumora::launch
