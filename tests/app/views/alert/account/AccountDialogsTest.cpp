/*
 * Plays the profile, attestation, settings, agreement and help dialogs in a running game and
 * checks the screen together with what reached the test server. A test starts the game, sometimes
 * with an edited account or online rules, presses widgets by name, then reads toasts, labels and
 * recorded calls. Faults are set on the server before the press that sends the request they are
 * meant for. Restarting the game shows which choices were saved.
 */
#include "app/models/login/LoginManager.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/utils/UserDefaultManager.h"
#include "app/views/alert/MenuTest.h"
#include "app/views/alert/account/AttestAlertLayer.h"
#include "engine/Engine.h"

namespace lumora {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

class AccountDialogsTest : public MenuTest {
 protected:
  // Needs the profile to be open. Returns right after the commit press, so the caller decides
  // whether to look before or after the server's answer.
  void rename(std::string_view name) {
    press("btnChange");
    fill("nameInput", name);
    press("btnCommit");
  }

  // Needs the page with the two inputs. A refused entry leaves that page open, so it can be called
  // again to overwrite both fields.
  void submitIdentity(std::string_view name, std::string_view number) {
    fill("nameInput", name);
    fill("uidInput", number);
    press("btnRight");
  }
};

TEST_F(AccountDialogsTest, ANewNameShowsAtOnceAndStaysOnlyWhenAccepted) {
  auto& game = begin();
  press("btnProfile");
  // The two-second delay keeps the answer away while the next checks run, so the new name they see
  // is the client's own, already trimmed of the spaces around it.
  game.server().fail("changeName", "delay=2");
  rename(" 云朵小猫 ");
  EXPECT_FALSE(game.shows("ChangeNameAlertLayer"));
  EXPECT_EQ(game.text("ProfileAlertLayer/labName"), "云朵小猫");
  game.wait(2);
  EXPECT_TRUE(toasts("昵称修改成功"));
  EXPECT_EQ(game.server().account().name, "云朵小猫");

  // The name is shown before the answer, so a failure has to roll it back to the last accepted
  // one. Code 93 has its own wording; a plain refusal gets the general one.
  for (const auto& [fault, toast] :
       {std::pair{"93", "这个昵称已经有人使用了"}, {"refuse", "昵称修改失败，请稍后再试"}}) {
    game.server().fail("changeName", fault);
    rename("别的名字");
    EXPECT_TRUE(toasts(toast)) << fault;
    EXPECT_EQ(game.text("ProfileAlertLayer/labName"), "云朵小猫") << fault;
  }
}

TEST_F(AccountDialogsTest, ANameThatIsRefusedOnTheDeviceIsNotSent) {
  auto& game = begin({.account = [](devserver::Account& account) { account.name = "小猫"; }});
  press("btnProfile");
  rename("小猫");
  EXPECT_TRUE(toasts("新昵称与当前昵称相同"));

  // A sensitive word is reported inside the dialog, which stays open, and the notice goes away as
  // soon as the text changes.
  fill("nameInput", "我是管理员");
  press("btnCommit");
  EXPECT_EQ(game.text("labNotice"), "昵称含有敏感词，请重新输入");
  fill("nameInput", "小狗");
  EXPECT_EQ(game.text("labNotice"), "");

  // With three changes on record none are left. The field still holds 小狗, which is a fresh and
  // acceptable name, so the count is the one ground for refusal.
  setValue(kChangeNameTime, 3);
  press("btnCommit");
  EXPECT_TRUE(toasts("昵称修改次数已用完"));
  EXPECT_THAT(calls("changeName"), IsEmpty());
}

TEST_F(AccountDialogsTest, TheIncomeTableStopsAtTheHighestLevel) {
  // One below the top: the rows read 99, 100, 100, so the third is held at 100 and does not become
  // 101.
  auto& game = begin({.level = 99});
  press("btnProfile");
  EXPECT_EQ(game.text("labLevel1"), "99");
  EXPECT_EQ(game.text("labLevel2"), "100");
  EXPECT_EQ(game.text("labLevel3"), "100");
}

TEST_F(AccountDialogsTest, AttestingPaysOnceAndChangesTheOpenProfile) {
  auto& game = begin();
  press("btnProfile");
  press("btnAttest");
  // The press above has already opened the dialog, so asking for a second one yields nothing.
  EXPECT_FALSE(showAttestAlert());
  press("btnRight");

  submitIdentity("Zhang", "11010519491231002x");
  EXPECT_TRUE(toasts("姓名必须是汉字"));
  // The same number ending in X is accepted below; ending in 1 it fails on its check character,
  // which the toast reports as 5.
  submitIdentity("张三", "110105194912310021");
  EXPECT_TRUE(toasts("身份号码填写错误5"));
  EXPECT_THAT(calls("realNameAuth"), IsEmpty());

  game.server().fail("realNameAuth", "refuse");
  submitIdentity(" 张三 ", "11010519491231002x");
  // The lower-case x typed above has been turned into a capital in the field, the form that the
  // number check accepts.
  EXPECT_EQ(game.text("uidInput"), "11010519491231002X");
  // The first submission was refused, but the fields keep their text, so pressing again is enough
  // to send it once more.
  press("btnRight");
  EXPECT_FALSE(game.shows("AttestAlertLayer"));
  EXPECT_TRUE(game.shows("GotItemAlertLayer"));
  // The profile underneath was open all along and must follow the result without being reopened.
  EXPECT_TRUE(game.shows("imgYRZ"));
  EXPECT_FALSE(isEnabled("btnAttest"));
  EXPECT_EQ(game.server().account().diamond, 100);
}

TEST_F(AccountDialogsTest, ACompulsoryAttestationEndsOnlyWithAnAnswerEvenWhenTheFirstIsLost) {
  auto& game = begin({.onlineRules = "{attests={{channel={-1}, level=2}}}"});
  // Neither the back key nor the close button ends the dialog under this rule; the close button
  // answers with a toast.
  game.back();
  press("AttestAlertLayer/btnClose");
  EXPECT_TRUE(toasts("请身份验证后再继续游戏"));

  press("btnRight");
  // The server carries out the request but its answer never arrives, so the client cannot yet know
  // that the reward of 100 was paid.
  game.server().fail("realNameAuth", "lose-reply");
  submitIdentity("张三", "11010519491231002X");
  press("btnRight");
  // The retry finds the first one done.
  EXPECT_TRUE(toasts("上次联网请求成功了！"));
  EXPECT_FALSE(game.shows("AttestAlertLayer"));
  EXPECT_EQ(game.server().account().diamond, 100);
  // The wallet on the device must agree with the server: one reward, although the request went out
  // twice.
  EXPECT_EQ(pets().wallet().getDiamond(), 100);
}

TEST_F(AccountDialogsTest, AnEnforcedPlayLimitCannotBeClosed) {
  auto& game = begin({.onlineRules = "{tlimits={{channel={-1}, level=2}}}"});
  for (const auto& [page, toast] :
       {std::pair{AttestPage::kOutsideHours, "该时间段无法进行游戏"}, {AttestPage::kPlayTimeUsedUp, "请明天再来"}}) {
    const Weak<AttestAlertLayer> dialog = showAttestAlert(page);
    press("btnRight");
    EXPECT_TRUE(toasts(toast));
    EXPECT_EQ(game.shows("btnLeft"), page == AttestPage::kPlayTimeUsedUp);
    ASSERT_TRUE(dialog);
    // The player has no way to close this page, so the test hides it itself and lets a frame pass
    // before the next page is opened.
    dialog->hide();
    game.frame();
  }
}

TEST_F(AccountDialogsTest, SoundStaysOffAfterARestart) {
  auto& game = begin();
  openFromMenu("btnSetting");
  ASSERT_TRUE(game.engine().audio().isMusicPlaying());
  press("btnMusic");
  press("btnEffect");
  EXPECT_FALSE(game.engine().audio().isMusicPlaying());

  game.restart();
  arrive();
  // Forgets the sounds played while starting up, so the check below covers just the opening of the
  // dialog.
  game.engine().audio().clearPlayed();
  openFromMenu("btnSetting");
  EXPECT_EQ(game.text("labMusic"), "关闭");
  EXPECT_EQ(game.text("labEffect"), "关闭");
  EXPECT_FALSE(game.engine().audio().isMusicPlaying());
  EXPECT_THAT(game.engine().audio().played(), IsEmpty());
  press("btnMusic");
  EXPECT_TRUE(game.engine().audio().isMusicPlaying());

  press("btnExitGame");
  EXPECT_TRUE(alertRoot().getAlertLayerWithId(AlertId::kExit1));
  EXPECT_FALSE(game.shows("SettingAlertLayer"));
}

TEST_F(AccountDialogsTest, TheAgreementComesBackUntilItIsAccepted) {
  // Uses start because the agreement comes up before the menu is reached. Leaving without agreeing
  // must bring it back after a restart; agreeing must be remembered.
  auto& game = start({.prepareServer = [](devserver::StandIn& server) {
    server.setOnlineRules("{showsrvs={{channel={-1}, level=2}}}");
  }});
  game.until("XieyiAlertLayer");
  game.wait(1);
  game.back();
  press("btnSecret");
  EXPECT_THAT(game.engine().lastOpenedAddress(), HasSubstr("m66b.html"));
  EXPECT_FALSE(alertRoot().getAlertLayerWithId(AlertId::kExit1));
  game.tap("btnExitGame");
  game.waitFor("the game to end", [&game] { return game.hasQuit(); });

  game.restart();
  game.until("XieyiAlertLayer");
  press("btnAgree");
  game.restart();
  arrive();
  EXPECT_FALSE(game.shows("XieyiAlertLayer"));
}

TEST_F(AccountDialogsTest, HelpTabsKeepTheirPlace) {
  auto& game = begin();
  openFromMenu("btnHelp");
  EXPECT_TRUE(game.shows("btnTab1/imgOn"));
  press("btnTab6");
  // Looks the node up anew at each call, as switching tabs takes it off the screen in between.
  const auto tableY = [&game] { return game.node("HelpNumberNode").worldPosition().y; };
  const float atTop = tableY();
  game.drag(Vec2{360, 500}, Vec2{360, 700});
  // Lets the scrolling come to rest, so that the position compared later is a final one.
  game.wait(4);
  const float scrolled = tableY();
  EXPECT_GT(scrolled, atTop);

  press("btnTab5");
  EXPECT_TRUE(game.shows("HelpRwRateNode/text=28%"));
  EXPECT_FALSE(game.shows("HelpNumberNode"));
  press("btnTab6");
  EXPECT_NEAR(tableY(), scrolled, 1);
}

}  // namespace
}  // namespace lumora
