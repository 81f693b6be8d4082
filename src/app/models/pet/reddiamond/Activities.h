// The red-diamond activities that the server runs: the box, the draw, the fund, the older wheel and the dice board.
#pragma once

#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "app/configs/rows/RedDiamondRows.h"
#include "app/models/ServerCall.h"
#include "app/models/pet/PetPart.h"
#include "app/models/pet/Reward.h"
#include "app/models/pet/wallet/ClaimDoubts.h"
#include "app/models/pet/wallet/PaidSince.h"
#include "base/JsonFields.h"

namespace lumora {

/// The box or the draw.
struct TimedActivity {
  int64_t endTp = 0;
  /// The end of the cool-down after the last claim.
  int64_t rcEndTp = 0;
  /// Claims left.
  int count = 0;
  /// The amounts, in the server's order.
  std::vector<int64_t> rds;
  /// Of the draw, once fetched: the amounts in rising order, and the place there of each of `rds`, both from 1.
  std::vector<int64_t> rdsSort;
  std::map<int, int> rdsDict;

  static void fields(auto& self, auto&& field) {
    field("endTp", asWhole(self.endTp));
    field("rcEndTp", asWhole(self.rcEndTp));
    field("count", asCount(self.count));
    field("rds", self.rds);
  }
};

struct DrawReward : Reward {
  /// The prize's place in `rdsSort`, from 1; 0 when unknown.
  int index = 0;
};

struct FundData {
  /// 1 once the fund is bought.
  int buyed = 0;
  /// Login days since then.
  int loginTl = 0;
  std::vector<int> recvIds;

  static void fields(auto& self, auto&& field) {
    field("buyed", self.buyed);
    field("loginTl", self.loginTl);
    field("recvIds", self.recvIds);
  }
};

enum class FundStatus { kNotDue = -1, kDue = 0, kPaid = 1 };

struct FundDay : FundRow {
  FundStatus status = FundStatus::kNotDue;
};

struct OldWheelData {
  int freeCount = 0;
  int adCount = 0;
  std::vector<int64_t> rdRws;
};

enum class BoardCell {
  kBlank = 0,
  kRedDiamonds = 1,
  kExtraThrow = 2,
  kFingerGuess = 3,
  kLoseRedDiamonds = 4,
  kBigBox = 5,
  kBack = 6,
  kForward = 7,
};

/// What a reply tells of the dice board; each tells only some of it.
struct BoardData {
  struct Landing {
    BoardCell t{};
    /// Red diamonds, or cells to move, as the server spelt it: a move with a fraction makes the answer a bad one.
    double c = 0;

    int64_t count() const { return wholeOf<int64_t>(c); }

    static void fields(auto& self, auto&& field) {
      field("t", self.t);
      field("c", asWhole(self.c));
    }
  };

  std::vector<BoardCell> cellIds;
  /// The pet's cell, from 0; none for the first. One that is there but not a cell's number is nonsense.
  Stated<int> index;
  Stated<int> dice;
  Stated<int> adCount;
  std::optional<Landing> info;
  std::optional<int64_t> rDiamond;
  /// The pet's facing on each cell (from 1) going forward and backward: a signed horizontal scale, whose
  /// size is also the vertical one. Not part of the reply: the model adds its own table, which holds none yet, and
  /// the pet then faces the way it walks.
  std::vector<std::vector<float>> scaleConfigs;

  /// Whether every cell and count that the reply gives is a whole number: one cut to a whole number would move the
  /// pet to another cell than the server's, or show another count.
  bool isWhole() const {
    return index.readable && dice.readable && adCount.readable && (!info || std::trunc(info->c) == info->c);
  }

  static void fields(auto& self, auto&& field) {
    field("cellIds", self.cellIds);
    field("index", self.index);
    field("dice", self.dice);
    field("adCount", self.adCount);
    field("info", self.info);
    field("rDiamond", asCount(self.rDiamond));
  }
};

enum class BoardMove { kByCell = 0, kByThrow = 1 };

inline constexpr Event<Answer<>> EVENT_RESPONSE_GET_RD_BOX_DATA{"responseGetRdBoxData"};
inline constexpr Event<Answer<Reward>> EVENT_RESPONSE_REC_RD_BOX_RW{"responseRecRdBoxRw"};
inline constexpr Event<Answer<>> EVENT_RESPONSE_GET_RD_DRAW_DATA{"responseGetRdDrawData"};
inline constexpr Event<Answer<DrawReward>> EVENT_RESPONSE_REC_RD_DRAW_RW{"responseRecRdDrawRw"};
inline constexpr Event<Answer<>> EVENT_RESPONSE_HONGZUAN_INVEST{"responseHongzuanInvest"};
/// The fund's record, asked for again.
inline constexpr Event<Answer<>> EVENT_RESPONSE_HONGZUAN_INVEST_DATA{"responseHongzuanInvestData"};
inline constexpr Event<Answer<Reward>> EVENT_RESPONSE_GET_HONGZUAN_BONUS{"responseGetHongzuanbonus"};
inline constexpr Event<Answer<>> EVENT_RESPONSE_ROT_DRAW{"responseRotDraw"};
inline constexpr Event<Answer<>> EVENT_RESPONSE_ROT_DRAW_OPEN_AD{"responseRotDrawOpenAd"};
inline constexpr Event<Answer<BoardData>> EVENT_RESPONSE_GET_RD_RICH_DATA{"responseGetRDRichData"};
inline constexpr Event<Answer<BoardData>> EVENT_RESPONSE_RICH_POINT_DATA{"responseRichPointData"};
inline constexpr Event<Answer<BoardData>> EVENT_RESPONSE_CHESS_GUE_FG_RET{"responseChessGueFgRet"};
inline constexpr Event<Answer<BoardData>> EVENT_RESPONSE_CHESS_OPEN_AD{"responseChessOpenAd"};
/// What a claim paid whose dialog is gone, for the farm to show.
inline constexpr Event<Items> EVENT_PRIZE_WITHOUT_DIALOG{"prizeWithoutDialog"};

class Activities : public PetPart {
 public:
  explicit Activities(PetManager& pets);
  /// Reads the prizes that waited for the farm as the game last stopped (`takeUnshownPrizes`).
  void load();

  /// The setters show a used-up activity again once its last claim is two hours old.
  const std::optional<TimedActivity>& getRdBoxData() const { return box_; }
  void setRdBoxData(std::optional<TimedActivity> box);
  SendResult requestGetRdBoxData();
  SendResult requestRecRdBoxRw();
  /// From the claim of a watched video until its reply: no further video may be offered meanwhile.
  bool isClaimingRdBox() const { return boxClaim_.inFlight(); }
  /// The claim that a video of the box makes. It is named by the end of the rest before it: every claim that the
  /// server pays starts a new rest, so the record tells a claim in doubt paid or not, on any day.
  ClaimKey boxClaim() const { return claimOf(kBox); }

  const std::optional<TimedActivity>& getRdDrawData() const { return draw_; }
  void setRdDrawData(std::optional<TimedActivity> draw);
  SendResult requestGetRdDrawData();
  SendResult requestRecRdDrawRw();
  /// As for the box: from the claim of a watched video until its reply.
  bool isClaimingRdDraw() const { return drawClaim_.inFlight(); }
  ClaimKey drawClaim() const { return claimOf(kDraw); }
  /// Asks the records that end a doubt of the box, the wheel or the fund's purchase, for each that is in doubt.
  void askWhatEndsTheirDoubts();
  /// What claims, found paid by the record of a start or sent again by the game itself, paid before the farm showed,
  /// or answered while another screen was up, after the dialog that offered them had gone with the farm.
  /// They wait on disk: a kill before the farm shows them does not lose them, nor, their claims settled, show them
  /// again.
  std::vector<Items> takeUnshownPrizes();
  /// Shows what a claim paid whose dialog is gone: on the farm, once it is there.
  void showOnTheFarm(Items prize);
  /// Whether the farm is up to show what a claim paid after its dialog was gone. It is told as the farm shows and as it
  /// is left for another screen; meanwhile such prizes wait for it.
  bool farmUp() const { return farmUp_; }
  void setFarmUp(bool up) { farmUp_ = up; }

  const FundData& getHongzuanInvestData() const { return fund_; }
  void setHongzuanInvestData(FundData fund);
  const std::vector<FundDay>& getInvestConfigs() const { return fundDays_; }
  int getHongzuanInvestUnread() const;
  /// A purchase that the server refuses as already made (301) asks for the fund's record again: the server may have
  /// taken it while its answer was lost.
  SendResult requestHongzuanInvest();
  SendResult requestGetHongzuanbonus(int day);
  /// The fund's record and the red-diamond balance, from the data pull; one request at a time.
  void requestHongzuanInvestData();
  bool isFetchingHongzuanInvestData() const { return fundPull_.inFlight(); }

  const OldWheelData& getHongzuanDrawData() const { return oldWheel_; }
  void setHongzuanDrawData(OldWheelData wheel) { oldWheel_ = std::move(wheel); }
  const std::vector<int64_t>& getDrawConfigs() const { return oldWheel_.rdRws; }
  SendResult requestRotDraw();
  SendResult requestRotDrawOpenAd();

  SendResult requestGetRDRichData();
  /// `cells` is negative when a cell sends the pet back.
  SendResult requestRichPointData(int cells, BoardMove cause);
  SendResult requestChessGueFgRet(int result);
  SendResult requestChessOpenAd();
  /// The claim that a video of the board makes: named by the board's videos left as it goes, which the server counts
  /// down as it pays, so that the board's record tells a claim in doubt paid or not.
  ClaimKey extraThrowClaim() const { return {"chessOpenAd", boardVideosLeft_.value_or(0)}; }
  /// Whether a move on the board is on its way, or its reply was lost and no balances asked since have come: what its
  /// cell paid or took may then be in the balances and in no figure that a claim in doubt went with.
  bool isMoveUnsettled() const { return movesOnTheWay_ > 0 || moveLost_.has_value(); }

 private:
  /// What differs between the box and the draw.
  struct Timed;
  static const Timed kBox;
  static const Timed kDraw;

  ClaimKey claimOf(const Timed& kind) const;
  SendResult requestRecord(const Timed& kind);
  /// A claim in doubt goes again only once its record shows it unpaid: after the rest, or on the next day, the
  /// server would pay it as a new one.
  SendResult claim(const Timed& kind);
  SendResult claimOrAsk(const Timed& kind);
  SendResult sendClaim(const Timed& kind, const ClaimKey& key);
  /// Reads the record of the box or the draw: a rest that began after the claim in doubt means that it was paid, and
  /// none since, that it was not.
  void settleByRecord(const Timed& kind);
  /// Tells the dialogs of what a claim settled by its record paid.
  void showPrize(const Timed& kind, std::optional<int64_t> paid);
  /// Keeps for the farm what the claims that it shows pay while another screen is up.
  void listenWhileAway();
  /// Keeps a prize for the farm until it shows, with the store: saved with the settling of its claim.
  void keepForTheFarm(Items prize);
  /// Shows on the farm, once the balances come, the prizes that waited for them as the game last stopped.
  void showRestoredPrizes();
  /// Takes the record of the box or the draw, and settles by it. A record asked before the latest claim of its kind
  /// was answered had not counted that claim: the count and the rest stay as that answer left them.
  void takeRecord(const Timed& kind, std::optional<TimedActivity> record);

  SendResult moveOnBoard(std::string_view method, Json params, Event<Answer<BoardData>> event);
  /// Takes the board's videos left from a record or an answer, and settles an extra throw in doubt by them.
  void takeBoardVideos(std::optional<int> left);

  std::optional<TimedActivity> box_;
  /// The claim of a watched video, until its reply: the dialogs offer no further video meanwhile, for the record
  /// they show is older than the claim.
  SingleCall boxClaim_;
  std::optional<TimedActivity> draw_;
  SingleCall drawClaim_;
  AnswerMark boxAnswered_;
  AnswerMark drawAnswered_;
  /// No dialog waits for these: the farm shows them as it opens.
  std::vector<Items> unshownPrizes_;
  bool farmUp_ = false;
  PaidSince paid_;
  FundData fund_;
  AnswerMark fundBought_;
  std::vector<FundDay> fundDays_;
  SingleCall fundPull_;
  OldWheelData oldWheel_;
  std::optional<int64_t> boardVideosLeft_;
  int movesOnTheWay_ = 0;
  std::optional<AnswerMark> moveLost_;
};

}  // namespace lumora
