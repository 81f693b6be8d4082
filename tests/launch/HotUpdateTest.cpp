/*
 * Plays whole launches against a local server that offers a hot update, and checks what the player
 * is shown, what is fetched and which resources the game then reads. A test publishes an update,
 * may make the server fail or damage what it serves, then launches and moves the clock by hand.
 * Downloads gather in regeng_temp and an installed update lies in regeng, both under the data
 * folder. That folder lasts from one launch to the next within a test, which is how resuming and
 * leftovers are tested.
 */
#include <fmt/format.h>

#include "base/Crypto.h"
#include "base/Files.h"
#include "engine/render/Sprite.h"
#include "launch/LauncherTest.h"
#include "support/HotUpdateOffer.h"
#include "support/SmallDisk.h"

namespace lumora::launch {
namespace {

namespace fs = std::filesystem;

// The names hold a space, a character outside ASCII, a '#', which would start a fragment in a URL,
// and a subfolder.
constexpr const char* kFiles[] = {"a.txt", "b 图#1.txt", "deep/c.txt"};
constexpr const char* kBig = R"("newSmallResLimit": 0,)";
// Forces the update on the version that runs at first, 126101. Like kBig it ends in a comma, so
// that rules can be strung together.
constexpr const char* kForced = R"("lastForceVer": "126101",)";
const std::string kBigAndForced = std::string(kBig) + kForced;

// Tests change what the server offers through `resources` and publish(), and spoil it afterwards
// through `served`.
class HotUpdateTest : public LauncherTest {
 protected:
  /// Offers an update in which each of kFiles holds `content`. `rules` are members of the channel document.
  void publish(int64_t version, std::string_view content, std::string_view rules = "") {
    for (const char* name : kFiles) writeFileAtomic(resources / name, content);
    served = offerHotUpdate(server, resources.path(), version, rules);
  }

  // Replaces the published list with one of a single file. It must follow publish(), which sets
  // `served` and writes its own list.
  void serveList(std::string_view file, std::string_view md5) {
    const std::string list = fmt::format(R"({{files = {{{{file = "{}", md5 = "{}"}}}}}})", file, md5);
    writeFileAtomic(served / "flist.zip", deflateBytes(list));
  }

  /// Starts a forced update of 100 KB files on a disk with `room` bytes free, and expects the alert of a full disk.
  void runOutOfRoom(std::optional<SmallDisk>& disk, uintmax_t room) {
    publish(126102, std::string(kFileSize, 'x'), kForced);
    start();
    // The limit is set after start() and counts from what the data folder holds at that moment, so
    // `room` is what is left for the update alone.
    disk.emplace(data, SmallDisk::used(data) + room);
    advance(2.5);
    EXPECT_EQ(textOf("Text_info"), "存储空间不足，请清理后再试");
    EXPECT_EQ(buttons(), "退出游戏|继续下载");
  }
  static constexpr size_t kFileSize = 100'000;

  // Each failure spends one request, and three spend the tries of one download. The next request
  // is answered properly again.
  void failThrice(const char* name) {
    for (const char* how : {"500", "refuse", "garbage"}) server.fail(name, how);
  }

  // Keeps a phone that is already there, so that the network can change in the middle of a run.
  void useAndroid(NetworkType network) {
    if (!phone) phone.emplace(Platform::kAndroid);
    phone->answers["app_getNetworkType"] = network;
  }

  /// The resource version and what the game would read of kFiles.
  static std::string running() {
    std::string state = std::to_string(gLaunch->kResVersion);
    // A file that cannot be read shows as "-", so "126101 - - -" means that no update is
    // installed.
    for (const char* name : kFiles) state += " " + runtime().files.read(name).value_or("-");
    return state;
  }

  static RegengStatus regengStatus() { return gLaunchMgr->getRegengManager().getStatus(); }

  TempDirectory resources;
  fs::path served;
};

TEST_F(HotUpdateTest, ASmallOneInstallsUnaskedAndShowsInTheSameRun) {
  start();
  // The logo scene has read the old picture by now.
  Bitmap{{3, 2}, std::vector<Color>(6)}.savePng(resources / "logo.png");
  writeFileAtomic(resources / "image/logo.png", readFile(resources / "logo.png").value());
  fs::remove(resources / "logo.png");
  // Published with the same content as the game already has, so it must not be downloaded.
  writeFileAtomic(resources / "tables/PetConfig.json", runtime().files.read("tables/PetConfig.json").value());
  publish(126102, "new");
  advance(2);

  EXPECT_EQ(handOvers, 1);
  EXPECT_EQ(running(), "126102 new new new");
  // The new picture is 3 wide. The old one, read before the install, must not be served from
  // memory.
  EXPECT_EQ(create<Sprite>("image/logo.png")->contentSize().width, 3);
  EXPECT_EQ(fetches("PetConfig.json"), 0);
  EXPECT_EQ(readFile(data / "regeng/RegengInfo.txt"), "1.26,126102");
  EXPECT_THAT(readFile(data / "regeng/flist.txt").value(),
              testing::StartsWith("local flist = {\nfiles = {\n{\n\tfile = \"res/a.txt\",\n\tmd5 = \"22af645d"));
  EXPECT_FALSE(fs::exists(data / "regeng_temp"));

  // The next one brings only what has changed, and deletes nothing.
  fs::remove_all(resources / "image");
  // Of the .txt files only this one differs from what is installed, hence the single fetch below.
  // An earlier fetches() has already cleared the count.
  writeFileAtomic(resources / "d.txt", "added");
  publish(126103, "new");
  launch();
  EXPECT_EQ(fetches(".txt"), 1);
  EXPECT_EQ(running(), "126103 new new new");
  // The picture is no longer in the new list, yet stays installed.
  EXPECT_TRUE(isFile(data / "regeng/res/image/logo.png"));
}

TEST_F(HotUpdateTest, OnMobileDataABigOneWaitsForThePlayer) {
  useAndroid(NetworkType::kWWAN);
  publish(126102, std::string(100'000, 'x'), kBig);
  launch();
  // Three files of 100,000 bytes make 300,000, shown as 0.3M.
  EXPECT_EQ(textOf("Text_info"), "发现更新内容，更新大小:0.3M，是否立即更新？");
  EXPECT_EQ(buttons(), "暂不更新|立即更新");
  tap("Button_green");
  advance(2);
  EXPECT_EQ(handOvers, 1);
  EXPECT_EQ(fetches(".txt"), 0);
  EXPECT_FALSE(shown("Panel_progress"));

  publish(126103, "new", kBigAndForced);
  launch();
  // When forced, the button that put the update off quits the game instead.
  EXPECT_EQ(buttons(), "退出游戏|立即更新");
  tap("Button_yellow");
  advance(2);
  EXPECT_EQ(handOvers, 1);
  EXPECT_EQ(running(), "126103 new new new");
}

TEST_F(HotUpdateTest, PausesWhenThePhoneLeavesWifi) {
  useAndroid(NetworkType::kWiFi);
  publish(126102, "new", kBig);
  // Holds one download back, so that the network changes while the update is still running.
  server.fail("a.txt", "delay=3");
  launch();
  useAndroid(NetworkType::kWWAN);
  advance(1);
  EXPECT_EQ(regengStatus(), RegengStatus::PAUSE);
  // One of three files of equal size is in.
  EXPECT_EQ(textOf("Text_progress"), "33%");
  tap("Button_yellow");
  EXPECT_EQ(running(), "126102 new new new");
}

TEST_F(HotUpdateTest, AHiddenOneGoesOnInTheGameAndInstallsAtTheNextStart) {
  publish(126102, "new", kBig);
  server.fail("a.txt", "delay=15");
  failThrice("c.txt");
  launch();
  EXPECT_EQ(textOf("Text_countdown"), "9秒后可点击");
  tap("Button_green");
  // The countdown still runs, so the first tap must do nothing.
  EXPECT_EQ(handOvers, 0);
  advance(9);
  tap("Button_green");
  ASSERT_EQ(handOvers, 1);

  // While the game allows no alerts, a failure is told by a toast and the panel stays away until
  // the game scene is entered.
  gameAllowsAlerts = false;
  advance(2.5);
  EXPECT_EQ(shown("Panel_progress")->opacity(), 150);
  advance(1.5);
  EXPECT_THAT(toasts, testing::ElementsAre("下载失败，请重新下载"));
  EXPECT_FALSE(shown("Panel_root"));

  enterGameScene();
  advance(0.5);
  EXPECT_EQ(buttons(), "隐藏弹窗|继续下载");
  tap("Button_yellow");
  EXPECT_EQ(buttons(), "隐藏弹窗|退出游戏");
  tap("Button_green");
  EXPECT_EQ(textOf("Text_progress"), "100%");
  // The download is complete, but the running game keeps its old resources. The install waits for
  // the next start, which then fetches no file again.
  EXPECT_EQ(running(), "126101 - - -");

  fetches("");
  launch();
  EXPECT_EQ(fetches(".txt"), 0);
  EXPECT_EQ(running(), "126102 new new new");
}

TEST_F(HotUpdateTest, AResumedOneTrustsOnlyFilesThatAreStillRight) {
  publish(126102, "new");
  server.fail("c.txt", "delay=1000");
  launch();
  // Cuts a finished download from "new" to "ne". The resumed update must fetch this file and the
  // stalled c.txt, which makes two, and keep b.
  writeFileAtomic(data / "regeng_temp/res/a.txt", "ne");
  fetches("");

  start();
  EXPECT_EQ(running(), "126101 - - -");
  advance(2);
  EXPECT_EQ(fetches(".txt"), 2);
  EXPECT_EQ(running(), "126102 new new new");
}

TEST_F(HotUpdateTest, AListThatIsInBeforeTheTransitionSceneEntersIsNotWaitedFor) {
  publish(126102, "new");
  // Leaves a stored list and partial downloads behind for the second launch.
  failThrice("c.txt");
  launch();
  // The upd member holds the launch until a button is tapped, so the list is in before the
  // transition scene enters.
  publish(126102, "new", R"("upd": {"newAppVer": "t.1", "maxVer": "t.2", "newAppUrl": "x"},)");
  launch();
  tap("Button_green");
  advance(2);
  EXPECT_EQ(handOvers, 1);
  EXPECT_EQ(running(), "126102 new new new");
}

TEST_F(HotUpdateTest, AListStoredForAnotherUpdateIsNotUsed) {
  // The failed download leaves the list of 126102 behind. Used for 126103, it would bring the
  // wrong hashes.
  publish(126102, "old");
  failThrice("c.txt");
  launch();
  publish(126103, "new");
  launch();
  EXPECT_EQ(running(), "126103 new new new");
}

TEST_F(HotUpdateTest, AListWhoseFilesHaveBeenPackedAgainIsFetchedAnew) {
  publish(126102, "new", kForced);
  server.fail("c.txt", "delay=1000");
  launch();
  // The version stays the same while the contents change, so the version alone cannot tell that
  // the stored list is out of date.
  publish(126102, "other", kForced);
  fetches("");
  launch();
  EXPECT_EQ(running(), "126102 other other other");
  EXPECT_EQ(fetches("flist.zip"), 1);
  EXPECT_EQ(handOvers, 1);

  // Files that do not match the list that was fetched in this run: the player's next try fetches it again.
  const char* stillForced = R"("lastForceVer": 126102,)";
  publish(126103, "newer", stillForced);
  writeFileAtomic(served / "res/a.txt", "damaged");
  launch();
  EXPECT_EQ(buttons(), "退出游戏|继续下载");
  EXPECT_EQ(fetches("flist.zip"), 1);
  // Same version again, with new hashes: the retry succeeds only if it asks for the list once
  // more.
  publish(126103, "mended", stillForced);
  tap("Button_yellow");
  advance(1);
  EXPECT_EQ(running(), "126103 mended mended mended");
}

TEST_F(HotUpdateTest, AFullDiskIsToldAsSuchAndTheDownloadsGiveTheirRoomBack) {
  const std::string file(kFileSize, 'x');
  std::optional<SmallDisk> disk;
  // 250,000 bytes hold two of the three files, so the third fails.
  runOutOfRoom(disk, 2 * kFileSize + 50'000);
  EXPECT_FALSE(fs::exists(data / "regeng_temp"));
  // These 200,000 bytes fit only if the two finished downloads have been deleted.
  EXPECT_TRUE(writeFileAtomic(data / "save", file + file));

  fs::remove(data / "save");
  disk.reset();
  tap("Button_yellow");
  advance(1);
  EXPECT_EQ(gLaunch->kResVersion, 126102);

  // While the game runs, the toast says it.
  publish(126103, std::string(file.size(), 'y'), kBig);
  // Keeps the update unfinished until the game has taken over and the disk has been made small.
  server.fail("a.txt", "delay=15");
  launch();
  advance(9);
  tap("Button_green");
  ASSERT_EQ(handOvers, 1);
  gameAllowsAlerts = false;
  disk.emplace(data, SmallDisk::used(data) + 50'000);
  advance(15);
  EXPECT_THAT(toasts, testing::ElementsAre("存储空间不足，请清理后重新下载"));
}

TEST_F(HotUpdateTest, AFullDiskDuringTheInstallIsToldAsSuch) {
  // Room for the downloads, but not for the new folder beside the old one, which counts each file again.
  std::optional<SmallDisk> disk;
  // 350,000 bytes hold the downloads, 300,000, but not a second set of them.
  runOutOfRoom(disk, 3 * kFileSize + 50'000);
  EXPECT_FALSE(fs::exists(data / "regeng_temp") || fs::exists(data / "regeng_new"));

  disk.reset();
  tap("Button_yellow");
  advance(1);
  EXPECT_EQ(gLaunch->kResVersion, 126102);
}

TEST_F(HotUpdateTest, ADamagedOneLeavesTheOldResourcesWhole) {
  // Installs a good update first, so that there is something old to lose. It also makes res/deep a
  // folder.
  publish(126102, "old");
  launch();
  const std::string md5 = md5Hex("new");
  // These run later, one in each round of the loop below, after a fresh publish().
  std::vector<std::function<void()>> damages = {
      [&] { writeFileAtomic(served / "res/deep/c.txt", "tampered"); },
      [&] { fs::resize_file(served / "flist.zip", fs::file_size(served / "flist.zip") - 6); },
      [&] { writeFileAtomic(data / "regeng_temp/res/deep", "a file in the folder's place"); },
      [&] { serveList("res/a.txt", "short"); },
      // This one downloads, but cannot be installed over the old folder of its name.
      [&] {
        fs::remove_all(served / "res/deep");
        writeFileAtomic(served / "res/deep", "new");
        serveList("res/deep", md5);
      }};
  for (const char* name :
       {"../../escaped", "/escaped", "res//a.txt", "res\\a.txt", "", "RegengInfo.txt", "flist.txt"}) {
    // `name` is taken by value, since the closure runs after this loop has ended.
    damages.emplace_back([&, name] {
      // Puts a file with the right hash where the names could lead, so that a failure comes from
      // the name and not from a missing file.
      writeFileAtomic(served / "../../escaped", "new");
      writeFileAtomic(served / "RegengInfo.txt", "new");
      writeFileAtomic(served / "flist.txt", "new");
      serveList(name, md5);
    });
  }

  for (size_t index = 0; index < damages.size(); ++index) {
    SCOPED_TRACE(index);
    // Clears what the previous damage left, on the server and among the downloads, so that every
    // round fails for its own reason.
    fs::remove_all(served);
    fs::remove_all(data / "regeng_temp");
    publish(126103, "new");
    damages[index]();
    fetches("");
    launch();
    EXPECT_EQ(regengStatus(), RegengStatus::FAIL);
    EXPECT_EQ(handOvers, 1);
    EXPECT_EQ(fetches("escaped"), 0);
    // A second start shows that nothing left by the failed update is installed later.
    start();
    EXPECT_EQ(running(), "126102 old old old");
    // A file written beside the data folder would count as a second entry.
    EXPECT_EQ(std::distance(fs::directory_iterator(home.path()), {}), 1);
  }
}

// Stands in for a kill by running only the first `done` steps of an install by hand, then starting
// the launcher on what they left.
TEST_F(HotUpdateTest, AKillAtAnyStepOfTheInstallLeavesTheOldOrTheNew) {
  InstalledFolder::Update update{.resVersion = 126103, .downloads = resources.path()};
  for (const char* name : kFiles) {
    update.changed.push_back({fmt::format("res/{}", name)});
    writeFileAtomic(resources / update.changed.back().file, "new");
  }
  const InstalledFolder folder(data);
  std::error_code error;
  const auto steps = folder.installSteps(update, error);

  // Runs from no step done to every step done, the one case in which the new version must show.
  for (size_t done = 0; done <= steps.size(); ++done) {
    // Rebuilds the old install for each round. The rounds share the downloads in `resources`.
    folder.remove();
    writeFileAtomic(folder.path() / "RegengInfo.txt", "1.26,126102");
    for (const FileRecord& record : update.changed) writeFileAtomic(folder.path() / record.file, "old");
    for (size_t step = 0; step < done; ++step) ASSERT_TRUE(steps[step]());
    start();
    EXPECT_EQ(running(), done == steps.size() ? "126103 new new new" : "126102 old old old") << done;
    // Start-up has to clear the half-made folders, whichever way it settled.
    EXPECT_FALSE(fs::exists(data / "regeng_new") || fs::exists(data / "regeng_old"));
  }
}

TEST_F(HotUpdateTest, AForcedOneWhoseListFailedShowsItsSizeOnceThatIsKnown) {
  useAndroid(NetworkType::kWWAN);
  publish(126102, std::string(400'000, 'x'), std::string(kForced) + R"("newSmallResLimit": 1,)");
  failThrice("flist.zip");
  launch();
  EXPECT_EQ(buttons(), "退出游戏|继续下载");
  // Without the list the size is unknown, so only a retry can be offered. The retry brings the
  // list, and then the player is asked with the size.
  EXPECT_EQ(textOf("Text_progress"), "0%");
  tap("Button_yellow");
  EXPECT_EQ(buttons(), "退出游戏|立即更新");
  // 3 × 400,000 bytes are 1.14 × 1,048,576, shown as 1.1M.
  EXPECT_THAT(textOf("Text_info"), testing::HasSubstr("1.1M"));
  tap("Button_green");
  EXPECT_TRUE(gEngine->isQuitting());
}

TEST_F(HotUpdateTest, AFailedRetryDoesNotSlipPastAForcedOne) {
  publish(126102, "new", kForced);
  // The list is held for 20 seconds, past the moment at which the player is offered a retry.
  server.fail("flist.zip", "delay=20");
  start();
  advance(11.5);
  server.fail("channel", "refuse");
  fetches("");
  tap("btnRight");
  // 16.5 seconds in, the retry for the channel document has failed and the list is still on its
  // way. The game must not start on the old resources.
  advance(5);
  EXPECT_EQ(handOvers, 0);
  EXPECT_EQ(fetches(".json"), 1);
  // 22.5 seconds in, the list has come and the forced update is installed.
  advance(6);
  EXPECT_EQ(handOvers, 1);
  EXPECT_EQ(running(), "126102 new new new");
}

}  // namespace
}  // namespace lumora::launch
