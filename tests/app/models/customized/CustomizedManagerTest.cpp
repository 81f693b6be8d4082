/*
 * Checks the edition's sign-in and migration requests, the state their replies leave behind, and
 * the dialogs, toasts and statistics that depend on that state. A request goes out over the
 * loopback socket, settle() delivers the reply, and the model then updates its state and sends an
 * event. Tests that expect a reply must call connect() first. restart() drops the running model,
 * so what is still known afterwards was read from the migration cache, which belongs to one
 * player.
 */
#include <fstream>

#include "app/configs/Events.h"
#include "app/models/customized/CustomizedTest.h"
#include "app/models/st/STManager.h"
#include "app/utils/AppMiddleManager.h"
#include "app/utils/OnlineParamManager.h"
#include "base/JsonFields.h"

namespace lumora {
namespace {

using launch::BundleCode;

constexpr std::string_view kNotConnected = "网络未连接无法请求";

// The default resVer is the version the edition starts with, so such a state asks for no new
// bundle.
CustomizedSignData signState(bool enableAward, std::string resVer = "1") {
  return CustomizedSignData::create(Json::Object{{"resVer", resVer}, {"enableAward", enableAward}});
}

// Gives the labels in queue order, so a comparison with ElementsAre also checks the order in which
// the events were recorded.
std::vector<std::string> labelsOf(int id) {
  std::vector<std::string> labels;
  for (const QueuedEvent& event : gZySTMgr->queue().getAllEvent()) {
    if (event.id == id) labels.push_back(event.label);
  }
  return labels;
}

TEST_F(CustomizedTest, WithoutTheSocketEveryRequestIsRefusedAndNothingStaysOutstanding) {
  // The second attempt would be refused as already in progress if the first had left its request
  // marked as outstanding.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const SendResult sent = edition().requestCustomizedSignInfo(7);
    EXPECT_FALSE(sent);
    EXPECT_EQ(sent.message, kNotConnected) << "attempt " << attempt;
  }
  EXPECT_FALSE(edition().isRequestingCustomizedInfo());
  EXPECT_EQ(edition().requestQianyiGetAward(7).message, kNotConnected);
  EXPECT_FALSE(edition().getIsRequestingQianyiAward());
  EXPECT_EQ(edition().requestQianyiInfo(7).message, kNotConnected);
  // The argument is checked before the connection, so a missing uid gets its own message even
  // without a socket.
  EXPECT_EQ(edition().requestCustomizedSignAward(std::nullopt).message, "参数错误");
}

TEST_F(CustomizedTest, TheSignInStateIsFetchedOnceARunAndRefusalsComeInOrder) {
  connect();
  const Heard<Answer<CustomizedSignData>> replies(EVENT_RESPONSE_CUSTOMIZED_SIGN_INFO);
  // Drops the requests made while connecting, so that takeRequests below finds the sign-in request
  // alone.
  takeMethods();
  EXPECT_TRUE(edition().requestCustomizedSignInfo(uid()));
  // The missing uid is reported although a request is outstanding, so the argument is checked
  // before the request in progress.
  EXPECT_EQ(edition().requestCustomizedSignInfo(std::nullopt).message, "参数错误");
  EXPECT_EQ(edition().requestCustomizedSignInfo(uid()).message, "正在获取");

  // A lost connection forgets the request, and its late reply is still taken.
  sendMsg(EVENT_SOCKET_CLOSE);
  EXPECT_FALSE(edition().isRequestingCustomizedInfo());
  settle();
  const auto sent = server.takeRequests();
  // The two refused calls sent nothing.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].method, "pemo_sign_get_info");
  EXPECT_EQ(sent[0].params["resVer"].string(), "1");
  // With no sign-in state held yet, the request reports the version in use and no award.
  EXPECT_EQ(sent[0].params["enableAward"].boolean(), false);
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_TRUE(replies[0].ok());
  EXPECT_EQ(replies[0].data.getResVer(), "2");
  ASSERT_TRUE(replies[0].data.getItemDataArr());
  EXPECT_EQ(replies[0].data.getItemDataArr()->at(0).id, 201);
  // A state already held is noticed even before the missing uid. Together with the refusals above,
  // the order is: already fetched, wrong argument, in progress.
  EXPECT_EQ(edition().requestCustomizedSignInfo(std::nullopt).message, "已经获取");
}

TEST_F(CustomizedTest, AFailedSignInReplyHoldsNothingSoTheNextRequestGoesOut) {
  connect();
  server.fail("pemo_sign_get_info", "13");
  edition().requestCustomizedSignInfo(uid());
  settle();
  EXPECT_FALSE(edition().getCustomizedSignData());
  EXPECT_FALSE(edition().isUpdating());
  // After a good reply this call would be refused as already fetched. It goes out because the
  // failure stored no state and ended the outstanding request.
  EXPECT_TRUE(edition().requestCustomizedSignInfo(uid()));
}

TEST_F(CustomizedTest, OnlySuccessAndAlreadyTakenSwitchTheAwardOff) {
  connect();
  const Heard<Answer<std::optional<AwardData>>> replies(EVENT_RESPONSE_CUSTOMIZED_SIGN_AWARD);
  for (const auto& [fault, enabledAfter] : {std::pair{"", false}, {"6001", false}, {"13", true}}) {
    edition().setCustomizedSignData(signState(true));
    if (*fault) server.fail("pemo_sign_get_award", fault);
    EXPECT_TRUE(edition().requestCustomizedSignAward(uid()));
    settle();
    EXPECT_EQ(edition().getCustomizedSignData()->getEnableAward(), enabledAfter) << fault;
  }
  ASSERT_EQ(replies.size(), 3u);
  ASSERT_TRUE(replies[0].data);
  EXPECT_EQ(replies[0].data->items.at(0).count, 50);
  // The label is the reply's code as text, with 200 for success.
  EXPECT_THAT(labelsOf(162), testing::ElementsAre("200", "6001", "13"));
  // The stand-in gives the award once.
  edition().requestCustomizedSignAward(uid());
  settle();
  EXPECT_EQ(replies.back().code, 6001);
}

TEST_F(CustomizedTest, TheMigrationStateOutlastsTheRunForItsPlayerOnly) {
  connect();
  const Heard<Answer<QianyiInfoReply>> infos(EVENT_RESPONSE_QIANYI_INFO);
  EXPECT_TRUE(edition().requestQianyiInfo(uid()));
  settle();
  ASSERT_EQ(infos.size(), 1u);
  EXPECT_TRUE(infos[0].data.match);
  EXPECT_TRUE(edition().getDidGetQianyi());
  EXPECT_EQ(edition().getQianyiName(), "萌宠农场");
  EXPECT_FALSE(edition().getQianyiDidAward());

  EXPECT_TRUE(edition().requestQianyiGetAward(uid()));
  EXPECT_TRUE(edition().getIsRequestingQianyiAward());
  settle();
  EXPECT_FALSE(edition().getIsRequestingQianyiAward());
  EXPECT_TRUE(edition().getQianyiDidAward());

  // From here the state can come only from the cache file, as the running model is gone.
  restart();
  EXPECT_TRUE(edition().getDidGetQianyi());
  EXPECT_TRUE(edition().getQianyiMatch());
  EXPECT_TRUE(edition().getQianyiDidAward()) << "the award was written into the cached reply";
  EXPECT_EQ(edition().getQianyiChannel(), 1001);

  restart();
  // The player has to change between the restart and the first use of edition(), because the model
  // reads the cache when it starts. The cached reply belongs to the other uid and is ignored.
  setValue(kPid, uid() + 1);
  EXPECT_FALSE(edition().getDidGetQianyi());
  EXPECT_FALSE(edition().getQianyiMatch());
  EXPECT_FALSE(edition().getQianyiInfoData());
}

TEST_F(CustomizedTest, ANewPlayersMissingCacheIsNoFailureButADamagedOneIs) {
  const std::filesystem::path cache = run.writablePath / kQianyiConfigFileName;
  ASSERT_FALSE(std::filesystem::exists(cache));
  testing::internal::CaptureStderr();
  // The call itself is the test: it starts the model, which looks for its cache while stderr is
  // captured.
  edition();
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::Not(testing::HasSubstr("errorCode")));

  // Saves still waiting are written first, so that none of them lands on top of the damaged file.
  GameState::flushAll();
  std::ofstream(cache, std::ios::binary | std::ios::trunc) << "not a save file";
  restart();
  testing::internal::CaptureStderr();
  edition();
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("errorCode-1"));
  EXPECT_FALSE(edition().getDidGetQianyi());
}

TEST_F(CustomizedTest, AFailedMigrationReplyResetsTheStateAndTheCache) {
  connect();
  edition().requestQianyiInfo(uid());
  settle();
  server.fail("pemo_qianyi_get_info", "13");
  edition().requestQianyiInfo(uid());
  settle();
  // Having got an answer is separate from having a match: the failed reply still counts as an
  // answer, but it removes the match and the data of the first reply.
  EXPECT_TRUE(edition().getDidGetQianyi());
  EXPECT_FALSE(edition().getQianyiMatch());
  EXPECT_FALSE(edition().getQianyiInfoData());
  restart();
  EXPECT_FALSE(edition().getDidGetQianyi()) << "the cache holds no reply";
}

TEST_F(CustomizedTest, TheDownloadPageGivesWayToATextOnceTheAwardIsTaken) {
  // A %d inside the name has to come out unchanged, so the name is never used as a format. Without
  // a name, a general wording for another game takes its place.
  for (const auto& [name, text] :
       {std::pair<std::optional<std::string>, std::string>{"新农场%d", "新农场%d"}, {std::nullopt, "另外一个游戏"}}) {
    CustomizedQianyiInfoData offer;
    offer.setQianyiName(name);
    offer.setQianyiUrl("https://127.0.0.1/download");
    edition().setQianyiInfoData(offer);
    edition().setQianyiDidAward(true);
    host.toasts.clear();
    edition().gotoDownloadPage();
    EXPECT_THAT(host.toasts, testing::ElementsAre("该版本已暂停使用，请点击" + text + "进行游戏"));
  }
  // Without the award taken there is no toast.
  edition().setQianyiDidAward(false);
  host.toasts.clear();
  edition().gotoDownloadPage();
  EXPECT_THAT(host.toasts, testing::IsEmpty());
}

TEST_F(CustomizedTest, StatisticsWriteAbsentValuesAsNil) {
  edition().stClickedCustomizedButton("home", std::nullopt);
  edition().stShowedCustomizedSignAlert(true, "auto");
  edition().stQianyiTipUpdateAlertShow();
  edition().stQianyiTipUpdateAlertClicked("1");
  edition().stQianyiForceUpdateAlertShow();
  EXPECT_THAT(labelsOf(159), testing::ElementsAre("home;nil"));
  // The caller passes only the first two fields; the model adds the third, which is false here
  // because no sign-in state is held.
  EXPECT_THAT(labelsOf(160), testing::ElementsAre("true;auto;false"));
  EXPECT_THAT(labelsOf(325), testing::ElementsAre("nil"));
  // The model adds the second field, and it reads nil as no migration data has arrived.
  EXPECT_THAT(labelsOf(326), testing::ElementsAre("1;nil"));
  EXPECT_THAT(labelsOf(327), testing::ElementsAre(""));
}

// Runs as a non-release build with the debug parameters open, so that the tests can set the online
// switches through kDebugOlineParamConfig.
class QianyiAlertTest : public CustomizedTest {
 protected:
  QianyiAlertTest() : CustomizedTest(/*isRelease=*/false) { setValue(kDebugOlineParamOpen, true); }
};

// A dialog needs the switch on and a matched player. On the old package it is shown with or
// without the award, in two variants; on the new package it is shown only until the award is
// taken. An empty need means no dialog.
TEST_F(QianyiAlertTest, TheDialogDependsOnTheSwitchTheChannelAndTheAward) {
  const struct {
    bool open;
    bool match;
    bool onNewPackage;
    bool awarded;
    QianyiAlertNeed need;
  } cases[] = {
      {true, true, false, false, {true, QianyiAlert::kOldEdition}},
      {true, true, false, true, {true, QianyiAlert::kOldEditionAwarded}},
      {true, true, true, false, {true, QianyiAlert::kNewPackage}},
      {true, true, true, true, {}},
      {true, false, false, false, {}},
      {false, true, false, false, {}},
      {false, true, true, false, {}},
  };
  const int64_t channel = gAppMiddleMgr->device_getChannelId();
  for (const auto& c : cases) {
    setValue(kDebugOlineParamConfig, Json::Object{{"qianyiOpen", c.open}});
    CustomizedQianyiInfoData offer;
    // An offer for the device's own channel means that the player already runs the new package;
    // any other number stands for the old one.
    offer.setQianyiChannel(c.onNewPackage ? channel : channel + 1);
    edition().setQianyiInfoData(offer);
    edition().setQianyiMatch(c.match);
    edition().setQianyiDidAward(c.awarded);
    // The flags print as digits, so a failure marked 1101 is the second row.
    EXPECT_EQ(edition().getNeedShowAlert(), c.need) << c.open << c.match << c.onNewPackage << c.awarded;
  }
}

TEST_F(QianyiAlertTest, ADayChangeOffersTheSignInAgainAndAsksWhenTheSwitchIsOn) {
  connect();
  // Stands for a sign-in dialog that was already shown today, which the day change must undo.
  edition().setNeedAutoShow(false);
  setValue(kDebugOlineParamConfig, Json::Object{{"teQuanOpen", true}});
  takeMethods();
  sendMsg(EVENT_CHANGE_DAY);
  EXPECT_TRUE(edition().getNeedAutoShow());
  settle();
  // Only the presence of the sign-in request is checked, since a day change may make other models
  // send requests too.
  EXPECT_THAT(takeMethods(), testing::Contains("pemo_sign_get_info"));
}

}  // namespace
}  // namespace lumora
