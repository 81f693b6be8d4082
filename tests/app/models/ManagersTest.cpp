/*
 * Checks that managers start when first asked for, hear events while they live and end in a set
 * order, and that records are read from JSON whose keys vary in spelling. The manager types below
 * write what happens to them into one shared list, and the tests compare it with the expected
 * order.
 */
#include "app/configs/Events.h"
#include "app/models/DataBase.h"
#include "app/models/Managers.h"
#include "support/ServicesTest.h"

namespace lumora {
namespace {

using testing::ElementsAre;

std::vector<std::string> history;

struct Inner : ManagerBase {
  ~Inner() override { history.push_back("~inner"); }
  void didChangeDay() override { history.push_back("day"); }
  void didDisconnectedHttp() override { history.push_back("disconnected"); }
};

struct Outer : ManagerBase {
  ~Outer() override { history.push_back("~outer"); }
  void init() override {
    history.push_back("init");
    gMgr->getManager<Inner>();
  }
};

struct Broken : ManagerBase {
  void init() override { throw std::runtime_error("no tables"); }
};

class ManagersTest : public ServicesTest {
 protected:
  // A test's managers may write their ends after its last check, so the list is emptied for the
  // next one.
  ManagersTest() { history.clear(); }

  std::optional<Managers> managers{std::in_place};
};

// Outer asks for Inner within its own init, so Inner must outlive it: "~outer" comes before
// "~inner".
TEST_F(ManagersTest, AManagerStartsOnceAndGoesBeforeThoseItAskedFor) {
  EXPECT_EQ(&gMgr->getManager<Outer>(), &gMgr->getManager<Outer>());
  EXPECT_THROW(gMgr->getManager<Broken>(), std::runtime_error);
  EXPECT_FALSE(gMgr->findManager<Broken>());
  managers.reset();
  EXPECT_THAT(history, ElementsAre("init", "~outer", "~inner"));
}

TEST_F(ManagersTest, AManagerHearsOfTheDayAndOfARefusedSessionUntilItIsCleared) {
  gMgr->getManager<Inner>();
  sendMsg(EVENT_CHANGE_DAY);
  sendMsg(EVENT_HTTP_REQUEST_FAIL, {.code = 500});
  sendMsg(EVENT_HTTP_REQUEST_FAIL, {.needDisconnect = true});
  gMgr->clearManager<Inner>();
  sendMsg(EVENT_CHANGE_DAY);
  EXPECT_THAT(history, ElementsAre("day", "disconnected", "~inner"));
}

struct Profile {
  std::string userName = "none";

  static void fields(auto& self, auto&& field) { field("userName", self.userName); }
};

TEST_F(ManagersTest, RecordsTakeTheirKeysInAnySpelling) {
  const Json list =
      *Json::parse(R"([{"user_name": "a"}, 5, {"UserName": "b"}, {"_user__name_": "c"}, {"username": "d"}])");
  std::vector<std::string> names;
  for (const Profile& profile : DataBase::createDataArrWithList<Profile>(list)) names.push_back(profile.userName);
  // The number 5 is passed over, and "username", with neither underscore nor capital, leaves the
  // default "none".
  EXPECT_THAT(names, ElementsAre("a", "b", "c", "none"));
  EXPECT_EQ((DataBase::createDataDictWithList<std::string, Profile>(list, "user_name").size()), 1u);
}

}  // namespace
}  // namespace lumora
