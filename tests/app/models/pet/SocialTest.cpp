/*
 * Tests the mailbox, the invitations and the claims in doubt against a development server. A test
 * edits the server's account or scripts a reply with answerWith(), sends a request, calls settle()
 * and then checks the client's state. A fault set with server.fail() has to be in place before the
 * request it is meant for. The claim tests share one rule: an attachment is paid once, whether its
 * reply arrives, gets lost or is followed by a restart.
 */
#include "app/models/pet/FarmSync.h"
#include "app/models/pet/PetTest.h"
#include "app/models/pet/reddiamond/Cashout.h"
#include "app/models/pet/social/Invitations.h"
#include "app/models/pet/social/Mailbox.h"
#include "app/models/pet/wallet/ClaimDoubts.h"
#include "app/utils/TodayManager.h"
#include "devserver/Account.h"

namespace lumora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class SocialTest : public PetTest {
 protected:
  /// The first listed mail of that id, as a row of the mailbox holds it.
  MailData listed(int64_t id) {
    // The list has to be fresh and hold the id, as neither is checked here. Tests whose mails
    // share an id pick theirs from the whole list instead.
    const auto mails = pets().mailbox().getMailDatas().value();
    return *std::ranges::find(mails, id, &MailData::id);
  }

  /// A new mail of 1000 gold, 5 trial coins and 10 diamonds, pulled.
  MailData sendCompensation(int64_t id) {
    server.editAccount([id](devserver::Account& account) {
      account.mails.push_back({.id = id,
                               .title = "补偿",
                               .attachment = {{ItemId::kGold, 1000}, {ItemId::kTrialCoin, 5}, {ItemId::kDiamond, 10}}});
    });
    pets().mailbox().requestPullMails();
    settle();
    return listed(id);
  }

  const std::vector<MailClaim>& pendingClaims() { return pets().mailbox().getPendingClaims(); }
};

// Both pulls are sent together and one is held back by 1 s, so that each comes last in turn.
// Either order has to end with the same 3 mails.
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

// A pull of the whole farm empties the mailbox's list, as the mails come on their own; the mailbox looked at next pulls
// them again, and does not show the emptied list as fresh.
TEST_F(SocialTest, TheMailsAreListedAgainAfterAPullOfTheFarm) {
  ASSERT_THAT(pets().mailbox().getMailDatas().value(), SizeIs(3));
  pets().sync().requestPullData();
  settle();
  // This look is also a step of the test: finding no fresh list, the mailbox sends the pull that
  // the next settle() answers.
  EXPECT_FALSE(pets().mailbox().getMailDatas()) << "an empty list shown as fresh";
  settle();
  EXPECT_THAT(pets().mailbox().getMailDatas().value(), SizeIs(3));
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
  // Mail 2 stays in front although marked as read, as its attachment is still to be claimed; mail
  // 3 has none and drops to the read ones. That gives 2 (tp 20) and 1 (tp 10), then 4 (tp 40) and
  // 3 (tp 30), newest first in both parts.
  mailbox.setMailsReaded(listed(2));
  mailbox.setMailsReaded(listed(3));
  EXPECT_THAT(order(), ElementsAre(2, 1, 4, 3));
  mailbox.setPlunderMailsReaded();
  mailbox.requestPullMails();
  settle();
  EXPECT_THAT(order(), ElementsAre(2, 4, 3, 1));

  // The second claim leaves while the first is unanswered and must add nothing: 12000 + 500 is
  // 12500 gold. The reply states a balance of 30 diamonds and the attachment holds 30 too, so
  // adding them up would show as 60.
  mailbox.requestRCMailAttachment(listed(2));
  mailbox.requestRCMailAttachment(listed(2));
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
  pets().mailbox().requestRCMailAttachment(listed(2));
  // Cleared between the claim and its reply, so that the payment cannot depend on finding the
  // mail's row.
  pets().mailbox().clearList();
  settle();
  EXPECT_EQ(wallet().getGold(), 12500);
}

// Each way has a mail of its own, 901 to 905, so that a claim left over from one cannot pay for
// the next. In the first four the server's reply is lost: nothing is paid yet and the claim stays
// pending. In the last the reply arrives and pays at once, and the restart must neither lose nor
// double the sum.
TEST_F(SocialTest, AClaimWhoseAnswerIsLostIsPaidOnceTheServerIsKnownToHaveTakenIt) {
  int64_t id = 900;
  for (const std::string_view way :
       {"claimed again", "pulled", "pulled before it and answered after", "killed", "killed before the save"}) {
    const MailData mail = sendCompensation(++id);
    const double gold = wallet().getGold();
    const double trial = wallet().getTrial();
    const bool lost = way != "killed before the save";
    // That pull's list was made before the claim came: it cannot say that the mail is still there.
    if (way == "pulled before it and answered after") {
      // The delay goes to the pull sent here, and the refusal set below to the one that the lost
      // reply causes, so this pull has to leave before the refusal is set.
      server.fail("pullMails", "delay=5");
      pets().mailbox().requestPullMails();
    }
    // The pull that a lost reply makes at once is refused, to leave the claim to the way under test.
    if (lost) server.fail("pullMails", "refuse");
    if (lost) server.fail("rcMailAttachment", "lose-reply");
    pets().mailbox().requestRCMailAttachment(mail);
    settle();
    if (way == "pulled before it and answered after") advance(6);
    EXPECT_EQ(wallet().getGold(), lost ? gold : gold + 1000) << way;
    EXPECT_THAT(pendingClaims(), SizeIs(lost ? 1 : 0)) << way;

    if (way == "claimed again") pets().mailbox().requestRCMailAttachment(mail);
    if (way.starts_with("pulled")) pets().mailbox().requestPullMails();
    if (way.starts_with("killed")) killAndRestart();
    settle();
    // Nothing more comes of what the server says later.
    pets().mailbox().requestRCMailAttachment(listed(id));
    pets().mailbox().requestPullMails();
    settle();
    EXPECT_EQ(wallet().getGold(), gold + 1000) << way;
    EXPECT_EQ(wallet().getTrial(), trial + 5) << way;
    EXPECT_EQ(wallet().getDiamond(), server.account().diamond) << way;
    EXPECT_THAT(pendingClaims(), IsEmpty()) << way;
  }
}

// The second claim is a new one to the client but a repeat to the server. An answer of already
// taken may pay only when an earlier claim of that same mail is in doubt, and here none is: 12000
// + 999, not 12000 + 1998.
TEST_F(SocialTest, AFirstClaimAnsweredAlreadyTakenPaysNothing) {
  server.editAccount([](devserver::Account& account) {
    for (const char* title : {"一", "二"}) {
      account.mails.push_back({.id = 5, .title = title, .attachment = {{ItemId::kGold, 999}}});
    }
  });
  pets().mailbox().requestPullMails();
  settle();
  const std::vector<MailData> mails = pets().mailbox().getMailDatas().value();
  for (const MailData& mail : mails) {
    if (mail.id != 5) continue;
    pets().mailbox().requestRCMailAttachment(mail);
    settle();
  }
  // The server took id 5 once: the second mail's claim is its plain refusal.
  EXPECT_EQ(wallet().getGold(), 12000 + 999);
  EXPECT_THAT(pendingClaims(), IsEmpty());
}

// The answers 13 and 2 drop the claim at once. The faults "refuse" and "garbage" leave open
// whether the mail was taken, so the claim is kept until a pull lists the mail as untaken. In all
// four cases the mail can still be claimed afterwards and pays its 1000 gold.
TEST_F(SocialTest, AClaimIsForgottenOnlyWhenTheMailIsKnownToBeUntaken) {
  int64_t id = 900;
  for (const auto& [fault, kept] : {std::pair{"13", false}, {"2", false}, {"refuse", true}, {"garbage", true}}) {
    const MailData mail = sendCompensation(++id);
    const double gold = wallet().getGold();
    // Without an answer the mails are pulled at once: refused here, to leave the claim to the pull below.
    if (kept) server.fail("pullMails", "refuse");
    server.fail("rcMailAttachment", fault);
    pets().mailbox().requestRCMailAttachment(mail);
    settle();
    EXPECT_THAT(pendingClaims(), SizeIs(kept ? 1 : 0)) << fault;
    pets().mailbox().requestPullMails();
    settle();
    EXPECT_THAT(pendingClaims(), IsEmpty()) << fault;

    pets().mailbox().requestRCMailAttachment(listed(id));
    settle();
    EXPECT_EQ(wallet().getGold(), gold + 1000) << fault;
  }
}

// Three rows share id 5, so the id alone cannot tell which one a claim or lookup means. By tp they
// stand as the report (30), 二 (20) and 一 (10), an order that the indexes below rely on.
TEST_F(SocialTest, EachMailIsClaimedAsItselfAndNoCountBelowZeroIsPaid) {
  answerWith(R"({"plunderMsgList": [{"id": 5, "tp": 30, "name": "阿狸", "gold": 800}], "mails": [
      {"id": 5, "t": 1, "tp": 10, "title": "一", "attachment": [{"i": 101, "c": 100}]},
      {"id": 5, "t": 1, "tp": 20, "title": "二", "attachment": [{"i": 101, "c": -500000}, {"i": 301, "c": 3}]}]})");
  pets().sync().requestPullData();
  pets().mailbox().requestPullMails();
  settle();
  const std::vector<MailData> mails = pets().mailbox().getMailDatas().value();
  ASSERT_THAT(mails, SizeIs(3));
  const MailData& second = mails[1];
  ASSERT_EQ(second.title, "二");
  EXPECT_THAT(second.items(), ElementsAre(Item{ItemId::kTrialCoin, 3}));

  pets().mailbox().requestRCMailAttachment(second);
  settle();
  EXPECT_EQ(wallet().getGold(), 12000);
  EXPECT_EQ(wallet().getTrial(), 3);
  EXPECT_EQ(pets().mailbox().findMail(second)->status, MailStatus::kTaken);
  EXPECT_EQ(pets().mailbox().findMail(mails[2])->status, MailStatus::kUnread);
  EXPECT_EQ(pets().mailbox().findMail(mails[0])->t, MailKind::kPlunderReport);
}

// The kind is absent, an unknown number or a string. The mails are kept all the same, so that an
// attachment can still be claimed.
TEST_F(SocialTest, AMailWithoutAKnownKindIsAServiceMail) {
  answerWith(R"({"mails": [{"id": 1, "tp": 10, "title": "无类", "attachment": [{"i": 101, "c": 5000}]},
      {"id": 2, "t": 7, "tp": 20, "title": "七类"}, {"id": 3, "t": "x", "tp": 30, "title": "字类"}]})");
  pets().mailbox().requestPullMails();
  settle();
  const std::vector<MailData> mails = pets().mailbox().getMailDatas().value();
  const auto titled = [&](std::string_view title) { return *std::ranges::find(mails, title, &MailData::title); };
  for (const char* title : {"无类", "七类", "字类"}) EXPECT_EQ(titled(title).t, MailKind::kService) << title;

  const double gold = wallet().getGold();
  pets().mailbox().requestRCMailAttachment(titled("无类"));
  settle();
  EXPECT_EQ(wallet().getGold(), gold + 5000);
}

// Each row builds on the list that the one before left. A full page means that more may follow; an
// empty page at 11 keeps the 10 friends and ends the list; 9 rows at 11 make 19 and, being fewer
// than ten, end it too; a page from 1 starts the list anew.
TEST_F(SocialTest, FriendsComeInPagesOfTen) {
  Invitations& invitations = pets().invitations();
  for (const auto [start, rows, held, hasMore] :
       {std::array{1, 10, 10, 1}, {11, 0, 10, 0}, {11, 9, 19, 0}, {1, 2, 2, 0}}) {
    Json page;
    // The highest idx goes in first, so endIdx has to be the highest one, 10 for the first page,
    // and not that of the last row, 1.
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
  // With this flag set for today, the count comes from the two achievements of status 1 alone.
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

// The waits add up: the count fetched at 0 s still serves at 290 s, so no second answer is heard,
// and is asked for again at 300 s.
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

// A seat box whose claim is on its way counts from a balance that each mail paid meanwhile raises, by the mail's count
// within its bounds: never by a count cast as it stands, which past the ends of the type lowers it.
TEST_F(SocialTest, ARedDiamondCountAtTheEndOfItsRangeMovesABalanceInDoubtWithinItsBounds) {
  constexpr int64_t kBalance = 1000;
  constexpr int64_t kLimit = kWholeLimit<int64_t>;
  // The first four counts, among them 2^63 and 2^53 + 1, are read as the limit, and adding 1000
  // does not push the sum past it. A count below zero adds nothing, and 2.5 loses its fraction:
  // 1002.
  const std::pair<const char*, int64_t> cases[] = {
      {"1e30", kLimit},    {"1e300", kLimit},    {"9223372036854775808", kLimit}, {"9007199254740993", kLimit},
      {"-1e30", kBalance}, {"2.5", kBalance + 2}};
  int64_t id = 100;
  for (const auto& [count, expected] : cases) {
    SCOPED_TRACE(count);
    wallet().setTotalRedDiamond(kBalance);
    const ClaimKey box{"rcLhBox", ++id};
    // The callback reports a send without making one, so no answer comes and the box stays in
    // doubt, holding the balance of this moment.
    ASSERT_TRUE(pets().doubts().send(box, {}, [] { return SendResult{}; }));
    ASSERT_EQ(pets().doubts().asSent(box)->redDiamond, kBalance);

    answerWith(fmt::format(R"({{"rDiamond": 7, "diamond": 7, "mails": [
        {{"id": {}, "t": 1, "tp": 10, "title": "补偿", "attachment": [{{"i": 202, "c": {}}}]}}]}})",
                           id, count));
    pets().mailbox().requestPullMails();
    settle();
    const std::vector<MailData> mails = pets().mailbox().getMailDatas().value_or(std::vector<MailData>{});
    const auto mail = std::ranges::find(mails, id, &MailData::id);
    ASSERT_NE(mail, mails.end());
    pets().mailbox().requestRCMailAttachment(*mail);
    settle();
    EXPECT_EQ(pets().doubts().asSent(box)->redDiamond, expected);
  }
}

// A list that the server made before it took the mail shows it untaken, also when it comes after the claim's lost
// reply: it cannot tell whether the claim paid, which stays in doubt for its retry or a later list.
TEST_F(SocialTest, AListMadeBeforeAMailsLostClaimLeavesItInDoubt) {
  server.editAccount([](devserver::Account& account) {
    account.mails.push_back({.id = 950, .title = "红钻补偿", .attachment = {{ItemId::kRedDiamond, 50}}});
  });
  pets().mailbox().requestPullMails();
  settle();
  const MailData mail = listed(950);
  // The order matters: the delay goes to the pull sent next, whose list is made before the claim,
  // and the refusal to the pull that the lost reply causes.
  server.fail("pullMails", "delay=3");
  pets().mailbox().requestPullMails();
  server.fail("rcMailAttachment", "lose-reply");
  server.fail("pullMails", "refuse");
  pets().mailbox().requestRCMailAttachment(mail);
  settle();
  EXPECT_TRUE(pets().doubts().inDoubt({"rcMailAttachment", 950}));

  pets().mailbox().requestPullMails();
  settle();
  EXPECT_FALSE(pets().doubts().inDoubt({"rcMailAttachment", 950}));
}

}  // namespace
}  // namespace lumora
