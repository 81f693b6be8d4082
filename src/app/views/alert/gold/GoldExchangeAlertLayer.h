// Turns diamonds into gold: once, which a video can pay for instead, or ten times at once.
#pragma once

#include <optional>

#include "app/uikit/dialog/AlertLayerBase.h"
#include "app/views/alert/gold/ExchangeResult.h"
#include "app/views/public/VideoButton.h"

namespace lumora {

class Button;
class ExchangeHistory;
class ImgValueNode;
struct DiamondAnswer;

class GoldExchangeAlertLayer : public AlertLayerBase {
 public:
  void close() override { askTargetToClose(); }

 protected:
  void init() override;
  void onEnterTransitionFinish() override;

 private:
  struct DealPanel {
    ExchangeDeal deal;
    Weak<Node> node;
    Weak<Button> button;
    Weak<ImgValueNode> price;
    /// A video can pay for it right now.
    bool free = false;
  };
  /// A paid exchange that the server has yet to confirm.
  struct Purchase {
    ExchangeResult result;
    Weak<Button> button;
  };

  void initPanel(DealPanel& panel, std::string_view name);
  void reloadView();
  void reloadFreeOffer();

  void exchangeOnClicked(const DealPanel& panel);
  void exchangeForVideo(const DealPanel& panel);
  void exchangeForDiamonds(const DealPanel& panel);
  void handleVideoClosed();
  void handleResponseChangeDiamond(const DiamondAnswer& answer);

  double baseGold_ = 0;
  DealPanel single_{kSingleExchange};
  DealPanel ten_{kTenExchanges};
  Weak<ExchangeHistory> history_;
  std::optional<Purchase> purchase_;
  VideoButton video_;
};

Weak<GoldExchangeAlertLayer> showGoldExchange();

}  // namespace lumora
