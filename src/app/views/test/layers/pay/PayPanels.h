// The payment panels: every pay dialog opened with a chosen goods and made-up orders, and a walk through the goods
// catalogue that buys the current goods and adds or clears diamonds.
#pragma once

#include <optional>
#include <vector>

#include "app/models/pay/OrderData.h"
#include "app/uikit/dialog/AlertLayerBase.h"
#include "app/views/test/TestPicker.h"

namespace lumora {

class ViewRegistry;

/// Adds the payment panels under their class names.
void registerPayTestViews(ViewRegistry& views);

/// A row of the client goods table: 1 other stores, 2 the App Store, 3 both.
struct GoodsClientRow {
  int64_t id = 0;
  int platform = 0;
};
const std::vector<GoodsClientRow>& goodsClientConfig();
/// The rows that suit a build, in table order.
std::vector<GoodsClientRow> goodsRowsFor(bool isAppStore);

/// The made-up orders. Both are built from copies: the goods record stays as it is.
OrderData testPaySuccessOrder(const Goods& goods);
OrderData testPayFailureOrder(const Goods& goods);

class TestPayAlertLayer : public TestLayerBase, public AlertDelegate {
 public:
  explicit TestPayAlertLayer(Json params = Json::Object{});

  void selectPrevious();
  void selectNext();
  /// The goods that the picker's text names, else `fallback`.
  Goods chosenGoods(Goods fallback) const;
  TestPickerNode* picker() const { return picker_.get(); }
  const std::vector<GoodsClientRow>& rows() const { return rows_; }

 protected:
  void init() override;

 private:
  std::optional<size_t> currentRow() const;
  void quickRecharge(AlertId id, int kind, const std::string& reason);

  std::vector<GoodsClientRow> rows_;
  Weak<TestPickerNode> picker_;
};

class TestPayLayer : public TestLayerBase, public PickerDelegate {
 public:
  explicit TestPayLayer(Json params = Json::Object{});

  /// Null with an empty catalogue.
  Goods currentGoods() const;
  /// The place, from 1, that a position stands for in a catalogue of `count` goods; nothing in an empty one.
  static std::optional<size_t> wrapPosition(int64_t position, size_t count);
  void step(int delta);
  void buy();
  void addDiamonds();
  void clearDiamonds();
  void itemPickerDidChangeValue(TestPickerNode& picker, const Json& record) override;
  int position() const { return position_; }
  Label* nameLabel() const { return label_.get(); }

 protected:
  void init() override;
  void onEnterTransitionFinish() override;

 private:
  void showGoods();

  std::vector<Goods> goods_;
  int position_ = 1;
  Weak<TestPickerNode> picker_;
  Weak<testui::TestInputNode> amount_;
  Weak<Label> label_;
};

}  // namespace lumora
