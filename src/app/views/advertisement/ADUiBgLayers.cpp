/*
 * Builds the backdrop for an ad and works out the rectangle that the ad is to fill. Frames 1, 2
 * and 4 load a layout in init and measure its pnlAd node, so init has to run before getAdPanelInfo
 * can give a measured rectangle; frame 3 loads nothing and computes it from the position. Titles,
 * icons and rewards come from the position's record, which is looked up in the ad group at each
 * use. Presses of the close and video buttons are passed to the owner if there is one.
 */
#include "app/views/advertisement/ADUiBgLayers.h"

#include <algorithm>

#include "app/models/Managers.h"
#include "app/models/advertisement/AdGroup.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/st/STManager.h"
#include "app/uikit/NodeEx.h"
#include "app/utils/NumberText.h"
#include "base/JsonFields.h"
#include "base/Text.h"
#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace lumora {
namespace {

constexpr Color kHighlight{226, 64, 47};
constexpr float kIconScale = 0.6f;
constexpr float kNudge = 12;
constexpr Size kStripSize{540, 90};
constexpr Size kSmallStripSize{520, 86};

AdPosition positionIn(const Json& params) { return fromJsonOr<AdPosition>(params["positionId"], kAdPosHehua); }
// A sample without an adType counts as a video here, so frames 1 and 2 then get the video button.
AdType typeIn(const Json& params) { return fromJsonOr<AdType>(params["adType"], AdType::kVideo); }

// Without a record only the position is filled in, and without a unit adType and adNo keep their
// defaults.
StAdInfo stInfoOf(AdPosition position, const AdPositionInfo* record) {
  StAdInfo info{.positionId = static_cast<int>(position)};
  if (!record) return info;
  info.awardGold = record->awardGold;
  if (record->unit) {
    info.adType = static_cast<int>(record->unit->adType);
    info.adNo = record->unit->adNo;
  }
  return info;
}

/// A text from a server is never a format: its first number placeholder is replaced literally.
std::string withGold(std::string tip, double gold) {
  const size_t number = tip.find("%d");
  const size_t text = tip.find("%s");
  // npos is the largest size_t, so min picks the placeholder that exists, or the earlier of two.
  // In "Get %d or %s" that is index 4, and the "%s" stays as it is. The result is npos only when
  // both are absent.
  const size_t at = std::min(number, text);
  if (at == std::string::npos) return tip;
  return tip.replace(at, 2, getNumberStr(gold));
}

// A frame that is unset or empty leaves the layout's own picture in place.
void setFrame(Node& root, std::string_view name, const std::optional<std::string>& frame) {
  if (frame && !frame->empty()) view<Sprite>(root, name).setImage("#" + *frame);
}

}  // namespace

// The pointer belongs to the ad group and is not kept here, so callers ask again and test for
// null.
const AdPositionInfo* ADUiBgLayerBase::record() const {
  return gMgr->getAdManager().group().getAdInfoByPositionId(position_);
}

void ADUiBgLayerBase::closeOnClicked() {
  if (owner_) return owner_->closeOnClicked();
  removeFromParent();
}

// needClose keeps its default of true. The layout must contain a node named "pnlAd".
AdPanelInfo ADUiBgLayerBase::panelOf(const Node& layout, int style) const {
  const Rect box = view(layout, "pnlAd").worldBox();
  return {.adStyle = style, .adPos = {box.x, box.y}, .adSize = {box.width, box.height}};
}

// Reports the button as shown as soon as it is placed, so call it once for each frame. A click is
// reported first and then passed on; without an owner the report is all that happens.
void ADUiBgLayerBase::putVideoButton(Node& panel) {
  auto button = getCcsViewByName("ccs/app/advertisement/node_ad_video");
  Node& added = *panel.addChild(std::move(button));
  added.setPosition(panel.contentSize().center());
  gMgr->getSTManager().stLEAdVideoBtnShowed(stInfoOf(position_, record()));
  // The record is looked up again at the click, so the report holds the reward and unit of that
  // moment.
  setClickHandler(added, "btnVideo", [this] {
    gMgr->getSTManager().stLEAdVideoBtnClicked(stInfoOf(position_, record()), "观看视频");
    if (owner_) owner_->videoOnClicked();
  });
}

ADUiBg1Layer::ADUiBg1Layer(const Json& params) : ADUiBg1Layer(positionIn(params), typeIn(params)) {}

void ADUiBg1Layer::init() {
  const AdPositionInfo* info = record();
  // Without a record or its posConfig nothing is drawn and layout_ stays empty; getAdPanelInfo
  // then falls back to the default rectangle.
  if (!info || !info->posConfig) return;
  const AdPosConfig& config = *info->posConfig;
  auto layout = getCcsViewByName("ccs/app/advertisement/layer_adui01");
  layout_ = addChild(std::move(layout));
  setFrame(*layout_, "imgTitle", config.nativeTitle);
  setFrame(*layout_, "imgIcon", config.icon);
  setClickHandler(*layout_, "btnClose", [this] { closeOnClicked(); });

  // Before, highlighted and after, on one line.
  Label& before = view<Label>(*layout_, "labTip");
  before.setText(config.preTip.value_or(""));
  // A configured midTip wins over the reward amount.
  const std::string highlighted = config.midTip ? *config.midTip : getNumberStr(info->awardGold);
  auto* middle = before.parent()->add<Label>(highlighted, before.style());
  middle->setTextColor(kHighlight);
  middle->setAnchorPoint(before.anchorPoint());
  // Each label starts where the one before it ends, which needs its text set first and an anchor
  // at the left edge. With labTip at x 100 and 80 wide, the middle starts at 180; if that is 50
  // wide, the last starts at 230.
  middle->setPosition(before.position() + Vec2(before.contentSize().width, 0));
  auto* after = before.parent()->add<Label>(config.lastTip.value_or(""), before.style());
  after->setAnchorPoint(before.anchorPoint());
  after->setPosition(middle->position() + Vec2(middle->contentSize().width, 0));

  if (type() == AdType::kVideo) putVideoButton(view(*layout_, "pnlAd"));
}

AdPanelInfo ADUiBg1Layer::getAdPanelInfo() const {
  AdPanelInfo info = layout_ ? panelOf(*layout_, 1) : AdPanelInfo{};
  // Set for the default rectangle too; the other frames leave it true.
  info.needClose = false;
  return info;
}

ADUiBg2Layer::ADUiBg2Layer(const Json& params) : ADUiBg2Layer(positionIn(params), typeIn(params)) {}

void ADUiBg2Layer::init() {
  if (!record()) return;
  layout_ = addChild(getCcsViewByName("ccs/app/advertisement/layer_adui02"));
  setClickHandler(*layout_, "btnClose", [this] { closeOnClicked(); });
  // The pointers move towards each other: the left one by +12, the right one by -12.
  initHalf(view(*layout_, "nodeLeft"), kNudge);
  initHalf(view(*layout_, "nodeRight"), -kNudge);
  if (type() == AdType::kVideo) putVideoButton(view(*layout_, "pnlAd"));
}

void ADUiBg2Layer::initHalf(Node& half, float towardsCentre) {
  // Dereferenced without a test, because init has already returned when there is no record.
  const AdPositionInfo& info = *record();
  // A missing posConfig becomes an empty one, so the layout's own pictures and tip remain.
  const AdPosConfig config = info.posConfig.value_or(AdPosConfig{});
  setFrame(half, "imgTitle", config.interstitialTitle);
  setFrame(half, "imgIcon", config.icon);
  view(half, "imgIcon").setScale(kIconScale);
  Label& tip = view<Label>(half, "labTip");
  // The layout's tip stays unless there is gold to name, the position is not the egg store and a
  // tip is configured.
  if (info.awardGold > 0 && position() != kAdPosEggStore && config.interstitialTip) {
    tip.setText(withGold(*config.interstitialTip, info.awardGold));
  }
  // Twice towards the middle after every second of rest.
  Node& pointer = view(half, "imgPointer");
  const Vec2 there{towardsCentre, 0};
  // The four moves add up to zero, so the pointer does not drift however long it runs. One round
  // takes 1 + 4 * 0.15 = 1.6 seconds.
  pointer.runAction(act::forever(act::sequence(act::delay(1), act::moveBy(0.15, there), act::moveBy(0.15, -there),
                                               act::moveBy(0.15, there), act::moveBy(0.15, -there))));
}

AdPanelInfo ADUiBg2Layer::getAdPanelInfo() const { return layout_ ? panelOf(*layout_, 2) : AdPanelInfo{.adStyle = 2}; }

ADUiBg3Layer::ADUiBg3Layer(const Json& params) : ADUiBg3Layer(positionIn(params), typeIn(params)) {}

// Works with the centre of the strip and turns it into the bottom left corner at the end. On a
// screen of 750 by 1334, kAdPosRelieve has its centre at (375, 45) and its corner at (105, 0),
// while kAdPosOnline touches the top edge with its corner at (105, 1244).
AdPanelInfo ADUiBg3Layer::getAdPanelInfo() const {
  const Size screen = contentSize();
  Size size = kStripSize;
  Vec2 centre = screen.center();
  switch (position()) {
    case kAdPosLiaoshi:
    case kAdPosOnline:
      centre.y = screen.height - size.height / 2;
      break;
    case kAdPosPlunder:
      size = kSmallStripSize;
      // The smaller strip goes into the top left corner: on the same screen its centre is (260,
      // 1291) and its corner (0, 1248).
      centre = {size.width / 2, screen.height - size.height / 2};
      break;
    case kAdPosSearch:
      centre.y -= 252;
      break;
    case kAdPosOffline:
      centre.y -= 236;
      break;
    case kAdPosRelieve:
      centre.y = size.height / 2;
      break;
    default:
      break;
  }
  return {.adStyle = 1, .adPos = centre - Vec2(size.width / 2, size.height / 2), .adSize = size};
}

ADUiBg4Layer::ADUiBg4Layer(const Json& params) : ADUiBg4Layer(positionIn(params), typeIn(params)) {}

void ADUiBg4Layer::init() {
  // A position without a record gets no layout, and so no close button; getAdPanelInfo then gives
  // style 2 with the default rectangle.
  if (!record()) return;
  layout_ = addChild(getCcsViewByName("ccs/app/advertisement/layer_adui04"));
  setClickHandler(*layout_, "btnClose", [this] { closeOnClicked(); });
}

AdPanelInfo ADUiBg4Layer::getAdPanelInfo() const { return layout_ ? panelOf(*layout_, 2) : AdPanelInfo{.adStyle = 2}; }

// Sets no owner: a caller that wants to hear the buttons calls setOwner on the result, after
// testing it for null.
std::unique_ptr<ADUiBgLayerBase> createAdUiBgLayer(int uiId, AdPosition position, AdType type) {
  switch (uiId) {
    case 1:
      return create<ADUiBg1Layer>(position, type);
    case 2:
      return create<ADUiBg2Layer>(position, type);
    case 3:
      return create<ADUiBg3Layer>(position, type);
    case 4:
      return create<ADUiBg4Layer>(position, type);
    default:
      return nullptr;
  }
}

}  // namespace lumora
