/*
 * Follows the wallet binding from the server's answer or the platform's bind message to the store.
 * Requests are counted to show when the data is fetched again, and restarts show what was saved.
 */
#include "app/models/user/UserManager.h"
#include "support/ModelTest.h"

namespace lumora {
namespace {

using testing::ElementsAre;

class WalletBindingTest : public ModelTest {
 protected:
  UserManager& user() { return gMgr->getUserManager(); }

  // Asks twice in a row, so a result of 1 also shows that the second call did not send beside the
  // first.
  size_t fetch(bool force = false) {
    takeMethods();
    user().requestBrelCashInfo(force);
    user().requestBrelCashInfo(/*force=*/false);
    settle();
    return takeMethods().size();
  }
};

TEST_F(WalletBindingTest, IsFetchedUntilOneAnswerSucceeds) {
  // Refused: there is no player server yet.
  fetch();
  EXPECT_FALSE(user().getBrelInfoBoolRequest());
  login();
  // A refusal leaves the question open, so the next call sends again and succeeds.
  server.fail("getBrlWithdrawData", "refuse");
  EXPECT_EQ(fetch(), 1u);
  EXPECT_FALSE(user().getBrelBoolSupportPayMethod(kBrelAuthWX));

  EXPECT_EQ(fetch(), 1u);
  EXPECT_TRUE(user().getBrelBoolSupportPayMethod(kBrelAuthWX));
  server.fail("getBrlWithdrawData", "refuse");
  // Forcing sends even after a success, and the refusal it meets does not reopen the question: the
  // next call sends nothing.
  EXPECT_EQ(fetch(/*force=*/true), 1u);
  EXPECT_EQ(fetch(), 0u);
}

TEST_F(WalletBindingTest, ABindingShowsAtOnceAndIsSavedFromTheServersAnswer) {
  login();
  const Heard bindings(EVENT_RESPONSE_BREL_BIND_INFO);
  // An error inside a delivered answer and an answer that cannot be read both end in a toast; the
  // second has no code to show.
  sendMsg(EVENT_MIDDLE_CASH_BIND_FINISHED, {200, R"({"error": 17, "str": "取消"})"});
  sendMsg(EVENT_MIDDLE_CASH_BIND_FINISHED, {500, "not JSON"});
  EXPECT_THAT(host.toasts, ElementsAre("绑定失败:code=(17)取消", "绑定失败:code=()"));

  sendMsg(EVENT_MIDDLE_CASH_BIND_FINISHED, {200, R"({"way": 20001, "str": "云朵"})"});
  // Both failures and the success were announced.
  EXPECT_EQ(bindings.size(), 3u);
  EXPECT_EQ(user().getBrelBindInfo().nickname(kBrelAuthZFB), "云朵");
  EXPECT_FALSE(user().getBrelBindInfo().isBound(kBrelAuthWX));

  advance(1.1);
  restart();
  EXPECT_TRUE(user().getBrelBindInfo().isBound(kBrelAuthZFB));
  // The name from the bind message was shown at once, but after the restart the one from the
  // server counts.
  EXPECT_EQ(user().getBrelBindInfo().nickname(kBrelAuthZFB), server.account().name);
}

TEST_F(WalletBindingTest, WalletKindsMayBeTexts) {
  // The text 20000 is read as the number of the first wallet kind. The x is dropped and must not
  // turn into the second kind, 20001.
  gUserDefaultMgr->write("kBrelBindInfo", Json::Object{{"pay_method", Json::Array{"x", "20000"}}});
  restart();
  EXPECT_TRUE(user().getBrelBoolSupportPayMethod(kBrelAuthWX));
  EXPECT_FALSE(user().getBrelBoolSupportPayMethod(kBrelAuthZFB));
}

}  // namespace
}  // namespace lumora
