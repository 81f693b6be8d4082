// The red diamonds that follow play: merges, new levels, the sign-in wheel, tasks and the newcomer's packet.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "app/configs/TaskId.h"
#include "app/configs/rows/AdRows.h"
#include "app/models/CallOrder.h"
#include "app/models/ServerCall.h"
#include "app/models/pet/PetPart.h"
#include "app/models/pet/Reward.h"
#include "app/models/pet/wallet/ClaimDoubts.h"
#include "app/models/pet/wallet/PaidSince.h"
#include "base/JsonFields.h"

namespace lumora {

struct PetRedDiamondRow;

struct LevelReward : Reward {
  /// The packet of a new level, not the reward of a merge.
  bool newPet = false;
};

struct SignDrawReward : Reward {
  /// The slot that was won.
  int pos = 0;
  int signDay = 0;
};

/// What a packet found paid shows in place of its amount, where no balance can tell it.
inline constexpr std::string_view kPaidWithoutAmountText = "领取成功";

/// The server's answer to a claim of red diamonds.
struct RedDiamondGrant {
  /// The new balance.
  std::optional<int64_t> rDiamond;
  int64_t addRd = 0;
  /// Paid by an earlier send whose reply was lost, of an amount that no balance tells: shown without a figure. Not
  /// sent by the server.
  bool amountUnknown = false;

  static void fields(auto& self, auto&& field) {
    field("rDiamond", asCount(self.rDiamond));
    field("addRd", asCount(self.addRd));
  }
};

inline constexpr Event<Answer<Reward>> EVENT_RESPONSE_RECV_MERGE_PET_REWARD{"responseRecvMergePetReward"};
inline constexpr Event<Answer<LevelReward>> EVENT_RESPONSE_RECV_MERGE_PET_RW{"responseRecvMergePetRw"};
inline constexpr Event<Answer<SignDrawReward>> EVENT_RESPONSE_GET_SIGN_DRAW_AWARD{"responseGetSignDrawAward"};
/// With what the doubling paid, where the dialog that offered it is to show it.
inline constexpr Event<Answer<Reward>> EVENT_RESPONSE_SIGN_AD_AWARD{"responseSignAdAward"};
/// Without items when the task was not due.
inline constexpr Event<Answer<Reward>> EVENT_RESPONSE_RECV_TASK_RW{"responseRecvTaskRw"};
inline constexpr Event<Answer<RedDiamondGrant>> EVENT_RESPONSE_RECV_REG_RW{"responseRecvRegRw"};

class RedDiamondRewards : public PetPart {
 public:
  /// Codes that the dialogs tell apart.
  static constexpr int kAlreadyDrawn = 100;
  static constexpr int kLevelPacketTaken = 153;
  static constexpr int kSignAdAlreadyTaken = 601;
  static constexpr int kPacketAlreadyTaken = 709;
  static constexpr int kTaskAlreadyTaken = 801;

  explicit RedDiamondRewards(PetManager& pets);

  /// Takes the balance of a successful claim, and gives what was added as a reward to show: the reply's `addRd`, or
  /// `known`, the amount of a claim whose reply tells only the balance.
  Reward accept(const RedDiamondGrant& grant, std::optional<int64_t> known = std::nullopt);

  /// The row of the player's cohort, or null.
  const PetRedDiamondRow* getPetRDRewardData(int level) const;
  /// Draws what a merge into that level earns, if anything.
  std::optional<int64_t> getMergeRDReward(int level) const;
  /// Claims what getMergeRDReward() has drawn.
  SendResult requestRecvMergePetReward(int level, int64_t amount);
  /// Whether a merge's claim is on its way, or its reply was lost and no balances asked since have come: a seat box's
  /// claim would record a balance without the merge's payment meanwhile, and take that payment for its prize.
  bool isMergeUnsettled() const { return mergesOnTheWay_ > 0 || mergeLost_.has_value(); }
  /// What the merges whose replies were lost asked, since balances that hold them last came: they may be in the
  /// balances and in no figure that the wallet knows.
  int64_t lostMergesUnsettled() const { return mergeLost_ ? lostMerges_ : 0; }
  /// Reads the merges' claims that waited for the seat boxes when the game last stopped; they go once none waits.
  void load();
  /// Claims the packet of a new level.
  SendResult requestRecvMergePetRw(int level, int multiple, bool newPet);

  SendResult requestGetSignDrawAward(int slot);
  SendResult requestSignAdAward(int slot, int extraMultiple);
  /// The doubling of today's sign-in: keyed by the sign day, so that a doubt that nothing settled on its day does
  /// not let a later day's doubling go without its video.
  static ClaimKey signAdClaim();
  SendResult requestRecvTaskRw(TaskId id, TaskType type);
  /// A packet found taken by an earlier send is announced with what the balances show it paid.
  SendResult requestRegisterRw();

  /// Sends again, without a new video, the claims in doubt that no screen offers once their dialog is closed: the
  /// packet of a new level, the doubling of the sign-in, and the newcomer's packet, which the farm offers once a run
  /// and only on the first days. What they pay is shown on the farm. Done as the start's record comes and whenever the
  /// network is back.
  void sendUnofferedAgain();
  /// A dialog that offers the packet of `level`, or the doubling of today's draw, is up for as long as it keeps what
  /// this gives back: its claim in doubt goes again from there, and what it pays shows there.
  std::shared_ptr<const bool> offerLevelPacket(int level);
  std::shared_ptr<const bool> offerSignAd();
  std::shared_ptr<const bool> offerNewcomerPacket();
  /// The newcomer's packet in doubt or whose video was kept: sent again without a new video once the farm will not
  /// offer it again in this run and no dialog offers it, with the other claims that no screen offers, or when a claim
  /// waits for it to be settled.
  void sendNewcomerPacketAgain();
  /// The sign day of the server's record. A draw in doubt is taken when the day has moved since it went, and not
  /// taken when it has not; a doubling is of that day's draw only.
  void takeSignDay(int signDay);
  /// The login's record of the newcomer's packet: taken ends a claim of it in doubt.
  void takeNewcomerRecord(bool taken);
  /// Shows on the farm a day's task whose doubt ended once its day had turned, with nothing to tell of it but the
  /// balances: once they come, a rise since it went (beyond what the game knows was paid for other claims) that holds
  /// its row's amount shows that amount; anything less, or no figure to count from, shows nothing.
  void showTaskPaidByTheBalances(const AsSent& asSent);

 private:
  /// `offered` is false for a claim that the game sends again by itself, whose dialog is gone.
  SendResult sendLevelPacket(int level, int multiple, bool newPet, bool offered);
  SendResult sendSignAd(int slot, int extraMultiple, bool offered);
  /// Shows on the farm what a claim paid whose dialog is gone: `paid`, or else the amount it knew as it went, or else
  /// the rise of the balances since it went.
  void showUnoffered(std::optional<int64_t> paid, const std::optional<AsSent>& asSent);
  /// Shows once what a draw in doubt paid that the sign day of a record shows taken, as its answer would have.
  void showDrawFoundTaken(int slot, const std::optional<AsSent>& asSent);

  /// Sends the merges' claims held while a seat box waited for the balances, once none does.
  void sendHeldMerges();
  void saveHeldMerges();

  PaidSince paid_;
  /// Merges' claims, level and amount, that wait for the seat boxes in doubt to be judged: nothing tells a merge's
  /// payment once its reply is lost, so that its rise would be taken for a box's.
  std::vector<std::pair<int, int64_t>> heldMerges_;
  int mergesOnTheWay_ = 0;
  /// When a merge's reply was last lost, until balances asked since come.
  std::optional<AnswerMark> mergeLost_;
  int64_t lostMerges_ = 0;
  std::shared_ptr<const bool> offer(ClaimKey claim);
  bool isOffered(const ClaimKey& claim) const;

  /// The claims whose dialogs are up, each while its dialog keeps its mark.
  std::vector<std::pair<ClaimKey, std::weak_ptr<const bool>>> offered_;
  /// Whether a pull has been answered in this run: the start's, answered or failed, sends the claims in doubt again.
  bool pulled_ = false;
};

}  // namespace lumora
