#include <map>

#include "app/models/advertisement/AdManager.h"
#include "app/models/advertisement/AdTasks.h"
#include "app/models/pet/battle/Plunder.h"
#include "app/models/pet/save/PetSave.h"
#include "app/models/pet/social/Mailbox.h"
#include "app/models/pet/wallet/ClaimDoubts.h"
#include "app/models/pet/wallet/DiamondLedger.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/uikit/controller/ControllerBase.h"
#include "app/uikit/dialog/NormalAlertLayer.h"
#include "app/utils/AppMiddleManager.h"
#include "app/utils/GameStateConfig.h"
#include "app/utils/MsgManager.h"
#include "app/utils/NumberText.h"
#include "app/utils/UserDefaultManager.h"
#include "app/utils/ZyTime.h"
#include "app/views/alert/MenuTest.h"
#include "base/Text.h"
#include "devserver/Seed.h"

namespace lumora {
namespace {

using devserver::Account;
using testing::IsEmpty;
using testing::SizeIs;

constexpr std::string_view kWelcomeMail = "text=欢迎来到农场";
constexpr std::string_view kReport = "text=隔壁的阿狸";

class SocialDialogsTest : public MenuTest {
 protected:
  // Each friend is a whole new Account value that names the player as its parent. The right side
  // is built before the assignment, so both reads of account.pid still give the player's pid.
  void inviteFriends(int count) {
    for (int number = 1; number <= count; ++number) {
      driver().server().editAccount([number](Account& account) {
        const std::string name = "好友" + std::to_string(number);
        account = {.pid = account.pid + number,
                   .uuid = name,
                   .udid = name,
                   .name = name,
                   .levelSeen = 10,
                   .invitation = {.code = name, .parentPid = account.pid, .acceptedAt = number}};
      });
    }
  }

  // Raises the task's progress one step at a time, as play would. Steps beyond the goal do no
  // harm: five on the frog task still read 2/2.
  static void finishTask(TaskId id, int steps) {
    for (int step = 0; step < steps; ++step) gMgr->getAdManager().tasks().taskProgressUp(id);
  }

  // The balance on the server, not the wallet's. Tests compare the two to catch a prize that was
  // paid but not shown, or shown but not paid.
  int64_t redDiamonds() { return driver().server().account().redDiamond; }
};

// One kind of claim and how to reach it. The first name in `way` is opened from the menu and the
// others are pressed in turn; `stamp` is the node that appears once the claim is taken.
struct Claim {
  std::string_view method;
  std::vector<std::string_view> way;
  std::string_view button;
  std::string_view stamp;
  // The server's whole balance after one payment, not a difference, so the account must hold no
  // red diamonds before the claim.
  int64_t redDiamonds;
  /// The record that a lost reply asks at once, which shows the claim taken; none where the retry alone settles it.
  std::string_view record = {};
};

// The mail is the only row with a record, so it is the only one whose lost reply could be settled
// without a second press.
const Claim kClaims[] = {
    {"rcMailAttachment", {"btnMail", kWelcomeMail}, "btnGet", "MailDetailAlertLayer/imgState", 3000, "pullMails"},
    {"recvDayTaskRw", {"btnTask"}, "task8/btnGet", "task8/imgYlq", 100},
    {"rcInviteAchieve", {"btnShare", "btnTab2"}, "award1/btnGet", "award1/imgYlq", 5000},
};

class ClaimTest : public SocialDialogsTest, public testing::WithParamInterface<size_t> {
 protected:
  const Claim& claim = kClaims[GetParam()];

  // Makes every row claimable whichever one is running: one friend for the invitation award and
  // two steps for the frog task. The way is then walked from its second name on, which for the
  // task is no step at all.
  void SetUp() override {
    begin();
    inviteFriends(1);
    finishTask(TaskId::kFrogRw, 2);
    idle(121);  // Until the achievements of the login are stale.
    openFromMenu(claim.way.front());
    for (const std::string_view step : std::span(claim.way).subspan(1)) press(step);
  }
};

// None of the three faults pays, so each must leave the button usable and the stamp hidden.
TEST_P(ClaimTest, SurvivesFailuresAndPaysOnceForADoubleTap) {
  for (const char* fault : {"13", "refuse", "garbage"}) {
    driver().server().fail(claim.method, fault);
    press(claim.button);
    EXPECT_TRUE(isEnabled(claim.button)) << fault;
    EXPECT_FALSE(driver().shows(claim.stamp)) << fault;
  }
  // One request for each fault. Reading them here clears the count, so the double tap below is
  // judged by its own requests.
  EXPECT_THAT(calls(claim.method), SizeIs(3));

  // The delay keeps the first request unanswered while the second press lands; without it the
  // first could be finished already and the double tap would prove nothing.
  driver().server().fail(claim.method, "delay=2");
  press(claim.button);
  press(claim.button);
  dismissReward();
  EXPECT_THAT(calls(claim.method), SizeIs(1));
  EXPECT_TRUE(driver().shows(claim.stamp));
  EXPECT_EQ(redDiamonds(), claim.redDiamonds);
}

// The first press is paid without the game knowing it, and the second asks again and is told so.
// That makes two requests but one payment, in the server's account and in the wallet alike.
TEST_P(ClaimTest, IsNotPaidAgainAfterALostReplyAndShowsAsTaken) {
  // Refused, the record leaves the claim to its retry.
  if (!claim.record.empty()) driver().server().fail(claim.record, "refuse");
  driver().server().fail(claim.method, "lose-reply");
  press(claim.button);
  press(claim.button);
  EXPECT_TRUE(toasts("上次联网请求成功了！"));
  // Not every claim need show a reward dialog when found paid by its retry, so it is dismissed
  // only if present.
  if (driver().shows("GotItemAlertLayer")) dismissReward();
  EXPECT_THAT(calls(claim.method), SizeIs(2));
  EXPECT_TRUE(driver().shows(claim.stamp));
  EXPECT_EQ(redDiamonds(), claim.redDiamonds);
  EXPECT_EQ(pets().wallet().getRedDiamond(), driver().server().account().redDiamond);
}

// The parameter is an index into kClaims, so a new row is tested without further change; its
// method names the test and must therefore be unique.
INSTANTIATE_TEST_SUITE_P(SocialDialogs, ClaimTest, testing::Range<size_t>(0, std::size(kClaims)),
                         [](const auto& info) { return std::string(kClaims[info.param].method); });

// The clock is set four seconds before midnight and the answer takes six, so the claim is made on
// one day and answered on the next.
TEST_F(SocialDialogsTest, ADayTaskClaimedJustBeforeMidnightAndAnsweredAfterIsShownOnce) {
  auto& game = begin();
  game.clock().advance(static_cast<double>(ZyTime::getOneDayRemainTime(ZyTime::GetCurrentTime()) - 4));
  game.wait(0.5);
  finishTask(TaskId::kFrogRw, 2);
  openFromMenu("btnTask");
  const int64_t before = pets().wallet().getRedDiamond();
  game.server().fail("recvDayTaskRw", "delay=6");
  press("task8/btnGet");
  game.until("GotItemAlertLayer", 10);
  // Proves that midnight really passed in between: six seconds ago was the day before today.
  // Without it the test could pass without ever crossing the day.
  EXPECT_EQ(ZyTime::GetDay(ZyTime::GetCurrentTime() - 6) + 1, ZyTime::GetToday());
  const int64_t paid = pets().wallet().getRedDiamond() - before;
  EXPECT_EQ(paid, 100);
  EXPECT_EQ(game.text("GotItemAlertLayer/labValue"), getRmbStr(static_cast<double>(paid)));
  dismissReward();
  game.wait(1);
  EXPECT_FALSE(game.shows("GotItemAlertLayer"));
  EXPECT_THAT(calls("recvDayTaskRw"), SizeIs(1));
}

// Claimed in the day's last seconds, the task's reply is lost; the server, whose day had turned as it paid, answers
// its retry after midnight "done already". What it paid is shown once, and the new day's task is left as it is.
TEST_F(SocialDialogsTest, ADayTaskInDoubtAcrossMidnightFoundTakenByItsRetryIsShownOnce) {
  auto& game = begin();
  game.clock().advance(static_cast<double>(ZyTime::getOneDayRemainTime(ZyTime::GetCurrentTime()) - 4));
  game.wait(0.5);
  finishTask(TaskId::kFrogRw, 2);
  openFromMenu("btnTask");
  const int64_t before = pets().wallet().getRedDiamond();
  game.server().fail("recvDayTaskRw", "lose-reply");
  press("task8/btnGet");
  game.wait(5);
  ASSERT_EQ(ZyTime::GetDay(ZyTime::GetCurrentTime() - 5) + 1, ZyTime::GetToday());
  ASSERT_TRUE(pets().doubts().idInDoubt("recvDayTaskRw"));
  // Records task 8 as received today on the server, as if its day had turned before it paid. The
  // retry is then refused as done, though the player's claim belongs to yesterday.
  game.server().editAccount([](Account& account) { account.dayTasksReceived[8] = ZyTime::GetToday(); });

  ASSERT_TRUE(isEnabled("task8/btnGet"));
  press("task8/btnGet");
  game.until("GotItemAlertLayer", 10);
  EXPECT_TRUE(toasts("上次联网请求成功了！"));
  EXPECT_EQ(game.text("GotItemAlertLayer/labValue"), getRmbStr(100));
  dismissReward();
  game.wait(1);
  EXPECT_FALSE(game.shows("GotItemAlertLayer"));
  EXPECT_THAT(calls("recvDayTaskRw"), SizeIs(2));
  // `before` was read from the wallet ahead of the first press, so one payment of 100 is all that
  // the two requests may add.
  EXPECT_EQ(redDiamonds(), before + 100);
  EXPECT_EQ(pets().wallet().getRedDiamond(), redDiamonds());
  EXPECT_FALSE(pets().doubts().idInDoubt("recvDayTaskRw"));
}

// The same claim of the day's last seconds left in doubt with its dialog closed: the next day's task, done again, is a
// claim of its own day, paid and marked taken once, and yesterday's doubt is gone.
TEST_F(SocialDialogsTest, ADayTaskInDoubtFromYesterdayDoesNotChooseTheDayOfTodaysClaim) {
  auto& game = begin();
  game.clock().advance(static_cast<double>(ZyTime::getOneDayRemainTime(ZyTime::GetCurrentTime()) - 4));
  game.wait(0.5);
  finishTask(TaskId::kFrogRw, 2);
  openFromMenu("btnTask");
  game.server().fail("recvDayTaskRw", "lose-reply");
  press("task8/btnGet");
  game.wait(0.5);
  closeDialogs();
  game.wait(5);
  ASSERT_EQ(ZyTime::GetDay(ZyTime::GetCurrentTime() - 5) + 1, ZyTime::GetToday());
  ASSERT_TRUE(pets().doubts().idInDoubt("recvDayTaskRw"));
  // Read after yesterday's claim was paid, so the 100 expected below is today's payment alone.
  const int64_t before = redDiamonds();

  // Yesterday's progress does not carry over, so the task is done again before it can be claimed
  // for the new day.
  finishTask(TaskId::kFrogRw, 2);
  openFromMenu("btnTask");
  ASSERT_TRUE(isEnabled("task8/btnGet"));
  press("task8/btnGet");
  game.until("GotItemAlertLayer", 10);
  EXPECT_EQ(game.text("GotItemAlertLayer/labValue"), getRmbStr(100));
  dismissReward();
  EXPECT_EQ(redDiamonds(), before + 100);
  EXPECT_EQ(pets().wallet().getRedDiamond(), redDiamonds());
  EXPECT_TRUE(game.shows("task8/imgYlq")) << "offered again";
  EXPECT_FALSE(pets().doubts().idInDoubt("recvDayTaskRw"));
  // One request from yesterday and one from today: the old claim was not sent again beside the new
  // one.
  EXPECT_THAT(calls("recvDayTaskRw"), SizeIs(2));
}

// Gold is checked against the wallet's own earlier value, while diamonds are checked against the
// server's account. The first mail is settled by its retry and the second by the login after a
// restart.
TEST_F(SocialDialogsTest, AMailsGoldIsPaidOnceAfterALostAnswer) {
  auto& game = begin({.account = [](Account& account) {
    for (const char* title : {"补偿一", "补偿二"}) {
      account.mails.push_back({.id = account.mails.back().id + 1,
                               .title = title,
                               .attachment = {{ItemId::kGold, 1000}, {ItemId::kDiamond, 5}}});
    }
  }});
  openFromMenu("btnMail");
  const double gold = pets().wallet().getGold();
  for (const char* mail : {"text=补偿一", "text=补偿二"}) {
    const double before = pets().wallet().getGold();
    press(mail);
    // The mails that a lost reply pulls at once would show it taken: refused, the claim waits for its retry, or for
    // the next login.
    game.server().fail("pullMails", "refuse");
    game.server().fail("rcMailAttachment", "lose-reply");
    press("btnGet");
    // The server has marked the mail taken, but the game has no answer yet and must not add the
    // gold on a guess.
    EXPECT_EQ(pets().wallet().getGold(), before) << mail;
    EXPECT_TRUE(isEnabled("btnGet")) << mail;
    // Leaves the second mail without a retry, so that its claim is still in doubt when the game
    // restarts.
    if (mail == std::string_view("text=补偿二")) break;
    press("btnGet");
    EXPECT_TRUE(toasts("上次联网请求成功了！"));
    EXPECT_TRUE(game.shows("MailDetailAlertLayer/imgState"));
    EXPECT_EQ(pets().wallet().getGold(), before + 1000);
    press("MailDetailAlertLayer/btnClose");
  }
  // Two requests for the first mail and one for the second.
  EXPECT_THAT(calls("rcMailAttachment"), SizeIs(3));

  // Killed with the second claim unsettled: the login's pull finds that mail taken.
  game.restart();
  arrive();
  // Both mails' 1000 gold, each added once: the first must not be added again by the login that
  // settles the second.
  EXPECT_EQ(pets().wallet().getGold(), gold + 2000);
  EXPECT_EQ(pets().wallet().getDiamond(), game.server().account().diamond);
}

// While the save cannot be written, no request that pays or spends may leave the game, since its
// outcome could not be kept. Once writing works again the same button must pay as usual.
TEST_F(SocialDialogsTest, ASaveThatCannotBeWrittenIsToldOnceAndNothingIsPaidForBlind) {
  auto& game = begin();
  // A directory standing under the name of the temporary file makes opening that file for writing
  // fail. Both the farm's save and the user defaults are blocked this way.
  const std::vector<std::string> blocked{
      pets().save().getGameStatePath() + ".writing~",
      gAppMiddleMgr->device_getUserDataSavePath() + std::string(kUserDefaultFileName) + ".writing~"};
  openFromMenu("btnMail");
  press(kWelcomeMail);
  for (const std::string& path : blocked) std::filesystem::create_directory(path);
  // Changes a user default so that this file has something to write too; setting it back later
  // gives it a second chance to fail, which must not raise the dialog again.
  setValue(kSoundState, false);
  press("btnGet");
  EXPECT_TRUE(toasts("游戏进度无法保存：存档文件写入出错"));
  EXPECT_TRUE(isEnabled("btnGet"));
  auto* told = dynamic_cast<NormalAlertLayer*>(alertRoot().getAlertLayerWithId(AlertId::kSaveFailed));
  ASSERT_TRUE(told);
  EXPECT_THAT(told->getConfig().msg, testing::HasSubstr("游戏进度没能保存：存档文件写入出错"));
  game.back();
  game.wait(0.5);

  // Refused at once by its return value, and the empty chgDiamond list below confirms that nothing
  // was sent.
  EXPECT_FALSE(pets().diamonds().requestChangeDiamond({.actId = kDebugAddDiamond, .chgValue = 5}));
  press("btnGet");
  setValue(kSoundState, true);
  game.wait(2);
  EXPECT_FALSE(alertRoot().getAlertLayerWithId(AlertId::kSaveFailed)) << "told once";
  EXPECT_THAT(calls("rcMailAttachment"), IsEmpty());
  EXPECT_THAT(calls("chgDiamond"), IsEmpty());

  // The directories are empty, so a plain remove is enough. It must come before the last press,
  // which needs a save that can be written.
  for (const std::string& path : blocked) std::filesystem::remove(path);
  const double gold = pets().wallet().getGold();
  press("btnGet");
  dismissReward();
  EXPECT_THAT(calls("rcMailAttachment"), SizeIs(1));
  EXPECT_EQ(pets().wallet().getGold(), gold + 20'000);
}

TEST_F(SocialDialogsTest, TheUnsavedProgressDialogOutlivesTheSceneItWasShownOn) {
  // A new player's farm is not written for a while after the login has written it.
  auto& game = start();
  game.until("HomeScene");
  const std::filesystem::path blocked = pets().save().getGameStatePath() + ".writing~";
  std::filesystem::create_directory(blocked);
  // The directory is already in place, so the new run meets the failure while it is still changing
  // scenes; the dialog must still be there once the home scene has settled.
  game.restart();
  game.until("HomeScene");
  game.wait(5);
  EXPECT_TRUE(alertRoot().getAlertLayerWithId(AlertId::kSaveFailed));
  // Frees the path again, so that the blocked name does not outlast the test.
  std::filesystem::remove(blocked);
}

// A row has to open the mail it was built from; looking the mail up by id would open the first of
// the two for both rows.
TEST_F(SocialDialogsTest, EveryRowOpensAsItsOwnMailWhenTwoShareAnId) {
  auto& game = begin({.account = [](Account& account) {
    const devserver::Mail& welcome = account.mails.front();
    // `welcome` refers into the vector that is growing. This is sound because the new mail is
    // built from it before push_back can move the elements.
    account.mails.push_back({.id = welcome.id, .time = welcome.time - 10, .title = "同号的信", .content = "另一封"});
  }});
  openFromMenu("btnMail");
  EXPECT_TRUE(game.shows(kWelcomeMail));
  press("text=同号的信");
  EXPECT_EQ(game.text("MailDetailAlertLayer/labContent"), "另一封");
  EXPECT_TRUE(game.shows("btnClose2")) << "a mail without an attachment";
}

TEST_F(SocialDialogsTest, ALongNoticeIsShownWholeToItsEnding) {
  std::string content;
  // size() counts bytes, and a Chinese character takes three of them in UTF-8. 15,000 bytes would
  // be 5000 such characters; the digits and line breaks take one byte each, which lifts the count
  // above the 5000 asserted below.
  for (int line = 1; content.size() < 15'000; ++line) content += "第" + std::to_string(line) + "条：农场公告的内容。\n";
  content += "以上，祝您游戏愉快！";
  auto& game = begin({.account = [&](Account& account) {
    account.mails.push_back({.id = 77, .kind = devserver::Mail::Kind::kNotice, .title = "长公告", .content = content});
  }});
  ASSERT_GT(utf8Characters(content).size(), 5000u);
  openFromMenu("btnMail");
  press("text=长公告");
  EXPECT_EQ(game.text("MailDetailAlertLayer/labContent"), content);
}

// Two claims are under way at once. The welcome mail's answer comes while the second mail is open,
// and the second's while the third is open; each time the open mail must keep its own state.
TEST_F(SocialDialogsTest, ALateAnswerForOneMailLeavesAnotherAlone) {
  auto& game = begin({.account = [](Account& account) {
    account.mails.push_back({.id = 77, .title = "补偿", .attachment = {{ItemId::kDiamond, 5}}});
    account.mails.push_back({.id = 78, .title = "礼物", .attachment = {{ItemId::kDiamond, 7}}});
  }});
  openFromMenu("btnMail");
  for (const auto& [mail, delay] : {std::pair{kWelcomeMail, "delay=4"}, {"text=补偿", "delay=8"}}) {
    game.server().fail("rcMailAttachment", delay);
    press(mail);
    press("btnGet");
    // Only the first mail is closed, so the second is still open and waiting when the first answer
    // arrives.
    if (mail == kWelcomeMail) press("MailDetailAlertLayer/btnClose");
  }
  dismissReward();
  EXPECT_FALSE(game.shows("MailDetailAlertLayer/imgState"));
  // Still disabled because its own answer, delayed by eight seconds, has not come; the first
  // mail's answer must not release it.
  EXPECT_FALSE(isEnabled("btnGet"));

  press("MailDetailAlertLayer/btnClose");
  press("text=礼物");
  dismissReward();
  EXPECT_FALSE(game.shows("MailDetailAlertLayer/imgState"));
  // The third mail was never claimed, so the answer for the second may neither stamp it nor lock
  // its button.
  EXPECT_TRUE(isEnabled("btnGet"));
}

TEST_F(SocialDialogsTest, ARowShowsItsTitleOnOneLine) {
  auto& game = begin({.account = [](Account& account) {
    account.mails.push_back({.id = 77, .kind = devserver::Mail::Kind::kNotice, .title = "公告\n换行"});
    account.plunderReports.front().name = "隔壁的\r\n阿狸";
  }});
  openFromMenu("btnMail");
  // The welcome mail's title has no line break, so its height is the measure for one line.
  const float oneLine = game.node(kWelcomeMail).worldBox().height;
  for (const char* title : {"text=公告换行", "text=隔壁的阿狸"}) {
    EXPECT_NEAR(game.node(title).worldBox().height, oneLine, 0.01) << title;
  }
}

TEST_F(SocialDialogsTest, AReportsTimeIsNeverNegativeAndEmptyWithoutADate) {
  // Expected text by the name on each report: the two extreme dates show nothing, and the third
  // reads zero minutes.
  const std::map<std::string, std::string> passed{{"甲", ""}, {"乙", ""}, {"丙", "0分钟前"}};
  const int64_t times[] = {-kWholeLimit<int64_t>, kWholeLimit<int64_t>, int64_t{1'800'000'600}};
  auto& game = begin({.account = [&times](Account& account) {
    const devserver::PlunderReport report = account.plunderReports.front();
    account.plunderReports.clear();
    int number = 0;
    for (const auto& name : {"甲", "乙", "丙"}) {
      account.plunderReports.push_back(report);
      account.plunderReports.back().id += number;
      account.plunderReports.back().name = name;
      // The increment comes last, so a report's id offset and its time use the same number: 甲
      // takes times[0], 乙 times[1] and 丙 times[2].
      account.plunderReports.back().time = times[number++];
    }
  }});
  openFromMenu("btnMail");
  int seen = 0;
  for (int row = 1; game.shows("mail" + std::to_string(row)); ++row) {
    const std::string name = "mail" + std::to_string(row);
    const auto report = passed.find(game.text(name + "/labTitle"));
    if (report == passed.end()) continue;
    EXPECT_EQ(game.text(name + "/labTime"), report->second) << report->first;
    ++seen;
  }
  // Rows of other mails are skipped above, so without this count the test would pass even if none
  // of the three reports were listed.
  EXPECT_EQ(seen, 3);
}

TEST_F(SocialDialogsTest, TheRedPointIsRecountedAfterTheReportsAreRead) {
  auto& game = begin();
  idle(301);  // Until the mails of the login are stale.
  // The delay leaves time to see the waiting text before the mails arrive.
  game.server().fail("pullMails", "delay=2");
  openFromMenu("btnMail");
  EXPECT_EQ(game.text("labEmpty"), "邮件获取中，请稍候……");
  game.until("text=单机体验服公告");
  press("text=单机体验服公告");
  EXPECT_FALSE(game.shows("btnFeedback"));
  press("btnClose2");

  // Starts at 0, so a refresh that never comes fails as well. The listener counts at the moment of
  // the event, which catches one sent before the reports are marked read.
  int counted = 0;
  const Owner listener;
  regMsg(
      &listener, [&counted] { counted = pets().mailbox().getMailUnreadNum(); }, EVENT_REFRESH_REDPOINT);
  game.back();
  EXPECT_EQ(counted, 1) << "only the mail with the attachment";
}

TEST_F(SocialDialogsTest, AReportLeadsToOneRevenge) {
  auto& game = begin();
  openFromMenu("btnMail");
  game.tap(kReport);
  game.until("PlunderScene");
  game.wait(2);
  const std::vector<Json> visits = calls("matchPlunderData");
  ASSERT_THAT(visits, SizeIs(1));
  EXPECT_EQ(visits[0]["pid"].integer(), devserver::kNeighbourPid);

  // Marks the report as avenged directly, in place of fighting the battle through.
  pets().plunder().updatePlundedData(game.server().account().plunderReports.front().id);
  app->enterScene(SceneId::kHomeScene);
  arrive();
  openFromMenu("btnMail");
  EXPECT_FALSE(game.shows("btnRevenge"));
  press(kReport);
  EXPECT_TRUE(toasts("您已经复仇过了"));
  EXPECT_EQ(currentController().getSceneId(), SceneId::kHomeScene);
}

TEST_F(SocialDialogsTest, FinishedTasksComeFirstAndReceivedOnesLast) {
  auto& game = begin();
  finishTask(TaskId::kFrogRw, 5);
  finishTask(TaskId::kMergePet, 40);
  openFromMenu("btnTask");
  // World y grows upwards, so the higher row has the larger value.
  const auto isAbove = [&game](std::string_view first, std::string_view second) {
    return game.node(first).worldPosition().y > game.node(second).worldPosition().y;
  };
  EXPECT_TRUE(isAbove("task8", "task1"));
  EXPECT_EQ(game.text("task8/labProgress"), "2/2");
  EXPECT_EQ(game.text("task2/labProgress"), "40/100");
  EXPECT_FALSE(isEnabled("task2/btnGet"));
  press("task8/btnGet");
  // Once received, the finished task drops from above the unfinished ones to below them.
  EXPECT_TRUE(isAbove("task7", "task8"));
}

TEST_F(SocialDialogsTest, EntersAnInvitationCodeAndSharesTheOwn) {
  auto& game = begin();
  openFromMenu("btnShare");
  fill("editBox", game.text("labMyCode"));
  press("btnOk");
  EXPECT_TRUE(toasts("不能填自己的邀请码"));
  // The player's own code is turned down by the game itself, without asking the server.
  EXPECT_THAT(calls("acceptInvite"), IsEmpty());

  // The spaces around the code must not spoil it. The first press is refused by the network and
  // the second goes through, so a failure has to leave the entry filled and usable.
  fill("editBox", " LUMORA8888 ");
  game.server().fail("acceptInvite", "refuse");
  press("btnOk");
  press("btnOk");
  EXPECT_EQ(game.text("labInviter"), "邀请我的人的账号：10090001");
  EXPECT_FALSE(game.shows("editBox"));

  game.server().fail("share", "500");
  game.tap("btnCopy");
  game.until("text=分享失败");
  EXPECT_TRUE(isEnabled("btnCopy"));
}

TEST_F(SocialDialogsTest, TheCodeEntryClosesAfterTwoDays) {
  // Moves the registration back by 48 * 3600 - 60 = 172,740 seconds, leaving at most a minute of
  // the two days. The countdown therefore starts at zero hours and runs out while the dialog is
  // open.
  auto& game = begin({.account = [](Account& account) { account.registerTime -= 48 * 3600 - 60; }});
  openFromMenu("btnShare");
  EXPECT_THAT(game.text("labRemTime"), testing::StartsWith("填写倒计时：00:"));
  game.gone("editBox", 60);
  EXPECT_EQ(game.text("labInviter"), "已经不能填写邀请码");
}

TEST_F(SocialDialogsTest, TheCodeEntryIsClosedFromLevelTwenty) {
  auto& game = begin({.level = 20});
  openFromMenu("btnShare");
  EXPECT_EQ(game.text("labInviter"), "已经不能填写邀请码");
}

TEST_F(SocialDialogsTest, FriendsArriveAPageAtATime) {
  auto& game = begin();
  inviteFriends(25);
  openFromMenu("btnShare");
  // Opening the dialog asks for no friends; the first page is fetched only when their tab is
  // pressed.
  EXPECT_THAT(calls("getInviteChildList"), IsEmpty());
  press("btnTab3");
  for (int swipe = 0; swipe < 8; ++swipe) {
    game.drag(Vec2{360, 300}, Vec2{360, 900});
    game.wait(1);
  }
  EXPECT_TRUE(game.shows("text=好友25"));
  EXPECT_EQ(game.text("labTips"), "已经到底啦^_^");
  std::vector<int64_t> starts;
  for (const Json& page : calls("getInviteChildList")) starts.push_back(page["idx"].integer().value_or(0));
  // Ten friends a page: 25 friends need pages starting at 1, 11 and 21. The exact list also shows
  // that no page is asked twice, and that swiping on at the end asks for no fourth.
  EXPECT_THAT(starts, testing::ElementsAre(1, 11, 21));
}

TEST_F(SocialDialogsTest, WithoutRedDiamondsSharingIsAPlainMessage) {
  auto& game = begin({.onlineRules = "{rdOff={{channel={-1}}}}"});
  openFromMenu("btnShare");
  EXPECT_TRUE(alertRoot().getAlertLayerWithId(AlertId::kShareGame));
  EXPECT_FALSE(game.shows("ShareAlertLayer"));
}

}  // namespace
}  // namespace lumora
