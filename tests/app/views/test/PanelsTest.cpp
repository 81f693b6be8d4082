/*
 * Drives the developer panels through the whole running game: a test starts it with startDebug,
 * opens a panel by name, types and presses as a user would, and then reads the wallet, the stored
 * values, the clock or the requests that reached the development server. Requests pile up on that
 * server until they are taken, so tests drain them just before the step whose traffic they count.
 * The account tests hold the number of pet records against the count before a switch or a new
 * account, which shows whether the farm reached its own account before the session was given up.
 */
#include <filesystem>
#include <map>

#include "app/configs/AdPosition.h"
#include "app/models/advertisement/AdNetworks.h"
#include "app/models/login/LoginManager.h"
#include "app/models/pet/FarmSync.h"
#include "app/models/pet/PetTables.h"
#include "app/models/pet/save/PetSave.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/models/st/STManager.h"
#include "app/network/HttpClient.h"
#include "app/network/NetCode.h"
#include "app/network/RequestBase.h"
#include "app/utils/TodayManager.h"
#include "app/utils/UserDefaultManager.h"
#include "app/utils/ZyTime.h"
#include "app/views/test/DebugTest.h"
#include "app/views/test/layers/TestAddItemsLayer.h"
#include "app/views/test/layers/TestBindRobotInfoLayer.h"
#include "app/views/test/layers/TestChangeServerLayer.h"
#include "app/views/test/layers/TestChangeSpeedLayer.h"
#include "app/views/test/layers/TestChangeTimeLayer.h"
#include "app/views/test/layers/TestDataLayer.h"
#include "app/views/test/layers/TestDeleteFileLayer.h"
#include "base/Runtime.h"
#include "common/LaunchState.h"
#include "common/WallClock.h"
#include "devserver/Account.h"
#include "engine/widget/ScrollView.h"

namespace lumora {
namespace {

// Goes through gMgr at each call, so no test keeps a Wallet reference of its own across a press or
// a wait.
Wallet& wallet() { return gMgr->getPetManager().wallet(); }

class PanelsTest : public DebugTest {};

// Gold and trial change on the spot and are read right after the press, while diamonds belong to
// the server and need a request and a wait. Clearing first gives a base of zero, so that 500 typed
// must read as exactly 500.
TEST_F(PanelsTest, TheItemPanelChangesTheCurrencies) {
  startDebug();
  driver().server().takeRequests();
  openPanel("TestAddItemsLayer", "增减道具");

  press("btnClearGold");
  EXPECT_EQ(wallet().getGold(), 0);
  EXPECT_EQ(driver().text("HomeFrameLayer/labGold"), "0");

  press("btnClearTrial");
  EXPECT_EQ(wallet().getTrial(), 0);
  typeInto("inputCount", "500");
  press("btnAddGold");
  press("btnAddTrial");
  EXPECT_EQ(wallet().getGold(), 500);
  EXPECT_EQ(wallet().getTrial(), 500);

  // The input still holds the 500 typed for the gold, which is the chgValue expected below.
  press("btnAddDiamond");
  driver().wait(1);
  const std::vector<Json> changes = calls("chgDiamond");
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0]["actId"], Json(999));
  EXPECT_EQ(changes[0]["chgValue"], Json(500));
  EXPECT_FALSE(driver().shows("GotItemAlertLayer")) << "a developer's change shows no reward";
}

// The limit is 1000000000000 for one change, not for the balance: two changes of that size in a
// row both go through.
TEST_F(PanelsTest, TheItemPanelTakesTheServersLargestDiamondChangeAndNamesWhatLiesBeyond) {
  startDebug();
  openPanel("TestAddItemsLayer");
  driver().server().takeRequests();
  const int64_t before = driver().server().account().diamond;
  // One past the limit on either side, then a number with a digit more. The panel must refuse all
  // three itself, so no chgDiamond may reach the server.
  for (const char* beyond : {"1000000000001", "-1000000000001", "10000000000000"}) {
    typeInto("inputCount", beyond);
    press("btnAddDiamond");
    EXPECT_TRUE(toasts("钻石数量超出上限，一次最多增减1000000000000")) << beyond;
    EXPECT_THAT(calls("chgDiamond"), testing::IsEmpty()) << beyond;
    // Parts the rows in time, as each expects the same toast text again.
    driver().wait(3);
  }
  typeInto("inputCount", "1000000000000");
  press("btnAddDiamond");
  driver().wait(1);
  EXPECT_EQ(driver().server().account().diamond, before + kLargestDiamondChange);
  EXPECT_EQ(wallet().getDiamond(), before + kLargestDiamondChange);
  EXPECT_FALSE(toasts("网络不太顺畅，请稍后重试"));

  // A balance beyond the limit is cleared all the same, in changes within it.
  press("btnAddDiamond");
  driver().wait(1);
  ASSERT_GT(wallet().getDiamond(), kLargestDiamondChange);
  driver().server().takeRequests();
  press("btnClearDiamond");
  driver().wait(2);
  EXPECT_EQ(driver().server().account().diamond, 0);
  EXPECT_EQ(wallet().getDiamond(), 0);
  // Division rounded up. With L as the limit, the balance is before + 2L, and adding L - 1 before
  // dividing gives before + 3L - 1. A before of 0 needs 2 changes, a before of 1 up to L needs 3.
  EXPECT_EQ(std::ssize(calls("chgDiamond")), (before + 3 * kLargestDiamondChange - 1) / kLargestDiamondChange);
  // Clearing splits the balance itself, so it must not run into the refusal that a typed number
  // meets.
  EXPECT_FALSE(toasts("钻石数量超出上限，一次最多增减1000000000000"));
}

TEST_F(PanelsTest, TheItemPanelPutsAPetOfAnyLevelOnAFreeSeat) {
  startDebug({.farm = saveWith({pet(3)})});
  openPanel("TestAddItemsLayer");
  // Asks the roster anew each time. The farm starts with one pet, so a refused level leaves 1 and
  // the accepted one makes 2.
  const auto count = [] { return gMgr->getPetManager().roster().getPetDatas().size(); };
  const int top = gMgr->getPetManager().tables().getMaxPetLevel();
  // Levels run from 1 to top in whole numbers. The list has both neighbours of that range, a
  // negative, a fraction, a text and an empty field.
  for (const std::string& level : std::vector<std::string>{"0", "-1", "2.5", "abc", "", std::to_string(top + 1)}) {
    typeInto("inputLevel", level);
    press("btnAddPet");
    EXPECT_EQ(count(), 1u) << level;
  }
  typeInto("inputLevel", std::to_string(top));
  press("btnAddPet");
  ASSERT_EQ(count(), 2u);
  EXPECT_TRUE(gMgr->getPetManager().roster().isLevelGot(top));
  EXPECT_TRUE(driver().shows("seat2")) << "the farm draws the new seat";
}

// Whatever is typed, a panel refuses it plainly or stores what its rule says, and nothing breaks.
TEST_F(PanelsTest, BadInputIsRefusedOrReadByTheRule) {
  startDebug();
  driver().server().editAccount([](devserver::Account& account) { account.diamond = 3; });
  openPanel("TestAddItemsLayer");
  // Kept because the loop calls addGold directly instead of pressing its button, which would let
  // frames pass.
  auto& items = driver().node<TestAddItemsLayer>("TestAddItemsLayer");
  // What each text must do to the gold, and how many chgDiamond requests it may cause. "2.5" adds
  // 2.5 gold but sends nothing, as diamonds are whole; "1e30" is fine for gold but beyond the
  // diamond limit; "1e400" is too large for a double and counts as nothing; "12abc" is not read as
  // 12.
  const struct {
    const char* text;
    double goldChange;
    size_t diamondCalls;
  } quantities[] = {
      {"", 0, 0},      {"abc", 0, 0},     {"0", 0, 0},     {"-5", -5, 0}, {"2.5", 2.5, 0},
      {"1e400", 0, 0}, {"{\"a\":", 0, 0}, {"12abc", 0, 0}, {"7", 7, 1},   {"1e30", 1e30, 0},
  };
  for (const auto& [text, goldChange, diamondCalls] : quantities) {
    SCOPED_TRACE(text);
    typeInto("inputCount", text);
    // In one frame, as the farm's income never stops.
    const double before = wallet().getGold();
    items.addGold();
    EXPECT_DOUBLE_EQ(wallet().getGold() - before, goldChange);
    press("btnAddDiamond");
    driver().wait(0.5);
    closeAllButPanels();
    // Counts this row's requests alone: the row after "7" expects 0, although "7" has just sent
    // one.
    EXPECT_EQ(calls("chgDiamond").size(), diamondCalls);
  }
  // Diamonds are whole: a fraction is refused before anything is sent, a spend beyond the balance by the server.
  typeInto("inputCount", "2.5");
  press("btnAddDiamond");
  EXPECT_TRUE(toasts("钻石数量须为整数"));
  driver().back();

  openPanel("TestChangeSpeedLayer");
  auto& speed = driver().node<TestChangeSpeedLayer>("TestChangeSpeedLayer");
  // A speed must be a number above zero. Anything else leaves the walking speed at the 200 it had
  // when the panel opened.
  for (const char* text : {"", "abc", "0", "-3", "{\"a\":"}) {
    typeInto("inputWalkSpeed", text);
    press("TestChangeSpeedLayer/btnOk");
    EXPECT_EQ(speed.getWalkSpeed(), 200) << text;
  }
  // Speeds may be fractions, unlike diamonds, and both fields are taken over by the same press.
  typeInto("inputWalkSpeed", "350.5");
  typeInto("inputAnimSpeed", "1.5");
  press("TestChangeSpeedLayer/btnOk");
  EXPECT_EQ(speed.getWalkSpeed(), 350.5);
  EXPECT_EQ(speed.getAnimSpeed(), 1.5);
  driver().back();

  openPanel("TestChangeTimeLayer");
  // A time more than a hundred years off is refused like one that does not read.
  for (const char* text : {"", "abc", "2024-13", "-1", "{\"a\":", "2024-01-31 23:00:0", "2200-01-01 00:00:00"}) {
    typeInto("TestChangeTimeLayer/TestInputNode", text);
    press("btnConform");
    // A stored shift of 0 means the clock was left alone. "2024-01-31 23:00:0" lacks just one
    // digit of the seconds and is still refused, not completed.
    EXPECT_EQ(getValue(kTestDeltaTime), 0) << text;
  }
}

TEST_F(PanelsTest, TheTimePanelShiftsTheClockAndPutsItBack) {
  startDebug();
  openPanel("TestChangeTimeLayer");
  const std::string field = "TestChangeTimeLayer/TestInputNode";
  typeInto(field, "2024-01-31 23:00:00");
  // The day is added to the date, not to its digits: January 31 must become February 1 with the
  // time of day unchanged.
  press("btnAddDay");
  EXPECT_EQ(driver().text(field + "/EditBox"), "2024-02-01 23:00:00");
  press("btnDesMin");
  press("btnAddMin");

  const int64_t target = dateStringToTimestamp("2029-06-01 12:00:00");
  typeInto(field, "2029-06-01 12:00:00");
  press("btnConform");
  // A second may pass between the press and the reading, hence the tolerance of 1.
  EXPECT_NEAR(static_cast<double>(ZyTime::GetCurrentTime()), static_cast<double>(target), 1);
  // By now the game's clock has run about 30 seconds past the field. The second confirmation must
  // work out the shift afresh from the unshifted time; adding to the shift already kept would land
  // far beyond the target.
  driver().wait(30);
  press("btnConform");
  EXPECT_NEAR(static_cast<double>(ZyTime::GetCurrentTime()), static_cast<double>(target), 1)
      << "confirming again sets the clock back to the field's time";

  // On the production server the shift is kept but the clock does not read it.
  gLaunch->LaunchSrvPath = kProductionServer;
  // The unshifted clock has to lie more than a day (86400 seconds) before the target for this
  // check to tell the two apart.
  EXPECT_LT(ZyTime::GetCurrentTime(), target - 86400);
  // Back on the development server the shift counts again. Without this line the checks after the
  // reset would pass on the server's account, whatever the reset did.
  gLaunch->LaunchSrvPath = kDevelopmentServer;

  press("btnReset");
  EXPECT_EQ(getValue(kTestDeltaTime), 0);
  EXPECT_LT(ZyTime::GetCurrentTime(), target - 86400);
  // The reset also writes the present time into the field. The texts are compared to the second,
  // so no second may turn over between the press and this line.
  EXPECT_EQ(driver().text(field + "/EditBox"), dateString(ZyTime::GetCurrentTime()));
}

TEST_F(PanelsTest, TheServerSwitchChangesTheAccountButNotTheSaveFile) {
  startDebug();
  // The other server's account is stored beforehand, so the switch finds an id to take over.
  // Without one the uuid would become empty, as the later switch tests expect.
  setValue(kPdenvUuid, std::string("pd-uuid"));
  setValue(kPdenvPid, int64_t{77});
  const std::string devUuid = getValue(kDevUuid);
  // Taken before the switch, to show that the path does not follow LaunchSrvPath while the game
  // runs.
  const std::string saveFile = gMgr->getPetManager().save().getGameStatePath();
  openPanel("TestChangeServerLayer", "切服务器");
  auto& panel = driver().node<TestChangeServerLayer>("TestChangeServerLayer");

  // The server already in use is pressed first, then the other one, so the switch also has to work
  // after a press that changes no server.
  press("btnSrv2");
  press("btnSrv1");
  EXPECT_EQ(gLaunch->LaunchSrvPath, "pdenv");
  EXPECT_EQ(getValue(kUuid), "pd-uuid");
  EXPECT_EQ(getValue(kPid), 77);
  // The choice is held twice: in LaunchSrvPath for this run and as a stored value for the next
  // start. Both must agree.
  EXPECT_EQ(gLaunch->appToLaunch->getValueForKey(kLaunchSrvPath), "pdenv");
  EXPECT_EQ(driver().node("imgIndicate").position().x, driver().node("btnSrv1").position().x);
  EXPECT_EQ(driver().text("labUuid"), "pd-uuid");
  (void)panel;

  // The farm of this run goes on being kept in the file of the environment it came from.
  wallet().addGold(12345);
  // Saves by hand and waits for the file, so that a save gone to the wrong environment would show
  // up as lm_pdenv.data beside the real one.
  gMgr->getPetManager().save().saveRecords();
  driver().wait(1);
  EXPECT_EQ(gMgr->getPetManager().save().getGameStatePath(), saveFile);
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(saveFile).parent_path() / "lm_pdenv.data"));
  press("btnSrv2");
  EXPECT_EQ(getValue(kUuid), devUuid);

  // The panel tells how an authorisation ended while it is shown.
  sendMsg(EVENT_RESPONSE_AUTH, {NetCode::TOKEN_AUTH_FAIL});
  // Read straight after sendMsg without a wait, so the panel has to update its label while the
  // message is being delivered.
  EXPECT_EQ(driver().text("labSrvInfo"), fmt::format("切换服务器失败, code = {}", NetCode::TOKEN_AUTH_FAIL));
  sendMsg(EVENT_RESPONSE_AUTH, {NetCode::OK});
  EXPECT_EQ(driver().text("labSrvInfo"), "当前服务器：测试服");
}

// The parameter tells whether a switch of server comes before the new account is asked for.
class FreshAccountTest : public PanelsTest, public testing::WithParamInterface<bool> {};

// The road differs in who uploads the changed farm: after a switch it has already been sent,
// otherwise btnReg must send it before it gives up the session. From there on both cases expect
// the same single login.
TEST_P(FreshAccountTest, IsAskedForOnceByTheLoginScene) {
  startDebug();
  // The farm has changed since its last upload, which the forgotten session would answer as expired.
  press("btnBuy");
  openPanel("TestChangeServerLayer");
  if (GetParam()) {
    ASSERT_TRUE(gMgr->getPetManager().sync().hasUnsentChanges());
    press("btnSrv1");
    driver().wait(1);
    EXPECT_FALSE(gMgr->getPetManager().sync().hasUnsentChanges()) << "the switch sends the farm while it can";
  }
  // Drops what the start and a switch have sent, so that what is counted below belongs to btnReg.
  driver().server().takeRequests();
  press("btnReg");
  driver().until("HomeMainLayer", 60);
  driver().wait(2);
  std::vector<Json> auths;
  std::map<std::string, int> counts;
  auto requests = driver().server().takeRequests();
  // Must stop the test here, as front() of an empty list is undefined.
  ASSERT_FALSE(requests.empty());
  if (!GetParam()) {
    EXPECT_EQ(requests.front().method, "updateData") << "the farm left behind goes to its own account first";
    // The old farm's upload is taken out, or the sum of getData and updateData below would be 2
    // instead of 1.
    requests.erase(requests.begin());
  }
  for (const auto& call : requests) {
    ++counts[call.method];
    if (call.method == "auth") auths.push_back(call.params);
  }
  ASSERT_EQ(auths.size(), 1u) << "two authorisations without an id would race for two accounts";
  EXPECT_EQ(auths[0]["uuid"], Json("")) << "the server is asked for a new account";
  EXPECT_FALSE(getValue(kUuid).empty());
  // Indexing the map adds a missing method with 0, so a call that was never made fails the
  // comparison instead of throwing.
  EXPECT_EQ(counts["switch"], 1);
  // The login either fetches the farm or uploads it, never both.
  EXPECT_EQ(counts["getData"] + counts["updateData"], 1);
  for (const char* method : {"pullData", "pullMails", "fetchSignActivityData"}) EXPECT_EQ(counts[method], 1) << method;
}

INSTANTIATE_TEST_SUITE_P(PanelsTest, FreshAccountTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "AfterASwitchOfServer" : "OnTheSameServer"; });

TEST_F(PanelsTest, AFreshAccountIsANewOneAndTheFarmLeftBehindReachesItsOwnAccountFirst) {
  startDebug();
  const auto records = [] { return gMgr->getPetManager().roster().getPetDatas(true).size(); };
  // The eggs make this farm larger than the one a new account starts with, which the comparison of
  // the counts relies on.
  for (int egg = 0; egg < 3; ++egg) press("btnBuy");
  const size_t farm = records();
  // A copy, since the server's current account is another one after btnReg.
  const devserver::Account old = driver().server().account();
  openPanel("TestChangeServerLayer");
  press("btnReg");
  driver().until("HomeMainLayer", 60);
  driver().wait(2);
  EXPECT_NE(driver().server().account().pid, old.pid);
  EXPECT_NE(getValue(kUuid), old.uuid);
  EXPECT_LT(records(), farm);

  // Back on the old account, the server's copy holds the eggs bought last.
  closeDialogs();
  // Logging in with the old uuid brings the server's copy of the farm back. It has the full count
  // only if the upload went out before the account changed.
  ASSERT_TRUE(gMgr->getLoginManager().requestAuth(old.uuid));
  driver().wait(3);
  EXPECT_EQ(driver().server().account().pid, old.pid);
  EXPECT_EQ(records(), farm);
}

TEST_F(PanelsTest, AFreshAccountWaitsForTheFarmToReachItsOwnAccount) {
  startDebug();
  const std::string uuid = getValue(kUuid);
  press("btnBuy");
  openPanel("TestChangeServerLayer");
  // Each failure hits the upload that btnReg must make first. The account has to stay, and the
  // button has to work again for the next round.
  for (const char* failure : {"13", "refuse", "lose-reply"}) expectARefusedUploadKeepsTheAccount("btnReg", failure);
  const size_t farm = gMgr->getPetManager().roster().getPetDatas(true).size();
  // Holds the upload open for two seconds, which leaves room to look at the label after 0.5 and to
  // press the button a second time.
  driver().server().fail("updateData", "delay=2");
  driver().tap("btnReg");
  driver().wait(0.5);
  EXPECT_EQ(driver().text("labSrvInfo"), "正在上传农场……");
  press("btnReg");
  driver().until("HomeMainLayer", 60);
  driver().wait(2);
  EXPECT_NE(getValue(kUuid), uuid);
  EXPECT_THAT(calls("auth"), testing::SizeIs(1)) << "a second press while the farm is on its way asks for no other";

  // Back on the old account, the server's copy holds the egg bought last.
  closeDialogs();
  ASSERT_TRUE(gMgr->getLoginManager().requestAuth(uuid));
  driver().wait(3);
  EXPECT_EQ(gMgr->getPetManager().roster().getPetDatas(true).size(), farm);
}

// Once btnReg has been answered, its leave to log in without an id is used up. The later switch
// leaves the uuid empty again, as no account of the other server is stored, and that empty id must
// not pass for a request for a new account.
TEST_F(PanelsTest, AFreshAccountAskedForEarlierLetsNoLoginPastALaterSwitch) {
  startDebug();
  openPanel("TestChangeServerLayer");
  press("btnReg");
  driver().until("HomeMainLayer", 60);
  driver().wait(1);
  closeDialogs();
  openPanel("TestChangeServerLayer");
  press("btnSrv1");
  driver().back();
  driver().server().takeRequests();
  // Enters the login scene without a restart, so the game still talks to the first server while
  // the stored choice names the other.
  ASSERT_TRUE(app->enterScene(SceneId::kLoginScene, 0));
  driver().wait(1);
  EXPECT_TRUE(calls("auth").empty()) << "the other server's empty account would be made anew on this one";
  EXPECT_TRUE(getValue(kPdenvUuid).empty());
}

TEST_F(PanelsTest, AServerSwitchTakesEffectAtTheNextStartAndLosesNoFarm) {
  startDebug();
  // The folder is noted now, to look for the other environment's save file in it after the
  // restart.
  const std::filesystem::path data =
      std::filesystem::path(gMgr->getPetManager().save().getGameStatePath()).parent_path();
  press("btnBuy");
  const auto records = [] { return gMgr->getPetManager().roster().getPetDatas(true).size(); };
  const std::string devUuid = getValue(kUuid);
  openPanel("TestChangeServerLayer");
  press("btnSrv1");
  driver().back();
  driver().server().takeRequests();

  // The heartbeat and the invitation query meet the forgotten session; the running game's servers know no other.
  driver().wait(30);
  EXPECT_TRUE(calls("auth").empty());
  EXPECT_EQ(getValue(kDevUuid), devUuid);
  EXPECT_TRUE(getValue(kPdenvUuid).empty());
  const size_t farm = records();
  EXPECT_GT(farm, 1u);
  // The file on disk holds as many pets as the game does, so the farm is still being saved after
  // the switch.
  EXPECT_EQ(driver().save()["mypetdatas"].elements().size(), farm);
  // Nor does the login scene, which waits for the restart as well.
  ASSERT_TRUE(app->enterScene(SceneId::kLoginScene, 0));
  driver().wait(1);
  EXPECT_TRUE(toasts("服务器已切换，请立即重启游戏！"));
  EXPECT_TRUE(calls("auth").empty());
  // Both are empty here: the switch has taken over the other server's missing id, and nothing has
  // filled it in.
  EXPECT_EQ(getValue(kUuid), getValue(kPdenvUuid));

  // Only now does the stored choice count: the start reads it, logs in on the other server and
  // keeps a save file of its own there.
  driver().restart();
  driver().until("HomeMainLayer", 60);
  EXPECT_EQ(gLaunch->LaunchSrvPath, kProductionServer);
  const std::vector<Json> auths = calls("auth");
  ASSERT_EQ(auths.size(), 1u);
  EXPECT_EQ(auths[0]["uuid"], Json("")) << "a first start on the other server makes its account";
  EXPECT_EQ(getValue(kPdenvUuid), getValue(kUuid));
  EXPECT_TRUE(std::filesystem::exists(data / "lm_pdenv.data"));

  // And back: the first farm is as it was left.
  closeDialogs();
  openPanel("TestChangeServerLayer");
  press("btnSrv2");
  driver().restart();
  driver().until("HomeMainLayer", 60);
  EXPECT_EQ(gLaunch->LaunchSrvPath, kDevelopmentServer);
  // The first server's id was kept under kDevUuid, so this start sends it instead of an empty one.
  // The at() throws if no login was sent.
  EXPECT_EQ(calls("auth").at(0)["uuid"], Json(devUuid));
  EXPECT_EQ(records(), farm);
}

// Pressing the server already in use still forgets the session, so the next calls are refused and
// the game must log in again.
TEST_F(PanelsTest, AServerSwitchRenewsTheSessionOnce) {
  startDebug();
  openPanel("TestChangeServerLayer");
  press("btnSrv2");
  driver().server().takeRequests();
  // The first login's delayed heartbeat and invitation query both meet the forgotten session.
  driver().wait(10);
  std::map<std::string, int> counts;
  for (const auto& call : driver().server().takeRequests()) ++counts[call.method];
  // A precondition for the checks below: two calls must have met the forgotten session, or a
  // single "auth" would prove nothing. A total of 2 also shows that neither was sent again.
  ASSERT_EQ(counts["ht"] + counts["getInviteData"], 2);
  EXPECT_EQ(counts["auth"], 1);
  EXPECT_EQ(counts["switch"], 1);
  EXPECT_EQ(counts["updateData"] + counts["getData"], 1);
}

TEST_F(PanelsTest, TheSpeedPanelWalksTheLoop) {
  startDebug();
  // The points from 6 to 43 form the loop, and 1 to 5 are the way into it, walked once: after 43
  // comes 6, not 1.
  EXPECT_EQ(TestChangeSpeedLayer::nextPointIndex(43), 6);
  EXPECT_EQ(TestChangeSpeedLayer::nextPointIndex(5), 6);
  EXPECT_EQ(TestChangeSpeedLayer::nextPointIndex(1), 2);
  openPanel("TestChangeSpeedLayer");
  auto& panel = driver().node<TestChangeSpeedLayer>("TestChangeSpeedLayer");
  // A copy of the position, to compare with after the pet has walked for two seconds.
  const Vec2 start = panel.getPetNode()->position();
  driver().wait(2);
  EXPECT_NE(panel.getPetNode()->position(), start);
  EXPECT_GT(panel.getPointIndex(), 1);

  press("btnChoose");
  driver().until("TestPickerLayer");
  // Cells are named after the id of their record, so this one is pet 7, whose name the label must
  // show.
  press("cell7");
  driver().gone("TestPickerLayer");
  EXPECT_EQ(driver().text("pickerPet/labName"), gMgr->getPetManager().tables().getPetConfig(7)->name);
  // Lets the newly chosen pet walk on for a while, so the change is also tried in motion.
  driver().wait(2);
}

TEST_F(PanelsTest, TheDataPanelListsDeviceAndNetworks) {
  startDebug();
  gLaunch->LaunchSDKConfigs = {};
  // The number of SDK messages varies with the run, so it is taken off and the fixed rows remain.
  EXPECT_EQ(TestDataLayer::collectRows().size() - gZySTMgr->getSDKMsg().size(), 8u)
      << "three headings and five rows of the device";
  const int64_t now = ZyTime::GetCurrentTime();
  // 2 plays of a limit of 5 give "(2/5)", and a cooldown ending in 90 * 60 seconds gives
  // "TRT=01:30:00". The rows have to be collected within the same second as now, or the time left
  // would read 01:29:59.
  setTodayValue(kSDKDatas, {{.id = 4, .playend = 2, .coolEndTime = now + 90 * 60}});
  gLaunch->LaunchSDKConfigs = {SdkConfig{.id = 4, .sdkId = 99, .limit = 5}};
  const std::vector<TestDataLayer::Row> rows = TestDataLayer::collectRows();
  // The network's row stands at index 7, with seven rows in front of it.
  EXPECT_EQ(rows[7].title, "Id= 4");
  EXPECT_EQ(rows[7].value, "sdkId= 99 SRT= 00:00 TRT=01:30:00 (2/5)");
  openPanel("TestDataLayer", "应用数据");
}

TEST_F(PanelsTest, TheConnectPanelSendsTheCallsOfItsButtons) {
  startDebug();
  openPanel("TestConnectLayer");
  driver().server().takeRequests();
  press("btnTest7");
  driver().wait(1);
  EXPECT_TRUE(calls("finishPlunder").empty()) << "the shipped rival is one of the farm's own";
  press("btnTest5");
  driver().wait(1);
  EXPECT_EQ(calls("matchPlunderData").size(), 1u);
  press("btnTest8");
}

// Asks the rule directly and opens no panel, so nothing is deleted. "regeng/../.." begins with the
// data folder but leads out of it, so a comparison of the texts alone would let it through; the
// path has to be resolved first. An empty path is refused too.
TEST_F(PanelsTest, OnlyTheGamesOwnFolderMayBeWiped) {
  startDebug();
  namespace fs = std::filesystem;
  const fs::path data = runtime().writablePath;
  // May be null when HOME is not set; the root then takes its place in the table, as a path cannot
  // be built from null.
  const char* home = std::getenv("HOME");
  const struct {
    fs::path folder;
    bool wipeable;
  } cases[] = {
      {data, true},
      {data / "regeng/", true},
      {data / "regeng/../..", false},
      {data.parent_path(), false},
      {fs::current_path(), false},
      {home ? fs::path(home) : fs::path("/"), false},
      {"/", false},
      {"", false},
  };
  for (const auto& [folder, wipeable] : cases) EXPECT_EQ(TestDeleteFileLayer::isWipeable(folder), wipeable) << folder;
}

TEST_F(PanelsTest, WipingTheSavesEndsTheGameAndNothingIsWrittenAfter) {
  startDebug();
  namespace fs = std::filesystem;
  const fs::path data = runtime().writablePath;
  wallet().addGold(1);  // A save on its way.
  openPanel("TestDeleteFileLayer", "删除文件");
  driver().tap("btnClearSave");
  // Gives the save begun by addGold time to come out. Written after the wipe, it would leave a
  // file starting with "lm_".
  driver().wait(1);
  EXPECT_TRUE(driver().hasQuit());
  std::vector<std::string> left;
  for (const fs::directory_entry& entry : fs::directory_iterator(data)) left.push_back(entry.path().filename());
  EXPECT_THAT(left, testing::Each(testing::Not(testing::StartsWith("lm_"))));
  EXPECT_TRUE(fs::exists(data / "stand-in")) << "the servers' books are not the game's";
}

TEST_F(PanelsTest, TheRobotListKeepsEveryRowInsideItsContent) {
  startDebug();
  openPanel("TestBindRobotInfoLayer");
  auto& panel = driver().node<TestBindRobotInfoLayer>("TestBindRobotInfoLayer");
  EXPECT_FALSE(driver().shows("labNone")) << "without a connection no answer comes";

  // An answer without any binding is handed over by hand, and turns the hidden "none" label on.
  panel.responseRankmatchGetBind(RequestBase(Json::Object{}, {}, "rankmatch_get_bind"));
  EXPECT_TRUE(driver().shows("labNone"));

  // The third member is left out, which the last check needs for the text of a missing UID.
  std::vector<TestBindRobotInfoLayer::Binding> binds(12, {"r", "1", std::nullopt});
  panel.resetData(binds);
  ScrollView& scroll = driver().node<ScrollView>("scrollBinds");
  // 720 is 60 for each of the twelve rows. The first label stands at 700, 20 below the upper edge,
  // and at 60 a row the twelfth comes to 700 - 11 * 60 = 40, still above 0.
  EXPECT_EQ(scroll.innerSize().height, 720);
  // The first and last rows are the ones that could leave the content at its upper and lower edge.
  for (const int row : {1, 12}) {
    const Node& label = driver().node("labRobot" + std::to_string(row));
    EXPECT_GT(label.position().y, 0) << row;
    EXPECT_LT(label.position().y, scroll.innerSize().height) << row;
  }
  EXPECT_EQ(driver().node("labRobot1").position().y, 700);
  EXPECT_EQ(driver().text("labRobot1"), "机器人UID = 未开始时，机器人UID为空");
}

}  // namespace
}  // namespace lumora
