// Keeps the farm's prices, speeds, counters and red points in step with the models.
#pragma once

#include "app/models/pet/farm/EggShop.h"
#include "app/views/home/FarmPart.h"

namespace lumora {

class ImgValueNode;

class FarmDisplay : public FarmPart {
 public:
  /// Up to this top level the buy button glows whenever it can be paid; after that, only for an idle player.
  static constexpr int kLastBeginnerLevel = 7;

  /// Which side of the storehouse holds the other back.
  enum class Balance { kEven, kTooFewHunters, kSlowStockman };

  explicit FarmDisplay(HomeMainLayer& farm);

  void reloadAll();
  /// The storage, and the frame's gold.
  void reloadScore();
  void reloadPrice();
  void reloadFreeEgg();
  void reloadSpeed();
  void reloadRunCount();
  void reloadSearch();
  void reloadRedDiamond();
  void reloadActsRedPoint();
  /// The chests that say that plunder and the tower are open.
  void reloadFeatureMarks();
  void setBuyGlow(bool glowing);

  /// The egg on the buy button.
  const EggOffer& bestBuy() const { return bestBuy_; }
  bool canAffordBestBuy() const;
  /// As last shown.
  Balance balance() const;

 private:
  void showBalance(Balance balance);

  Weak<ImgValueNode> price_;
  EggOffer bestBuy_;
  std::optional<double> productSpeed_;
  std::optional<double> collectSpeed_;
};

}  // namespace lumora
