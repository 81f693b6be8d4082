/*
 * Plays the two direct cash-out dialogs, Alipay and WeChat, as a simulated player against a test
 * server, and checks both what is on the screen and what was sent. A fixture test begins with
 * beginPaid, opens its dialog and presses its buttons. A server failure is set for an endpoint
 * just before the press it should hit, and the requests are read back afterwards with calls. The
 * rules for the Alipay form are also checked alone, through the static formRefusal.
 */
#include "app/views/alert/cashout/AliCashoutAlertLayer.h"
#include "app/views/alert/cashout/DirectCashout.h"
#include "app/views/alert/reddiamond/RedDiamondTest.h"
#include "engine/widget/EditBox.h"

namespace lumora {
namespace {

class DirectCashoutTest : public RedDiamondTest {
 protected:
  /// A player whom the server pays tier 1, and the one-time tier too.
  drive::Driver& beginPaid() {
    return begin([](Account& account) {
      account.redDiamond = 60'000;
      account.videos = 5;
      account.levelSeen = 12;
    });
  }
  void typeInto(std::string_view field, std::string_view text) {
    driver().tap(field);
    driver().type(text);
    driver().wait(0.3);
  }
};

TEST(AliCashoutFormTest, RefusesEmptyFieldsAndNamesThatAreNotChinese) {
  // Blanks around an entry are ignored but those inside a name are not: " 张三 " passes while "张 三"
  // is refused. An entry of blanks alone counts as empty, and nullopt means that the form may be
  // sent.
  const std::pair<std::pair<const char*, const char*>, std::optional<std::string_view>> cases[] = {
      {{"", "张三"}, "支付宝账号不能为空"},    {{"  ", "张三"}, "支付宝账号不能为空"},
      {{"a@b.cn", "   "}, "姓名不能为空"},     {{"a@b.cn", "Li Lei"}, "姓名必须是汉字"},
      {{"a@b.cn", "张 三"}, "姓名必须是汉字"}, {{"a@b.cn", " 张三 "}, std::nullopt},
      {{"a@b.cn", "欧阳娜娜"}, std::nullopt},
  };
  for (const auto& [form, refusal] : cases) {
    EXPECT_EQ(AliCashoutAlertLayer::formRefusal(form.first, form.second), refusal) << form.first << form.second;
  }
}

TEST_F(DirectCashoutTest, AlipaySendsOneWithdrawalAtATimeKeepsTheFormOnAFailureAndBindsTheAccount) {
  drive::Driver& game = beginPaid();
  showAliCashoutAlert({.rmb = 0.3, .tierId = 1});
  game.wait(0.5);
  // Both fields are empty here, so the notice also shows that the account is judged before the
  // name.
  press("btnCommit");
  EXPECT_EQ(game.text("labNotice"), "支付宝账号不能为空");
  typeInto("accountInput", " a@b.cn ");
  typeInto("nameInput", "Li");
  press("btnCommit");
  EXPECT_EQ(game.text("labNotice"), "姓名必须是汉字");
  EXPECT_THAT(calls("redPacketAlipayCashout"), testing::IsEmpty());

  // A lost answer: the form stays as typed, and the button comes back for another go.
  game.node<EditBox>("nameInput").setText("李雷");
  game.server().fail("redPacketAlipayCashout", "lose-reply");
  press("btnCommit");
  game.wait(25);
  EXPECT_TRUE(isEnabled("btnCommit"));
  EXPECT_EQ(game.text("accountInput"), " a@b.cn ");

  // While the answer is on its way a second tap sends nothing.
  game.server().editAccount([](Account& account) { account.tiers[1].restsUntil = 0; });
  // Forgets the requests so far, so that the single call counted below can only come from the two
  // taps that follow.
  game.server().takeRequests();
  game.server().fail("redPacketAlipayCashout", "delay=3");
  game.tap("btnCommit");
  // 0.3 seconds lie well inside the delay of 3, so the second tap comes while the first request is
  // still unanswered.
  game.wait(0.3);
  EXPECT_FALSE(isEnabled("btnCommit"));
  game.tap("btnCommit");
  game.until("AliCashoutRetAlertLayer");
  EXPECT_EQ(calls("redPacketAlipayCashout").size(), 1);
  EXPECT_FALSE(game.shows("AliCashoutAlertLayer"));
  press("AliCashoutRetAlertLayer/btnOK");

  showAliCashoutAlert({.rmb = 0.3, .tierId = 1});
  game.wait(0.5);
  EXPECT_EQ(game.text("labNotice"), "您的提现支付宝账户已经绑定，无需输入");
  EXPECT_FALSE(game.node<EditBox>("accountInput").isEnabled());
  game.server().takeRequests();
  press("btnCommit");
  const auto sent = calls("redPacketAlipayCashout");
  ASSERT_EQ(sent.size(), 1);
  EXPECT_EQ(sent[0]["account"], "a@b.cn");
  EXPECT_EQ(sent[0]["IDCname"], "李雷");
  EXPECT_EQ(sent[0]["IDCid"], "");
}

TEST_F(DirectCashoutTest, WeChatShowsTheCodeOnlyWhenTheServerGaveOne) {
  drive::Driver& game = beginPaid();
  showWxCashoutAlert({.rmb = 1, .tierId = 99});
  game.wait(0.5);
  EXPECT_EQ(game.text("labCode"), "尚未获取");
  EXPECT_FALSE(game.shows("btnCopy"));

  // However the request fails, the label must say so and the button must come back, or the next
  // round could not press it.
  for (const char* how : {"711", "0", "lose-reply"}) {
    game.server().fail("redPacketWxCashout", how);
    press("btnGet");
    game.wait(25);
    EXPECT_EQ(game.text("labCode"), "获取失败") << how;
    EXPECT_TRUE(isEnabled("btnGet")) << how;
  }
  // Clears the uses of tier 99 that the rounds above may have left on the server, before the press
  // that has to succeed.
  game.server().editAccount([](Account& account) { account.tiers[99].uses = 0; });
  press("btnGet");
  const std::string code = game.text("labCode");
  EXPECT_EQ(code.size(), 10);
  EXPECT_TRUE(game.shows("btnCopy"));
  EXPECT_FALSE(game.shows("btnGet"));
  EXPECT_EQ(calls("redPacketWxCashout").back()["id"], 99);
}

}  // namespace
}  // namespace lumora
