// The red-diamond fund, the older wheel and the dice board: activities that the client still speaks, though no
// screen of its own opens them.
#include "app/configs/rows/RedDiamondRows.h"
#include "devserver/methods/Methods.h"

namespace lumora::devserver {
namespace {

/// Red diamonds; the client shows no price, so the player finds out here.
constexpr int64_t kFundPrice = 2000;

constexpr int64_t kOldWheelFreeTurns = 1;
constexpr int64_t kOldWheelVideoTurns = 5;
// Prizes and weights share their index, so both lists must keep the same length and order.
constexpr int64_t kOldWheelPrizes[] = {100, 200, 300, 500, 800, 1000};
// The weights add up to 100 and read as percentages: 1000 comes up in 3 of 100 turns, and a turn
// pays 301 on average.
constexpr double kOldWheelWeights[] = {30, 25, 20, 15, 7, 3};

// The numbers go to the client, as cellIds and as `t`, so they must not be renumbered.
enum class Cell { kBlank = 0, kGain = 1, kDie = 2, kGuess = 3, kLoss = 4, kBox = 5, kBack = 6, kOn = 7 };
using enum Cell;
/// Each move cell sends the pet to a cell without an action, so that no move chains into another.
constexpr Cell kBoard[] = {kBlank, kGain, kDie,   kGain, kGuess, kLoss, kOn,   kGain, kBox,   kBlank,
                           kBack,  kGain, kGuess, kDie,  kGain,  kLoss, kOn,   kGain, kBlank, kBack,
                           kGuess, kGain, kDie,   kLoss, kGain,  kOn,   kGain, kBox};
constexpr int64_t kCells = std::size(kBoard);
constexpr int64_t kLastCell = kCells - 1;
constexpr int64_t kDicePerDay = 3;
constexpr int64_t kBoardVideosPerDay = 5;
// From the move cells in kBoard this leads forward to 8, 18 or 27 and back to 8 or 17. None of
// these is a move cell, but another distance or board has to be checked again.
constexpr int64_t kMoveCells = 2;
constexpr int64_t kGains[] = {50, 100, 200, 300};
constexpr int64_t kLosses[] = {50, 100};
constexpr int64_t kBoxPrize = 1000;
constexpr int64_t kGuessPrize = 300;
/// The die as the client throws it.
constexpr int64_t kDieFaces = 6;
/// What the client answers a finger guess with; it always wins.
constexpr int64_t kGuessWon = 1;

enum class MoveCause { kByCell = 0, kByThrow = 1 };

// A fund bought on the account's fifth login day stores 4, so that day gives 1 and the next login
// day 2.
int64_t fundLoginDays(const Account& account) { return account.loginDays - account.fund.loginDaysBefore; }

Reply buyFund(Call& call) {
  Account& account = call.account;
  if (account.fund.bought) return Code::kFundBought;
  if (account.redDiamond < kFundPrice) return Code::kNotEnough;
  account.redDiamond -= kFundPrice;
  // The day of purchase is its first login day.
  account.fund = {.bought = true, .loginDaysBefore = account.loginDays - 1};
  return Json::Object{{"rDiamond", account.redDiamond}};
}

Reply receiveFundDay(Call& call) {
  Account& account = call.account;
  const int64_t day = call.params.integer("id", 1);
  const FundRow* row = call.tables.fund().find(static_cast<int>(day));
  if (!row) throw BadRequest("id");
  if (!account.fund.bought) return Code::kFundNotBought;
  // Days missed earlier stay open: with three login days, days 1 to 3 can each be claimed.
  if (day > fundLoginDays(account)) return Code::kNotEarned;
  // Comes last of the checks, so that a refused claim leaves no mark.
  if (!receiveOnce(account.fund.received, day)) return Code::kAlreadyClaimed;
  return call.grantKnownRedDiamonds(row->reward);
}

void refillOldWheel(Call& call) {
  OldWheelState& wheel = call.account.oldWheel;
  // The exchange stores today and hands back the day before it, so one line both tests and marks
  // the refill. Turns are then set and not added, so none carry over to a new day.
  if (std::exchange(wheel.day, call.today()) == call.today()) return;
  wheel.freeTurns = kOldWheelFreeTurns;
  wheel.videoTurns = kOldWheelVideoTurns;
}

Reply turnOldWheel(Call& call) {
  // The refill has to come before the count is read, or the first turn of a day would meet
  // yesterday's number.
  refillOldWheel(call);
  OldWheelState& wheel = call.account.oldWheel;
  if (wheel.freeTurns <= 0) return Code::kNoTurnsLeft;
  --wheel.freeTurns;
  const size_t index = call.random.weightedIndex(kOldWheelWeights).value();
  Json::Object data = call.grantRedDiamonds(kOldWheelPrizes[index]);
  data["index"] = index;
  data["freeCount"] = wheel.freeTurns;
  return data;
}

// Turns one of the day's videos into a free turn, which makes at most six turns a day with the one
// given.
Reply oldWheelVideo(Call& call) {
  refillOldWheel(call);
  OldWheelState& wheel = call.account.oldWheel;
  if (wheel.videoTurns <= 0) return Code::kNoVideoTurnsLeft;
  --wheel.videoTurns;
  ++wheel.freeTurns;
  return Json::Object{{"freeCount", wheel.freeTurns}, {"adCount", wheel.videoTurns}};
}

// The board as of today. The first request of a day replaces the whole state, which takes the pet
// back to its starting cell and drops any open move or guess. Handlers must fetch the board
// through this before they read it.
BoardState& board(Call& call) {
  BoardState& board = call.account.board;
  if (board.day != call.today()) {
    board = {.day = call.today(), .dice = kDicePerDay, .videos = kBoardVideosPerDay};
  }
  return board;
}

Json::Object counters(const BoardState& board) {
  return {{"index", board.index}, {"dice", board.dice}, {"adCount", board.videos}};
}

Reply boardData(Call& call) {
  Json::Object data = counters(board(call));
  Json::Array cells;
  for (const Cell cell : kBoard) cells.push_back(static_cast<int64_t>(cell));
  data["cellIds"] = cells;
  return data;
}

/// What the cell that the pet has come to does, as {`t`, `c`}.
Json::Object land(Call& call, BoardState& board) {
  const Cell cell = kBoard[board.index];
  int64_t value = 0;
  switch (cell) {
    case kGain:
      value = call.random.pick(kGains);
      break;
    case kLoss:
      // A loss stops at the balance: with 30 red diamonds a loss of 100 takes 30.
      value = -std::min(call.account.redDiamond, call.random.pick(kLosses));
      break;
    case kBox:
      value = kBoxPrize;
      break;
    case kDie:
      ++board.dice;
      value = 1;
      break;
    case kGuess:
      // The prize waits for fingerGuess; landing here pays nothing yet.
      board.pendingGuess = true;
      break;
    case kBack:
      // The move is only noted here. The client asks for it in a second request, which throwDice
      // compares with this value.
      board.pendingMove = value = -kMoveCells;
      break;
    case kOn:
      board.pendingMove = value = kMoveCells;
      break;
    case kBlank:
      break;
  }
  // Dice and moves set a value as well, but it is no amount of red diamonds and must stay out of
  // the balance. For a loss the value is negative.
  if (cell == kGain || cell == kLoss || cell == kBox) call.grantRedDiamonds(value);
  return {{"t", static_cast<int64_t>(cell)}, {"c", value}};
}

Reply throwDice(Call& call) {
  // The namespace is needed, because the new variable already hides the function of the same name.
  BoardState& board = devserver::board(call);
  const auto cause = static_cast<MoveCause>(call.params.integer("costType", 0, 1));
  const int64_t cells = call.params.integer("num", -kCells, kCells);
  if (cause == MoveCause::kByThrow) {
    if (cells < 1 || cells > kDieFaces) throw BadRequest("num");
    // On the last cell throwing ends, even with dice left, until a new day resets the board.
    if (board.dice <= 0 || board.index == kLastCell) return Code::kNoThrowsLeft;
    --board.dice;
    // A guess left unanswered is forfeit.
    board.pendingMove = 0;
    board.pendingGuess = false;
  } else {
    // The distance must be exactly the one noted on landing, so the client cannot choose another
    // or move twice.
    if (board.pendingMove == 0 || cells != board.pendingMove) return Code::kNoCellAction;
    board.pendingMove = 0;
  }
  // Forward the pet stops on the last cell; backward it goes round.
  board.index =
      cells > 0 ? std::min(board.index + cells, kLastCell) : ((board.index + cells) % kCells + kCells) % kCells;

  Json::Object data = counters(board);
  data["info"] = land(call, board);
  // Read after land, so that a gain or loss on the new cell is included.
  data["rDiamond"] = call.account.redDiamond;
  return data;
}

Reply fingerGuess(Call& call) {
  BoardState& board = devserver::board(call);
  if (!board.pendingGuess) return Code::kNoCellAction;
  // The guess stays open after any other value and can be answered again until the next throw or
  // day.
  if (call.params.integer("retVal") != kGuessWon) return Code::kWrongGuess;
  // Cleared before the grant, so that one landing pays one prize.
  board.pendingGuess = false;
  Json::Object data = call.grantRedDiamonds(kGuessPrize);
  data.merge(counters(board));
  return data;
}

// Trades one of the day's videos for a die.
Reply boardVideo(Call& call) {
  BoardState& board = devserver::board(call);
  if (board.videos <= 0) return Code::kNoVideoThrowsLeft;
  --board.videos;
  ++board.dice;
  return counters(board);
}

}  // namespace

Json::Object fundRecord(const Call& call) {
  const FundState& fund = call.account.fund;
  // The same fields go out before the purchase, with zeros and an empty list.
  if (!fund.bought) return {{"buyed", 0}, {"loginTl", 0}, {"recvIds", Json::Array{}}};
  return {{"buyed", 1},
          {"loginTl", fundLoginDays(call.account)},
          {"recvIds", Json::Array(fund.received.begin(), fund.received.end())}};
}

Methods legacyActivityMethods() {
  return {{"buyFund", buyFund},           {"recvFundItem", receiveFundDay}, {"rotDw", turnOldWheel},
          {"rotDwOpenAd", oldWheelVideo}, {"getChessData", boardData},      {"chessThrowDice", throwDice},
          {"chessGueFgRet", fingerGuess}, {"chessOpenAd", boardVideo}};
}

}  // namespace lumora::devserver
