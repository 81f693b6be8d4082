// Buys one trial buff, for diamonds or for trial coins. It stays open, so that the buff can be bought again.
#pragma once

#include <functional>

#include "app/configs/ToastId.h"
#include "app/models/pet/PetData.h"
#include "app/uikit/dialog/AlertLayerBase.h"

namespace lumora {

class GridViewLayer;
class ImgValueNode;
struct BuffRow;
struct DiamondAnswer;

class TrialBufferAlertLayer : public AlertLayerBase {
 public:
  /// `buff` is a row of the table. `buyBuffCallback` is told of each purchase.
  TrialBufferAlertLayer(const BuffRow& buff, std::function<void()> buyBuffCallback)
      : buff_(buff), buyBuffCallback_(std::move(buyBuffCallback)) {}

  void close() override;

 protected:
  void init() override;
  void onEnterTransitionFinish() override;

 private:
  bool needsPet() const;
  void initPicker();
  std::unique_ptr<Node> gridCellAtIndex(size_t index);
  void showPet(const Node& cell, size_t index) const;
  void select(int selIndex);
  PetPtr selectedPet() const { return selIndex_ > 0 ? pets_[static_cast<size_t>(selIndex_) - 1] : nullptr; }

  std::optional<ToastId> refusal() const;
  /// Tells the player why not.
  bool isCanBuyBuff() const;
  void trialOnClicked();
  void diamondOnClicked();
  void handleResponseChangeDiamond(const DiamondAnswer& answer);
  void didBuy(int selIndex);
  /// What is held, as a settled purchase may have changed it.
  void reloadHeld();
  void reloadDiamond();
  void reportClick(std::string_view button) const;

  const BuffRow& buff_;
  std::function<void()> buyBuffCallback_;
  /// In the picker's order, which stays as it was at the opening.
  PetList pets_;
  /// From 1; 0 for none.
  int selIndex_ = 0;
  Weak<GridViewLayer> picker_;
  Weak<ImgValueNode> diamondPrice_;
};

Weak<TrialBufferAlertLayer> showTrialBufferAlert(const BuffRow& buff, std::function<void()> buyBuffCallback);

}  // namespace lumora
