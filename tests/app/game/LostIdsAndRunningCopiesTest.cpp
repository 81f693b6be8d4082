// The player's own arrangements of the data folder, played against the stand-in: a farm whose ids are lost keeps its
// pets and goes to the new account, and a copy of the game left running never writes its farm over another's.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "app/models/pet/FarmSync.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/save/PetSave.h"
#include "app/models/pet/wallet/DiamondLedger.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/uikit/dialog/NormalAlertLayer.h"
#include "app/utils/GameStateConfig.h"
#include "app/utils/UserDefaultManager.h"
#include "app/views/test/DebugTest.h"
#include "base/Files.h"
#include "base/Startup.h"
#include "common/LaunchState.h"
#include "devserver/Account.h"
#include "support/TempDirectory.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kLauncherStore = "lm_l.data";
constexpr std::string_view kDevFarm = "lm_dev.data";
constexpr std::string_view kPdenvFarm = "lm_pdenv.data";

void flipAByte(const fs::path& file) {
  std::string bytes = readFile(file).value();
  bytes[bytes.size() / 2] ^= 0x10;
  ASSERT_TRUE(writeFileAtomic(file, bytes));
}

class FolderArrangementTest : public DebugTest {
 protected:
  struct Player {
    size_t records = 0;
    int64_t level = 0;
  };

  Player reachFarm(bool debug = false) {
    start({.dataDirectory = folder.path(), .farm = fixture("mid.json"), .debug = debug}).until("HomeMainLayer", 60);
    driver().wait(1);
    closeDialogs();
    const devserver::Account account = driver().server().account();
    return {driver().save()["mypetdatas"].elements().size(), account.uploadedLevel()};
  }

  void startIn(const fs::path& data, bool debug = false) {
    start({.dataDirectory = data, .debug = debug}).until("HomeMainLayer", 60);
    driver().wait(2);
  }

  std::vector<std::string> authUuids() {
    std::vector<std::string> uuids;
    for (const auto& call : driver().server().takeRequests()) {
      if (call.method == "auth") uuids.push_back(call.params["uuid"].string().value_or("?"));
    }
    return uuids;
  }

  /// The login made a new account (the stand-in makes one for every "auth" without a uuid), which has the farm that
  /// the folder held.
  void expectFarmGoneToANewAccount(const Player& player) {
    EXPECT_THAT(authUuids(), testing::ElementsAre(""));
    const devserver::Account account = driver().server().account();
    EXPECT_EQ(getValue(kPid), account.pid);
    EXPECT_EQ(driver().save()["mypetdatas"].elements().size(), player.records) << "the farm is kept";
    EXPECT_EQ(account.upload["pets"].elements().size(), player.records) << "and uploaded to the new account";
    EXPECT_EQ(account.uploadedLevel(), player.level);
  }

  TempDirectory folder;
  TempDirectory elsewhere;
};

/// What is left of the folder when the game starts again: `arrange` gets the folder and gives the one to start in.
struct LostIds {
  const char* name;
  fs::path (*arrange)(const fs::path& folder, const fs::path& elsewhere);
};

void PrintTo(const LostIds& lost, std::ostream* out) { *out << lost.name; }

const LostIds kLostIds[] = {
    {"BothStoresLost",
     [](const fs::path& folder, const fs::path&) {
       fs::remove(folder / kUserDefaultFileName);
       fs::remove(folder / kLauncherStore);
       return folder;
     }},
    {"BothStoresDamaged",
     [](const fs::path& folder, const fs::path&) {
       flipAByte(folder / kUserDefaultFileName);
       flipAByte(folder / kLauncherStore);
       return folder;
     }},
    {"TheFarmCopiedAloneIntoANewFolder",
     [](const fs::path& folder, const fs::path& elsewhere) {
       const fs::path copy = elsewhere / "new";
       fs::create_directory(copy);
       fs::copy_file(folder / kDevFarm, copy / kDevFarm);
       return copy;
     }},
};

class LostIdsTest : public FolderArrangementTest, public testing::WithParamInterface<LostIds> {};

TEST_P(LostIdsTest, TheNewAccountGetsTheFarm) {
  const Player player = reachFarm();
  stop();
  startIn(GetParam().arrange(folder.path(), elsewhere.path()));
  expectFarmGoneToANewAccount(player);
}

INSTANTIATE_TEST_SUITE_P(LostIdsTest, LostIdsTest, testing::ValuesIn(kLostIds),
                         [](const auto& info) { return std::string(info.param.name); });

// Both stores lost, and the game killed after the new account's "auth" was saved but before its "switch" came back:
// the next start names that account, which is no longer new to the server, and it still gets the farm.
TEST_F(FolderArrangementTest, TheNewAccountGetsTheFarmAlsoAfterAKillBeforeItsSwitch) {
  const Player player = reachFarm();
  stop();
  fs::remove(folder / kUserDefaultFileName);
  fs::remove(folder / kLauncherStore);
  start({.dataDirectory = folder.path(),
         .prepareServer = [](devserver::StandIn& server) { ASSERT_TRUE(server.fail("switch", "delay=60")); }});
  driver().wait(10);
  ASSERT_NE(getValue(kUuid), "");
  // The folder as a kill at this moment leaves it.
  const fs::path killed = elsewhere / "killed";
  fs::copy(folder.path(), killed, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
  ASSERT_TRUE(readFile(killed / kUserDefaultFileName)) << "the new account's ids are on the disk";
  stop();
  startIn(killed);
  const devserver::Account account = driver().server().account();
  EXPECT_EQ(getValue(kPid), account.pid);
  EXPECT_EQ(driver().save()["mypetdatas"].elements().size(), player.records) << "the farm is kept";
  EXPECT_EQ(account.upload["pets"].elements().size(), player.records) << "and uploaded to the new account";
}

// The user store that held the other server's ids was damaged: the switch back to that server says that this device
// has no account there, and its farm goes to the one that the next start makes.
TEST_F(FolderArrangementTest, ASwitchToAServerWhoseIdsWereLostSaysSoAndKeepsItsFarm) {
  const Player player = reachFarm(/*debug=*/true);
  ASSERT_EQ(getValue(kPdenvUuid), "");
  ASSERT_TRUE(writeFileAtomic(folder / kPdenvFarm, readFile(folder / kDevFarm).value()));
  openPanel("TestChangeServerLayer", "切服务器");
  press("btnSrv1");
  EXPECT_EQ(driver().text("labSrvInfo"), "已切到正式服，但本机没有正式服的账号");
  stop();
  startIn(folder.path(), /*debug=*/true);
  ASSERT_EQ(gLaunch->LaunchSrvPath, kProductionServer);
  expectFarmGoneToANewAccount(player);
}

/// Past the granularity of the disk's clock, so that what is written after a deletion is seen to be later.
void letTheClockMove() { std::this_thread::sleep_for(std::chrono::milliseconds(30)); }

/// What is done to the folder under the running game. `other` is another farm's folder, as another copy left it.
struct UnderTheGame {
  const char* name;
  void (*change)(const fs::path& folder, const fs::path& other, const fs::path& aside);
  /// Nobody else can have written there, and the game goes on saving.
  bool goesOn;
};

void PrintTo(const UnderTheGame& under, std::ostream* out) { *out << under.name; }

const UnderTheGame kUnderTheGame[] = {
    {"LockDeleted",
     [](const fs::path& folder, const fs::path&, const fs::path&) { fs::remove(folder / FolderLock::kFileName); },
     true},
    {"MovedAndLinkedBack",
     [](const fs::path& folder, const fs::path&, const fs::path& aside) {
       fs::rename(folder, aside);
       fs::create_directory_symlink(aside, folder);
     },
     true},
    {"FolderDeleted", [](const fs::path& folder, const fs::path&, const fs::path&) { fs::remove_all(folder); }, true},
    // mv to another disk: a copy and a delete.
    {"MovedToAnotherDisk",
     [](const fs::path& folder, const fs::path&, const fs::path& aside) {
       fs::copy(folder, aside, fs::copy_options::recursive);
       fs::remove_all(folder);
     },
     true},
    // cp -a, which keeps the times, put in the folder's place: the same farm.
    {"ReplacedByItsOwnCopy",
     [](const fs::path& folder, const fs::path&, const fs::path& aside) {
       ASSERT_EQ(std::system(fmt::format("cp -a '{}' '{}'", folder.string(), aside.string() + "-copy").c_str()), 0);
       fs::rename(folder, aside);
       fs::rename(aside.string() + "-copy", folder);
     },
     true},
    // Another copy started on the folder, saved its farm and ended.
    {"LockDeletedAndAnotherCopyPlayed",
     [](const fs::path& folder, const fs::path& other, const fs::path&) {
       fs::remove(folder / FolderLock::kFileName);
       letTheClockMove();
       const int lock = ::open((folder / FolderLock::kFileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
       ASSERT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0);
       for (const std::string_view name : {kDevFarm, kUserDefaultFileName}) {
         fs::copy_file(other / name, folder / name, fs::copy_options::overwrite_existing);
       }
       ::close(lock);
     },
     false},
    // A snapshot taken with hard links (cp -al) before the gold, restored under the game: its lock's file is the
    // game's own.
    {"SnapshotWithHardLinksRestored",
     [](const fs::path& folder, const fs::path& other, const fs::path& aside) {
       const fs::path snapshot = aside.parent_path() / "snapshot";
       fs::copy(folder, snapshot, fs::copy_options::recursive | fs::copy_options::create_hard_links);
       for (const std::string_view name : {kDevFarm, kUserDefaultFileName}) {
         fs::remove(snapshot / name);
         fs::copy_file(other / name, snapshot / name);
       }
       fs::rename(folder, aside);
       fs::rename(snapshot, folder);
     },
     false},
    {"AnotherFarmMovedIntoPlace",
     [](const fs::path& folder, const fs::path& other, const fs::path& aside) {
       fs::rename(folder, aside);
       fs::rename(other, folder);
     },
     false},
    {"AnotherFarmLinkedIntoPlace",
     [](const fs::path& folder, const fs::path& other, const fs::path& aside) {
       fs::rename(folder, aside);
       fs::create_directory_symlink(other, folder);
     },
     false},
};

class RunningCopyGameTest : public FolderArrangementTest, public testing::WithParamInterface<UnderTheGame> {};

TEST_P(RunningCopyGameTest, NeverWritesItsFarmOverAnother) {
  const UnderTheGame& under = GetParam();
  reachFarm();
  // Another farm: this one as it was before the gold below, which another copy went on to play.
  const fs::path other = elsewhere / "other";
  fs::copy(folder.path(), other, fs::copy_options::recursive);
  fs::remove(other / FolderLock::kFileName);
  const fs::path aside = elsewhere / "aside";
  PetManager& pets = gMgr->getPetManager();
  pets.wallet().addGold(1000);
  driver().wait(1);
  const std::string mine = readFile(folder / kDevFarm).value();

  under.change(folder.path(), other, aside);
  const std::map<std::string_view, std::optional<std::string>> there{
      {kDevFarm, readFile(folder / kDevFarm)}, {kUserDefaultFileName, readFile(folder / kUserDefaultFileName)}};
  pets.wallet().addGold(1000);
  driver().wait(1);
  const SendResult claimed = pets.diamonds().requestChangeDiamond({.actId = kDebugAddDiamond, .chgValue = 5});
  driver().wait(0.1);
  const bool toasted = toasts(std::string(claimed.message));
  driver().wait(1);
  auto* told = dynamic_cast<NormalAlertLayer*>(alertRoot().getAlertLayerWithId(AlertId::kSaveFailed));

  if (under.goesOn) {
    EXPECT_NE(readFile(folder / kDevFarm), mine) << "saved again";
    EXPECT_TRUE(claimed);
    EXPECT_FALSE(told);
    // A whole farm, not only the files saved since.
    EXPECT_TRUE(isFile(folder / kUserDefaultFileName));
    if (fs::exists(aside) && !fs::equivalent(aside, folder.path())) {
      EXPECT_EQ(readFile(aside / kDevFarm), mine) << "the farm elsewhere as it was";
    }
    return;
  }
  for (const auto& [name, bytes] : there) EXPECT_EQ(readFile(folder / name), bytes) << name << " of the other farm";
  if (fs::exists(aside)) {
    EXPECT_EQ(readFile(aside / kDevFarm), mine) << "this farm's file as it last wrote it";
  }
  EXPECT_FALSE(claimed);
  EXPECT_EQ(claimed.message, "这座农场已在另一个游戏里打开，这里的进度不会再保存");
  EXPECT_TRUE(toasted);
  ASSERT_TRUE(told);
  EXPECT_EQ(told->getConfig().msg,
            "这座农场已在另一个游戏里打开，\n这里之后的进度都不会再保存。\n请关闭这个游戏，到那边接着玩吧。");
}

// The folder moved away under the game and back: nothing is saved meanwhile, with a cause that is not another copy's,
// no folder with a part of the farm is made at its place, and saving goes on once it is back.
TEST_F(FolderArrangementTest, AFolderMovedAwayAndBackIsSavedAgain) {
  reachFarm();
  const fs::path aside = elsewhere / "aside";
  PetManager& pets = gMgr->getPetManager();
  fs::rename(folder.path(), aside);
  pets.wallet().addGold(1000);
  driver().wait(1);
  const SendResult claimed = pets.diamonds().requestChangeDiamond({.actId = kDebugAddDiamond, .chgValue = 5});
  driver().wait(1);
  EXPECT_FALSE(fs::exists(folder.path())) << "made anew";
  EXPECT_FALSE(claimed);
  EXPECT_EQ(claimed.message, "游戏进度无法保存：存档文件写入出错");
  const std::string before = readFile(aside / kDevFarm).value();

  fs::rename(aside, folder.path());
  alertRoot().popAllAlertLayer(true);
  pets.wallet().addGold(1000);
  driver().wait(2);
  EXPECT_NE(readFile(folder / kDevFarm), before) << "saved again";
  EXPECT_TRUE(pets.diamonds().requestChangeDiamond({.actId = kDebugAddDiamond, .chgValue = 5}));
}

INSTANTIATE_TEST_SUITE_P(RunningCopyGameTest, RunningCopyGameTest, testing::ValuesIn(kUnderTheGame),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumora
