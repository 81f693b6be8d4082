/*
 * Checks how the user profile treats requests, answers and pushes while no socket is connected.
 * Requests go out through the profile and must come back refused; answers and pushes are handed in
 * directly, as if a server had sent them. Results are read back from the profile, the stored
 * settings and the events that a Heard collects, which is created before the call whose events it
 * counts.
 */
#include "app/models/advertisement/AdGroup.h"
#include "app/models/user/UserManager.h"
#include "app/models/user/UserProfile.h"
#include "app/network/socket/SocketClient.h"
#include "app/utils/UserDefaultManager.h"
#include "support/ModelTest.h"

namespace lumora {
namespace {

using testing::ElementsAre;

constexpr std::string_view kNotConnected = "网络未连接无法请求";

class UserProfileTest : public ModelTest {
 protected:
  UserProfile& profile() { return gMgr->getUserManager().profile(); }

  /// As the socket client hands a push on.
  void push(std::string_view name, Json data) { sendMsg(socketPushEvent(name), SocketPush{std::move(data)}); }
};

TEST_F(UserProfileTest, EveryRequestIsRefusedWhileTheSocketIsDown) {
  const SendResult results[] = {
      profile().requestSelfInfo(),
      profile().requestUserInfo(7),
      profile().requestSetPassword(7, "new", "old"),
      profile().requestSetUserInfo(7, Json::Object{{"nickname", "猫"}}),
      profile().requestCrossDay(7),
      profile().requestGetSmsVerificationCode(7, "13812345678", 1),
      profile().requestSubmitSmsVerificationCode(7, "13812345678", "1234", 1),
      ads().group().requestGetUDSInfo(),
  };
  for (const SendResult& result : results) {
    EXPECT_FALSE(result);
    EXPECT_EQ(result.message, kNotConnected);
  }
  // Arguments are checked before the connection: an empty edit and empty picture paths get
  // messages of their own although the socket is down here too.
  EXPECT_EQ(profile().requestSetUserInfo(7, Json::Object{}).message, "没有修改信息");
  EXPECT_EQ(profile().requestUploadImage(7, "", "").message, "参数错误");
  EXPECT_FALSE(profile().requestUploadImage(7, "big.jpg", "small.jpg"));
  EXPECT_FALSE(gSocketClient->isConnected());
  // A refused request is dropped, not queued for a later connection.
  EXPECT_EQ(gSocketClient->pendingCount(), 0u);
}

TEST_F(UserProfileTest, ALevelUpIsAnnouncedOnlyAfterALowerLevelWasKnown) {
  const Heard levelUps(EVENT_DID_LEVEL_UP);
  const Heard answers(EVENT_DID_RESPONSE_SELF_INFO);
  profile().responseSelfInfo(200, Json::Object{{"uid", 7}, {"lv", 4}, {"gold", 100}, {"nickname", "猫"}});
  EXPECT_TRUE(levelUps.empty());
  EXPECT_EQ(profile().getOldLevel(), 4);
  EXPECT_EQ(getValue(kNickname), "猫");
  // The level rises from the known 4 to 5, so one event carries both. The first answer had no
  // earlier level to compare with and only set the old level. The maxExp of -1 gives way to exp
  // and reads 9 below.
  profile().responseSelfInfo(
      200, Json::Object{{"uid", 7}, {"lv", 5}, {"gold", 50}, {"straight", 3}, {"maxExp", -1}, {"exp", 9}});
  ASSERT_EQ(levelUps.size(), 1u);
  EXPECT_EQ(levelUps[0].oldLevel, 4);
  EXPECT_EQ(levelUps[0].newLevel, 5);
  EXPECT_EQ(answers.size(), 2u);

  const UserData& data = *profile().getUserData();
  EXPECT_EQ(data.getCurWins(), 3);
  EXPECT_EQ(data.maxExp, 9);
  EXPECT_EQ(profile().getGold(), 50);
  // The highest gold stays with the record's own.
  EXPECT_EQ(profile().getMaxGold(), 50);
  profile().didShowLevelUp();
  EXPECT_EQ(profile().getOldLevel(), 5);
}

TEST_F(UserProfileTest, SmallRulesOfTheProfile) {
  profile().setBindingPhoneNumber("13812345678");
  EXPECT_EQ(profile().getPhoneNumberMask(), "138*****678");
  // Ten digits, a wrong first digit, twelve digits, letters: none gives a mask, and the mask of
  // the earlier number must not linger.
  for (const char* other : {"1381234567", "23812345678", "138123456789", "abc"}) {
    profile().setBindingPhoneNumber(other);
    EXPECT_FALSE(profile().getPhoneNumberMask()) << other;
  }

  profile().setRegisterVersion("android-2.10.3-release");
  EXPECT_EQ(profile().getRegisterVersion(), "2.10.3");
  profile().setRegisterVersion(std::nullopt);
  EXPECT_FALSE(profile().getRegisterVersion());

  // Fields left out fall back to defaults, such as 0 wins. The picture ending is matched whatever
  // its case, and sex 1 picks both the flag and the default head.
  UserData stranger = UserData::create(Json::Object{{"uid", 99}, {"icon", "a.JPG"}, {"sex", 1}});
  EXPECT_EQ(stranger.getArea(), "未知");
  EXPECT_TRUE(stranger.iconIsImage());
  EXPECT_EQ(stranger.getSexFlag(), "public_icon_sex_1.png");
  EXPECT_EQ(stranger.getProfileSceneDefaultIconImage(), "image/icon_default/icon_default_head_1.jpg");
  EXPECT_EQ(stranger.toTable()["curWins"], Json(0));
}

TEST_F(UserProfileTest, TheThreePushesAreSubscribedAtStart) {
  const Heard infos(EVENT_ON_USER_INFO);
  push("on_user_info", Json::Object{{"groupId", 3}, {"playerValue", 40}, {"rfmValue", 2}});
  ASSERT_EQ(infos.size(), 1u);
  EXPECT_EQ(gMgr->getUserManager().accountValues().userGroupId, 3);
  EXPECT_EQ(getValue(kUserProperty), "玩家分群\t3\n玩家价值\t40\n游戏价值\t0\n活跃天数\t0\n  rfm分群\t2");

  const Heard icons(EVENT_ON_USER_ICON_CHANGE);
  // The record bears the stored kPid, so the icon pushed next is the player's own and also reaches
  // the kIcon setting.
  profile().responseUserInfo(200, Json::Object{{"uid", getValue(kPid)}, {"icon", "old.png"}});
  push("on_user_icon_change", Json::Object{{"icon", "new.png"}, {"reviewIcon", "review.png"}});
  EXPECT_EQ(profile().getUserData()->icon, "new.png");
  EXPECT_EQ(getValue(kIcon), "new.png");
  EXPECT_TRUE(profile().getReviewIconUrl());
  // An empty reviewIcon clears the address, and the push still posts its event, the second one.
  push("on_user_icon_change", Json::Object{{"reviewIcon", ""}});
  EXPECT_FALSE(profile().getReviewIconUrl());
  EXPECT_EQ(icons.size(), 2u);

  // The system push asks the ad group anew, which the socket refuses; the marquee takes its texts.
  const Heard systems(EVENT_ON_USER_SYSTEM_INFO);
  push("on_user_system_info", Json::Object{{"groupId", 5}, {"contentsMarquee", Json::Array{"公告"}}});
  EXPECT_EQ(systems.size(), 1u);
  EXPECT_EQ(gMgr->getUserManager().accountValues().userGroupId, 5);

  // Cleared, the manager hears no more.
  gMgr->clearPublishListener();
  push("on_user_info", Json::Object{{"groupId", 9}});
  // The listener infos is still alive; its count stays at 1 because the manager no longer turns
  // the push into an event.
  EXPECT_EQ(infos.size(), 1u);
}

}  // namespace
}  // namespace lumora
