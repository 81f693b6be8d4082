/*
 * Builds buttons from a row of the button table, from nodes or from picture names, swaps them in
 * for a layout's buttons, and hangs coupon badges on them. Text buttons go through
 * createButtonWithConfig, which measures the title, sizes the button and then fills in the states;
 * picture buttons go through createScaleButtonEx. The builders hand ownership to the caller, while
 * the exchange functions return a plain pointer to the button put in the layout. An id without a
 * row gives null, which the functions built on createButtonWithType pass on.
 */
#include "app/uikit/button/ButtonHelper.h"

#include <fmt/format.h>

#include "app/configs/Tables.h"
#include "app/configs/rows/ButtonRows.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/button/CouponButtonProtocal.h"
#include "app/uikit/button/ZySwitchButton.h"
#include "app/uikit/richlabel/RichLabel.h"
#include "app/utils/Logging.h"
#include "engine/render/Sprite.h"

namespace lumora::ButtonHelper {
namespace {

/// The button pictures have a thick lower edge, so the middle of their face lies this far above their centre.
constexpr float kTitleLift = 4;

/// What a row of the button table says of one state.
struct StateStyle {  // NOLINT(clang-analyzer-optin.performance.Padding): four, in the order of the table
  ButtonState state;
  // An absent value below falls back to the row's normal one, except the picture: without one the
  // state gets no background, and ZyButton shows the normal background instead.
  std::optional<std::string> image;
  std::optional<Color> imageColor;
  std::optional<float> fontSize;
  std::optional<Color> fontColor;
  std::optional<Color> shadow;
  std::optional<std::string> title;
};

// An empty name gives null, which ZyButton takes as a missing part.
std::unique_ptr<Node> spriteOf(const std::string& image) { return image.empty() ? nullptr : create<Sprite>(image); }

std::unique_ptr<Node> emptyNode(Size size) {
  auto node = create<Node>();
  node->setContentSize(size);
  return node;
}

// With a null button the old one stays where it is and the caller gets null.
ZyButton* replaceWith(Button& old, std::unique_ptr<ZyButton> button) {
  return button ? replaceNode(old, std::move(button)) : nullptr;
}

// Counts down as a child of the button it clicks, which is why it can hold a plain reference. The
// title is copied at construction, so the button must have its titles by then, and a title set
// during the countdown is overwritten at the next update.
class AutoClicker : public NodeBase {
 public:
  AutoClicker(ZyButton& button, double countdown)
      : button_(button), title_(button.getTitleForState()), remaining_(countdown) {}

 private:
  // A negative countdown doesn't start at all. After the click the remainder is negative too, so
  // showing the button again doesn't click it twice, while one taken off midway goes on from where
  // it stopped.
  void onEnterTransitionFinish() override { setUpdating(remaining_ >= 0); }

  void update(double dt) override {
    remaining_ -= dt;
    // Rounded up, so 2.4 seconds left reads "(3)". The clamp also matters in the last update,
    // where the remainder is below zero: -0.01 rounds up to minus zero, and max with 0.0 first
    // turns that into a plain "0".
    button_.setTitleForAllState(fmt::format("{}({:.0f})", title_, std::max(0.0, std::ceil(remaining_))));
    if (remaining_ >= 0) return;
    setUpdating(false);
    // The listener is called directly, without the press listeners or the click sound of a touch.
    // It is copied first, so it may replace itself while it runs.
    if (const auto listener = button_.getClickedListener()) listener();
    printInfo("...........auto button time over.........");
  }

  ZyButton& button_;
  std::string title_;
  double remaining_;
};

}  // namespace

std::unique_ptr<ZyButton> createButtonWithType(ButtonId id, const Titles& titles, std::optional<float> width,
                                               bool isSwallowTouches, std::optional<float> widest) {
  const ButtonRow* row = gTables->BottonConfig().find(id);
  return row ? createButtonWithConfig(*row, titles, width, isSwallowTouches, widest) : nullptr;
}

std::unique_ptr<ZyButton> createButtonWithConfig(const ButtonRow& row, const Titles& titles, std::optional<float> width,
                                                 bool isSwallowTouches, std::optional<float> widest) {
  // The label comes first, in the normal style and with the normal title, because its measured
  // width decides the button's size.
  auto label = create<RichLabel>(RichLabel::Params{.fontSize = row.normalFontSize,
                                                   .fontColor = row.normalFontColor,
                                                   .type = RichLabelType::DEFAULT_TYPE_DIV1,
                                                   .bold = true});
  label->setString(titles.normal);
  // A title 100 wide with paddings of 20 asks for 140, or for the row's minimum if that is more;
  // with `widest` at 130 the button becomes 130. A given width skips the paddings and the minimum
  // but is still capped.
  const float natural = width.value_or(std::max(label->getSize().width + 2 * row.minPaddingX, row.minWidth));
  const Size size(widest ? std::min(natural, *widest) : natural, row.height);

  auto button = ZyButton::createWithNode(size, {.label = std::move(label)}, isSwallowTouches);
  // Must follow createWithNode, which puts the label at the exact centre: on a button 80 high the
  // title moves from 40 up to 44.
  button->getLabel()->setPosition(size.center() + Vec2(0, kTitleLift));
  button->setOnScale(row.onScale);

  // The values follow the field order of StateStyle. The normal state names just its picture,
  // since its other values are the fallbacks used in the loop.
  const StateStyle styles[] = {
      {.state = kNormalButtonState, .image = row.normalImage},
      {kOnButtonState, row.onImage, row.onImageColor, row.onFontSize, row.onFontColor, row.onShadow, titles.on},
      {kDisabledButtonState, row.disImage, row.disImageColor, row.disFontSize, row.disFontColor, row.disShadow,
       titles.disabled},
      {kSelectedButtonState, row.selectedImage, row.selectedImageColor, row.selectedFontSize, row.selectedFontColor,
       row.selectedShadow, titles.selected}};
  for (const StateStyle& style : styles) {
    if (auto background = spriteOf(style.image.value_or(""))) {
      background->setContentSize(size);
      background->setColor(style.imageColor.value_or(row.normalImageColor));
      button->setBackground(style.state, std::move(background));
    }
    ZyButton::TitleProperties properties{style.fontSize.value_or(row.normalFontSize),
                                         style.fontColor.value_or(row.normalFontColor)};
    // The state's own shadow wins, then the normal one; if both are absent the title has none.
    if (const auto shadow = style.shadow ? style.shadow : row.normalShadow) properties.shadow = TextShadow{*shadow};
    button->setTitlePropertiesForState(properties, style.state);
    // Each state receives a title of its own, even when it equals the normal one. Changing the
    // text later therefore takes setTitleForAllState; setTitleForState with its default state
    // would leave the other three as they were.
    button->setTitleForState(style.title.value_or(titles.normal), style.state);
  }
  // A button too narrow for its paddings lets the title take its whole width.
  const float room = size.width - 2 * row.minPaddingX;
  // A width of 100 with paddings of 20 leaves 60 for the title; a width of 30 would leave -10, so
  // the limit becomes 30.
  button->setTitleWidthLimit(room > 0 ? room : size.width);
  return button;
}

std::unique_ptr<ZyButton> createScaleButton(std::unique_ptr<Node> node, float onScale, std::optional<Size> size,
                                            bool isSwallowTouches) {
  return createScaleButtonEx({.normal = std::move(node)}, onScale, size, isSwallowTouches);
}

std::unique_ptr<ZyButton> createScaleButtonEx(ZyButton::Parts parts, float onScale, std::optional<Size> size,
                                              bool isSwallowTouches) {
  // Read before the parts are moved away. Without a size and without a normal node the button has
  // zero size.
  const Size natural = parts.normal ? parts.normal->contentSize() : Size();
  auto button = ZyButton::createWithNode(size.value_or(natural), std::move(parts), isSwallowTouches);
  button->setOnScale(onScale);
  return button;
}

std::unique_ptr<ZyButton> createPushButton(const Button::Images& images, float onScale, std::optional<Size> size,
                                           bool isSwallowTouches) {
  return createScaleButtonEx({spriteOf(images.normal), spriteOf(images.pressed), spriteOf(images.disabled)}, onScale,
                             size, isSwallowTouches);
}  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): false; the analyser loses the parts inside the button

ZyButton* exchangeCcsScaleButton(Button& button, float onScale, const ExchangeOptions& options) {
  Button::Images images = button.images();
  // Clearing a name makes spriteOf return null, so that state shows the normal picture.
  if (options.withoutPressedImage) images.pressed.clear();
  if (options.withoutDisabledImage) images.disabled.clear();
  return replaceWith(button, createPushButton(images, onScale, options.size, options.isSwallowTouches));
}

ZyButton* exchangeCcsButton(Button& button, ButtonId id, const Titles& titles, std::optional<float> width,
                            bool isSwallowTouches) {
  ZyButton* exchanged = replaceWith(button, createButtonWithType(id, titles, width, isSwallowTouches));
  // Set after the swap, so the new button is opaque whatever opacity the swap left it with.
  if (exchanged) exchanged->setOpacity(255);
  return exchanged;
}

std::unique_ptr<ZyButton> createImageTitleButton(const Button::Images& images, std::string_view titleImage,
                                                 float rotation, ZyButton::Listener callback) {
  auto button = createPushButton(images, 1.1f);
  // A Sprite is neither a RichLabel nor a Label, so ZyButton scales it with the press but sets no
  // text on it.
  button->setLabel(create<Sprite>(titleImage));
  button->setRotation(rotation);
  button->onButtonClicked(std::move(callback));
  return button;
}

std::unique_ptr<ZyButton> createAutoButtonWithType(ButtonId id, const std::string& title, std::optional<float> width,
                                                   double countdown, bool isSwallowTouches) {
  auto button = createButtonWithType(id, title, width, isSwallowTouches);
  // Added once the titles are set, because AutoClicker reads the title in its constructor.
  if (button) button->add<AutoClicker>(*button, countdown)->setName("autoNode");
  return button;
}

std::unique_ptr<ZySwitchButton> createSwitchButton() {
  constexpr Size kSize{174, 64};
  constexpr Size kThumbSize{114, 0};
  // The thumb is a node without height that carries the dot at its middle, (57, 0). The mask and
  // the two sides are empty nodes that give a size and draw nothing.
  auto thumb = emptyNode(kThumbSize);
  thumb->add<Sprite>("#btn_switch_dot.png")->setPosition(kThumbSize.center());
  return ZySwitchButton::create({.mask = emptyNode(kSize),
                                 .off = emptyNode(kSize),
                                 .on = emptyNode(kSize),
                                 .offThumb = std::move(thumb),
                                 .offFrame = create<Sprite>("#btn_switch_bg.png")});
}

namespace {

struct BadgeLayout {
  // `x` runs from the button's left edge and `y` down from its top edge; `scale` applies to the
  // ribbon alone, not to the icon or the text.
  float scale, x, y, fontSize;
  bool bound = true;
};

// The button's existing component is reused, so a second call replaces the goods and the layout.
// Binding can't be undone: an unbound layout on a button bound earlier leaves it bound.
CouponButtonProtocal& addCoupon(ZyButton& button, Goods goods, const BadgeLayout& layout) {
  CouponButtonProtocal& coupon = CouponButtonProtocal::attach(button);
  if (layout.bound) coupon.bindingShowAndEnabled();
  coupon.resetGoodsDataForCoupon(std::move(goods), layout.scale, layout.x, layout.y, layout.fontSize);
  return coupon;
}

}  // namespace

CouponButtonProtocal& addCouponForA1(ZyButton& button, Goods goods) {
  return addCoupon(button, std::move(goods), {0.84f, 27, 33, 16});
}

CouponButtonProtocal& addCouponForA2(ZyButton& button, Goods goods) {
  return addCoupon(button, std::move(goods), {0.68f, 21, 28, 12});
}

CouponButtonProtocal& addCouponForP22(ZyButton& button, Goods goods) {
  return addCoupon(button, std::move(goods), {1, 26, 34, 18});
}

CouponButtonProtocal& addCouponForPayType(ZyButton& button, Goods goods,
                                          std::function<void(double deductibleYuan)> updateCouponDeductible) {
  CouponButtonProtocal& coupon = CouponButtonProtocal::attach(button);
  // Set before addCoupon, which makes the first choice and reports it at once. The deduction is
  // divided as a double to keep the fraction: 550 fen arrive as 5.5 yuan.
  coupon.setUpdateCouponCallback([update = std::move(updateCouponDeductible)](const Coupon& chosen) {
    if (update) update(chosen ? static_cast<double>(chosen->deductible) / 100 : 0);
  });
  return addCoupon(button, std::move(goods), {0.84f, 20, 21, 16});
}

CouponButtonProtocal& addCouponForStore(ZyButton& button, Goods goods) {
  // Unbound, so the badge stays visible on a disabled button.
  return addCoupon(button, std::move(goods), {0.84f, 25, 31, 16, /*bound=*/false});
}

CouponButtonProtocal& addCouponForCHDF(ZyButton& button, Goods goods) {
  return addCoupon(button, std::move(goods), {1, 27, 32, 18});
}

}  // namespace lumora::ButtonHelper
