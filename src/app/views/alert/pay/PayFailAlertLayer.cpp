/*
 * Lays out the dialog for a failed payment from the top down: the layout steps pass along a
 * running height below the content's origin, and the frame is sized from the sum once the parts
 * are built. A configuration switch and the goods' pay types decide between large buttons and a
 * row of tiles. Tile, right-button and close clicks are recorded in the statistics and then go to
 * the target, or hide the dialog when no fitting target is set. The ids in shown_ feed those
 * statistics. Opening the further pay types enlarges the stored heights and places the parts
 * again.
 */
#include "app/views/alert/pay/PayFailAlertLayer.h"

#include "app/configs/OnlineParams.h"
#include "app/models/Managers.h"
#include "app/models/login/LoginManager.h"
#include "app/models/pay/GoodsManager.h"
#include "app/models/pay/PayManager.h"
#include "app/models/pay/PayStatistics.h"
#include "app/models/pay/VipManager.h"
#include "app/uikit/Application.h"
#include "app/uikit/button/ButtonHelper.h"
#include "app/uikit/button/CouponButtonProtocal.h"
#include "app/uikit/button/ZyButton.h"
#include "app/uikit/controller/ControllerBase.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/uikit/richlabel/RichLabel.h"
#include "app/utils/OnlineParamManager.h"
#include "app/views/public/AlertFrameNode.h"
#include "app/views/public/GridViewLayer.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace lumora {
namespace {

// The message is narrower than the frame by 60, which leaves 30 on either side.
constexpr float kFrameWidth = 636;
constexpr float kMessageWidth = 576;
constexpr float kTopMargin = 10;
constexpr float kFrameExtra = 40;
/// Where the content's origin lies below the frame's top: under the title, or under the strip of a bare frame.
constexpr float kContentFromTop = 215;
constexpr float kBareContentFromTop = 140;
constexpr float kMessageAbove = 50;
constexpr float kButtonX = 130;
constexpr float kCellsHeight = 69;
// cellXs knows no places for a longer row, so raising this means extending it too.
constexpr size_t kShownCells = 3;
constexpr float kMoreGridY = -235;
constexpr float kMoreGridHeight = 99;
/// The separator, and the VIP progress under it.
constexpr float kBottomHeight = 58 + 100;
constexpr Color kBrown{64, 24, 0};
constexpr std::string_view kContactText = "当前无可用的支付方式，请联系客服";

/// The x of each of n tiles in a row.
std::vector<float> cellXs(size_t count) {
  switch (count) {
    case 1:
      return {0};
    case 2:
      return {-110, 110};
    // Three tiles: the caller caps the row at kShownCells and returns before asking for an empty
    // one, so no other count arrives here.
    default:
      return {-165, 0, 165};
  }
}

}  // namespace

// The base is built first, so the id is read before configInfo is moved from. The default captions
// matter beyond the look: recordButton reports the same strings as the name of the clicked button.
PayFailAlertLayer::PayFailAlertLayer(OrderData order, PayAlertInfo configInfo)
    : AlertLayerBase(configInfo.id), order_(std::move(order)), info_(std::move(configInfo)) {
  reason_ = payReason(order_.getReason(), "_失", /*unknownWhenEmpty=*/true);
  if (info_.leftBtnIcon.empty()) info_.leftBtnIcon = "换种方式";
  if (info_.rightBtnIcon.empty()) info_.rightBtnIcon = "重新购买";
}

// Reads the coupon from the badge at the time of the call. Null when the dialog shows tiles, since
// right_ is set in button mode alone, and null when the button carries no badge.
Coupon PayFailAlertLayer::getRightButtonCoupon() const {
  const CouponButtonProtocal* badge = right_ ? CouponButtonProtocal::find(*right_) : nullptr;
  return badge ? badge->getCouponItemData() : nullptr;
}

void PayFailAlertLayer::init() {
  setEnableBackKeyToClose(false);
  setEnableOutside(false);
  addBlockLayer();
  // Without a goods the dialog stays a bare block layer: frame_, content_ and bottom_ remain null,
  // and placeParts must not be called then.
  const Goods& goods = getGoodsData();
  if (!goods) return;

  auto rootNode = create<Node>();
  rootNode->setContentSize(contentSize());
  Node& root = setRootNode(std::move(rootNode));
  auto content = create<Node>();
  auto message = createPayMessage(info_.msg, kMessageWidth, info_.alignment);
  message->setName("labMessage");
  message->setPosition({-kMessageWidth / 2, kMessageAbove});
  // The message starts 50 above the content's origin, so just the rest of it counts as depth
  // below: a message 120 tall gives 70. The next row hangs from there.
  float height = message->contentSize().height - kMessageAbove;
  content->addChild(std::move(message));

  // An empty pay-type list goes to the tile layout even with the switch on, because that path ends
  // in the contact line.
  const bool buttonMode =
      gParamsManager->getBoolValue(kConfigPayIsUseButtonMode) && !goods->getSupportPayTypeList().empty();
  height = buttonMode ? layoutButtons(*content, height) : layoutCells(*content, height);
  contentHeight_ = height;
  content_ = root.addChild(std::move(content));

  auto bottom = create<Node>();
  bottomHeight_ = layoutBottom(*bottom);
  bottom_ = root.addChild(std::move(bottom));

  contentFromTop_ = info_.title.empty() ? kBareContentFromTop : kContentFromTop;
  // With a title, a content depth of 154 and the VIP part of 158, this is 215 + 10 + 154 + 158 +
  // 40 = 577. The parts must be laid out first, as their heights go into the sum.
  frameHeight_ = contentFromTop_ + kTopMargin + contentHeight_ + bottomHeight_ + kFrameExtra;
  // A goods without any pay type has only the contact line, which closes nothing: the frame's button is the way out.
  const bool single = buttonMode && goods->getSupportPayTypeList().size() == 1;
  const bool closable = info_.needCloseBtn || single || goods->getSupportPayTypeList().empty();
  auto frame = create<AlertFrameNode>(AlertFrameNode::Params{.frameSize = {kFrameWidth, frameHeight_},
                                                             .title = info_.title,
                                                             .showCloseNode = closable,
                                                             .frameNodeDidClickedClose = [this] { closeOnClicked(); }});
  frame->setAnchorPoint({0.5f, 0.5f});
  // The frame is made last, since its height depends on the content, so it needs the lower z to be
  // drawn behind it.
  frame_ = root.addChild(std::move(frame), -1);
  placeParts();

  // In button mode and with the contact line no tile has been listed, so the recommended pay type
  // stands in for the list.
  std::vector<int> list = shown_;
  const std::optional<int> recommended = gMgr->getPayManager().getGoodsRecommendPayType(*goods);
  if (list.empty() && recommended) list.push_back(*recommended);
  paystat::stLEPayAlertShowed(reason_, goods->id, recommended, list, gMgr->getGoodsManager().isHaveFirstGift(*goods));
}

// The frame stands in the middle of the screen; the content hangs from under its title, the bottom part under that.
void PayFailAlertLayer::placeParts() {
  // For a frame height of 577 and a content depth of 154 under a title, the top lies 288.5 above
  // the centre, the content's origin 73.5 above it and the bottom part 80.5 below it. The method
  // reads stored heights alone, so it can run again whenever these change.
  const Vec2 centre = contentSize().at({0.5f, 0.5f});
  frame_->setContentSize({kFrameWidth, frameHeight_});
  frame_->setPosition(centre);
  const float top = centre.y + frameHeight_ / 2;
  content_->setPosition({centre.x, top - contentFromTop_});
  bottom_->setPosition({centre.x, top - contentFromTop_ - contentHeight_});
}

// Returns the depth after the buttons. A button's centre lies 0.8 of its height below the given
// depth, so its lower edge is at 1.3: from 70, a button 100 high is centred at -150 and the result
// is 200.
float PayFailAlertLayer::layoutButtons(Node& content, float height) {
  const Goods& goods = getGoodsData();
  // With a single pay type there is no other to switch to, so the left button is left out.
  if (goods->getSupportPayTypeList().size() > 1) {
    auto left = createPayButton(info_.leftBtnType, info_.leftBtnIcon);
    left->setName("btnLeft");
    left->onButtonClicked([this] { leftOnClicked(); });
    const float h = left->contentSize().height;
    left->setPosition({-kButtonX, -height - 0.8f * h});
    left_ = content.addChild(std::move(left));
  }
  auto right = createPayButton(info_.rightBtnType, info_.rightBtnIcon);
  right->setName("btnRight");
  right->onButtonClicked([this] { rightOnClicked(); });
  const float h = right->contentSize().height;
  // The left button has to be added before this, since left_ decides whether the right one moves
  // aside or stays in the middle.
  right->setPosition({left_ ? kButtonX : 0, -height - 0.8f * h});
  right_ = content.addChild(std::move(right));
  ButtonHelper::addCouponForA1(*right_, goods);
  return height + 1.3f * h;
}

// Makes the tile for the first row and for the grid of further pay types alike, so both carry
// coupons and answer clicks in the same way.
std::unique_ptr<ZyButton> PayFailAlertLayer::createCell(const PayTypeRow& payType) {
  const Goods& goods = getGoodsData();
  auto cell = create<PayTypePickerCell>();
  // The pointer is taken before the tile is moved into the button and stays valid, because the
  // button then owns the tile.
  PayTypePickerCell* tile = cell.get();
  tile->resetData(payType, goods->getIsDisableDiscount(), goods->getRmb().value_or(0));
  auto button = ButtonHelper::createScaleButton(std::move(cell), 1.06f, PayTypePickerCell::kSize, false);
  button->setName("cellPayType" + std::to_string(payType.id));
  ZyButton* handle = button.get();
  Weak<Node> tileHandle = tile;
  // The coupon callback may outlive the tile, so it holds a weak handle and does nothing once the
  // tile is gone.
  ButtonHelper::addCouponForPayType(*handle, goods, [tileHandle](double yuan) {
    if (auto* cellView = dynamic_cast<PayTypePickerCell*>(tileHandle.get())) cellView->updateCouponDeductible(yuan);
  });
  // The row is captured by value, since moreTypes_ can be refilled later. The coupon is looked up
  // at the click, so the one on the badge at that moment is passed on.
  button->onButtonClicked([this, payType, weak = Weak<ZyButton>(handle)] {
    const CouponButtonProtocal* badge = weak ? CouponButtonProtocal::find(*weak) : nullptr;
    cellOnClicked(payType, badge ? badge->getCouponItemData() : nullptr);
  });
  return button;
}

float PayFailAlertLayer::layoutCells(Node& content, float height) {
  const Goods& goods = getGoodsData();
  const std::vector<int> recommended = goods->getRecommendPayTypeList();
  const std::vector<int> others = goods->getNotRecommendPayTypeList();
  // The recommended pay types come first. With {1, 2, 3, 4} recommended and {5} not, the row is
  // {1, 2, 3} and the rest {4, 5}. With none recommended the others fill the row themselves and
  // must not be appended again, or they would be listed twice.
  const std::vector<int>& first = recommended.empty() ? others : recommended;
  std::vector<int> shown(first.begin(), first.begin() + static_cast<ptrdiff_t>(std::min(first.size(), kShownCells)));
  std::vector<int> more(first.begin() + static_cast<ptrdiff_t>(shown.size()), first.end());
  if (!recommended.empty()) more.insert(more.end(), others.begin(), others.end());

  PayManager& pay = gMgr->getPayManager();
  std::vector<PayTypeRow> rows;
  for (int id : shown) {
    // An id without a record is dropped, so the row may be shorter than planned; the places are
    // therefore chosen by the number of rows and not of ids.
    if (const auto row = pay.getPayTypeDataWithId(id)) rows.push_back(*row);
  }
  // The contact line takes room of its own, so that the VIP part does not cover it.
  if (rows.empty()) return height + layoutContact(content);

  const std::vector<float> xs = cellXs(rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    ZyButton* cell = content.addChild(createCell(rows[i]));
    cell->setPosition({xs[i], -height - 10 - PayTypePickerCell::kSize.height / 2});
    shown_.push_back(rows[i].id);
  }
  height += kCellsHeight + 15;

  if (!more.empty()) {
    auto button = ButtonHelper::createScaleButton(create<Sprite>("#btn_pay_word_morepay.png"), 1.06f);
    button->setName("btnMorePay");
    const float h = button->contentSize().height;
    button->setPosition({0, -height - 38 + h / 2 - h / 2});
    pendingMore_ = more;
    // The button works once. Left active, a second click would add another grid and make the frame
    // grow again.
    button->onButtonClicked([this] {
      if (!more_) return;
      more_->setEnabled(false);
      more_->setVisible(false);
      showMoreTypeList(pendingMore_);
    });
    more_ = content.addChild(std::move(button));
    height += h - 10 + 38;
  }
  return height;
}

float PayFailAlertLayer::layoutContact(Node& content) {
  auto text = create<Node>();
  auto* line = text->add<Label>(std::string(kContactText), TextStyle{.size = 18, .color = kBrown});
  const std::string call = gParamsManager->getNormalValue(kConfigServiceCall);
  auto* service = text->add<Label>(call, TextStyle{.size = 18, .color = kBrown});
  // Both lines are centred in a node as wide as the longer one, and the button gets that same
  // size, so the text block acts as one button.
  const float width = std::max(line->contentSize().width, service->contentSize().width);
  constexpr float kHeight = 70;
  text->setContentSize({width, kHeight});
  line->setAnchorPoint({0.5f, 0.5f});
  line->setPosition({width / 2, 50});
  service->setAnchorPoint({0.5f, 0.5f});
  service->setPosition({width / 2, 22});
  auto* underline = text->add<Sprite>("#public_line_02.png", Size(service->contentSize().width, 1));
  underline->setColor(kBrown);
  underline->setPosition({width / 2, 22 - service->contentSize().height / 2});
  auto button = ButtonHelper::createScaleButton(std::move(text), 1.06f, Size(width, kHeight));
  button->setName("btnContact");
  button->setPosition({0, -20 - kHeight / 2});
  button->onButtonClicked([this] {
    alertRoot().showCallService();
    recordButton("联系客服");
  });
  content.addChild(std::move(button));
  return 20 + kHeight;
}

void PayFailAlertLayer::showMoreTypeList(const std::vector<int>& more) {
  const Goods& goods = getGoodsData();
  PayManager& pay = gMgr->getPayManager();
  moreTypes_.clear();
  for (int id : more) {
    // The grid asks for its cells by index in moreTypes_, so the rows have to be in place before
    // it is reloaded.
    if (const auto row = pay.getPayTypeDataWithId(id)) moreTypes_.push_back(*row);
    shown_.push_back(id);
  }
  // Recorded after shown_ has grown, so that the record lists the newly shown pay types too.
  recordButton("更多支付方式");

  const float available = kFrameWidth;
  const auto n = static_cast<float>(moreTypes_.size());
  float gap = 55;
  float width = available;
  // Up to three tiles get 200 each and the grid shrinks to fit: three give 600 of 636. Four would
  // need 800, and 660 even at the closer spacing, so they keep the gap of 55 in a grid as wide as
  // the frame, which can scroll.
  if (n * 200 < available) {
    gap = 90;
    width = n * 200;
  } else if (n * 165 < available) {
    gap = (available - n * 110) / n;
  }
  const GridViewLayer::Layout layout{.row = 1,
                                     .cellSize = PayTypePickerCell::kSize,
                                     .cellPaddingSize = {gap, 0},
                                     .viewPadding = {.bottom = 25},
                                     .isFillLeftRight = true,
                                     .autoEnableScroll = true,
                                     .onceUpdateCellCount = GridViewLayer::kAllAtOnce};
  auto grid = create<GridViewLayer>(Size(width, kMoreGridHeight), layout,
                                    [this](size_t index) { return gridCellAtIndex(index); });
  grid->setName("gridMorePay");
  grid->setAnchorPoint({0.5f, 0.5f});
  grid->setPosition({0, kMoreGridY + 40});
  grid->setCellNumber(moreTypes_.size());
  grid->reloadView();
  content_->addChild(std::move(grid));
  (void)goods;

  // Both heights must grow together: the frame's for its size, the content's because placeParts
  // hangs the bottom part from it. As the frame stays centred, its top rises by 40 and the bottom
  // part sinks by 40.
  contentHeight_ += kMoreTypesHeight;
  frameHeight_ += kMoreTypesHeight;
  frame_->resetFrameSize(kFrameWidth, frameHeight_);
  placeParts();
}

std::unique_ptr<Node> PayFailAlertLayer::gridCellAtIndex(size_t index) { return createCell(moreTypes_.at(index)); }

// Returns 0 without a login or VIP data, which makes the frame 158 shorter.
float PayFailAlertLayer::layoutBottom(Node& bottom) {
  if (!gMgr->getLoginManager().getIsLogin() || !gMgr->getVipManager().getCurrentVipData()) return 0;
  bottom.add<Sprite>("#public_line_02.png", Size(556, 2))->setPosition({0, -60});
  auto* vip = bottom.add<PayVipInfoNode>(0, getGoodsData());
  vip->setName("nodeVip");
  vip->setAnchorPoint({0.5f, 1});
  vip->setPosition({-30, -58});
  return kBottomHeight;
}

void PayFailAlertLayer::recordButton(const std::string& button, std::optional<int> payType) {
  const Goods& goods = getGoodsData();
  if (!payType) payType = gMgr->getPayManager().getGoodsRecommendPayType(*goods);
  // The fallback goes into a copy, so shown_ keeps just the pay types that were really put on
  // screen.
  std::vector<int> list = shown_;
  if (list.empty() && payType) list.push_back(*payType);
  paystat::stLEPayAlertButtonClicked(reason_, goods->id, payType, button, list,
                                     gMgr->getGoodsManager().isHaveFirstGift(*goods));
}

void PayFailAlertLayer::cellOnClicked(const PayTypeRow& payType, const Coupon& coupon) {
  // Recorded first, because the target may close the dialog.
  recordButton(std::to_string(payType.id), payType.id);
  // A target that implements PayFailDelegate takes over, and closing the dialog is then up to it.
  // Without a target, or with one of another kind, the cast gives null and the dialog hides
  // itself.
  if (auto* target = dynamic_cast<PayFailDelegate*>(getTarget().get())) {
    return target->payFailDidSelectedPayType(*this, payType, coupon);
  }
  hide();
}

void PayFailAlertLayer::leftOnClicked() {
  recordButton(info_.leftBtnIcon);
  // Changing the pay type does not involve the target: the current controller opens its picker,
  // and the dialog hides even where the controller offers none.
  if (PayProtocal* pay = currentController().getPayProtocal()) pay->showPayTypePicker(getGoodsData(), reason_);
  hide();
}

void PayFailAlertLayer::rightOnClicked() {
  recordButton(info_.rightBtnIcon);
  // This call belongs to the general alert interface, so unlike the tiles and the close button it
  // needs no cast.
  if (const auto& target = getTarget()) return target->alertDidClickedRight(*this);
  hide();
}

void PayFailAlertLayer::closeOnClicked() {
  recordButton("关闭");
  if (auto* target = dynamic_cast<PayFailDelegate*>(getTarget().get())) return target->payFailDidClosed(*this);
  hide();
}

PayAlertInfo payFailedAlertInfo(const OrderData& order) {
  const Goods& goods = order.getGoodsData();
  // The null test comes first in the condition, so the name is not read from a missing goods.
  const std::string name = !goods || goods->getName().empty() ? "商品" : goods->getName();
  const std::string error = order.getErrorMsg().empty() ? "网络问题" : order.getErrorMsg();
  return PayAlertInfo::fromRow(AlertId::kPayFailed, {{"goodsName", name}, {"errorMsg", error}});
}

Weak<PayFailAlertLayer> showPayFailedAlert(const OrderData& order, Weak<AlertDelegate> target) {
  if (!order.getGoodsData()) return nullptr;
  Weak<PayFailAlertLayer> dialog = pushAlert<PayFailAlertLayer>(order, payFailedAlertInfo(order));
  // The target is set before the dialog is shown, so that clicks find it from the start.
  if (dialog && target) dialog->setTarget(std::move(target));
  if (dialog) dialog->show();
  return dialog;
}

}  // namespace lumora
