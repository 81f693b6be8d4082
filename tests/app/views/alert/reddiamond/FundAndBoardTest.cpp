#include <algorithm>
#include <climits>

#include "RedDiamondTest.h"
#include "app/utils/NumberText.h"
#include "app/views/alert/reddiamond/HongzuanInvestAlertLayer.h"
#include "app/views/alert/reddiamond/HongzuanRichAlertLayer.h"

namespace lumora {
namespace {

class FundAndBoardTest : public RedDiamondTest {
 protected:
  /// Lays today's board with the pet on that cell, three throws and five videos left. A new day lays the board anew,
  /// so it is laid for today.
  void layBoard(int64_t index) {
    drive::Driver& game = driver();
    game.server().editAccount([&game, index](Account& account) {
      account.board = {.day = (game.clock().seconds() + 8 * 3600) / 86400, .index = index, .dice = 3, .videos = 5};
    });
  }
  /// Opens the board laid so.
  void openBoardAt(int64_t index) {
    layBoard(index);
    showHongzuanRichAlert();
    driver().wait(1);
  }
};

std::string day(int id) { return "HongbaoInvestAlertLayer/cellDay" + std::to_string(id) + "/btnGet"; }

TEST(BoardTrackTest, RingsTheBoardAndStopsOnlyGoingForward) {
  const std::pair<int, Vec2> corners[] = {{1, {40, 40}},    {8, {600, 40}},  {9, {600, 120}},
                                          {15, {600, 600}}, {22, {40, 600}}, {28, {40, 120}}};
  for (const auto& [cell, centre] : corners) EXPECT_EQ(BoardTrack::cellCenter(cell), centre) << cell;
  EXPECT_EQ(BoardTrack::nextCell(28, true), 28);
  std::vector<int> visited;
  for (int cell = 2; visited.size() < 3;) visited.push_back(cell = BoardTrack::nextCell(cell, false));
  EXPECT_EQ(visited, (std::vector<int>{1, 28, 27}));
}

TEST(BoardTrackTest, TakesTheBoardsFacingOnlyWhereItGivesOne) {
  const BoardData board{.scaleConfigs = {{-0.5f, 0.6f}, {0.4f}, {0, 0}}};
  EXPECT_EQ(BoardTrack::facing(board, 1, true), -0.5f);
  EXPECT_EQ(BoardTrack::facing(board, 1, false), 0.6f);
  EXPECT_EQ(BoardTrack::facing(board, 2, true), 0.4f);
  for (const auto& [cell, forward] : {std::pair{2, false}, {3, true}, {4, true}, {0, true}}) {
    EXPECT_EQ(BoardTrack::facing(board, cell, forward), std::nullopt) << cell << forward;
  }
}

TEST_F(FundAndBoardTest, TheFundIsBoughtThenPaysItsDaysOnceEvenWhenAnAnswerIsLost) {
  drive::Driver& game = begin([](Account& account) { account.redDiamond = 500; });
  showHongzuanInvestAlert();
  game.wait(0.5);
  EXPECT_TRUE(game.shows("HongbaoInvestAlertLayer/btnInvest"));
  EXPECT_FALSE(isEnabled(day(1)));

  press("HongbaoInvestAlertLayer/btnInvest");
  EXPECT_TRUE(toasts("网络处理异常，无法领取奖励"));
  EXPECT_TRUE(isEnabled("HongbaoInvestAlertLayer/btnInvest"));
  game.server().editAccount([](Account& account) { account.redDiamond = 2500; });
  game.server().takeRequests();
  game.server().fail("buyFund", "delay=1");
  game.tap("HongbaoInvestAlertLayer/btnInvest");
  game.wait(0.3);
  EXPECT_FALSE(isEnabled("HongbaoInvestAlertLayer/btnInvest"));
  game.tap("HongbaoInvestAlertLayer/btnInvest");
  game.wait(1.5);
  EXPECT_EQ(calls("buyFund").size(), 1);
  EXPECT_TRUE(game.shows("imgYtz"));
  EXPECT_FALSE(game.shows("HongbaoInvestAlertLayer/btnInvest"));
  EXPECT_TRUE(isEnabled(day(1)));
  EXPECT_FALSE(isEnabled(day(2)));

  // The server pays, the answer is lost: the button comes back, and the server's "taken already" to the second go
  // stamps the day.
  game.server().fail("recvFundItem", "lose-reply");
  press(day(1));
  game.wait(25);
  EXPECT_TRUE(isEnabled(day(1)));
  EXPECT_EQ(game.server().account().redDiamond, 600);
  press(day(1));
  EXPECT_TRUE(toasts("上次联网请求成功了！"));
  dismissReward();
  EXPECT_TRUE(game.shows("cellDay1/imgYlq"));
  EXPECT_EQ(game.server().account().redDiamond, 600);
  EXPECT_EQ(held(), 600);
}

TEST_F(FundAndBoardTest, AFundBoughtWhoseAnswerWasLostShowsAsBoughtOnTheRetry) {
  drive::Driver& game = begin([](Account& account) { account.redDiamond = 2500; });
  showHongzuanInvestAlert();
  game.wait(0.5);
  game.server().fail("buyFund", "lose-reply");
  press("HongbaoInvestAlertLayer/btnInvest");
  game.wait(25);
  ASSERT_EQ(game.server().account().redDiamond, 500);
  ASSERT_TRUE(isEnabled("HongbaoInvestAlertLayer/btnInvest"));

  game.server().takeRequests();
  press("HongbaoInvestAlertLayer/btnInvest");
  game.wait(0.5);
  EXPECT_TRUE(toasts("上次联网请求成功了！"));
  const auto sent = game.server().takeRequests();
  EXPECT_EQ(std::ranges::count(sent, "buyFund", &devserver::RecordedCall::method), 1);
  EXPECT_EQ(std::ranges::count(sent, "pullData", &devserver::RecordedCall::method), 1);
  EXPECT_TRUE(game.shows("imgYtz"));
  EXPECT_FALSE(game.shows("HongbaoInvestAlertLayer/btnInvest"));
  EXPECT_EQ(held(), 500);
  ASSERT_TRUE(isEnabled(day(1)));
  press(day(1));
  dismissReward();
  EXPECT_EQ(held(), 600);
  EXPECT_TRUE(game.shows("cellDay1/imgYlq"));
}

TEST_F(FundAndBoardTest, AVideoDayIsPaidOnlyForAVideoWatchedToTheEnd) {
  drive::Driver& game = begin([](Account& account) {
    // Three login days since the purchase.
    account.loginDays = std::max<int64_t>(account.loginDays, 3);
    account.fund = {.bought = true, .loginDaysBefore = account.loginDays - 3, .received = {1}};
  });
  showHongzuanInvestAlert();
  game.wait(0.5);
  EXPECT_TRUE(game.shows("cellDay1/imgYlq"));
  EXPECT_TRUE(game.shows("cellDay3/imgVedio"));
  abandonVideo(day(3));
  EXPECT_TRUE(isEnabled(day(3)));
  EXPECT_THAT(calls("recvFundItem"), testing::IsEmpty());

  const int64_t before = held();
  watchVideo(day(3));
  dismissReward();
  EXPECT_EQ(held(), before + 140);
  EXPECT_TRUE(game.shows("cellDay3/imgYlq"));
  EXPECT_TRUE(isEnabled(day(2)));
}

TEST_F(FundAndBoardTest, TheBoardWalksReportsAndAsksAgainAfterAFailedMove) {
  drive::Driver& game = begin();
  showHongzuanRichAlert();
  game.wait(1);
  EXPECT_EQ(game.text("labDice"), "剩余次数 : 3");
  game.server().takeRequests();

  game.server().fail("chessThrowDice", "503");
  game.tap("btnShaizi");
  game.tap("btnShaizi");
  game.wait(8);
  const auto sent = game.server().takeRequests();
  EXPECT_EQ(std::ranges::count(sent, "chessThrowDice", &devserver::RecordedCall::method), 1);
  EXPECT_EQ(std::ranges::count(sent, "getChessData", &devserver::RecordedCall::method), 1);
  EXPECT_TRUE(isEnabled("btnShaizi"));
  // The server never moved the pet, so the board puts it back.
  EXPECT_EQ(game.node("nodePet").position(), (BoardTrack::cellCenter(1) - Vec2{0, 10}));

  // When the board cannot be had again either, the board as last known comes back.
  game.server().fail("chessThrowDice", "503");
  game.server().fail("getChessData", "503");
  press("btnShaizi");
  game.wait(8);
  EXPECT_TRUE(isEnabled("btnShaizi"));
  EXPECT_EQ(game.node("nodePet").position(), (BoardTrack::cellCenter(1) - Vec2{0, 10}));

  press("btnShaizi");
  // The server gives no facings: on its way right from the first cell the pet faces right, at its size.
  EXPECT_EQ(game.node("nodePet").children().front()->scale(), (Vec2{-0.5f, 0.5f}));
  game.wait(10);
  const auto moves = calls("chessThrowDice");
  ASSERT_GE(moves.size(), 1);
  EXPECT_EQ(moves[0]["costType"], 1);
  EXPECT_EQ(game.text("labValue"), getNumberStr(static_cast<double>(held())));
  EXPECT_EQ(game.text("labDice"), "剩余次数 : " + std::to_string(game.server().account().board.dice));

  abandonVideo("btnVedio");
  EXPECT_TRUE(isEnabled("btnVedio"));
  const int64_t dice = game.server().account().board.dice;
  watchVideo("btnVedio");
  game.wait(0.5);
  EXPECT_EQ(game.text("labDice"), "剩余次数 : " + std::to_string(dice + 1));
  EXPECT_EQ(game.text("labAdCount"), "4");
}

TEST_F(FundAndBoardTest, OnTheLastCellTheDieCannotBeThrown) {
  drive::Driver& game = begin();
  openBoardAt(27);
  EXPECT_EQ(game.node("nodePet").position(), (BoardTrack::cellCenter(28) - Vec2{0, 10}));
  EXPECT_FALSE(isEnabled("btnShaizi"));
  EXPECT_TRUE(isEnabled("btnVedio"));
}

TEST_F(FundAndBoardTest, ACellOffTheBoardIsABadAnswerAndTheBoardStaysAsLastKnown) {
  drive::Driver& game = begin();
  const Vec2 firstCell = BoardTrack::cellCenter(1) - Vec2{0, 10};
  // Past the range of an int, the index is nonsense too, not the first cell.
  for (const int64_t index :
       {int64_t{2147483647}, int64_t{-1}, int64_t{BoardTrack::kCells}, int64_t{2147483648}, INT64_MAX, INT64_MIN}) {
    openBoardAt(index);
    EXPECT_EQ(game.node("nodePet").position(), firstCell) << index;
    EXPECT_FALSE(isEnabled("btnShaizi")) << index;
    game.back();
    game.wait(1);
  }

  // Known once, the board is kept when the move fails and the board asked for again is off it.
  openBoardAt(2);
  const Vec2 third = BoardTrack::cellCenter(3) - Vec2{0, 10};
  EXPECT_EQ(game.node("nodePet").position(), third);
  layBoard(2147483647);
  game.server().takeRequests();
  game.server().fail("chessThrowDice", "503");
  press("btnShaizi");
  game.wait(8);
  EXPECT_EQ(std::ranges::count(game.server().takeRequests(), "getChessData", &devserver::RecordedCall::method), 1);
  EXPECT_EQ(game.node("nodePet").position(), third);
  EXPECT_TRUE(isEnabled("btnShaizi"));
  EXPECT_EQ(game.text("labDice"), "剩余次数 : 2");
}

Answer<BoardData> boardAnswer(std::string_view data) {
  return {NetCode::OK, fromJsonOr<BoardData>(Json::parse(data).value())};
}

// Cut to a whole number, a cell of 3.5 or 0.9 would put the pet on another cell than the server's, and 2.9 throws
// would show 2 with a die that the server may not count.
TEST_F(FundAndBoardTest, ACellOrACountThatIsNotAWholeNumberIsABadAnswer) {
  drive::Driver& game = begin();
  const Vec2 third = BoardTrack::cellCenter(3) - Vec2{0, 10};
  std::string zeros = "[0";
  for (int cell = 1; cell < BoardTrack::kCells; ++cell) zeros += ",0";
  zeros += "]";

  openBoardAt(2);
  for (const char* numbers : {R"("index": 3.5, "dice": 3)", R"("index": 0.9, "dice": 3)", R"("index": 2, "dice": 2.9)",
                              R"("index": 2, "adCount": 1.5)"}) {
    sendMsg(EVENT_RESPONSE_GET_RD_RICH_DATA, boardAnswer(fmt::format(R"({{"cellIds": {}, {}}})", zeros, numbers)));
    game.wait(0.5);
    EXPECT_EQ(game.node("nodePet").position(), third) << numbers;
    EXPECT_EQ(game.text("labDice"), "剩余次数 : 3") << numbers;
    EXPECT_EQ(game.text("labAdCount"), "5") << numbers;
    EXPECT_TRUE(isEnabled("btnShaizi")) << numbers;
  }
  game.back();
  game.wait(1);

  // A move's answer so is asked for again, and the board then stands where the server has it.
  for (const char* numbers :
       {R"("index": 4.9, "dice": 2, "info": {"t": 0, "c": 0})", R"("index": 0.9, "dice": 2, "info": {"t": 0, "c": 0})",
        R"("index": 4, "dice": 2.9, "info": {"t": 0, "c": 0})",
        R"("index": 4, "dice": 2, "info": {"t": 7, "c": 2.5})"}) {
    openBoardAt(2);
    game.server().fail("chessThrowDice", "delay=60");
    press("btnShaizi");
    game.wait(8);
    game.server().takeRequests();
    sendMsg(EVENT_RESPONSE_RICH_POINT_DATA, boardAnswer(fmt::format("{{{}}}", numbers)));
    game.wait(1);
    EXPECT_EQ(std::ranges::count(game.server().takeRequests(), "getChessData", &devserver::RecordedCall::method), 1)
        << numbers;
    const devserver::BoardState& board = game.server().account().board;
    const Vec2 served = BoardTrack::cellCenter(static_cast<int>(board.index) + 1) - Vec2{0, 10};
    EXPECT_EQ(game.node("nodePet").position(), served) << numbers;
    EXPECT_EQ(game.text("labDice"), "剩余次数 : " + std::to_string(board.dice)) << numbers;
    game.back();
    game.wait(60);
  }
}

// A cell that orders a move of more cells than the board holds leaves the board at rest once the pet has walked what
// it can, not walking for days.
TEST_F(FundAndBoardTest, AMoveOfTooManyCellsEndsAndTheBoardComesToRest) {
  drive::Driver& game = begin();
  openBoardAt(2);
  // The throw's own answer comes late; meanwhile the server answers that the pet lands on a cell going back 2^53.
  game.server().fail("chessThrowDice", "delay=60");
  press("btnShaizi");
  game.wait(8);
  sendMsg(EVENT_RESPONSE_RICH_POINT_DATA,
          {NetCode::OK, {.index = {5}, .dice = {2}, .info = BoardData::Landing{BoardCell::kBack, -0x1p53}}});
  game.wait(40);
  EXPECT_TRUE(isEnabled("btnShaizi"));
  const int cell = static_cast<int>(game.server().account().board.index) + 1;
  EXPECT_EQ(game.node("nodePet").position(), (BoardTrack::cellCenter(cell) - Vec2{0, 10}));
}

TEST(BoardTrackTest, ACellFromTheServerIsOnTheBoardOnlyWithinIt) {
  const std::pair<std::optional<int>, bool> cases[] = {
      {std::nullopt, true}, {0, true},       {BoardTrack::kCells - 1, true}, {BoardTrack::kCells, false}, {-1, false},
      {INT_MAX, false},     {INT_MIN, false}};
  for (const auto& [index, on] : cases) EXPECT_EQ(BoardTrack::isOnBoard({index}), on) << index.value_or(-99);
  EXPECT_FALSE(BoardTrack::isOnBoard({.readable = false}));
}

TEST(BoardTrackTest, AMoveWalksNoFurtherThanTheLastCellNorRoundTheWholeBoard) {
  // {cell, cells, steps}
  const std::array<std::array<int, 3>, 8> cases{{{1, 6, 6},
                                                 {25, 6, 3},
                                                 {28, 2, 0},
                                                 {3, -2, 2},
                                                 {3, -BoardTrack::kCells, 0},
                                                 {3, -BoardTrack::kCells - 1, 1},
                                                 {1, INT_MAX, BoardTrack::kCells - 1},
                                                 {2, INT_MIN, -(INT_MIN % BoardTrack::kCells)}}};
  for (const auto& [cell, cells, steps] : cases) EXPECT_EQ(BoardTrack::walkLength(cell, cells), steps) << cell << cells;
}

}  // namespace
}  // namespace lumora
