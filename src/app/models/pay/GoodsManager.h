// The shop's goods by id, and the recharge goods that covers a shortfall. The catalogue lives in memory, starting with
// the goods below; a store that sends its own catalogue puts it in with setGoods().
#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "app/models/ManagerBase.h"
#include "app/models/pay/GoodsData.h"

namespace lumora {

class GoodsManager : public ManagerBase {
 public:
  void init() override;

  Goods getGoodsWithId(int64_t id) const;
  const std::map<int64_t, Goods>& getGoodsDataDict() const { return goods_; }
  void setGoods(GoodsData goods);

  /// The cheapest recharge goods that grants at least that many diamonds; 0 or less: the default one. Null when
  /// none is enough.
  Goods getGoodsWithDeltaDiamond(int64_t shortfall) const;
  Goods getGoodsWithDeltaGold(double shortfall) const;
  /// No goods grants gold beans in this game.
  Goods getGoodsWithDeltaBean(double /*shortfall*/) const { return nullptr; }

  /// The goods has first-purchase gifts and has not been paid for yet.
  bool isHaveFirstGift(const GoodsData& goods) const;

  static constexpr int64_t kDefaultDiamondGoodsId = 221;

 private:
  std::map<int64_t, Goods> goods_;
};

}  // namespace lumora
