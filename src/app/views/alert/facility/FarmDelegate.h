// What the dialogs of the farm's facilities ask of the farm.
#pragma once

namespace lumora {

/// The farm's main layer implements it, and hands itself to each opener: `showShopAlert(this)`.
class FarmDelegate {
 public:
  /// These three tell the player themselves why they refuse.
  virtual void buyPetByGold(int level) = 0;
  virtual void buyPetByDiamond(int level) = 0;
  /// Answers whether the egg went onto a seat.
  virtual bool getFreePetEgg(int level) = 0;

  /// The level has been raised and paid for.
  virtual void handleFeederLvUp() = 0;
  virtual void handleAdminLvUp() = 0;
  virtual void handleHatcheryLvUp(int level) = 0;
  /// A level-up has failed for want of gold.
  virtual void checkForShowGoldRelieve() = 0;

 protected:
  ~FarmDelegate() = default;
};

}  // namespace lumora
