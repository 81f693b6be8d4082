/*
 * Opens the feedback dialog over a running game, submits text under various server faults and
 * checks the toast, the dialog and the recorded requests. Reading the calls of a name also uses
 * them up, so a bare calls("feedback") clears the record before a count. The last test follows the
 * two routes to the service alert, from here and from the login help.
 */
#include "app/utils/NetworkManager.h"
#include "app/views/alert/MenuTest.h"
#include "app/views/alert/account/FeedbackAlertLayer.h"
#include "app/views/alert/loginhelp/LoginHelpAlertLayer.h"

namespace lumora {
namespace {

constexpr std::string_view kDialog = "FeedbackAlertLayer";
constexpr std::string_view kField = "FeedbackAlertLayer/editFeedback";
constexpr std::string_view kSent = "反馈成功，感谢您的建议";
constexpr std::string_view kFailed = "反馈失败，请稍后再尝试";

class FeedbackDialogTest : public MenuTest {
 protected:
  // Starts the game anew with the given setup, then waits 0.3 seconds for the dialog to settle
  // before anything is pressed.
  drive::Driver& openDialog(const Setup& setup = {}) {
    auto& game = begin(setup);
    showFeedbackAlert();
    game.wait(0.3);
    return game;
  }
  std::string typed() { return driver().node<EditBox>(kField).text(); }
};

TEST_F(FeedbackDialogTest, OnlyAnAnswerOf200ClosesTheDialog) {
  auto& game = openDialog();
  fill(kField, "  多出些宠物吧  ");
  calls("feedback");

  // Whatever goes wrong, the dialog keeps the text for another try, and Submit works again.
  for (const char* fault : {"13", "refuse", "lose-reply", "garbage"}) {
    game.server().fail("feedback", fault);
    press("btnSubmit");
    game.wait(0.5);
    EXPECT_TRUE(toasts(std::string(kFailed))) << fault;
    EXPECT_TRUE(game.shows(kDialog)) << fault;
    EXPECT_EQ(typed(), "  多出些宠物吧  ") << fault;
  }

  // Drops the four failed submissions, so that the count below covers the successful one alone.
  calls("feedback");
  press("btnSubmit");
  game.wait(0.5);
  const auto sent = calls("feedback");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["content"], Json("  多出些宠物吧  "));  // sent as typed
  // Only the presence of these fields is checked, as their values depend on the device the test
  // runs on.
  for (const char* field : {"pid", "device", "sysVer", "channel", "apn", "operator", "version"}) {
    EXPECT_TRUE(sent[0].contains(field)) << field;
  }
  EXPECT_TRUE(toasts(std::string(kSent)));
  EXPECT_FALSE(game.shows(kDialog));
}

TEST_F(FeedbackDialogTest, SubmitWaitsForTheAnswerAndADialogClosedMeanwhileIsNoTrouble) {
  auto& game = openDialog();
  fill(kField, "好玩");
  calls("feedback");
  // The answer is two seconds away, so the second press falls while the first request is pending
  // and must send nothing.
  game.server().fail("feedback", "delay=2");
  press("btnSubmit");
  press("btnSubmit");
  EXPECT_EQ(calls("feedback").size(), 1u);

  press("FeedbackAlertLayer/btnClose");
  EXPECT_FALSE(game.shows(kDialog));
  // The answer now arrives with no dialog left to receive it. The thanks must still be shown.
  game.wait(2);
  EXPECT_TRUE(toasts(std::string(kSent)));
}

TEST_F(FeedbackDialogTest, NothingIsSentOfflineOrEmpty) {
  auto& game = openDialog();
  calls("feedback");
  press("btnSubmit");
  EXPECT_TRUE(toasts("请输入反馈内容"));

  // With text in the field, the missing network is the one reason left to refuse.
  fill(kField, "好玩");
  gNetworkMgr->stopLinstener();
  gNetworkMgr->setNetStatus(NetworkType::kNotReachable);
  press("btnSubmit");
  EXPECT_TRUE(toasts("网络不可用，请检查网络设置"));
  EXPECT_TRUE(game.shows(kDialog));
  EXPECT_TRUE(calls("feedback").empty());
}

TEST_F(FeedbackDialogTest, TheTextStopsAt140Characters) {
  openDialog();
  std::string text;
  for (int i = 0; i < 141; ++i) text += "字";
  fill(kField, text);
  // The limit counts characters, not bytes. Each 字 takes three bytes in UTF-8, so 420 of the 423
  // bytes typed remain and no character is cut in half.
  EXPECT_EQ(typed(), text.substr(0, 140 * std::string("字").size()));
}

TEST_F(FeedbackDialogTest, ContactsShowOnlyWithRedDiamonds) {
  auto& game = openDialog();
  const float withContacts = game.node("FeedbackAlertLayer/pnlMain").contentSize().height;
  press("btnCopy1");
  // Whether copying works depends on the machine, so either toast will do; the press must be
  // answered by one of them.
  EXPECT_TRUE(toasts("已复制到剪贴板") || toasts("复制失败，请重试"));
  EXPECT_TRUE(game.shows("FeedbackAlertLayer/pnlBottom"));

  alertRoot().popAllAlertLayer();
  openDialog({.onlineRules = "{rdOff = {{channel = {-1}}}}"});
  EXPECT_FALSE(driver().shows("FeedbackAlertLayer/pnlBottom"));
  // Without the contacts the main panel gives up their space and is 200 lower than before.
  EXPECT_EQ(driver().node("FeedbackAlertLayer/pnlMain").contentSize().height, withContacts - 200);
}

// The feedback dialog and the login help reach the service the same way: its alert, in place of the dialog.
TEST_F(FeedbackDialogTest, BothWaysToTheServiceShowItsAlert) {
  auto& game = openDialog();
  driver().node<FeedbackAlertLayer>(kDialog).callServiceOnClicked();
  game.wait(0.3);
  EXPECT_FALSE(game.shows(kDialog));
  EXPECT_TRUE(game.shows("NormalAlertLayer"));
  // Closes the first alert, so that the last check can be met only by the one opened from the
  // login help.
  game.back();
  game.wait(0.3);

  showLoginHelpAlertLayer();
  game.wait(0.3);
  game.tap("LoginHelpAlertLayer/btnKefu");
  game.wait(0.3);
  EXPECT_FALSE(game.shows("LoginHelpAlertLayer"));
  EXPECT_TRUE(game.shows("NormalAlertLayer"));
}

}  // namespace
}  // namespace lumora
