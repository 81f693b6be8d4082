/*
 * Draws a dimmed layer with a labelled panel in place of an advertisement and sends the
 * EVENT_MIDDLE_AD messages that go with it. init builds the panel and the close button, and for a
 * video also starts a countdown. When the enter transition is over, the node reports itself as
 * shown and starts to listen for clear and visibility messages. It leaves the screen by the close
 * button, at the end of the countdown or on a matching clear message. Each message it sends
 * carries the same message_, filled in by the constructor.
 */
#include "app/views/advertisement/ADTestNode.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/uikit/NodeEx.h"
#include "app/uikit/button/ButtonHelper.h"
#include "base/JsonFields.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace lumora {
namespace {

constexpr Color kDim{0, 0, 0, 150};
constexpr Size kDefaultPanel{520, 300};
// Lower bound for each side of a given frame: 540 by 90 stays as it is, while 200 by 50 grows to
// 320 by 90.
constexpr Size kSmallestPanel{320, 90};
constexpr float kCloseInset = 44;

std::string_view kindText(AdType type) {
  if (type == AdType::kInterstitial) return "插屏广告，点我呀";
  return type == AdType::kVideo ? "激励视频广告，看一看" : "我是广告";
}

}  // namespace

ADTestNode::ADTestNode(const Json& params)
    : ADTestNode(fromJsonOr<AdPosition>(params["positionId"], kAdPosHehua),
                 fromJsonOr<AdType>(params["adType"], AdType::kNative)) {}

// The text ends in the position's number: position 2 gives " ## ## ##2".
ADTestNode::ADTestNode(AdPosition position, AdType type, std::optional<Rect> frame)
    : position_(position),
      type_(type),
      frame_(frame),
      message_{.adType = type,
               .code = kNativeSuccess,
               .msg = fmt::format(" ## ## ##{}", static_cast<int>(position)),
               .positionId = static_cast<int>(position)} {}

void ADTestNode::init() {
  LayerBase::init();
  auto* dim = add<ColorLayer>(kDim, contentSize());
  setBlock(*dim);

  Size panelSize = kDefaultPanel;
  Vec2 centre = contentSize().center();
  // A frame holds a corner and a size, but the button is placed by its centre: a corner at (50,
  // 100) with 540 by 90 gives (320, 145). The centre comes from the frame's own size, so a panel
  // that had to grow still sits centred on the frame.
  if (frame_) {
    panelSize = {std::max(frame_->width, kSmallestPanel.width), std::max(frame_->height, kSmallestPanel.height)};
    centre = {frame_->x + frame_->width / 2, frame_->y + frame_->height / 2};
  }
  auto panel = create<Sprite>("#alert_frame.png", panelSize);
  auto* caption = panel->add<Label>(fmt::format("展位{} {}", static_cast<int>(position_), kindText(type_)),
                                    TextStyle{.size = 30, .color = {105, 73, 25}, .bold = true, .fitWidth = 440});
  caption->setName("labInfo");
  // A video's caption moves up by 20 to leave room for the countdown, which sits 50 below the
  // middle.
  caption->setPosition({panelSize.width / 2, panelSize.height / 2 + (type_ == AdType::kVideo ? 20 : 0)});
  remain_ = panel->add<Label>(
      "", TextStyle{.size = 40, .color = Color::rgb(0xffd34e), .bold = true, .outline = TextOutline{{92, 40, 16}, 3}});
  remain_->setPosition({panelSize.width / 2, panelSize.height / 2 - 50});
  // The panel is handed over to the button here, so the code below uses panelSize and not the
  // sprite.
  auto button = ButtonHelper::createScaleButton(std::move(panel), 0.99f);
  button->setName("btnAd");
  button->setPosition(centre);
  button->onButtonClicked([this] { panelOnClicked(); });
  addChild(std::move(button));

  auto close = ButtonHelper::createScaleButton(create<Sprite>("#btn_close.png"), 1.06f);
  close->setName("btnClose");
  // Inside a panel that stands where the native ad goes, which may be at the edge of the screen.
  const float inset = frame_ ? kCloseInset : 14;
  // On a framed panel 90 high this is 45 - 44 = 1 above the centre. Without a frame the default
  // panel gives 246 to the right and 136 up.
  close->setPosition(centre + Vec2(panelSize.width / 2 - inset, std::max(panelSize.height / 2 - inset, 0.f)));
  close->onButtonClicked([this] { closeOnClicked(); });
  addChild(std::move(close));

  if (type_ == AdType::kVideo) updateRemainTime(kVideoSeconds);
}

void ADTestNode::onEnterTransitionFinish() {
  LayerBase::onEnterTransitionFinish();
  sendMsg(EVENT_MIDDLE_AD_SHOWED, message_);
  regMsg(
      this, [this](const AdCleared& cleared) { handleClear(cleared); }, EVENT_MIDDLE_AD_CLEAR);
  regMsg(
      this,
      [this](const AdVisibility& visibility) {
        if (visibility.positionId == static_cast<int>(position_)) setVisible(visibility.visible);
      },
      EVENT_MIDDLE_AD_VISIBLE);
}

// Schedules itself once a second with one less: from 2 it shows "2s", "1s" and "0s", and at zero
// it reports the end and goes at once.
void ADTestNode::updateRemainTime(int seconds) {
  remain_->setText(fmt::format("{}s", seconds));
  if (seconds > 0) return void(performWithDelay([this, seconds] { updateRemainTime(seconds - 1); }, 1));
  sendMsg(EVENT_MIDDLE_AD_PLAY_END, message_);
  removeFromParent();
}

void ADTestNode::panelOnClicked() { sendMsg(EVENT_MIDDLE_AD_CLICKED, message_); }

void ADTestNode::closeOnClicked() {
  // Sent before the removal, which may destroy the node and message_ with it.
  sendMsg(EVENT_MIDDLE_AD_CLOSED, message_);
  removeFromParent();
}

void ADTestNode::handleClear(const AdCleared& cleared) {
  // These three kinds are cleared by kind alone, whatever the position: a banner message for
  // position 7 also removes a banner at position 3. A native ad at position 3 goes only when the
  // message names position 3 or kAll.
  const bool clearsKind = cleared.adType == type_ &&
                          (type_ == AdType::kInterstitial || type_ == AdType::kBanner || type_ == AdType::kVideo);
  if (cleared.adType == AdType::kAll || cleared.positionId == static_cast<int>(position_) || clearsKind) {
    removeFromParent();
  }
}

}  // namespace lumora
