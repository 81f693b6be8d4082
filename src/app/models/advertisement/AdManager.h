// Advertising and the rewards that hang on it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/configs/AdPosition.h"
#include "app/models/CallOrder.h"
#include "app/models/ManagerBase.h"
#include "base/Event.h"
#include "common/ChannelAds.h"

namespace lumora {

class AdGroup;
class AdLotteries;
class AdNetworks;
class AdPositions;
class AdTasks;
class DiamondStoreGoods;
class OnlineReward;
class PositionRewards;
class RewardedVideo;
class ViewAds;
struct NewsRow;
struct QuizRewardRow;
struct QuizRow;

/// The server has answered the report of a watched video, whatever it said.
inline constexpr Event<> EVENT_UPDATE_ADTOTAL{"event_update_adtotal"};
inline constexpr Event<> EVENT_REFRESH_REDPOINT{"event_refresh_redpoint"};

/// Mostly owns the parts; include the header of each that you use. docs/accounts.md has a map.
///
///     gMgr->getAdManager().video().showVedioAd(kAdPosHehua, itemAward(ItemId::kGold, gold));
class AdManager : public ManagerBase {
 public:
  AdManager();
  ~AdManager() override;

  AdPositions& positions() const;
  AdNetworks& networks() const;
  RewardedVideo& video() const;
  PositionRewards& rewards() const;
  OnlineReward& online() const;
  AdTasks& tasks() const;
  AdLotteries& lotteries() const;
  DiamondStoreGoods& store() const;
  AdGroup& group() const;
  ViewAds& views() const;

  /// False until the online parameters have arrived.
  bool isAdOpen() const;

  /// Videos watched in all, as the server counts them; nothing before it has told.
  std::optional<int64_t> getAdTotal() const { return adTotal_; }
  /// As a record of the server's tells it; one asked before the latest video was counted leaves that count.
  void setAdTotal(std::optional<int64_t> total) {
    if (!videoCounted_.olderThanAnswer()) adTotal_ = total;
  }
  /// Another player logs in: the count was the earlier player's.
  void forgetTheTotal() {
    adTotal_.reset();
    videoCounted_ = {};
  }
  /// Tells the server of a watched video.
  void requestAdPlayEnd(AdPosition position);

  /// The promoted apps, once the player meets one of their conditions.
  std::optional<std::vector<QrGameConfig>> getAdAppConfig() const;

  /// The two kinds of the random event, each drawn from its whole table.
  const NewsRow& getLiaoshiNews() const;
  const QuizRow& getLiaoshiQuiz() const;
  /// Null for a level without a row.
  const QuizRewardRow* getQARwConfig(int level) const;

 private:
  struct Parts;

  std::unique_ptr<Parts> parts_;
  std::optional<int64_t> adTotal_;
  AnswerMark videoCounted_;
};

}  // namespace lumora
