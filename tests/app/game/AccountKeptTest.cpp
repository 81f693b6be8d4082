// A start that has lost or mixed up its ids still logs in as the player whose farm it holds.
#include <filesystem>
#include <functional>

#include <unistd.h>

#include "app/configs/Events.h"
#include "app/models/login/LoginManager.h"
#include "app/models/pet/FarmSync.h"
#include "app/models/pet/PetManager.h"
#include "app/utils/GameStateConfig.h"
#include "app/utils/UserDefaultManager.h"
#include "app/views/test/DebugTest.h"
#include "app/views/test/layers/TestChangeServerLayer.h"
#include "base/Files.h"
#include "common/GameState.h"
#include "common/LaunchState.h"
#include "devserver/Account.h"
#include "support/TempDirectory.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

constexpr int64_t kDiamonds = 5000;

/// The user store after an accident; the launcher's store is as the last login left it. `inGame` is done before the
/// game ends, `apply` to the file after.
struct Damage {
  const char* name;
  void (*apply)(const fs::path& file) = nullptr;
  void (*inGame)() = nullptr;
};

const Damage kDamages[] = {
    {"Missing", [](const fs::path& file) { fs::remove(file); }},
    {"HoldingThePidAsText", nullptr,
     [] {
       gUserDefaultMgr->write(kPid.name, Json(fmt::format("{}", getValue(kPid))));
       GameState::flushAll();
     }},
    {"Emptied", [](const fs::path& file) { fs::resize_file(file, 0); }},
    {"Cut", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }},
    {"WithAByteFlipped",
     [](const fs::path& file) {
       std::string bytes = readFile(file).value();
       bytes[bytes.size() / 2] ^= 0x10;
       writeFileAtomic(file, bytes);
     }},
    {"AFolder",
     [](const fs::path& file) {
       fs::remove(file);
       fs::create_directory(file);
     }},
    // (A file of mode 000 and a link that leads nowhere or to itself are no damage: the start is refused with their
    // names, so that neither is written over or removed.)
};

class AccountKeptTest : public DebugTest {
 protected:
  struct Player {
    int64_t pid = 0;
    std::string uuid;
    size_t records = 0;
    int64_t level = 0;
  };

  /// A release start on the middle farm, whose server account holds diamonds.
  Player reachFarm(bool debug = false) {
    start({.dataDirectory = folder.path(), .farm = fixture("mid.json"), .debug = debug}).until("HomeMainLayer", 60);
    driver().server().editAccount([](devserver::Account& account) { account.diamond = kDiamonds; });
    driver().wait(1);
    closeDialogs();
    const devserver::Account account = driver().server().account();
    return {account.pid, account.uuid, driver().save()["mypetdatas"].elements().size(), account.uploadedLevel()};
  }

  /// Starts again after the game has been ended, in its folder or in a copy of it, which has another device id.
  /// `change` is done to the folder before.
  void startAgain(bool inCopy, const std::function<void(const fs::path&)>& change = {}, bool debug = false) {
    stop();
    fs::path data = folder.path();
    if (inCopy) {
      data = copies.path() / "copy";
      fs::copy(folder.path(), data, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    }
    if (change) change(data);
    start({.dataDirectory = data, .debug = debug}).until("HomeMainLayer", 60);
    driver().wait(2);
  }

  void damageUserStore(const Damage& damage, bool inCopy = false) {
    if (damage.inGame) damage.inGame();
    startAgain(inCopy, [&damage](const fs::path& data) {
      if (damage.apply) damage.apply(data / kUserDefaultFileName);
    });
  }

  /// What each "auth" since the last time asked has sent.
  std::vector<std::string> authUuids() {
    std::vector<std::string> uuids;
    for (const auto& call : driver().server().takeRequests()) {
      if (call.method == "auth") uuids.push_back(call.params["uuid"].string().value_or("?"));
    }
    return uuids;
  }

  /// The same player, with the farm and the diamonds that were left.
  void expectSamePlayer(const Player& player) {
    EXPECT_THAT(authUuids(), testing::ElementsAre(player.uuid));
    EXPECT_EQ(driver().server().account().pid, player.pid);
    EXPECT_EQ(getValue(kPid), player.pid);
    EXPECT_EQ(getValue(kUuid), player.uuid);
    EXPECT_EQ(driver().save()["mypetdatas"].elements().size(), player.records);
    EXPECT_EQ(gMgr->getPetManager().wallet().getDiamond(), kDiamonds);
  }

  TempDirectory folder;
  TempDirectory copies;
};

class DamagedUserStoreTest : public AccountKeptTest, public testing::WithParamInterface<std::tuple<size_t, bool>> {};

TEST_P(DamagedUserStoreTest, LogsInAsTheSamePlayerFromTheLaunchersStore) {
  const auto [damage, inCopy] = GetParam();
  const Player player = reachFarm();
  damageUserStore(kDamages[damage], inCopy);
  expectSamePlayer(player);
}

INSTANTIATE_TEST_SUITE_P(AccountKeptTest, DamagedUserStoreTest,
                         testing::Combine(testing::Range(size_t{0}, std::size(kDamages)), testing::Bool()),
                         [](const auto& info) {
                           return std::string(kDamages[std::get<0>(info.param)].name) +
                                  (std::get<1>(info.param) ? "InACopiedFolder" : "InTheSameFolder");
                         });

/// What the server holds of the farm when the game starts again.
struct ServerCopy {
  const char* name;
  void (*edit)(devserver::Account& account);
};

const ServerCopy kServerCopies[] = {
    // The top pets are missing, as in a copy uploaded before they were merged.
    {"Older",
     [](devserver::Account& account) {
       const int64_t top = account.uploadedLevel();
       Json::Array pets;
       for (const Json& pet : account.upload["pets"].elements()) {
         if (pet["level"].integer().value_or(0) < top) pets.push_back(pet);
       }
       account.upload.set("pets", pets);
       account.upload.member("player").set("level", top - 1);
     }},
    // The server answers "isNew" 1 until a farm has been uploaded.
    {"None", [](devserver::Account& account) { account.upload = Json(); }},
};

class FarmKeptTest : public AccountKeptTest, public testing::WithParamInterface<std::tuple<size_t, size_t>> {};

TEST_P(FarmKeptTest, TheFarmStaysAndGoesToTheServer) {
  const auto [damage, copy] = GetParam();
  const Player player = reachFarm();
  driver().server().editAccount(kServerCopies[copy].edit);
  damageUserStore(kDamages[damage]);
  expectSamePlayer(player);
  const devserver::Account account = driver().server().account();
  EXPECT_EQ(account.uploadedLevel(), player.level);
  EXPECT_EQ(account.upload["pets"].elements().size(), player.records);
}

INSTANTIATE_TEST_SUITE_P(AccountKeptTest, FarmKeptTest,
                         testing::Combine(testing::Range(size_t{0}, std::size(kDamages)),
                                          testing::Range(size_t{0}, std::size(kServerCopies))),
                         [](const auto& info) {
                           return fmt::format("{}WithServerCopy{}", kDamages[std::get<0>(info.param)].name,
                                              kServerCopies[std::get<1>(info.param)].name);
                         });

TEST_F(AccountKeptTest, EveryLoginPutsTheLaunchersStoreRight) {
  const Player player = reachFarm();
  driver().server().editAccount(kServerCopies[0].edit);
  gLaunch->appToLaunch->setValueForKey(kLuanchUid, player.pid + 1);
  startAgain(false);
  ASSERT_EQ(gLaunch->appToLaunch->getValueForKey(kLuanchUid), player.pid);
  damageUserStore(kDamages[0]);
  expectSamePlayer(player);
}

class StoredIdentityTest : public AccountKeptTest, public testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(StoredIdentityTest, ALoginTypeWithoutItsUuidLogsInWithTheStoredOne) {
  const auto [loginType, inCopy] = GetParam();
  const Player player = reachFarm();
  setValue(kLoginType, loginType);
  GameState::flushAll();
  startAgain(inCopy);
  expectSamePlayer(player);
}

INSTANTIATE_TEST_SUITE_P(AccountKeptTest, StoredIdentityTest,
                         testing::Combine(testing::Values(kPhoneLoginType, kSdkLoginType), testing::Bool()),
                         [](const auto& info) {
                           return fmt::format("LoginType{}{}", std::get<0>(info.param),
                                              std::get<1>(info.param) ? "InACopiedFolder" : "InTheSameFolder");
                         });

class ServerSwitchedTest : public AccountKeptTest, public testing::WithParamInterface<bool> {};

TEST_P(ServerSwitchedTest, AReleaseStartLogsInOnTheAccountOfItsOwnServer) {
  const Player player = reachFarm(/*debug=*/true);
  openPanel("TestChangeServerLayer", "切服务器");
  press("btnSrv1");
  ASSERT_EQ(getValue(kUuid), "") << "the other server has no account yet";
  startAgain(GetParam());
  EXPECT_EQ(gLaunch->LaunchSrvPath, kDevelopmentServer);
  expectSamePlayer(player);
  EXPECT_EQ(getValue(kDevUuid), player.uuid);
  EXPECT_EQ(getValue(kDevPid), player.pid);
}

INSTANTIATE_TEST_SUITE_P(AccountKeptTest, ServerSwitchedTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "InACopiedFolder" : "InTheSameFolder"; });

class KilledSwitchTest : public AccountKeptTest, public testing::WithParamInterface<bool> {};

/// A kill just after the press, or before the launcher's store had been saved: a start on the test server with its
/// farm's account, or on the other one with a new account of its own, never one server with the other's account.
TEST_P(KilledSwitchTest, StartsWhollyOnOneServer) {
  const bool launcherStoreSaved = GetParam();
  const Player player = reachFarm(/*debug=*/true);
  ASSERT_FALSE(gMgr->getPetManager().sync().hasUnsentChanges()) << "the switch would wait for the upload";
  const std::string launcherStore = readFile(folder.path() / "lm_l.data").value();
  openPanel("TestChangeServerLayer", "切服务器");
  driver().node<TestChangeServerLayer>("TestChangeServerLayer").onClickChangeSrv(1);
  // The folder as a kill at this moment leaves it.
  const fs::path killed = copies.path() / "killed";
  fs::copy(folder.path(), killed, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
  if (!launcherStoreSaved) writeFileAtomic(killed / "lm_l.data", launcherStore);
  stop();

  start({.dataDirectory = killed, .debug = true}).until("HomeMainLayer", 60);
  driver().wait(2);
  const std::vector<std::string> uuids = authUuids();
  EXPECT_EQ(getValue(kDevUuid), player.uuid);
  EXPECT_EQ(getValue(kDevPid), player.pid);
  if (!launcherStoreSaved) {
    EXPECT_EQ(gLaunch->LaunchSrvPath, kDevelopmentServer);
    EXPECT_THAT(uuids, testing::ElementsAre(player.uuid));
    EXPECT_EQ(driver().save()["mypetdatas"].elements().size(), player.records);
    return;
  }
  ASSERT_EQ(gLaunch->LaunchSrvPath, kProductionServer) << "the press is over once the switch is on the disk";
  EXPECT_THAT(uuids, testing::ElementsAre("")) << "the other server has no account yet";
  EXPECT_NE(driver().server().account().pid, player.pid);
}

INSTANTIATE_TEST_SUITE_P(AccountKeptTest, KilledSwitchTest, testing::Bool(), [](const auto& info) {
  return info.param ? "AfterThePress" : "BeforeTheLaunchersStoreWasSaved";
});

}  // namespace
}  // namespace lumora
