// The storehouse: hunters unload into it, and the stockman turns what it holds into gold.
#pragma once

#include "app/views/home/FarmPart.h"
#include "base/Scheduler.h"

namespace lumora {

class HomeStockmanNode;

class Warehouse : public FarmPart {
 public:
  explicit Warehouse(HomeMainLayer& farm);

  void putIn(double amount);
  /// Arms the next sale, if there is a stockman and something to sell. A sale that is pending keeps its time.
  void startSellOffhandle();
  void checkAndSellOff(bool byHand = false);
  void reloadStorage();

  HomeStockmanNode& stockman() const { return *stockman_; }

 private:
  void sellBatch();
  void showGain(double batch, double multiplier);

  Weak<HomeStockmanNode> stockman_;
  Weak<RichLabel> labStorage_;
  Weak<RichLabel> labAddGold_;
  Timer handleSellOff_;
};

}  // namespace lumora
