// A start that has lost or mixed up its ids still logs in as the player whose farm it holds.
#include <filesystem>
#include <functional>

#include <unistd.h>

#include "app/configs/Events.h"
#include "app/models/login/LoginManager.h"
#include "app/utils/GameStateConfig.h"
#include "app/utils/UserDefaultManager.h"
#include "app/views/test/DebugTest.h"
#include "base/Files.h"
#include "common/GameState.h"
#include "common/LaunchState.h"
#include "devserver/Account.h"
#include "support/TempDirectory.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

constexpr int64_t kDiamonds = 5000;

class AccountKeptTest : public DebugTest {
 protected:
  struct Player {
    int64_t pid = 0;
    std::string uuid;
    size_t records = 0;
  };

  /// A release start on the middle farm, whose server account holds diamonds.
  Player reachFarm(bool debug = false) {
    start({.dataDirectory = folder.path(), .farm = fixture("mid.json"), .debug = debug}).until("HomeMainLayer", 60);
    driver().server().editAccount([](devserver::Account& account) { account.diamond = kDiamonds; });
    driver().wait(1);
    closeDialogs();
    const devserver::Account account = driver().server().account();
    return {account.pid, account.uuid, driver().save()["mypetdatas"].elements().size()};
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

  /// The same player, with the farm and the diamonds that were left.
  void expectSamePlayer(const Player& player) {
    std::vector<std::string> uuids;
    for (const auto& call : driver().server().takeRequests()) {
      if (call.method == "auth") uuids.push_back(call.params["uuid"].string().value_or("?"));
    }
    EXPECT_THAT(uuids, testing::ElementsAre(player.uuid));
    EXPECT_EQ(driver().server().account().pid, player.pid);
    EXPECT_EQ(getValue(kPid), player.pid);
    EXPECT_EQ(getValue(kUuid), player.uuid);
    EXPECT_EQ(driver().save()["mypetdatas"].elements().size(), player.records);
    EXPECT_EQ(gMgr->getPetManager().wallet().getDiamond(), kDiamonds);
  }

  TempDirectory folder;
  TempDirectory copies;
};

/// The user store after an accident; the launcher's store is as the last login left it.
struct Damage {
  const char* name;
  void (*apply)(const fs::path& file);
};

const Damage kDamages[] = {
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
    {"ADanglingLink",
     [](const fs::path& file) {
       fs::remove(file);
       fs::create_symlink(file.parent_path() / "gone.data", file);
     }},
    // Nobody reads through a link to itself, root included. (A file of mode 000 is no damage: the start is refused
    // with its name, so that it is never written over.)
    {"Unreadable",
     [](const fs::path& file) {
       fs::remove(file);
       fs::create_symlink(file.filename(), file);
     }},
};

class DamagedUserStoreTest : public AccountKeptTest, public testing::WithParamInterface<std::tuple<size_t, bool>> {};

TEST_P(DamagedUserStoreTest, LogsInAsTheSamePlayerFromTheLaunchersStore) {
  const auto [damage, inCopy] = GetParam();
  const Player player = reachFarm();
  startAgain(inCopy, [damage](const fs::path& data) { kDamages[damage].apply(data / kUserDefaultFileName); });
  expectSamePlayer(player);
}

INSTANTIATE_TEST_SUITE_P(AccountKeptTest, DamagedUserStoreTest,
                         testing::Combine(testing::Range(size_t{0}, std::size(kDamages)), testing::Bool()),
                         [](const auto& info) {
                           return std::string(kDamages[std::get<0>(info.param)].name) +
                                  (std::get<1>(info.param) ? "InACopiedFolder" : "InTheSameFolder");
                         });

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

}  // namespace
}  // namespace lumora
