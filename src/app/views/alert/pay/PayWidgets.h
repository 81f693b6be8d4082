// The small views of the purchase dialogs: the goods' icon, a pay-type cell, the VIP mark and progress, the red flag,
// and the rule by which a row of item cells is spaced.
#pragma once

#include <optional>
#include <string>

#include "app/configs/ButtonId.h"
#include "app/configs/rows/MessageRows.h"
#include "app/configs/rows/ShopRows.h"
#include "app/models/alert/Placeholders.h"
#include "app/models/pay/GoodsData.h"
#include "app/uikit/ViewBase.h"
#include "engine/text/TextStyle.h"

namespace lumora {

class Label;
class ZyButton;
class RichLabel;

/// The alert record of a pay dialog: a row of the alert table with its placeholders filled, and the defaults that
/// the pay dialogs apply where the row says nothing.
struct PayAlertInfo {
  std::optional<AlertId> id;
  std::string title;
  std::string msg = "您有一条消息";
  AlertAlignment alignment = AlertAlignment::kCenter;
  std::string leftBtnIcon;
  std::string rightBtnIcon;
  ButtonId leftBtnType = ButtonId::kBlueButton;
  ButtonId rightBtnType = ButtonId::kOrangeButton;
  bool needCloseBtn = false;
  bool enableBack = false;
  bool enableOutside = false;

  /// Nothing but the defaults for an id without a row.
  static PayAlertInfo fromRow(AlertId id, const Placeholders& values);
};

/// A button of a pay dialog: the title as text, in a style of the button table.
std::unique_ptr<ZyButton> createPayButton(ButtonId type, const std::string& title);

/// The picture of a goods item's main item in a frame of `size` points.
class GoodsIconNode : public NodeBase {
 public:
  explicit GoodsIconNode(Size size = {120, 120}) : size_(size) {}
  void resetData(const Goods& goods, bool showCount);

 protected:
  void init() override;

 private:
  Size size_;
  Weak<Node> icon_;
};

/// One pay type as a tile: its wallet, its name, the price and, with a coupon, what the coupon takes off.
class PayTypePickerCell : public NodeBase {
 public:
  static constexpr Size kSize{110, 74};

  void resetData(const PayTypeRow& payType, bool isDisableDiscount, double price);
  void updateCouponDeductible(double yuan);
  const std::optional<PayTypeRow>& getPayTypeData() const { return payType_; }

 protected:
  void init() override;

 private:
  std::optional<PayTypeRow> payType_;
  double price_ = 0;
  Weak<Node> icon_;
  Weak<Label> name_;
  Weak<Label> deductible_;
};

/// A VIP level: the crown of that level, or the level's digits over its icon.
class VipIconNode : public NodeBase {
 public:
  /// `levelMarkup` is the rich text of the digits; `iconName` a sprite frame ("#..." or not).
  void setLevelIcon(const std::string& levelMarkup, const std::string& iconName);
};

/// The player's VIP level and how far the points lead to the next one; after a payment it can show the points coming
/// in.
class PayVipInfoNode : public NodeBase {
 public:
  /// 1 after a payment, 0 after a failed one.
  PayVipInfoNode(int payState, Goods goods) : payState_(payState), goods_(std::move(goods)) {}
  void playAddExpAnim();

 protected:
  void init() override;

 private:
  int payState_;
  Goods goods_;
  Weak<Node> bar_;
  Weak<Label> text_;
  float barWidth_ = 0;
};

/// A red label with white text, as wide as its text.
std::unique_ptr<Node> createRedFlag(const std::string& text);

/// How a row of n item cells is spaced in a width: the gap between cells, the row's width and its left margin.
struct ItemRowLayout {
  float gap = 0;
  float width = 0;
  float leftMargin = 10;
};
/// `wide` and `narrow` are the slot widths against which the row is tried first and second; `margins` is added.
ItemRowLayout itemRowLayout(size_t count, float available, float cell, float wide, float narrow, float margins,
                            float fallbackGap, float fallbackLeft);

TextAlign payTextAlign(AlertAlignment alignment);
/// The rich message of a pay dialog.
std::unique_ptr<RichLabel> createPayMessage(const std::string& text, float width, AlertAlignment alignment);

/// A pay dialog's root: its frame, in a node of the frame's size centred on a dialog of `dialogSize`. `placed` is
/// pointed at the frame.
std::unique_ptr<Node> centredFrameRoot(std::unique_ptr<Node> frame, Size dialogSize, Weak<Node>& placed);

}  // namespace lumora
