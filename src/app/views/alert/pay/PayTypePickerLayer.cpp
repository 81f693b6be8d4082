/*
 * Lays out a goods' pay types as a grid of buttons in a framed dialog and passes the tapped type,
 * with the coupon its button then carries, to the alert's target. The target is cast to the
 * delegate type when it is needed: if the cast succeeds, the delegate decides what becomes of the
 * picker, otherwise the picker hides itself. The real-name form reports through its target in the
 * same way, once, as it leaves the stage.
 */
#include "app/views/alert/pay/PayTypePickerLayer.h"

#include "app/models/Managers.h"
#include "app/models/pay/PayManager.h"
#include "app/models/user/UserManager.h"
#include "app/uikit/button/ButtonHelper.h"
#include "app/uikit/button/CouponButtonProtocal.h"
#include "app/uikit/button/ZyButton.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/views/alert/pay/PayWidgets.h"
#include "app/views/public/AlertFrameNode.h"
#include "engine/text/Label.h"

namespace lumora {
namespace {

constexpr float kWidth = 600;
constexpr float kRoof = 150;
/// A cell's coupon badge stands out past its left edge, so the cells keep that much room between them.
constexpr size_t kColumns = 3;
constexpr float kCellGap = 55;
constexpr float kRowHeight = 96;

}  // namespace

void PayTypePickerLayer::init() {
  addBlockLayer();
  if (!goods_) return;
  PayManager& pay = gMgr->getPayManager();
  std::vector<PayTypeRow> rows;
  // Ids without a pay-type record are dropped here, so the grid and the frame are sized from rows,
  // not from the goods' list.
  for (int id : goods_->getSupportPayTypeList()) {
    if (const auto row = pay.getPayTypeDataWithId(id)) rows.push_back(*row);
  }
  // Rounds up so that a part-filled last line still gets its height: 7 pay types give (7 + 2) / 3
  // = 3 lines, and a frame of 150 + 70 + 288 + 40 = 548.
  const size_t wholeRows = (rows.size() + kColumns - 1) / kColumns;
  const auto rowsCount = static_cast<float>(wholeRows);
  const float height = kRoof + 70 + rowsCount * kRowHeight + 40;
  auto root = create<Node>();
  root->setContentSize({kWidth, height});
  root->setAnchorPoint({0.5f, 0.5f});
  root->setPosition(contentSize().at({0.5f, 0.5f}));
  root->add<AlertFrameNode>(AlertFrameNode::Params{.frameSize = {kWidth, height},
                                                   .title = "选择支付方式",
                                                   .showCloseNode = true,
                                                   .frameNodeDidClickedClose = [this] { close(); }});
  auto* price =
      root->add<Label>("需支付：" + goods_->getRichPriceString(), TextStyle{.size = 24, .color = {64, 24, 0}});
  price->setAnchorPoint({0.5f, 0.5f});
  price->setPosition({kWidth / 2, height - kRoof - 30});

  const auto columns = static_cast<float>(kColumns);
  const float rowWidth = columns * PayTypePickerCell::kSize.width + (columns - 1) * kCellGap;
  for (size_t i = 0; i < rows.size(); ++i) {
    auto cell = create<PayTypePickerCell>();
    // Taken before the cell is moved into the button, so the coupon callback can still reach it
    // and does nothing once the cell is gone.
    Weak<Node> tile = cell.get();
    cell->resetData(rows[i], goods_->getIsDisableDiscount(), goods_->getRmb().value_or(0));
    auto button = ButtonHelper::createScaleButton(std::move(cell), 1.06f, PayTypePickerCell::kSize, false);
    button->setName("cellPayType" + std::to_string(rows[i].id));
    const size_t wholeLine = i / kColumns;
    const auto column = static_cast<float>(i % kColumns);
    const auto line = static_cast<float>(wholeLine);
    // Centres the block of three columns in the frame; at a height of 548 the lines sit at y 298,
    // 202 and 106.
    button->setPosition({(kWidth - rowWidth) / 2 + PayTypePickerCell::kSize.width / 2 +
                             column * (PayTypePickerCell::kSize.width + kCellGap),
                         height - kRoof - 100 - line * kRowHeight});
    ZyButton* handle = root->addChild(std::move(button));
    ButtonHelper::addCouponForPayType(*handle, goods_, [tile](double yuan) {
      if (auto* cellView = dynamic_cast<PayTypePickerCell*>(tile.get())) cellView->updateCouponDeductible(yuan);
    });
    // The badge is looked up at the tap, so the coupon is the one held at that moment, or null
    // without a badge. The row is copied because rows ends with init().
    handle->onButtonClicked([this, row = rows[i], weak = Weak<ZyButton>(handle)] {
      const CouponButtonProtocal* badge = weak ? CouponButtonProtocal::find(*weak) : nullptr;
      const Coupon coupon = badge ? badge->getCouponItemData() : nullptr;
      if (auto* target = dynamic_cast<PayTypePickerDelegate*>(getTarget().get())) {
        return target->payTypePickerDidSelectedPayType(*this, row, coupon);
      }
      hide();
    });
  }
  setRootNode(std::move(root));
}

void PayTypePickerLayer::close() {
  if (auto* target = dynamic_cast<PayTypePickerDelegate*>(getTarget().get())) {
    return target->payTypePickerDidClickedClose(*this);
  }
  hide();
}

void CertificationAlertLayer::onExitTransitionStart() {
  AttestAlertLayer::onExitTransitionStart();
  // The exchange returns the old value, so a second exit reports nothing.
  if (std::exchange(answered_, true)) return;
  auto* target = dynamic_cast<CertificationDelegate*>(getTarget().get());
  if (!target) return;
  // The outcome comes from the user's state at exit, whichever way the form was left.
  if (gMgr->getUserManager().getIsCertification()) return target->onCertificationAlertLayerSaveClicked(*this);
  target->onCertificationAlertLayerCancelClicked(*this);
}

Weak<PayTypePickerLayer> showPayTypePickerLayer(const Goods& goods, const std::string& reason,
                                                Weak<AlertDelegate> target) {
  if (!goods) return nullptr;
  Weak<PayTypePickerLayer> picker = pushAlert<PayTypePickerLayer>(goods, reason);
  if (picker && target) picker->setTarget(std::move(target));
  if (picker) picker->show();
  return picker;
}

}  // namespace lumora
