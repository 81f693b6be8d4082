// Makes the usual kinds of buttons.
#pragma once

#include "app/configs/ButtonId.h"
#include "app/models/pay/GoodsData.h"
#include "app/uikit/button/ZyButton.h"
#include "engine/widget/Button.h"

namespace lumora {

class CouponButtonProtocal;
class ZySwitchButton;
struct ButtonRow;

namespace ButtonHelper {

/// One text for all states, or a text for each; a missing one is the normal text.
struct Titles {
  Titles(std::string text) : normal(std::move(text)) {}
  Titles(const char* text) : normal(text) {}

  std::string normal;
  std::optional<std::string> on, disabled, selected;
};

/// A text button in a style of the button table, as wide as its title needs unless a width is given, and never wider
/// than `widest`. A title too long for its button is shrunk to fit between the row's paddings. Null for an id without
/// a row.
std::unique_ptr<ZyButton> createButtonWithType(ButtonId id, const Titles& titles, std::optional<float> width = {},
                                               bool isSwallowTouches = true, std::optional<float> widest = {});
std::unique_ptr<ZyButton> createButtonWithConfig(const ButtonRow& row, const Titles& titles,
                                                 std::optional<float> width = {}, bool isSwallowTouches = true,
                                                 std::optional<float> widest = {});

/// Turns any node into a button that takes `onScale` while pressed: 1.06 for icons, 0.95 to 0.99 for list cells.
std::unique_ptr<ZyButton> createScaleButton(std::unique_ptr<Node> node, float onScale, std::optional<Size> size = {},
                                            bool isSwallowTouches = true);
std::unique_ptr<ZyButton> createScaleButtonEx(ZyButton::Parts parts, float onScale, std::optional<Size> size = {},
                                              bool isSwallowTouches = true);
std::unique_ptr<ZyButton> createPushButton(const Button::Images& images, float onScale, std::optional<Size> size = {},
                                           bool isSwallowTouches = true);

struct ExchangeOptions {
  std::optional<Size> size;
  bool isSwallowTouches = true;
  bool withoutPressedImage = false;
  bool withoutDisabledImage = false;
};
/// These put a ZyButton in the place, and under the name, of a layout's button.
ZyButton* exchangeCcsScaleButton(Button& button, float onScale, const ExchangeOptions& options = {});
ZyButton* exchangeCcsButton(Button& button, ButtonId id, const Titles& titles, std::optional<float> width = {},
                            bool isSwallowTouches = true);

/// A turned picture button with a picture for its title.
std::unique_ptr<ZyButton> createImageTitleButton(const Button::Images& images, std::string_view titleImage,
                                                 float rotation, ZyButton::Listener callback);

/// A text button that counts down in its title and then clicks itself.
std::unique_ptr<ZyButton> createAutoButtonWithType(ButtonId id, const std::string& title, std::optional<float> width,
                                                   double countdown, bool isSwallowTouches = true);

std::unique_ptr<ZySwitchButton> createSwitchButton();

/// The coupon badges of the pay buttons, each for its kind of button. All but the shop's hide the badge while the
/// button is disabled. The pay-type cell also hears the coupon's deduction in yuan, 0 without a coupon.
CouponButtonProtocal& addCouponForA1(ZyButton& button, Goods goods);
CouponButtonProtocal& addCouponForA2(ZyButton& button, Goods goods);
CouponButtonProtocal& addCouponForP22(ZyButton& button, Goods goods);
CouponButtonProtocal& addCouponForPayType(ZyButton& button, Goods goods,
                                          std::function<void(double deductibleYuan)> updateCouponDeductible);
CouponButtonProtocal& addCouponForStore(ZyButton& button, Goods goods);
CouponButtonProtocal& addCouponForCHDF(ZyButton& button, Goods goods);

}  // namespace ButtonHelper
}  // namespace lumora
