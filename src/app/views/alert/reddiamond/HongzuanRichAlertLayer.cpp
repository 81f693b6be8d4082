/*
 * Runs the board as a cycle of phases: a throw walks the pet cell by cell, the finished walk is
 * reported to the server, and the effect in the answer is shown. That effect may start another
 * walk, open a finger guess or bring the board back to rest, where the die can be thrown again.
 * data_ keeps the last accepted board, whose index counts from 0, while currentCell_ counts from
 * 1. An unusable answer to a move or a guess leads to refetch, which asks for the whole board
 * again. Answers to videos can arrive in the middle of a walk and then change only counts and
 * buttons.
 */
#include "app/views/alert/reddiamond/HongzuanRichAlertLayer.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/models/st/STManager.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/utils/Logging.h"
#include "app/utils/NumberText.h"
#include "app/utils/ResourceNames.h"
#include "app/views/alert/reddiamond/Pulse.h"
#include "base/Bounded.h"
#include "base/Runtime.h"
#include "engine/action/Actions.h"
#include "engine/anim/Skeleton.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace lumora {
namespace {

// Two cell kinds share one arrow picture, and `mirrored` turns it round for one of them.
struct CellLook {
  std::string_view picture;
  bool mirrored = false;
};
/// By cell kind.
constexpr std::array<CellLook, 8> kCellLooks{{{"#public_empty.png"},
                                              {"#public_eff_star.png"},
                                              {"#public_icon_type_4.png"},
                                              {"#public_property_11_2.png"},
                                              {"#pet_icon_2_901.png"},
                                              {"#home_box_3.png"},
                                              {"#public_icon_arrow.png", true},
                                              {"#public_icon_arrow.png"}}};
/// The pictures come in many sizes; each is shown at most this large.
constexpr float kItemSize = 56;

constexpr int kPetType = 2;
constexpr int kPetLevel = 21;
constexpr float kPetScale = 0.5f;
constexpr double kPetTimeScale = 2.2;
/// The pet stands a little below a cell's centre, so that it seems to stand on it.
constexpr float kPetDrop = 10;
constexpr double kWalkSpeed = 120;
constexpr int kDieFaces = 6;
/// What a finger guess reports, and the value of a won one.
constexpr int kGuessWon = 1;
constexpr int64_t kGuessWonValue = 9;

constexpr float kEffectFontSize = 40;
constexpr float kEffectAbovePet = 90;
constexpr float kEffectRise = 40;
constexpr double kEffectRiseSeconds = 0.5;
constexpr double kEffectFadeSeconds = 0.3;
constexpr double kPulseSeconds = 0.15;

Activities& activities() { return gMgr->getPetManager().activities(); }

// The sign of the count and not the cell kind picks the wording of a move: -3 reads "后退3步" on
// either move cell. For red diamonds 5 reads "+5", while -5 brings its own sign. A kind outside
// the switch gives an empty text.
std::string effectText(const BoardData::Landing& info) {
  const int64_t value = info.count();
  switch (info.t) {
    case BoardCell::kRedDiamonds:
    case BoardCell::kLoseRedDiamonds:
      return value > 0 ? fmt::format("+{}", value) : std::to_string(value);
    case BoardCell::kFingerGuess:
      return value == kGuessWonValue ? "猜拳赢了！" : "猜拳！";
    case BoardCell::kForward:
    case BoardCell::kBack:
      return fmt::format("{}{}步", value < 0 ? "后退" : "前进", std::abs(value));
    case BoardCell::kBlank:
      return "空白";
    case BoardCell::kExtraThrow:
      return "加骰子";
    case BoardCell::kBigBox:
      return "大宝箱";
  }
  return "";
}

bool isMove(BoardCell kind) { return kind == BoardCell::kForward || kind == BoardCell::kBack; }

}  // namespace

Vec2 BoardTrack::cellCenter(int cell) {
  // Along the bottom, up the right side, back along the top, down the left side.
  const int last = kSide - 1;
  // The corners belong to the bottom and top rows: cells 1 to 8 lie along the bottom, 9 to 14 up
  // the right, 15 to 22 back along the top and 23 to 28 down the left. Cell 28 thus gets column 0
  // and row 1, just above cell 1.
  const int place = cell - 1;
  int column = 0;
  int row = 0;
  if (place < kSide) {
    column = place;
  } else if (place < kSide + last - 1) {
    column = last;
    row = place - last;
  } else if (place < 2 * kSide + last - 1) {
    column = last - (place - (kSide + last - 1));
    row = last;
  } else {
    row = last - (place - (2 * kSide + last - 2));
  }
  // The half moves from a cell's corner to its middle: cell 1 lies at (40, 40) and cell 15, the
  // top right corner, at (600, 600).
  return {(static_cast<float>(column) + 0.5f) * kPitch, (static_cast<float>(row) + 0.5f) * kPitch};
}

int BoardTrack::nextCell(int cell, bool forward) {
  if (forward) return std::min(cell + 1, kCells);
  return cell > 1 ? cell - 1 : kCells;
}

int BoardTrack::walkLength(int cell, int cells) {
  // From cell 25 a move of 6 walks only the 3 steps left to cell 28. The bounds are in order
  // because cells is not negative here.
  if (cells >= 0) return std::clamp(kCells - cell, 0, cells);
  // A move of -30 walks 2 steps and one of -28 walks none. Widening to 64 bits comes before the
  // negation, because the lowest int has no positive counterpart.
  return static_cast<int>(-static_cast<int64_t>(cells) % kCells);
}

std::optional<float> BoardTrack::facing(const BoardData& board, int cell, bool forward) {
  // The board may list facings for fewer cells than the ring has; the caller then works out the
  // facing itself.
  if (cell < 1 || cell > std::ssize(board.scaleConfigs)) return std::nullopt;
  const std::vector<float>& facings = board.scaleConfigs[cell - 1];
  const size_t direction = forward ? 0 : 1;
  // A zero scale would make the pet vanish.
  if (direction >= facings.size() || facings[direction] == 0) return std::nullopt;
  return facings[direction];
}

void RichgameAlertLayer::init() {
  initLayout();
  view<Label>(*this, "labValue").setText(getNumberStr(gMgr->getPetManager().wallet().getRedDiamond()));
  for (Label* label : {labCount_.get(), labAdCount_.get(), labDice_.get()}) label->setText("");
  // Both buttons stay off until a board has arrived and reloadData can tell whether there are
  // throws and videos left.
  btnShaizi_->setEnabled(false);
  btnVedio_->setEnabled(false);
}

void RichgameAlertLayer::initLayout() {
  setLayout("ccs/app/alert/layer_hongzuan_rich_alert");
  setCloseButton("btnClose", "click3");
  btnShaizi_ = setClickHandler(*this, "btnShaizi", [this] { shaiziOnClicked(); });
  btnVedio_ = setClickHandler(*this, "btnVedio", [this] { vedioOnClicked(); });
  labCount_ = &view<Label>(*this, "labCount");
  labDice_ = &view<Label>(*this, "labDice");
  labAdCount_ = &view<Label>(*this, "labAdCount");

  Node& board = view(*this, "pnlMid");
  for (int cell = 1; cell <= BoardTrack::kCells; ++cell) {
    auto node = getCcsViewByName("ccs/app/alert/node_rich_cell");
    node->setName(fmt::format("nodePoint_{}", cell));
    node->setPosition(BoardTrack::cellCenter(cell));
    view<Label>(*node, "labNum").setText(std::to_string(cell));
    // The cell nodes are made once and kept by cell - 1; reloadView later changes only their
    // pictures.
    cells_[cell - 1] = board.addChild(std::move(node));
  }
  // The holder carries the position and the skeleton inside it the scale, so turning the pet with
  // a negative scale does not disturb its walk. Z order 1 keeps it below the effect text, which
  // uses 2.
  holder_ = board.add<Node>();
  holder_->setName("nodePet");
  holder_->setZOrder(1);
  pet_ = holder_->add<Skeleton>("spines/" + getSpineName(kPetType, kPetLevel) + ".json");
  pet_->setScale(kPetScale);
  pet_->setTimeScale(kPetTimeScale);
  pet_->play("idle", true);
  placePet(currentCell_);
}

void RichgameAlertLayer::onEnterTransitionFinish() {
  regMsg(
      this, [this](const Answer<BoardData>& answer) { handleResponseGetRDRichData(answer); },
      EVENT_RESPONSE_GET_RD_RICH_DATA);
  regMsg(
      this, [this](const Answer<BoardData>& answer) { handleResponseRichPointData(answer); },
      EVENT_RESPONSE_RICH_POINT_DATA);
  regMsg(
      this, [this](const Answer<BoardData>& answer) { handleResponseChessGueFgRet(answer); },
      EVENT_RESPONSE_CHESS_GUE_FG_RET);
  regMsg(
      this, [this](const Answer<BoardData>& answer) { handleResponseChessOpenAd(answer); },
      EVENT_RESPONSE_CHESS_OPEN_AD);
  // Sent after the handlers are registered, so that the answer finds its listener.
  activities().requestGetRDRichData();
}

void RichgameAlertLayer::placePet(int cell) {
  // This also drops the queued call of step, so a walk under way ends here and does not carry on
  // from the new cell.
  holder_->stopAllActions();
  holder_->setPosition(BoardTrack::cellCenter(cell) - Vec2{0, kPetDrop});
}

void RichgameAlertLayer::reloadView() {
  for (int cell = 1; cell <= BoardTrack::kCells; ++cell) {
    // Cells beyond the end of the server's list get kind 0, the empty picture.
    const size_t kind = cell <= std::ssize(data_->cellIds) ? static_cast<size_t>(data_->cellIds[cell - 1]) : 0;
    // A negative id would become a huge size_t in the cast, so this one comparison catches it
    // together with ids that are too large.
    const CellLook& look = kCellLooks.at(kind < kCellLooks.size() ? kind : 0);
    auto& picture = view<Sprite>(*cells_[cell - 1], "imgItem");
    picture.setImage(look.picture);
    picture.setFlippedX(look.mirrored);
    const Size size = picture.contentSize();
    // Pictures are only shrunk: a longest side of 112 gives 0.5, while one of 40 stays at 1. The
    // 1.f in the maximum prevents a division by zero for a picture without a size.
    picture.setScale(std::min(1.f, kItemSize / std::max({size.width, size.height, 1.f})));
  }
  // A missing index means the first cell, and index 27 becomes cell 28.
  currentCell_ = data_->index.value.value_or(0) + 1;
  placePet(currentCell_);
  reloadData();
}

// Refreshes counts and buttons without touching the pet, so it may run in the middle of a walk.
void RichgameAlertLayer::reloadData() {
  if (!data_) return;
  const int dice = data_->dice.value.value_or(0);
  const int adCount = data_->adCount.value.value_or(0);
  labDice_->setText(fmt::format("剩余次数 : {}", dice));
  labAdCount_->setText(std::to_string(adCount));
  const bool atRest = phase_ == Phase::kRest;
  // On the last cell the die stays off even with throws left, since a forward walk from there has
  // no steps.
  btnShaizi_->setEnabled(atRest && dice > 0 && data_->index.value.value_or(0) + 1 < BoardTrack::kCells);
  // While a video is pending the button is left as it is, so that a refresh does not make it
  // tappable again.
  if (!video_.isWaiting()) btnVedio_->setEnabled(adCount > 0);
}

void RichgameAlertLayer::shaiziOnClicked() {
  if (phase_ != Phase::kRest || !data_) return;
  // The throw is taken off at once for display; the server's count replaces it when the answer to
  // the move states one.
  data_->dice.value = data_->dice.value.value_or(0) - 1;
  labDice_->setText(fmt::format("剩余次数 : {}", *data_->dice.value));
  btnShaizi_->setEnabled(false);
  // The roll is made here and reaches the server only after the walk, as num_.
  const int steps = runtime().random.between(1, kDieFaces);
  labCount_->setText(std::to_string(steps));
  goAhead(steps, BoardMove::kByThrow);
  gZySTMgr->stLEHongzuanRichAlertClicked("掷骰子");
}

// Keeps the move as asked for in num_, apart from the steps really walked: a 6 thrown on cell 25
// walks 3 steps but is reported as 6. The direction is not set here; a backward move has to clear
// forward_ beforehand.
void RichgameAlertLayer::goAhead(int num, BoardMove costType) {
  num_ = num;
  costType_ = costType;
  stepsLeft_ = BoardTrack::walkLength(currentCell_, num);
  phase_ = Phase::kWalking;
  btnShaizi_->setEnabled(false);
  step();
}

// Walks one cell per call, and the end of each movement calls it again until no steps are left. A
// move of no steps comes straight to the end and is still reported.
void RichgameAlertLayer::step() {
  if (stepsLeft_ <= 0) {
    // Turned back to forward at the end of each walk, so that the next throw does not inherit a
    // backward move.
    forward_ = true;
    pet_->play("idle", true);
    labCount_->setText("");
    // Set before the request, because refetch may put the phase back to rest and must have the
    // last word.
    phase_ = Phase::kAwaitingAnswer;
    if (!activities().requestRichPointData(num_, costType_)) refetch();
    return;
  }
  // Starting the clip again on each cell would make the legs jump back to its first frame.
  if (pet_->currentClip() != "walk") pet_->play("walk", true);
  const int next = BoardTrack::nextCell(currentCell_, forward_);
  labCount_->setText(std::to_string(stepsLeft_));

  const Vec2 from = holder_->position();
  const Vec2 to = BoardTrack::cellCenter(next) - Vec2{0, kPetDrop};
  // The board's facing belongs to the cell being entered. Its sign turns the pet sideways only;
  // the height takes the absolute value, so that the pet never stands on its head.
  if (const std::optional<float> facing = BoardTrack::facing(*data_, next, forward_)) {
    pet_->setScale({*facing, std::abs(*facing)});
  } else if (to.x != from.x) {
    // The pets are drawn facing left: face the way the step goes, and keep the facing on a step up or down.
    pet_->setScale({to.x > from.x ? -kPetScale : kPetScale, kPetScale});
  }
  // Moves on as the step begins, so during the movement currentCell_ names the cell being walked
  // to.
  currentCell_ = next;
  --stepsLeft_;
  const double seconds = std::hypot(to.x - from.x, to.y - from.y) / kWalkSpeed;
  holder_->runAction(act::sequence(act::moveTo(seconds, to), act::call([this] { step(); })));
}

void RichgameAlertLayer::handleResponseGetRDRichData(const Answer<BoardData>& answer) {
  if (!answer.ok() || answer.data.cellIds.empty() || !BoardTrack::isOnBoard(answer.data.index) ||
      !answer.data.isWhole()) {
    // Asked again after a failed move: the board as last known, rather than a die that can never be thrown, or a pet
    // off the board.
    if (data_ && phase_ == Phase::kAwaitingAnswer) {
      phase_ = Phase::kRest;
      reloadView();
    }
    return;
  }
  data_ = answer.data;
  // Set before the reload, since reloadData enables the die only at rest.
  phase_ = Phase::kRest;
  guessAwaited_ = false;
  reloadView();
}

void RichgameAlertLayer::handleResponseRichPointData(const Answer<BoardData>& answer) {
  // Drops an answer that arrives when no move is waiting for one, such as after the board has
  // already been fetched again.
  if (phase_ != Phase::kAwaitingAnswer || !data_) return;
  if (!answer.ok() || !answer.data.info || !answer.data.index.value || !BoardTrack::isOnBoard(answer.data.index) ||
      !answer.data.isWhole()) {
    return refetch();
  }
  // An answer without a throw count keeps the local one, from which the throw has already been
  // taken.
  data_->dice.value = answer.data.dice.value.value_or(data_->dice.value.value_or(0));
  data_->index = answer.data.index;
  // Where the two disagree the server's cell wins, and the pet is put there without walking.
  if (currentCell_ != *answer.data.index.value + 1) {
    printInfo("board: the pet stands on cell {}, the server says {}", currentCell_, *answer.data.index.value + 1);
    reloadView();
  }
  dealwithPointData(*answer.data.info);
}

// Handles what a landing gives, and also a won guess, which the guess handlers pass in as a
// landing with the winning value.
void RichgameAlertLayer::dealwithPointData(const BoardData::Landing& info) {
  view<Label>(*this, "labValue").setText(getNumberStr(gMgr->getPetManager().wallet().getRedDiamond()));
  // A guess cell whose count is not the winning value is still undecided and needs a request of
  // its own.
  const bool guessOpen = info.t == BoardCell::kFingerGuess && info.count() != kGuessWonValue;
  if (isMove(info.t) && info.count() < 0) forward_ = false;
  if (guessOpen) {
    phase_ = Phase::kAwaitingAnswer;
    guessAwaited_ = true;
    // The request goes out before the text is shown, so its answer can come before or after the
    // text has gone; guessTextShowing_ and guessWon_ keep the two in order.
    if (!activities().requestChessGueFgRet(kGuessWon)) refetch();
  } else {
    phase_ = Phase::kShowingEffect;
  }

  guessTextShowing_ = guessOpen;
  // The landing is captured by value, because the callback runs about 0.8 seconds later, when the
  // referenced answer may be gone.
  showEffectText(effectText(info), [this, info, guessOpen] {
    if (guessOpen) {
      // The answer may have come while the guess was still on show; its result follows now.
      guessTextShowing_ = false;
      // Reading and clearing in one go shows each win once.
      if (std::exchange(guessWon_, false)) dealwithPointData({.t = BoardCell::kFingerGuess, .c = kGuessWonValue});
      return;
    }
    // A move of 0 goes to rest, as a walk without steps would send the server another move. Any
    // other count starts a walk that is reported as the cell's doing, not as a throw.
    if (isMove(info.t) && info.count() != 0) return goAhead(narrowWhole<int>(info.count()), BoardMove::kByCell);
    phase_ = Phase::kRest;
    reloadData();
  });
}

void RichgameAlertLayer::showEffectText(const std::string& text, std::function<void()> then) {
  Node& board = view(*this, "pnlMid");
  auto* label = board.add<Label>(text, TextStyle{.size = kEffectFontSize,
                                                 .color = Color::rgb(0xFFE55A),
                                                 .bold = true,
                                                 .outline = TextOutline{Color::rgb(0x7A1C14), 4}});
  label->setName("labEffect");
  label->setZOrder(2);
  label->setPosition(holder_->position() + Vec2{0, kEffectAbovePet});
  // The label rises for 0.5 seconds and fades for 0.3, then `then` runs, and last of all the label
  // removes itself.
  label->runAction(act::sequence(act::moveBy(kEffectRiseSeconds, {0, kEffectRise}), act::fadeOut(kEffectFadeSeconds),
                                 act::call(whileAlive(std::move(then))), act::removeSelf()));
}

void RichgameAlertLayer::handleResponseChessGueFgRet(const Answer<BoardData>& answer) {
  // refetch clears this flag, so a guess answer that comes after it is ignored.
  if (!guessAwaited_) return;
  guessAwaited_ = false;
  if (!answer.ok()) return refetch();
  if (guessTextShowing_) {
    guessWon_ = true;
    return;
  }
  dealwithPointData({.t = BoardCell::kFingerGuess, .c = kGuessWonValue});
}

void RichgameAlertLayer::vedioOnClicked() { video_.play(*btnVedio_, {kAdPosAddRich, {}}); }

void RichgameAlertLayer::handleResponseChessOpenAd(const Answer<BoardData>& answer) {
  // Released first, because reloadData leaves the button alone while the video is still waiting.
  video_.release();
  if (answer.ok() && data_ && !answer.data.isWhole()) {
    // The throws that the video added are the server's to count: the board is asked for again.
    if (phase_ == Phase::kRest) return refetch();
    // During a walk or an effect the board is not fetched, since an accepted board resets the
    // phase and puts the pet down elsewhere.
    return reloadData();
  }
  if (answer.ok() && data_) {
    // Only the counts are taken over; index and phase stay as they are, so that a walk under way
    // goes on undisturbed. A count that the answer leaves out keeps its old value.
    data_->adCount.value = answer.data.adCount.value.value_or(data_->adCount.value.value_or(0));
    data_->dice.value = answer.data.dice.value.value_or(data_->dice.value.value_or(0));
    labDice_->runAction(act::sequence(act::scaleTo(kPulseSeconds, 1.3f), act::scaleTo(kPulseSeconds, 1.f)));
  }
  reloadData();
}

void RichgameAlertLayer::refetch() {
  // Holds back throws until the board arrives. Clearing the guess flags below keeps an old win
  // from being shown on the new board.
  phase_ = Phase::kAwaitingAnswer;
  guessAwaited_ = false;
  guessWon_ = false;
  if (!activities().requestGetRDRichData()) phase_ = Phase::kRest;
}

void showHongzuanRichAlert() { showAlert<RichgameAlertLayer>(); }

}  // namespace lumora
