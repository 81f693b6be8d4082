// One good of the diamond store. The whole cell is its button.
#pragma once

#include <functional>

#include "app/models/advertisement/DiamondStoreGoods.h"
#include "engine/widget/Button.h"

namespace lumora {

class DiamondGoodsCell : public Button {
 public:
  enum class State { kForMoney, kClaimable, kCooling, kUsedUp };

  /// `offered` is called whenever the cell shows its video.
  DiamondGoodsCell(StoreGood good, std::function<void()> offered)
      : good_(std::move(good)), offered_(std::move(offered)) {}

  /// Reads the good anew.
  void refreshView();

  State state() const { return state_; }
  int gid() const { return good_.gid; }
  int64_t totalDiamond() const { return good_.diamond + good_.bonus; }

 protected:
  void init() override;

 private:
  void showPrice();
  void showClaims();

  StoreGood good_;
  std::function<void()> offered_;
  State state_ = State::kForMoney;
};

}  // namespace lumora
