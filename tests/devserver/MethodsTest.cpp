/*
 * Drives the player server over HTTP, one account method at a time, and checks the codes and
 * fields of its answers. Every test starts on a new fixture with one account logged in, calls
 * methods by name with parameters as JSON text, and compares the answer or the account that the
 * server holds. Calls add up on that account, so the order within a test matters. State that play
 * would take long to reach is written through editAccount, and waiting is done by moving the
 * virtual clock. A login replaces the session, so the calls after it act for the device that
 * logged in.
 */
#include <fmt/format.h>

#include "base/Bounded.h"
#include "devserver/StandInTest.h"

namespace lumora::devserver {
namespace {

using MethodsTest = StandInTest;

// An account stays new until an upload, however often it logs in: the fixture has logged in once
// already and isNew is still 1. The merge reward for level 7 does not move the level, which stays
// at the uploaded 6.
TEST_F(MethodsTest, AnAccountIsNewUntilItsFirstUploadAndKnowsOnlyThatLevel) {
  const Json pid = call("switch")["pid"];
  EXPECT_GT(pid.integer(), 10'090'000);
  EXPECT_EQ(login()["isNew"], 1);
  EXPECT_EQ(call("getData")["total"]["gold"], 12'000);

  upload(6);
  call("recvMergePetRw", R"({"lv": 7, "mt": 1, "newPet": 1})");
  clock.advance(kDay);
  EXPECT_EQ(login()["isNew"], 0);
  const Answer player = call("switch");
  EXPECT_EQ(player["pid"], pid);
  EXPECT_EQ(player["level"], 6);
  EXPECT_EQ(player["ct"], VirtualClock::kDefaultStart);
  // Before the upload the gold was the starting 12,000; now it is the number in the farm text that
  // upload() sends.
  EXPECT_EQ(call("getData")["total"]["gold"], 1.5e74);
  // Days are counted, not logins: the fixture's login and the one above fall on the first day, the
  // third login on the second.
  EXPECT_EQ(call("pullData")["loginDayTl"], 2);

  server->editAccount([](Account& account) { account.refused = true; });
  EXPECT_EQ(login().code, 102);
}

TEST_F(MethodsTest, AnAuthWithoutAUuidMakesANewAccountAlsoForAKnownDevice) {
  const int64_t first = server->account().pid;
  // The upload ends the first account's newness, so an isNew of 1 below can only come from another
  // account.
  upload(6);
  const std::string uuid = uuids["device"];
  // Clearing the map makes login() send an empty uuid under the same device name. Pids are handed
  // out in sequence, so the two rounds give first + 1 and first + 2, each with a uuid of its own.
  for (int fresh = 1; fresh <= 2; ++fresh) {
    uuids.clear();
    EXPECT_EQ(login()["isNew"], 1);
    EXPECT_EQ(server->account().pid, first + fresh);
    EXPECT_NE(uuids["device"], uuid);
  }
  // The uuid alone leads back to the first account, although two later ones were made for this
  // device.
  uuids["device"] = uuid;
  EXPECT_EQ(login()["isNew"], 0);
  EXPECT_EQ(call("switch")["pid"], first);
}

TEST_F(MethodsTest, EveryQueryAnswers) {
  // Each method is paired with one member that its answer must contain. Only the member's presence
  // is checked, so a query that is refused or loses the member fails under its own name.
  const std::pair<const char*, const char*> queries[] = {
      {"ht", "svrTp"},           {"fetchSignActivityData", "activity_cfg"},
      {"getRdBoxData", "rds"},   {"fetchFreeTaskData", "tasks"},
      {"getLjbCode", "code"},    {"redPacketPullData", "opts"},
      {"pullMails", "mails"},    {"getBrlWithdrawData", "pay_method"},
      {"getInviteData", "achs"}, {"getPublicMsgList", "cashout"}};
  for (const auto& [method, member] : queries) EXPECT_TRUE(call(method).data.contains(member)) << method;

  EXPECT_EQ(call("feedback", R"({"content": "好玩"})").code, 0);
  // The force parameter decides which binding is reported: 1 goes with is_bind_ali_pay, 0 with
  // is_bind_wx.
  EXPECT_EQ(call("getBrlWithdrawData", R"({"force": 1})")["is_bind_ali_pay"], 1);
  EXPECT_EQ(call("getBrlWithdrawData", R"({"force": 0})")["is_bind_wx"], 1);
  // The loop above got a code from getLjbCode; two days later the same call is refused with 976.
  clock.advance(2 * kDay);
  EXPECT_EQ(call("getLjbCode").code, 976);
}

TEST_F(MethodsTest, ARewardClaimedTwicePaysOnce) {
  // Some claims need something to draw on: a sign-in that has been counted and held boxes. The
  // refineHeld entry 2 with a count of 1 matches the t of 2 in the rcLhBox claim, and with a
  // single box held the second claim finds none.
  server->editAccount([](Account& account) {
    account.sign.count = 1;
    account.seatBoxes = {.skyDropHeld = 1, .refineHeld = {{2, 1}}};
  });
  struct Claim {
    const char* method;
    std::string params;
    // The code that the second, identical call must get.
    int again;
  };
  // The claims run in this order on one account, with the clock standing still. That is why
  // rcRdDraw repeats with 923 here, while the wheel test moves on 300 seconds between turns and is
  // paid each time.
  const Claim claims[] = {{"recvMergePetRw", R"({"lv": 10, "mt": 2, "newPet": 1})", 153},
                          {"newRecvRd", "{}", 709},
                          {"signIn2", R"({"optId": 3})", 100},
                          {"signInRetOpenAd2", R"({"optId": 3, "rdMt": 1})", 601},
                          {"rcSignActivityReward", R"({"rc_lv": 2})", 303},
                          {"recvDayTaskRw", R"({"id": 1, "type": 1})", 801},
                          {"recvTaskRw", R"({"id": 2, "type": 2})", 801},
                          {"rcRdBox", "{}", 923},
                          {"rcRdDraw", "{}", 923},
                          {"rcDwnBox", R"({"lv": 10, "id": 4})", 94},
                          {"rcLhBox", R"({"t": 2, "id": 5})", 94},
                          {"rcMailAttachment", fmt::format(R"({{"id": {}}})", server->account().mails[0].id), 303}};
  for (const auto& [method, params, again] : claims) {
    // The balance is read on the server before and after the first call. The call must raise it,
    // the answer must state the new value, and the repeat must leave it alone.
    const int64_t before = server->account().redDiamond;
    const Answer first = call(method, params);
    const int64_t after = server->account().redDiamond;
    EXPECT_GT(after, before) << method;
    // The methods name the new balance either rd or rDiamond; rd is taken where it exists.
    EXPECT_EQ(first.data.contains("rd") ? first["rd"] : first["rDiamond"], after) << method;
    EXPECT_EQ(call(method, params).code, again) << method;
    EXPECT_EQ(server->account().redDiamond, after) << method;
  }
}

// An attachment's count is a floating-point number and may lie far outside int64_t. It is cut to
// the range from 0 to kLimit before it is added, so 1e30 pays kLimit and -1e30 pays nothing.
TEST_F(MethodsTest, AMailsCountsBeyondTheRangeOfABalancePayTheLimitOfExactNumbers) {
  constexpr int64_t kLimit = kWholeLimit<int64_t>;
  const int64_t redDiamonds = server->account().redDiamond;
  server->editAccount([](Account& account) {
    account.diamond = 5;
    account.mails.push_back({.id = 90, .attachment = {{ItemId::kDiamond, 1e30}, {ItemId::kRedDiamond, -1e30}}});
    account.mails.push_back({.id = 91, .attachment = {{ItemId::kRedDiamond, 1e300}}});
  });
  const Answer first = call("rcMailAttachment", R"({"id": 90})");
  // The limit holds for the amount paid and not for the balance, which ends at 5 + kLimit.
  EXPECT_EQ(first["diamond"], 5 + kLimit);
  EXPECT_EQ(first["rDiamond"], redDiamonds);
  EXPECT_EQ(call("rcMailAttachment", R"({"id": 91})")["rDiamond"], redDiamonds + kLimit);
}

TEST_F(MethodsTest, DailyRewardsComeBackAtMidnightInChina) {
  const auto sign = [&] { return call("signIn2", R"({"optId": 1})"); };
  EXPECT_EQ(sign()["addRd"], 500);
  // The clock starts eight hours before midnight in China. After 28,799 seconds it is still the
  // first day and the second sign-in is refused; one more second begins the next day.
  clock.advance(8 * 3600 - 1);
  EXPECT_EQ(sign().code, 100);

  clock.advance(1);
  // This rule turns red diamonds off. The second day's sign-in then pays 10 through chgValue, and
  // addRd is absent from the answer.
  server->setOnlineRules("{rdOff = { {channel = {-1}} }}");
  const Answer inDiamonds = sign();
  EXPECT_EQ(inDiamonds["signDay"], 2);
  EXPECT_EQ(inDiamonds["chgValue"], 10);
  EXPECT_FALSE(inDiamonds.data.contains("addRd"));
}

TEST_F(MethodsTest, ADiamondChangeAppliesOnceAndNeverOverdraws) {
  // Gives the answer's code with the balance it reports, or -1 where it reports none, so that a
  // refusal's balance can be checked too.
  const auto change = [&](int amount, int action, const char* key) {
    const Answer answer =
        call("chgDiamond", fmt::format(R"({{"chgValue": {}, "actId": {}, "actKey": "{}"}})", amount, action, key));
    return std::pair(answer.code, answer["diamond"].integer().value_or(-1));
  };
  EXPECT_THAT(change(20, 99, "a"), testing::Pair(0, 20));
  // The same key again is answered as a success with the balance unchanged: 20, not 40.
  EXPECT_THAT(change(20, 99, "a"), testing::Pair(0, 20));
  // Action 99 pays once whatever the key, so a new key does not get it a second time. Action 1
  // below may repeat, provided that each change has its own key.
  EXPECT_EQ(change(20, 99, "b").first, 100);
  // Taking 21 from 20 is refused whole, and the answer still reports the 20.
  EXPECT_THAT(change(-21, -1, "c"), testing::Pair(94, 20));
  // The refused changes b and c leave no trace: the last key is that of the last change applied.
  EXPECT_EQ(call("pullData")["total"]["actKey"], "a");
  EXPECT_THAT(change(-20, -1, "d"), testing::Pair(0, 0));

  // A change sent again after later ones, as a retry after a lost reply does, is answered as done.
  for (const auto& [key, balance] : {std::pair{"e", 60}, {"f", 120}, {"e", 120}, {"f", 120}, {"e", 120}})
    EXPECT_THAT(change(60, 1, key), testing::Pair(0, balance)) << key;
  // The repeats of e did not become the last change, although e was the last key sent.
  EXPECT_EQ(call("pullData")["total"]["actKey"], "f");
}

TEST_F(MethodsTest, TheWheelPaysTheSectorThatItNames) {
  const Json amounts = call("getRdDrawData")["rds"];
  // The index in each turn's answer points into these eight amounts, so a later lookup relies on
  // this length.
  ASSERT_EQ(amounts.elements().size(), 8u);
  // Ten turns are on hand at the start and count gives what is left after each, 9 down to 0. The
  // 300 seconds between them keep a turn from being refused as too early.
  for (int left = 9; left >= 0; --left, clock.advance(300)) {
    const Answer turn = call("rcRdDraw");
    EXPECT_EQ(turn["addRd"], amounts.at(turn["index"].integer().value()));
    EXPECT_EQ(turn["count"], left);
  }
  EXPECT_EQ(call("rcRdDraw").code, 922);
  // A little over two hours brings back a single turn: it is taken, leaves 0, and the next is
  // refused with 922 as before.
  clock.advance(7201);
  EXPECT_EQ(call("rcRdDraw")["count"], 0);
  EXPECT_EQ(call("rcRdDraw").code, 922);
  // After eight days without a login the refusal changes to 921. Only a login fills the wheel
  // again, to ten turns, of which the first leaves 9.
  clock.advance(8 * kDay);
  EXPECT_EQ(call("rcRdDraw").code, 921);
  login();
  EXPECT_EQ(call("rcRdDraw")["count"], 9);
}

TEST_F(MethodsTest, CountsMergesAndSeatBoxes) {
  // Two identical calls are two merges, since this method has no key to tell a repeat by: 2 × 7
  // makes 14.
  call("rcWtMergePetRw", R"({"nowLv": 5, "lv": 4, "rd": 7})");
  const Answer merge = call("rcWtMergePetRw", R"({"nowLv": 5, "lv": 4, "rd": 7})");
  EXPECT_EQ(merge["count"], 2);
  EXPECT_EQ(merge["rDiamond"], 14);

  const auto dropBox = [&](int id) { return call("addDwnBox", fmt::format(R"({{"lv": 5, "id": {}}})", id)); };
  // The numbers below build on these nine boxes, so the test stops if one is refused.
  for (int box = 1; box <= 9; ++box) ASSERT_EQ(dropBox(box).code, 0);
  // Reported again, its answer lost, a box counts once.
  const Answer again = dropBox(9);
  EXPECT_EQ(again.code, 0);
  EXPECT_EQ(again["tl"], 9);
  ASSERT_EQ(dropBox(10).code, 0);
  // The day's limit is ten boxes. The eleventh is refused with 940 and the total stays at 10.
  const Answer oneTooMany = call("addDwnBox", R"({"lv": 9, "id": 11})");
  EXPECT_EQ(oneTooMany.code, 940);
  EXPECT_EQ(oneTooMany["tl"], 10);
  for (const char* box : {R"({"t": 3, "id": 7})", R"({"t": 3, "id": 7})", R"({"t": 3, "id": 8})"})
    call("addLhBox", box);

  // This getData is the restore after which box ids count anew, so the repeat of id 9 had to be
  // checked before it. Of the three addLhBox calls two had the same id, which leaves a count of 2
  // for t 3.
  const Answer farm = call("getData");
  EXPECT_EQ(farm["dwnBoxCount"], 10);
  EXPECT_EQ(farm["lhBoxs"].dump(), R"([{"c":2,"t":3}])");
  // The restore numbers the boxes anew: an old id is a new box, which the day's limit refuses.
  EXPECT_EQ(dropBox(9).code, 940);
}

TEST_F(MethodsTest, CashingOutChecksTheTierAndBooksAnOrder) {
  // The answer repeats the tier asked for whether the withdrawal is booked or refused, so that is
  // checked on each call.
  const auto withdraw = [&](int tier) {
    const Answer answer = call("brlWithdraw", fmt::format(R"({{"opt_id": {}, "wd_type": "20000"}})", tier));
    EXPECT_EQ(answer["opt"]["id"], tier);
    return answer.code;
  };
  EXPECT_EQ(withdraw(99), 710);
  // With 4500 red diamonds tier 99 goes through, a single time, and the order is booked as 0.45.
  server->editAccount([](Account& account) { account.redDiamond = 4500; });
  EXPECT_EQ(withdraw(99), 0);
  EXPECT_EQ(withdraw(99), 705);
  EXPECT_EQ(call("redPacketPullData")["onceOpt"], 1);
  EXPECT_EQ(call("redPacketPullOrders")["orders"].at(0)["money"], 0.45);

  EXPECT_EQ(withdraw(2), 701);
  EXPECT_EQ(withdraw(1), 712);
  // Balance, videos, level and birth year are now sufficient, so the one friend that tier 1 is
  // made to need is the sole reason left to refuse, with 715.
  server->editAccount([](Account& account) {
    account.redDiamond = 10'000'000;
    account.videos = account.levelSeen = 10;
    account.birthYear = 1990;
    account.tiers[1].friendsNeeded = 1;
  });
  EXPECT_EQ(withdraw(1), 715);
  EXPECT_EQ(call("getRedPacketInviteCount", R"({"optId": 1})")["count"], 0);
  // Assigning a new record puts the members that are not named, friendsNeeded among them, back to
  // their defaults. One withdrawal then goes through on each of two days; a second is refused with
  // 702 on the first day and with 711 on the next.
  server->editAccount([](Account& account) { account.tiers[1] = {.uses = 1}; });
  EXPECT_EQ(withdraw(1), 0);
  EXPECT_EQ(withdraw(1), 702);
  clock.advance(kDay);
  EXPECT_EQ(withdraw(1), 0);
  EXPECT_EQ(withdraw(1), 711);
}

TEST_F(MethodsTest, TheLaddersFillThePacketForOneWithdrawal) {
  const char* wallet = R"({"wd_type": "20001"})";
  EXPECT_EQ(call("rcFreeTaskReward", R"({"group": 1})").code, 304);
  EXPECT_EQ(call("brlFreeTaskWithdraw", wallet).code, 94);

  // The three counters are set far above what the ladders ask, so every step can be claimed at
  // once.
  server->editAccount([](Account& account) { account.sign.count = account.videos = account.levelSeen = 100'000; });
  for (const char* group : {R"({"group": 1})", R"({"group": 2})", R"({"group": 3})"}) {
    while (call("rcFreeTaskReward", group).code == 0) continue;
  }
  // The loops end at a ladder's first refusal, and only then is the packet full. The first
  // withdrawal empties it for good: the next gets 705, not the 94 of a packet not yet full.
  EXPECT_EQ(call("brlFreeTaskWithdraw", wallet)["wd_total"], 1);
  EXPECT_EQ(call("brlFreeTaskWithdraw", wallet).code, 705);
  EXPECT_EQ(call("fetchFreeTaskData")["wd_tl"], 1);
}

TEST_F(MethodsTest, TheDayTasksOpenByRegisterDayAndPayOnceEach) {
  const auto claim = [&](int group, int day) {
    return call("rcWdActivityTaskReward", fmt::format(R"({{"group": {}, "day": {}}})", group, day));
  };
  server->editAccount([](Account& account) { account.sign.count = 3; });
  // A day that has not come yet gives 304, while day 8 and group 5, which do not exist, give 11.
  EXPECT_EQ(claim(1, 2).code, 304);
  EXPECT_EQ(claim(1, 8).code, 11);
  EXPECT_EQ(claim(5, 1).code, 11);

  const Answer first = claim(1, 1);
  EXPECT_EQ(first["wd_act_amount"], 1000);
  EXPECT_EQ(first["rc_task_rw"]["day_byte"], 1);
  // Asked again, as after a lost answer: the same state, and nothing more.
  const Answer again = claim(1, 1);
  EXPECT_EQ(again["wd_act_amount"], 1000);
  EXPECT_EQ(again["add_wd_act_amount"], 0);

  // On the third register day, day 3 can be claimed though day 2 was skipped. In day_byte each
  // claimed day sets its own bit: day 1 gives 1, day 3 gives 4, together 5.
  clock.advance(2 * kDay);
  EXPECT_EQ(claim(1, 3)["rc_task_rw"]["day_byte"], 5);
  EXPECT_EQ(claim(3, 1).code, 304);
  EXPECT_EQ(claim(1, 4).code, 304);
  const Answer fetched = call("fetchWdActivityData");
  // Day 1 paid 1000 and day 3 the other 3000.
  EXPECT_EQ(fetched["wd_act_amount"], 4000);
  EXPECT_EQ(fetched["rc_task_rws"].at(0)["day_byte"], 5);
  EXPECT_EQ(fetched["task_total_list"].at(0)["total"], 3);
  EXPECT_EQ(fetched["wd_total"], 0);
}

TEST_F(MethodsTest, TheDayTaskPacketIsWithdrawnOnceAndOnlyWhenFull) {
  const char* alipay = R"({"ap_account": "a@b.cn", "ap_name": "张三"})";
  EXPECT_EQ(call("aliPayActivityWithdraw", alipay).code, 94);
  // The amount that fills the packet; the order booked from it is for 25 yuan.
  server->editAccount([](Account& account) { account.dayTask.amount = 2500; });
  // An empty account name and an unknown wallet type are refused with 11 and use nothing up: the
  // proper call after them is still the first withdrawal.
  EXPECT_EQ(call("aliPayActivityWithdraw", R"({"ap_account": "", "ap_name": "张三"})").code, 11);
  EXPECT_EQ(call("brlActivityWithdraw", R"({"wd_type": "30000"})").code, 11);
  EXPECT_EQ(call("aliPayActivityWithdraw", alipay)["wd_total"], 1);
  EXPECT_EQ(server->account().orders.at(0).yuan, 25);
  // The three ways to withdraw share one packet, so after one of them has paid, each is refused
  // and no second order appears. The tasks close with it, as the 303 below shows.
  for (const auto& [method, params] : {std::pair{"aliPayActivityWithdraw", alipay},
                                       {"wxActivityWithdraw", "{}"},
                                       {"brlActivityWithdraw", R"({"wd_type": "20000"})"}}) {
    EXPECT_EQ(call(method, params).code, 705) << method;
  }
  EXPECT_EQ(server->account().orders.size(), 1);
  EXPECT_EQ(call("rcWdActivityTaskReward", R"({"group": 2, "day": 1})").code, 303);
  EXPECT_EQ(call("fetchWdActivityData")["wd_total"], 1);
}

TEST_F(MethodsTest, PlunderLeavesAReportThatLeadsToTheFarm) {
  // The pid goes from the report into the request as JSON text, in the form in which the server
  // gave it.
  const auto revengeOn = [&](const Json& report) {
    return call("matchPlunderData", fmt::format(R"({{"level": 8, "pid": {}}})", report["pid"].dump()));
  };
  EXPECT_EQ(call("matchPlunderData", R"({"level": 8})").code, 70);
  EXPECT_EQ(call("matchPlunderData", R"({"level": 8, "pid": 5})").code, 77);
  // A report is there before anyone has raided, and it already leads to a farm with at least three
  // pets.
  EXPECT_GE(revengeOn(call("pullData")["plunderMsgList"].at(0))["pets"].elements().size(), 3u);

  // The victim's pid must be read before the next login, after which account() gives the raider's
  // account.
  const int64_t victim = server->account().pid;
  login("raider");
  upload(12);
  EXPECT_EQ(call("finishPlunder", fmt::format(R"({{"pid": {}, "gold": 1e40}})", victim)).code, 0);
  login();
  // The raid's report stands at index 1, behind the one from the start. The level of 12, which
  // only the raider uploaded, proves that its pid leads to the raider.
  const Json report = call("pullData")["plunderMsgList"].at(1);
  EXPECT_EQ(report["gold"], 1e40);
  EXPECT_EQ(revengeOn(report)["player"]["level"], 12);
}

TEST_F(MethodsTest, AnInvitedFriendEarnsAnAchievement) {
  const auto accept = [&](const std::string& code) {
    return call("acceptInvite", fmt::format(R"({{"parentCode": "{}"}})", code)).code;
  };
  // Asks for the achievement of one friend at level 5; it is refused with 961 until such a friend
  // exists.
  const char* first = R"({"tl": 1, "lv": 5})";
  const std::string ownCode = call("getInviteData")["code"].string().value();
  EXPECT_EQ(accept("short"), 964);
  EXPECT_EQ(accept(ownCode), 965);
  EXPECT_EQ(call("rcInviteAchieve", first).code, 961);

  login("friend");
  const std::string friendCode = server->account().invitation.code;
  EXPECT_EQ(accept(ownCode), 0);
  // A player accepts one invitation only: having accepted ownCode, the friend gets 963 for any
  // further one.
  EXPECT_EQ(accept("LUMORA8888"), 963);
  // Raises the friend, not the inviter, to the level that the achievement asks for.
  upload(5);

  login();
  // The inviter cannot in turn become the child of the friend invited.
  EXPECT_EQ(accept(friendCode), 973);
  EXPECT_EQ(call("getInviteChildList", R"({"idx": 1})")["childs"].at(0)["lv"], 5);
  EXPECT_EQ(call("rcInviteAchieve", first)["ach"]["status"], 2);
  EXPECT_EQ(call("rcInviteAchieve", first).code, 962);
  upload(20);
  EXPECT_EQ(accept("LUMORA8888"), 971);
  // The level is still 20, which alone gave 971, so the 970 shows that the account's age is
  // checked before its level.
  clock.advance(3 * kDay);
  EXPECT_EQ(accept("LUMORA8888"), 970);
}

TEST_F(MethodsTest, ANameChangesThreeTimes) {
  // Refused names use up no change: with 91 and 93 in between, three changes still succeed and
  // only the fourth new name meets the limit, 92. The name stays the third.
  const std::pair<const char*, int> steps[] = {{"一", 0}, {"一", 91}, {"隔壁的阿狸", 93},
                                               {"二", 0}, {"三", 0},  {"四", 92}};
  for (const auto& [name, code] : steps) {
    EXPECT_EQ(call("changeName", fmt::format(R"({{"name": "{}"}})", name)).code, code) << name;
  }
  EXPECT_EQ(call("switch")["name"], "三");
}

}  // namespace
}  // namespace lumora::devserver
