#include <limits>

#include <fmt/format.h>

#include "devserver/StandInTest.h"

namespace lumora::devserver {
namespace {

using LegacyActivitiesTest = StandInTest;

// The doubled braces come out as single ones: 2 gives {"id": 2}.
std::string day(int id) { return fmt::format(R"({{"id": {}}})", id); }

TEST_F(LegacyActivitiesTest, TheFundIsBoughtOnceAndPaysEachLoginDayOnce) {
  EXPECT_EQ(call("recvFundItem", day(1)).code, 302);
  EXPECT_EQ(call("buyFund").code, 94);
  // The price is 2000, so 500 are left after buying.
  server->editAccount([](Account& account) { account.redDiamond = 2500; });
  EXPECT_EQ(call("buyFund")["rDiamond"], 500);
  EXPECT_EQ(call("buyFund").code, 301);
  EXPECT_EQ(call("pullData")["fund"].dump(), R"({"buyed":1,"loginTl":1,"recvIds":[]})");

  // The second login day has not come yet, which has its own code, apart from a day already paid
  // (303) and a fund not bought (302).
  EXPECT_EQ(call("recvFundItem", day(2)).code, 304);
  EXPECT_EQ(call("recvFundItem", day(1))["rDiamond"], 600);
  EXPECT_EQ(call("recvFundItem", day(1)).code, 303);
  // The refused claims before this have left the stored balance alone: 500 and the first day's
  // 100.
  EXPECT_EQ(server->account().redDiamond, 600);

  clock.advance(kDay);
  // After the clock has moved a day on, this login makes the second fund day due.
  login();
  // As the server answers a fund day: the balance alone, the day's row telling what it added.
  const Answer secondDay = call("recvFundItem", day(2));
  EXPECT_EQ(secondDay["rDiamond"], 720);
  EXPECT_FALSE(secondDay.data.contains("addRd"));
  EXPECT_EQ(call("pullData")["fund"].dump(), R"({"buyed":1,"loginTl":2,"recvIds":[1,2]})");
  // An id outside the fund's days is a bad request, not a day still to come, which would be 304.
  EXPECT_EQ(call("recvFundItem", day(31)).code, 11);
}

TEST_F(LegacyActivitiesTest, AStoredCountAtTheEndOfItsRangeOverflowsNoSum) {
  server->editAccount([](Account& account) {
    account.loginDays = 3;
    // Taking the lowest int64_t from 3 would overflow. The expected count of 3 is what a stored 0
    // would give.
    account.fund = {.bought = true, .loginDaysBefore = std::numeric_limits<int64_t>::min()};
    account.oldWheel = {.day = std::numeric_limits<int64_t>::max(), .freeTurns = std::numeric_limits<int64_t>::min()};
  });
  // The values are read back after a restart, where the day is held to kWholeLimit and the
  // negative turns become 0.
  restart();
  EXPECT_EQ(call("pullData")["fund"]["loginTl"], 3);
  EXPECT_EQ(server->account().oldWheel.day, kWholeLimit<int64_t>);
  EXPECT_EQ(server->account().oldWheel.freeTurns, 0);
}

TEST_F(LegacyActivitiesTest, TheOlderWheelTurnsOnceFreeAndOnceMoreAVideo) {
  const Answer turn = call("rotDw");
  EXPECT_EQ(turn["freeCount"], 0);
  EXPECT_EQ(turn["rDiamond"], server->account().redDiamond);
  EXPECT_GT(server->account().redDiamond, 0);
  EXPECT_EQ(call("rotDw").code, 401);
  // adCount tells how many videos are left, from 4 down to 0, so five can be watched. Each gives
  // one turn, which is used before the next video.
  for (int video = 4; video >= 0; --video) {
    const Answer opened = call("rotDwOpenAd");
    EXPECT_EQ(opened["adCount"], video);
    EXPECT_EQ(opened["freeCount"], 1);
    EXPECT_EQ(call("rotDw").code, 0);
  }
  EXPECT_EQ(call("rotDwOpenAd").code, 405);
  clock.advance(kDay);
  // A new day brings a free turn again, with no video before it.
  EXPECT_EQ(call("rotDw").code, 0);
}

TEST_F(LegacyActivitiesTest, TheBoardWalksThrowsAndTheMovesThatCellsOrder) {
  const Answer board = call("getChessData");
  ASSERT_EQ(board["cellIds"].elements().size(), 28);
  EXPECT_EQ(board["index"], 0);
  EXPECT_EQ(board["dice"], 3);
  // A costType of 1 is a throw that uses up a die; 0 is the move that a cell has ordered, which
  // costs none.
  const auto move = [&](int cells, int cause) {
    return call("chessThrowDice", fmt::format(R"({{"num": {}, "costType": {}}})", cells, cause));
  };
  EXPECT_EQ(move(7, 1).code, 11);
  // No cell has ordered a move yet. Neither this refusal nor the one above costs a die, as two of
  // three are left after the next throw.
  EXPECT_EQ(move(2, 0).code, 503);

  // Cell 7 (index 6) moves the pet on by two, and only that move is taken.
  const Answer onward = move(6, 1);
  EXPECT_EQ(onward["index"], 6);
  EXPECT_EQ(onward["dice"], 2);
  EXPECT_EQ(onward["info"].dump(), R"({"c":2,"t":7})");
  // The ordered move must be of exactly the ordered length, and a wrong try leaves it open for the
  // right one below.
  EXPECT_EQ(move(3, 0).code, 503);
  const int64_t before = server->account().redDiamond;
  const Answer box = move(2, 0);
  EXPECT_EQ(box["index"], 8);
  EXPECT_EQ(box["info"]["t"], 5);
  EXPECT_EQ(box["rDiamond"], before + 1000);
  // The order is used up by the move that carried it out, so the box cannot be reached by it
  // twice.
  EXPECT_EQ(move(2, 0).code, 503);

  // A finger guess pays once, and only when won.
  const Answer guess = move(4, 1);
  EXPECT_EQ(guess["index"], 12);
  EXPECT_EQ(guess["info"]["t"], 3);
  // A lost guess is refused and stays open, so the win after it still pays; the win closes it.
  EXPECT_EQ(call("chessGueFgRet", R"({"retVal": 0})").code, 505);
  EXPECT_EQ(call("chessGueFgRet", R"({"retVal": 1})")["addRd"], 300);
  EXPECT_EQ(call("chessGueFgRet", R"({"retVal": 1})").code, 503);

  EXPECT_EQ(move(6, 1).code, 0);
  // The throws of 6, 4 and 6 have used the three dice, while the ordered move by two took none.
  EXPECT_EQ(move(1, 1).code, 501);
  for (int videos = 4; videos >= 0; --videos) EXPECT_EQ(call("chessOpenAd")["adCount"], videos);
  EXPECT_EQ(call("chessOpenAd").code, 504);
  // Each of the five videos added one die to the empty store.
  EXPECT_EQ(call("getChessData")["dice"], 5);
}

TEST_F(LegacyActivitiesTest, ABackwardMoveGoesRoundAndAForwardOneStopsOnTheLastCell) {
  call("getChessData");
  server->editAccount([](Account& account) {
    account.board.index = 1;
    // A move of costType 0 is taken only when it matches the one pending, so the test sets it up
    // here.
    account.board.pendingMove = -3;
  });
  // 1 - 3 is -2, which goes round the 28 cells to 26.
  EXPECT_EQ(call("chessThrowDice", R"({"num": -3, "costType": 0})")["index"], 26);
  server->editAccount([](Account& account) { account.board.index = 25; });
  // 25 + 6 would be 31, but the walk ends at 27, the last index.
  EXPECT_EQ(call("chessThrowDice", R"({"num": 6, "costType": 1})")["index"], 27);
  // Only one of the three dice has been thrown, so here it is the last cell that stops the pet and
  // not a lack of dice.
  EXPECT_EQ(call("chessThrowDice", R"({"num": 1, "costType": 1})").code, 501);
}

TEST_F(LegacyActivitiesTest, TheDirectCashOutsCheckTheTierAndTheAlipayAccountStaysBound) {
  server->editAccount([](Account& account) { account.redDiamond = 4500; });
  const Answer wx = call("redPacketWxCashout", R"({"id": 99, "money": 0.45})");
  // 0.45 costs 4500, so 10,000 diamonds make one unit of money and nothing is left.
  EXPECT_EQ(wx["rDiamond"], 0);
  // A missing code counts as an empty text and fails on its length.
  EXPECT_EQ(wx["exCode"].string().value_or("").size(), 10);
  EXPECT_EQ(call("redPacketWxCashout", R"({"id": 99, "money": 0.45})").code, 705);
  EXPECT_EQ(call("redPacketWxCashout", R"({"id": 2, "money": 2})").code, 701);

  const auto alipay = [&](std::string_view account, std::string_view name) {
    return call("redPacketAlipayCashout",
                fmt::format(R"({{"IDCid": "", "IDCname": "{}", "account": "{}", "id": 1, "money": 0.3}})", name,
                            account))
        .code;
  };
  // Balance, videos, level and birth year are all filled in, so that the codes below turn on the
  // account and the name.
  server->editAccount([](Account& account) {
    account.redDiamond = 10'000'000;
    account.videos = account.levelSeen = 10;
    account.birthYear = 1990;
  });
  EXPECT_EQ(alipay(" ", "张三"), 11);
  EXPECT_EQ(alipay("a@b.cn", ""), 11);
  // The spaces around the account are dropped before it is stored, as the pulled data shows; an
  // account of spaces alone counts as empty above.
  EXPECT_EQ(alipay(" a@b.cn ", "张三"), 0);
  const Answer pulled = call("redPacketPullData");
  EXPECT_EQ(pulled["account"], "a@b.cn");
  EXPECT_EQ(pulled["name"], "张三");
  clock.advance(kDay);
  // Another account is refused even on a new day, and the bound one is paid right after it, so 710
  // is about the binding and not a daily limit.
  EXPECT_EQ(alipay("c@d.cn", "李四"), 710);
  EXPECT_EQ(alipay("a@b.cn", "张三"), 0);
  // One order from the first cash-out and two from Alipay; the refused calls have left none.
  EXPECT_EQ(call("redPacketPullOrders")["orders"].elements().size(), 3);
}

}  // namespace
}  // namespace lumora::devserver
