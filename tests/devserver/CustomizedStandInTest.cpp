#include "base/Crypto.h"
#include "base/Files.h"
#include "devserver/StandInTest.h"

namespace lumora::devserver {
namespace {

constexpr const char* kBundle = "/resfile/lumora/dev/customized/";

TEST_F(StandInTest, TheEditionsBundleListsEachOfItsFilesTruly) {
  EXPECT_EQ(Json::parse(get(std::string(kBundle) + "version.manifest").value()).value()["version"], "2");
  const Json manifest = Json::parse(get(std::string(kBundle) + "project.manifest").value()).value();
  EXPECT_EQ(manifest["version"], "2");
  // With an empty list the loop below would pass without checking a file.
  ASSERT_FALSE(manifest["assets"].members().empty());
  for (const auto& [name, asset] : manifest["assets"].members()) {
    const auto bytes = get(std::string(kBundle) + "files/" + name);
    ASSERT_TRUE(bytes) << name;
    // Hash and size are taken from the bytes as served, so a manifest that has fallen behind its
    // files fails here.
    EXPECT_EQ(md5Hex(*bytes), asset["md5"].string()) << name;
    EXPECT_EQ(static_cast<double>(bytes->size()), asset["size"].number()) << name;
  }

  writeFileAtomic(directory / "secret", "outside");
  // The first two paths climb out of files/, once plainly and once percent-encoded; the other two
  // stay under the bundle's address.
  for (const std::string path : {"files/../../secret", "files/%2e%2e/%2e%2e/secret", "files/customized", "other"}) {
    EXPECT_EQ(get(kBundle + path), std::nullopt) << path;
  }
  // What a test lays into the served folder stands in front.
  writeFileAtomic(server->servedDirectory() / "resfile/lumora/dev/customized/version.manifest", "laid");
  // The same address gave version 2 above, so the laid file takes effect without a restart.
  EXPECT_EQ(get(std::string(kBundle) + "version.manifest"), "laid");
}

TEST_F(StandInTest, TheEditionsAwardsArePaidOnceAndOnlyToTheSessionsPlayer) {
  login();
  const int64_t pid = server->account().pid;
  const std::string own = fmt::format(R"({{"uid": {}, "resVer": "1", "enableAward": true}})", pid);
  // The next number up stands for any player other than the one logged in.
  const std::string other = fmt::format(R"({{"uid": {}, "resVer": "1"}})", pid + 1);

  const Answer info = call("pemo_sign_get_info", own);
  EXPECT_EQ(info["resVer"], "2");
  EXPECT_EQ(info["enableAward"], true);
  for (const char* method : {"pemo_sign_get_info", "pemo_sign_get_award", "pemo_qianyi_get_info"}) {
    // These refusals come before the player's own claim, which also shows that they do not use up
    // the award.
    EXPECT_EQ(call(method, other).code, 11) << method;
  }
  EXPECT_EQ(call("pemo_sign_get_award", own)["items"].at(0)["count"], 50);
  EXPECT_EQ(call("pemo_sign_get_award", own).code, 6001);
  // The request still says that the award is enabled, yet the answer is false: the server goes by
  // its own record.
  EXPECT_EQ(call("pemo_sign_get_info", own)["enableAward"], false);

  EXPECT_EQ(call("pemo_qianyi_get_info", own)["didAward"], false);
  EXPECT_EQ(call("pemo_qianyi_get_award", own).code, 0);
  EXPECT_EQ(call("pemo_qianyi_get_award", own).code, 303);
  EXPECT_EQ(call("pemo_qianyi_get_info", own)["didAward"], true);
  // The claim is also kept in the account, not just reported in the answer.
  EXPECT_EQ(server->account().customized.qianyiAwarded, true);
}

}  // namespace
}  // namespace lumora::devserver
