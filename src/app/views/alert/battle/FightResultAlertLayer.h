// The end of a battle: the outcome, what it has paid, the offers to multiply that, and the ways on.
#pragma once

#include <optional>

#include "app/uikit/dialog/AlertLayerBase.h"
#include "app/views/public/AlertButtonsNode.h"
#include "app/views/public/FightSettlement.h"
#include "app/views/public/VideoButton.h"

namespace lumora {

class GotItemNode;
struct DiamondAnswer;

struct FightResult {
  bool win = false;
  /// Paid already.
  FightRewards rewards;
  FightMode fightMode = FightMode::kTower;
  int gkNo = 1;
};

/// The dialog hides itself after each of these.
class FightResultDelegate {
 public:
  virtual void FightResultLayerDidContinue() = 0;
  virtual void FightResultLayerDidReFight() = 0;
  virtual void FightResultLayerDidNextGk() = 0;
  virtual void FightResultLayerDidClose() = 0;

 protected:
  ~FightResultDelegate() = default;
};

class FightResultAlertLayer : public AlertLayerBase {
 public:
  FightResultAlertLayer(const FightResult& result, Weak<FightResultDelegate> delegate)
      : result_(result), delegate_(std::move(delegate)) {}

  void close() override { leadOn(&FightResultDelegate::FightResultLayerDidClose); }

 protected:
  void init() override;
  void onEnterTransitionFinish() override;

 private:
  using Buttons = std::vector<AlertButton>;
  using Exit = void (FightResultDelegate::*)();

  bool isTower() const { return result_.fightMode == FightMode::kTower; }
  AdPosition rewardPosition() const { return isTower() ? kAdPosTower : kAdPosPlunder; }

  void showRewards();
  Buttons multiplyOffers();
  Buttons waysOn();
  Buttons chancesOffer();
  AlertButton exitButton(AlertButton::Kind kind, Exit exit);
  AlertButton continueButton();
  void showBottom(Buttons buttons);
  void didOffer(AdPosition position, int index);
  void leadOn(Exit exit);

  /// What multiplying by `rate` adds to the reward.
  std::vector<Item> extraReward(int rate) const;
  void diamondOnClicked(const AdOptionParams& offer);
  void handleResponseChangeDiamond(const DiamondAnswer& answer);
  void vedioOnClicked(Button& button, int rate);
  void addCountOnClicked(Button& button);
  void showMultiplied(int rate);

  FightResult result_;
  Weak<FightResultDelegate> delegate_;
  /// Plunder chances, as the dialog opened.
  int chancesLeft_ = 0;
  /// Which offer was made, for the statistics.
  int offerIndex_ = 0;
  /// The rate bought with diamonds, while its change is unsettled.
  std::optional<int> paidRate_;
  std::vector<Weak<GotItemNode>> cells_;
  Weak<AlertButtonsNode> more_;
  Weak<AlertButtonsNode> bottom_;
  VideoButton video_;
};

Weak<FightResultAlertLayer> showFightResultAlert(const FightResult& result, Weak<FightResultDelegate> delegate);

}  // namespace lumora
