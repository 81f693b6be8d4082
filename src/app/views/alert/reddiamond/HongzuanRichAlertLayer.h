// The red-diamond board: a pet walks a ring of cells by dice throws, and the server says what the cell it stops on
// gives. Extra throws come from videos.
#pragma once

#include <array>

#include "app/models/pet/reddiamond/Activities.h"
#include "app/uikit/dialog/AlertLayerBase.h"
#include "app/views/public/VideoButton.h"

namespace lumora {

class Button;
class Label;
class Skeleton;

/// Where the cells lie: a ring round the board, from the bottom left corner to the right, up, back and down.
struct BoardTrack {
  static constexpr int kCells = 28;
  static constexpr int kSide = 8;
  static constexpr float kPitch = 80;

  /// The centre of cell 1 to kCells, in the board's points.
  static Vec2 cellCenter(int cell);
  /// The next cell going forward, which stops at the last, or backward, which goes round.
  static int nextCell(int cell, bool forward);
  /// The steps that a move of `cells` from a cell walks: forward no further than the last cell, backward less than a
  /// whole round, which would bring the pet back to where it stands.
  static int walkLength(int cell, int cells);
  /// Whether the pet's cell in a reply, counted from 0, lies on the board; a reply that names none means the first.
  static bool isOnBoard(const Stated<int>& index) {
    return index.readable && (!index.value || (*index.value >= 0 && *index.value < kCells));
  }
  /// The board's own facing of the pet on a cell in a direction, when it gives a usable one.
  static std::optional<float> facing(const BoardData& board, int cell, bool forward);
};

class RichgameAlertLayer : public AlertLayerBase {
 public:
  RichgameAlertLayer() = default;

 protected:
  void init() override;
  void onEnterTransitionFinish() override;

 private:
  enum class Phase { kRest, kWalking, kShowingEffect, kAwaitingAnswer };

  void initLayout();
  void reloadView();
  void reloadData();
  void shaiziOnClicked();
  void goAhead(int num, BoardMove costType);
  void step();
  void dealwithPointData(const BoardData::Landing& info);
  void vedioOnClicked();
  /// A failed answer leaves the pet where it walked: the board is asked for again.
  void refetch();

  void handleResponseGetRDRichData(const Answer<BoardData>& answer);
  void handleResponseRichPointData(const Answer<BoardData>& answer);
  void handleResponseChessGueFgRet(const Answer<BoardData>& answer);
  void handleResponseChessOpenAd(const Answer<BoardData>& answer);

  void placePet(int cell);
  void showEffectText(const std::string& text, std::function<void()> then);

  std::optional<BoardData> data_;
  std::array<Weak<Node>, BoardTrack::kCells> cells_;
  int currentCell_ = 1;
  int stepsLeft_ = 0;
  bool forward_ = true;
  int num_ = 0;
  BoardMove costType_ = BoardMove::kByThrow;
  Phase phase_ = Phase::kRest;
  /// The server has not yet answered a finger guess.
  bool guessAwaited_ = false;
  /// "猜拳！" is on show, and a win that comes meanwhile waits for it.
  bool guessTextShowing_ = false;
  bool guessWon_ = false;

  Weak<Node> holder_;
  Weak<Skeleton> pet_;
  Weak<Button> btnShaizi_;
  Weak<Button> btnVedio_;
  Weak<Label> labCount_;
  Weak<Label> labDice_;
  Weak<Label> labAdCount_;
  VideoButton video_;
};

void showHongzuanRichAlert();

}  // namespace lumora
