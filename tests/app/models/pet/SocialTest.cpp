#include "app/models/pet/FarmSync.h"
#include "app/models/pet/PetTest.h"
#include "app/models/pet/reddiamond/Cashout.h"
#include "app/models/pet/social/Invitations.h"
#include "app/models/pet/social/Mailbox.h"
#include "app/utils/TodayManager.h"

namespace lumora {
namespace {

using testing::ElementsAre;

using SocialTest = PetTest;

TEST_F(SocialTest, EveryMailIsListedOnceWhicheverPullAnswersFirst) {
  const size_t mails = pets().mailbox().getMailDatas()->size();
  ASSERT_EQ(mails, 3u);
  for (const char* slower : {"pullData", "pullMails"}) {
    server.fail(slower, "delay=1");
    pets().sync().requestPullData();
    pets().mailbox().requestPullMails();
    advance(2);
    EXPECT_EQ(pets().mailbox().getMailDatas()->size(), mails) << slower;
  }
}

TEST_F(SocialTest, UnreadMailsComeFirstAndAnAttachmentIsPaidOnce) {
  Mailbox& mailbox = pets().mailbox();
  answerWith(R"({"diamond": 30, "plunderMsgList": [{"id": 1, "tp": 10}], "mails": [
      {"id": 2, "t": 1, "tp": 20, "attachment": [{"i": 101, "c": 500}, {"i": 301, "c": 7}, {"i": 201, "c": 30}]},
      {"id": 3, "t": 2, "tp": 30}, {"id": 4, "t": 1, "tp": 40, "status": 2}]})");
  pets().sync().requestPullData();
  mailbox.requestPullMails();
  settle();
  const auto order = [&] {
    std::vector<int64_t> ids;
    const auto mails = mailbox.getMailDatas();
    for (const MailData& mail : mails.value()) ids.push_back(mail.id);
    return ids;
  };
  mailbox.setMailsReaded(2);
  mailbox.setMailsReaded(3);
  EXPECT_THAT(order(), ElementsAre(2, 1, 4, 3));
  mailbox.setPlunderMailsReaded();
  mailbox.requestPullMails();
  settle();
  EXPECT_THAT(order(), ElementsAre(2, 4, 3, 1));

  mailbox.requestRCMailAttachment(2);
  mailbox.requestRCMailAttachment(2);
  settle();
  EXPECT_EQ(wallet().getGold(), 12500);
  EXPECT_EQ(wallet().getTrial(), 7);
  EXPECT_EQ(wallet().getDiamond(), 30);
  EXPECT_EQ(mailbox.getMailUnreadNum(), 0);

  clock.advance(301);
  EXPECT_FALSE(mailbox.getMailDatas());
}

TEST_F(SocialTest, AnAttachmentIsPaidEvenIfTheListChangesWhileItIsClaimed) {
  answerWith(R"({"mails": [{"id": 2, "t": 1, "attachment": [{"i": 101, "c": 500}]}]})");
  pets().mailbox().requestPullMails();
  settle();
  pets().mailbox().requestRCMailAttachment(2);
  pets().mailbox().clearList();
  settle();
  EXPECT_EQ(wallet().getGold(), 12500);
}

TEST_F(SocialTest, FriendsComeInPagesOfTen) {
  Invitations& invitations = pets().invitations();
  for (const auto [start, rows, held, hasMore] :
       {std::array{1, 10, 10, 1}, {11, 0, 10, 0}, {11, 9, 19, 0}, {1, 2, 2, 0}}) {
    Json page;
    for (int idx = start + rows - 1; idx >= start; --idx) page.member("childs").push(Json::Object{{"idx", idx}});
    answerWith(page.dump());
    invitations.requestGetFriends(start);
    invitations.requestGetFriends(start);
    settle();
    const FriendList& friends = invitations.getFriendDatas().value();
    EXPECT_EQ(std::ssize(friends.datas), held);
    EXPECT_EQ(friends.endIdx, held);
    EXPECT_EQ(friends.hasMore, hasMore == 1);
  }
}

TEST_F(SocialTest, ClaimingAnAchievementClearsItsRedPoint) {
  Invitations& invitations = pets().invitations();
  setTodayValue(petkey::kShareAlertOpened, true);
  answerWith(
      R"({"achs": [{"tl": 5, "status": 1}, {"tl": 2, "status": 1}], "ach": {"tl": 5, "status": 2}, "rDiamond": 9})");
  invitations.requestGetInviteData();
  settle();
  EXPECT_EQ(invitations.getShareUnreadNum(), 2);
  invitations.requestRecInviteAchieve(5, 10);
  settle();
  EXPECT_EQ(invitations.getShareUnreadNum(), 1);
  EXPECT_EQ(invitations.getInviteAchieveDatas()->back().status, AchieveStatus::kClaimed);
  EXPECT_EQ(wallet().getRedDiamond(), 9);
}

TEST_F(SocialTest, ATiersFriendCountStaysFreshForFiveMinutes) {
  pets().cashout().findTier(2)->inviteLimit = InviteLimit{.level = 10, .count = 3};
  Heard counted(EVENT_RESPONSE_GET_CWD_FRIEND_COUNT);
  for (const auto [wait, answers] : {std::array{0, 1}, {290, 1}, {10, 2}}) {
    clock.advance(wait);
    pets().invitations().requestGetCwdFriendCount(2);
    settle();
    EXPECT_EQ(std::ssize(counted), answers);
  }
  EXPECT_EQ(pets().cashout().findTier(2)->inviteLimit->curCount, 0);
}

TEST_F(SocialTest, AShareWithoutALinkFails) {
  Heard shared(EVENT_RESPONSE_SHARE_LINK);
  server.fail("share", "garbage");
  for (const int code : {207, 200}) {
    pets().invitations().requestShareLink("LUMORA8888");
    settle();
    EXPECT_EQ(shared.back().code, code);
  }
}

}  // namespace
}  // namespace lumora
