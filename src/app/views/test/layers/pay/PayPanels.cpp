/*
 * Builds two panels for trying out payments. The first turns the goods named in its picker, or a
 * fallback when the picker names none, into recharge alerts, purchase results and made-up orders.
 * The second keeps a position in the catalogue, and its label, its picker and its purchases all
 * resolve that position through currentGoods(). Diamonds are changed by a request to the bag
 * manager, and the answer arrives later as a message that makes the panel ask for the bag again.
 * Goods are looked up when a button is clicked, so a click uses whatever the picker or the
 * position names at that moment.
 */
#include "app/views/test/layers/pay/PayPanels.h"

#include <cmath>

#include <fmt/format.h>

#include "app/models/Managers.h"
#include "app/models/pay/BagManager.h"
#include "app/models/pay/GoodsManager.h"
#include "app/models/pay/ItemManager.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/uikit/ViewRegistry.h"
#include "app/uikit/button/ButtonHelper.h"
#include "app/uikit/controller/ControllerBase.h"
#include "app/uikit/controller/SceneBase.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/uikit/dialog/NormalAlertLayer.h"
#include "app/uikit/root/ToastRootLayer.h"
#include "app/utils/AppMiddleManager.h"
#include "app/utils/GameStateConfig.h"
#include "app/utils/MsgManager.h"
#include "app/utils/UserDefaultManager.h"
#include "app/views/alert/pay/PayFailAlertLayer.h"
#include "app/views/alert/pay/PaySuccessAlertLayer.h"
#include "app/views/test/TestViews.h"
#include "base/Bounded.h"
#include "base/Random.h"
#include "base/Runtime.h"
#include "base/Text.h"

namespace lumora {
namespace {

// The kind picks the fallback goods in quickRecharge(). Anything that is neither kDiamond nor
// kBean is handled as gold there.
constexpr int kGold = 1;
constexpr int kDiamond = 2;
constexpr int kBean = 3;
// The goods a result button falls back to when the picker's text names none.
constexpr int64_t kResultGoodsId = 12;
// Both made-up orders carry this entry as their VIP items, and the failed order also uses it as
// its only first-purchase item.
const GoodsItem kVipEntry{.id = 101, .count = 25000};
/// Wide enough for a four-digit goods id in the panels' large type.
constexpr float kPickerInputWidth = 100;

GoodsManager& goodsManager() { return gMgr->getGoodsManager(); }

/// The number as an id, when it is whole and well within range.
std::optional<int64_t> wholeNumber(std::optional<double> number) {
  // Below 2^53, about 9.007e15, a double holds each whole number exactly, so with this bound the
  // conversion can neither round nor overflow.
  constexpr double kLargestId = 1e15;
  // NaN differs from itself and so fails the comparison with its truncated value. Infinity passes
  // that test and is stopped by the bound. 12 comes through as an id, 12.5 does not.
  if (!number || *number != std::trunc(*number) || std::abs(*number) > kLargestId) return std::nullopt;
  return wholeOf<int64_t>(*number);
}

// Shared base of both orders, which differ only in how they fill `items` and `firstItems`. Null
// goods are accepted and give a price of 0, as do goods without a price. The order id is drawn
// anew on each call, from 1 to 1000000, so two orders for the same goods normally differ in it.
OrderData testOrder(const Goods& goods, std::vector<GoodsItem> items, std::vector<GoodsItem> firstItems) {
  return OrderData::create({.errMsg = "失败Test",
                            .payType = 3,
                            .reason = "测试支付",
                            .status = OrderStatus::kNone,
                            .orderId = std::to_string(runtime().random.between(int64_t{1}, int64_t{1000000})),
                            .goodsData = goods,
                            .items = std::move(items),
                            .vipItems = {kVipEntry},
                            .firstItems = std::move(firstItems),
                            .price = goods ? goods->getRmb().value_or(0) : 0});
}

// The parent takes ownership, so the returned pointer is good only as long as the button stays in
// the tree. When no button could be made, nothing is added, the click handler is dropped and the
// result is null.
ZyButton* addButton(Node& parent, std::unique_ptr<ZyButton> made, Vec2 position, const std::string& name,
                    std::function<void()> click) {
  if (!made) return nullptr;
  ZyButton* button = parent.addChild(std::move(made), 1);
  button->setPosition(position);
  button->setName(name);
  button->onButtonClicked(std::move(click));
  return button;
}

}  // namespace

// The names given here are the keys the panels are registered under, and the Chinese texts are
// their captions.
void registerPayTestViews(ViewRegistry& views) {
  addTestPanel<TestPayAlertLayer>(views, "TestPayAlertLayer", "支付弹框");
  addTestPanel<TestPayLayer>(views, "TestPayLayer", "支付测试");
}

// The order of the rows matters: the alert panel starts its picker on the first remaining row,
// steps through the rows in this order, and uses the ids of the first and last rows as limits for
// stepping.
const std::vector<GoodsClientRow>& goodsClientConfig() {
  static const std::vector<GoodsClientRow> rows{{221, 3}, {222, 3}, {223, 1}, {224, 2}, {201, 1}, {300, 3}};
  return rows;
}

// Platform 3 passes in either build. With the table above, the App Store build gets 221, 222, 224
// and 300, and another build gets 221, 222, 223, 201 and 300.
std::vector<GoodsClientRow> goodsRowsFor(bool isAppStore) {
  std::vector<GoodsClientRow> rows;
  for (const GoodsClientRow& row : goodsClientConfig()) {
    if (row.platform == 3 || row.platform == (isAppStore ? 2 : 1)) rows.push_back(row);
  }
  return rows;
}

// The entries of the goods are split by their first-gift flag, so each entry lands in exactly one
// of the two lists and keeps its relative order. Null goods leave both lists empty.
OrderData testPaySuccessOrder(const Goods& goods) {
  std::vector<GoodsItem> items, firstItems;
  if (goods) {
    for (const GoodsItem& entry : goods->getItems()) (entry.isFirstGift ? firstItems : items).push_back(entry);
  }
  return testOrder(goods, std::move(items), std::move(firstItems));
}

// Unlike the success order, this one does not split the entries: first gifts stay among `items`,
// and `firstItems` is the fixed VIP entry even when the goods are null.
OrderData testPayFailureOrder(const Goods& goods) {
  return testOrder(goods, goods ? goods->getItems() : std::vector<GoodsItem>{}, {kVipEntry});
}

// The alert panel.

TestPayAlertLayer::TestPayAlertLayer(Json params)
    : TestLayerBase(std::move(params)),
      rows_(goodsRowsFor(AppMiddleManager::currentOrNull() && gAppMiddleMgr->app_isAppStore())) {}

// The screen is divided into four columns whose centres lie at 1/8, 3/8, 5/8 and 7/8 of the width.
// A button is a quarter of the width less 14, which leaves a gap of 14 between neighbours. Rows go
// down from `top` in steps of 90.
void TestPayAlertLayer::init() {
  TestLayerBase::init();
  const Size screen = contentSize();
  const float columns[] = {screen.width * 0.125f, screen.width * 0.375f, screen.width * 0.625f, screen.width * 0.875f};
  const float top = screen.height - 280;
  const float buttonWidth = screen.width / 4 - 14;
  constexpr float kStep = 90;

  std::vector<Json> records;
  for (const GoodsClientRow& row : rows_) {
    Json record = Json::Object{{"id", Json(static_cast<double>(row.id))}, {"platform", Json(double(row.platform))}};
    // A row whose goods the manager does not know still gets a record, with id and platform but no
    // name.
    if (const Goods goods = goodsManager().getGoodsWithId(row.id)) record.set("name", goods->getName());
    records.push_back(std::move(record));
  }
  picker_ = addChild(create<TestPickerNode>(
                         TestPickerNode::Params{.title = "商品",
                                                .inputWidth = kPickerInputWidth,
                                                .defaultText = rows_.empty() ? "" : std::to_string(rows_.front().id),
                                                .target = Weak<Node>(this),
                                                .dataSource = std::move(records)}),
                     1);
  picker_->setPosition({columns[0], screen.height - 160});
  picker_->setName("picker");
  addButton(*this, newButton("上一个", 20), {columns[0] - 45, top}, "btnPrevious", [this] { selectPrevious(); });
  addButton(*this, newButton("下一个", 20), {columns[0] + 45, top}, "btnNext", [this] { selectNext(); });
  // The value is set at once and the save is asked for a moment later. The delayed callback
  // captures nothing, so it does not depend on this layer's members.
  addButton(*this, ButtonHelper::createButtonWithType(kNewOrangeButton, "抹默支付", buttonWidth),
            {columns[0], top - kStep}, "btnClearPayType", [this] {
              setValue(kDefaultPayType, 0);
              performWithDelay([] { gUserDefaultMgr->delaySave(0); }, 0.1);
            });
  addButton(*this, ButtonHelper::createButtonWithType(kNewOrangeButton, "7天", buttonWidth),
            {columns[0], top - kStep * 2}, "btn7Days", [] {});
  addButton(*this, ButtonHelper::createButtonWithType(kNewOrangeButton, "5天", buttonWidth),
            {columns[0], top - kStep * 3}, "btn5Days", [] {});

  // One recharge button: `title` is its caption, its node name and the reason shown in the alert,
  // `id` selects the alert, and `kind` selects the fallback goods.
  struct Recharge {
    const char* title;
    AlertId id;
    int kind;
  };
  const Recharge recharges[] = {
      {"金币不足", AlertId::kGoldNotEnough, kGold},
      {"金豆不足", AlertId::kBeanNotEnough, kBean},
      {"联机破产", AlertId::kOnlineBroke, kGold},
      {"单机破产", AlertId::kSingleBroke, kBean},
      {"联机降场", AlertId::kOnlineDownRoom, kGold},
      {"单机降场", AlertId::kSingleDownRoom, kBean},
      {"血战认输", AlertId::kXueZhanBroke, kGold},
      {"购买金币", AlertId::kQuickChargeGold, kGold},
      {"购买钻石", AlertId::kQuickChargeDiamond, kDiamond},
      {"购买金豆", AlertId::kQuickChargeBean, kBean},
      {"商城购买", AlertId::kPayAlert, kGold},
  };
  // The handler copies the row because the table is local to init() and is gone by the time of a
  // click. The copied title pointer stays good since it points at a string literal.
  const auto rechargeButton = [&](const Recharge& row, Vec2 position) {
    addButton(*this, ButtonHelper::createButtonWithType(kNewGreenButton, row.title, buttonWidth), position, row.title,
              [this, row] { quickRecharge(row.id, row.kind, row.title); });
  };
  // The goods are resolved inside the handler, so a text typed after the panel opened counts.
  // `open` runs only with goods that exist; otherwise a toast is shown and nothing opens.
  const auto resultButton = [&](const char* title, Vec2 position, std::function<void(const Goods&)> open) {
    addButton(*this, ButtonHelper::createButtonWithType(kNewGreenButton, title, buttonWidth), position, title,
              [this, open = std::move(open)] {
                const Goods goods = chosenGoods(goodsManager().getGoodsWithId(kResultGoodsId));
                if (!goods) return showToast("没有这个商品");
                open(goods);
              });
  };
  // The buttons are placed by table index: 0 to 5 fill the second column, 6 to 9 the first four
  // rows of the third, and 10 goes to the fourth column. Inserting a row in the table shifts the
  // later ones, so these ranges and the fixed places of the result buttons have to change with it.
  for (int index = 0; index < 6; ++index) rechargeButton(recharges[index], {columns[1], top - kStep * index});
  for (int index = 6; index < 10; ++index) rechargeButton(recharges[index], {columns[2], top - kStep * (index - 6)});
  // The order dialogs get the layer as a weak delegate, so neither the handlers nor the dialogs
  // keep the layer alive through it.
  const Weak<AlertDelegate> self(this, *this);
  resultButton("购买成功", {columns[2], top - kStep * 4}, [](const Goods& goods) { showBuySuccessfulAlert(goods); });
  resultButton("购买失败", {columns[2], top - kStep * 5}, [this](const Goods& goods) {
    if (auto alert = showBuyFailedAlert(goods)) alert->setTarget(this);
  });
  resultButton("支付成功", {columns[3], top},
               [self](const Goods& goods) { showPaySuccessAlert(testPaySuccessOrder(goods), self); });
  resultButton("支付失败", {columns[3], top - kStep},
               [self](const Goods& goods) { showPayFailedAlert(testPayFailureOrder(goods), self); });
  resultButton("破产礼包", {columns[3], top - kStep * 2}, [](const Goods&) { showToast("破产礼包暂未开放"); });
  rechargeButton(recharges[10], {columns[3], top - kStep * 3});
}

// An empty text, a text that is no whole number and an id unknown to the manager all give the
// fallback, which may itself be null. Callers therefore have to test the result.
Goods TestPayAlertLayer::chosenGoods(Goods fallback) const {
  const std::string text = picker_ ? picker_->getText() : "";
  if (text.empty()) return fallback;
  // Goods ids are whole numbers: any other number names none.
  const std::optional<int64_t> id = wholeNumber(parseNumber(text));
  if (!id) return fallback;
  const Goods named = goodsManager().getGoodsWithId(*id);
  return named ? named : fallback;
}

// Ids are compared as text, so the picker's id must be written exactly like the row's number. The
// picker is used without a test: both callers make sure first that it exists.
std::optional<size_t> TestPayAlertLayer::currentRow() const {
  const std::optional<std::string>& id = picker_->getId();
  if (!id) return std::nullopt;
  for (size_t index = 0; index < rows_.size(); ++index) {
    if (std::to_string(rows_[index].id) == *id) return index;
  }
  return std::nullopt;
}

// Moves only when the current id is a number greater than the first row's id. A listed id goes to
// the row before it, for example 223 to 222. An id that is not in the list goes to the last row.
void TestPayAlertLayer::selectPrevious() {
  if (rows_.empty() || !picker_) return;
  const std::optional<double> current = parseNumber(picker_->getId().value_or(""));
  if (!current || !(static_cast<double>(rows_.front().id) < *current)) return;
  const std::optional<size_t> row = currentRow();
  const size_t previous = row ? (*row == 0 ? rows_.size() - 1 : *row - 1) : rows_.size() - 1;
  picker_->updateNameWithId(std::to_string(rows_[previous].id));
}

// Moves only while the current id is below the last row's id. From 222 the next row in a build
// outside the App Store is 223. An id that is not in the list stays as it is.
void TestPayAlertLayer::selectNext() {
  if (rows_.empty() || !picker_) return;
  const std::optional<double> current = parseNumber(picker_->getId().value_or(""));
  if (!current || !(static_cast<double>(rows_.back().id) > *current)) return;
  const std::optional<size_t> row = currentRow();
  if (!row || *row + 1 >= rows_.size()) return;
  picker_->updateNameWithId(std::to_string(rows_[*row + 1].id));
}

// The kind only decides the fallback: goods named in the picker win, even when they are of another
// kind. Without either, a toast replaces the alert.
void TestPayAlertLayer::quickRecharge(AlertId id, int kind, const std::string& reason) {
  Goods fallback = kind == kDiamond ? goodsManager().getGoodsWithDeltaDiamond(0)
                   : kind == kBean  ? goodsManager().getGoodsWithDeltaBean(0)
                                    : goodsManager().getGoodsWithDeltaGold(0);
  const Goods goods = chosenGoods(std::move(fallback));
  if (!goods) return showToast("没有这个商品");
  const std::string msg = fmt::format("{}：{} {}", reason, goods->getName(), goods->getRichPriceString());
  // The alert root may return no alert, so the target is set only on one that was made.
  if (auto alert =
          alertRoot().addAlertLayer({.id = id, .msg = msg, .needCloseBtn = true, .rightBtnIcon = "btn_word_qd.png"})) {
    alert->setTarget(this);
  }
}

// The catalogue panel.

TestPayLayer::TestPayLayer(Json params) : TestLayerBase(std::move(params)) {
  // Null entries are left out here, which lets the rest of the class dereference the elements of
  // `goods_` without testing them. The list is filled once and keeps the dictionary's order, so
  // later catalogue changes do not reach an open panel.
  for (const auto& [id, goods] : goodsManager().getGoodsDataDict()) {
    if (goods) goods_.push_back(goods);
  }
}

void TestPayLayer::init() {
  TestLayerBase::init();
  const Size screen = contentSize();
  // Two rows on a narrow screen: the walk through the catalogue, then what acts on the goods and the diamonds.
  const float y = screen.height * 0.62f;
  const float y2 = y - 230;
  std::vector<Json> records;
  for (const Goods& goods : goods_) {
    records.push_back(Json::Object{{"id", Json(static_cast<double>(goods->getId()))}, {"name", goods->getName()}});
  }
  // No default text is given: the showGoods() call at the end of init() fills the picker with the
  // current goods.
  picker_ = addChild(create<TestPickerNode>(TestPickerNode::Params{.title = "商品",
                                                                   .inputWidth = kPickerInputWidth,
                                                                   .target = Weak<Node>(this),
                                                                   .dataSource = std::move(records)}),
                     1);
  picker_->setPosition({screen.width * 0.4f, y + 110});
  picker_->setName("picker");
  addButton(*this, ButtonHelper::createButtonWithType(kNewGreenButton, "上一个商品"), {screen.width * 0.28f, y},
            "btnPrevious", [this] { step(-1); });
  addButton(*this, ButtonHelper::createButtonWithType(kNewGreenButton, "下一个商品"), {screen.width * 0.72f, y},
            "btnNext", [this] { step(1); });
  addButton(*this, ButtonHelper::createButtonWithType(kNewYellowButton, "购买"), {screen.width * 0.17f, y2}, "btnBuy",
            [this] { buy(); });
  amount_ = addChild(newInput("补充钻石数量", 150, {.text = "10000"}), 1);
  testui::placeAt(amount_.get(), {0.5f, 0.5f}, {screen.width * 0.5f, y2 + 100});
  amount_->setName("inputDiamond");
  addButton(*this, ButtonHelper::createButtonWithType(kNewYellowButton, "补充钻石"), {screen.width * 0.5f, y2},
            "btnAddDiamond", [this] { addDiamonds(); });
  addButton(*this, ButtonHelper::createButtonWithType(kNewYellowButton, "清空钻石"), {screen.width * 0.83f, y2},
            "btnClearDiamond", [this] { clearDiamonds(); });
  auto label = newLabel("", 24, kWhiteColor);
  label->setAlign(TextAlign::kCenter);
  label_ = addChild(std::move(label), 1);
  testui::placeAt(label_.get(), {0.5f, 0.5f}, {screen.width / 2, y2 - 110});
  label_->setName("nameLabel");
  // Comes last because it writes to both the picker and the label, which have to exist by then.
  showGoods();
}

void TestPayLayer::onEnterTransitionFinish() {
  TestLayerBase::onEnterTransitionFinish();
  // One handler serves adding and clearing, since both send the same request. It shows the code
  // whatever its value, then asks for the bag again so that the local diamond count can follow the
  // server.
  regMsg(
      this,
      [](const AddItemsAnswer& answer) {
        showToast("增减物品 Code=" + std::to_string(answer.code));
        gMgr->getBagManager().requestBagInfo(getValue(kPid));
      },
      EVENT_RESPONSE_ADD_ITEMS);
}

// Positions count from 1 and wrap in both directions. With 5 goods, 6 gives (5 % 5) + 1 = 1, while
// 0 is first raised to 500000 and gives (499999 % 5) + 1 = 5, the last one.
std::optional<size_t> TestPayLayer::wrapPosition(int64_t position, size_t count) {
  if (count == 0) return std::nullopt;
  // The arithmetic has to be signed: with an unsigned count, a negative position would turn into a
  // huge one before the remainder is taken.
  const auto size = static_cast<int64_t>(count);
  if (position < 1) position += 100000 * size;
  // A position still below 1 after that wraps like any other.
  return static_cast<size_t>((((position - 1) % size) + size) % size) + 1;
}

Goods TestPayLayer::currentGoods() const {
  const std::optional<size_t> place = wrapPosition(position_, goods_.size());
  return place ? goods_[*place - 1] : nullptr;
}

// Brings label and picker in line with the position. Call it after each change of `position_`,
// since nothing else refreshes them.
void TestPayLayer::showGoods() {
  const Goods goods = currentGoods();
  if (!goods) {
    if (label_) label_->setText("没有商品");
    return;
  }
  if (label_) label_->setText(fmt::format("{}_{}", goods->getName(), goods->getId()));
  if (picker_) picker_->resetData(std::to_string(goods->getId()));
}

// The position is left unwrapped and may drop below 1 or pass the end; currentGoods() folds it
// back on reading.
void TestPayLayer::step(int delta) {
  position_ += delta;
  showGoods();
}

void TestPayLayer::itemPickerDidChangeValue(TestPickerNode& /*picker*/, const Json& record) {
  const std::optional<int64_t> id = TestPickerNode::getDataId(record).integer();
  const Goods current = currentGoods();
  // showGoods() writes the current id back into the picker. Ignoring the goods already shown ends
  // the exchange should the picker report that as a change.
  if (!id || (current && current->getId() == *id)) return;
  for (size_t index = 0; index < goods_.size(); ++index) {
    if (goods_[index]->getId() == *id) {
      // Positions count from 1, the vector from 0. An id that is not in the catalogue leaves the
      // position alone, and the call below then puts the picker back on the current goods.
      position_ = static_cast<int>(index) + 1;
      break;
    }
  }
  showGoods();
}

void TestPayLayer::buy() {
  const Goods goods = currentGoods();
  if (!goods) return;
  // Buying goes through the scene's controller; in a scene without one the click does nothing.
  if (ControllerBase* controller = getSceneController(*this)) controller->buyGoods(goods, false, "调试");
}

// Truncation goes towards zero: 12.9 adds 12, 0.7 sends nothing, and -3.5 asks for -3, which takes
// diamonds away.
void TestPayLayer::addDiamonds() {
  const std::optional<double> amount = parseNumber(amount_ ? amount_->text() : "");
  // Diamonds come whole: an amount below one diamond sends nothing, like 0.
  const double count = amount ? std::trunc(*amount) : 0;
  if (count == 0) return;
  gMgr->getBagManager().requestAddItems(getValue(kPid), {{.id = ItemManager::kDiamondItemId, .count = count}});
}

// There is no separate request for clearing: the known balance is sent as a negative amount, so
// 350 diamonds become -350. The balance is the wallet's local count at the time of the click.
void TestPayLayer::clearDiamonds() {
  const int64_t diamonds = gMgr->getPetManager().wallet().getDiamond();
  if (diamonds <= 0) return;
  gMgr->getBagManager().requestAddItems(getValue(kPid),
                                        {{.id = ItemManager::kDiamondItemId, .count = -static_cast<double>(diamonds)}});
}

}  // namespace lumora
