/*
 * Builds a column of dialog buttons from a list of entries. For each entry newButton() loads the
 * layout of its kind, fillIn() writes the values that kind shows, and reloadView() stacks the
 * results downwards in list order. offerButton() makes an entry from an advertising position, so
 * that the values on the button and those its callback receives are the same.
 */
#include "app/views/public/AlertButtonsNode.h"

#include <cmath>
#include <map>

#include <fmt/format.h>

#include "app/models/Managers.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/battle/Tower.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/uikit/NodeEx.h"
#include "app/views/public/ImgValueNode.h"
#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace lumora {
namespace {

constexpr Size kHolderSize{400, 137};
// Less than the holder's height of 137, so neighbouring holders overlap by 3 points in a centred
// column; the hanging pitch leaves 10 between them.
constexpr float kCenteredPitch = 134;
constexpr float kHangingPitch = 147;

const std::map<AlertButton::Kind, std::string> kLayoutNames{
    {AlertButton::kShare, "node_btn_share"},
    {AlertButton::kDiamond, "node_btn_diamond"},
    {AlertButton::kVedioRwRate, "node_btn_vedio_rwrate"},
    {AlertButton::kVedioAddCount, "node_btn_vedio_addcount"},
    {AlertButton::kDoubled, "node_btn_yfb"},
    {AlertButton::kCountOver, "node_btn_countover"},
    {AlertButton::kResearch, "node_btn_research"},
    {AlertButton::kNextFloor, "node_btn_nxtgk"},
    {AlertButton::kRefight, "node_btn_refight"},
    {AlertButton::kVedioUpFree, "node_btn_vedio_upfree"},
    {AlertButton::kTowerEnd, "node_btn_gkend"},
    {AlertButton::kUpStrength, "node_btn_upstrength"},
    {AlertButton::kReceive, "node_btn_receive"},
    {AlertButton::kOk, "node_btn_ok"},
    {AlertButton::kClose, "node_btn_close"},
};

// The rate is part of the image's name, so there must be an image for each rate in use; a missing
// rate counts as 1.
void showRate(const Node& layout, const AdOptionParams& params) {
  view<Sprite>(layout, "spriteRate").setImage(fmt::format("#btn_word_{}bei.png", params.rate.value_or(1)));
}

// Whether the price is too high is decided when the button is built; a later change in the wallet
// shows only after a rebuild.
void setRichValue(Node& layout, int64_t price) {
  const bool tooDear = gMgr->getPetManager().wallet().isTooDear(price);
  layout.add<ImgValueNode>(layout, ImgValueNode::Options{.iconFirst = false})
      ->setValue(std::to_string(price), tooDear ? kUnaffordableLook : ValueLook{});
}

// It gathers speed as it falls, like a stamp.
void stampDown(Node& mark) {
  constexpr float kRaisedScale = 5;
  constexpr float kEaseRate = 0.3f;
  mark.setScale(kRaisedScale);
  // The exponent is 1 / 0.3, about 3.33. Halfway through, 0.5 to that power is about 0.1, so the
  // scale is still near 4.6, and most of the drop to 1 falls in the second half.
  mark.runAction(act::tween(
      0.3, [&mark](float time) { mark.setScale(std::lerp(kRaisedScale, 1.f, std::pow(time, 1 / kEaseRate))); }));
}

void fillIn(Node& layout, const AlertButton& data) {
  switch (data.id) {
    case AlertButton::kDiamond:
      setRichValue(layout, data.params.diamond.value_or(0));
      return showRate(layout, data.params);
    case AlertButton::kVedioRwRate:
      return showRate(layout, data.params);
    case AlertButton::kDoubled:
      return stampDown(layout);
    case AlertButton::kResearch:
      return view<Label>(layout, "labRemain").setText(fmt::format("剩余次数 : {}次", data.count));
    case AlertButton::kNextFloor:
      return view<Label>(layout, "labProg")
          .setText(fmt::format("关卡进度 : {}/15", gMgr->getPetManager().tower().getPassedTowerId()));
    default:
      return;
  }
}

// A kind without a layout name gives an empty holder, which still takes its place in the column.
std::unique_ptr<Node> newButton(const AlertButton& data) {
  auto holder = create<Node>();
  holder->setContentSize(kHolderSize);
  holder->setAnchorPoint(kAnchorCenter);
  const auto name = kLayoutNames.find(data.id);
  if (name == kLayoutNames.end()) return holder;

  Node& layout = *holder->addChild(getCcsViewByName("ccs/app/public/" + name->second));
  layout.setPosition(kHolderSize.center());
  fillIn(layout, data);
  // Layouts without a node called "button", or whose node is not a Button, get no handler, and
  // neither does an entry without a callback. The callback is copied into the handler, so it does
  // not depend on the entry staying in dataSource_.
  if (auto* button = dynamic_cast<Button*>(layout.findDescendant("button")); button && data.callback) {
    setClickHandler(*button, [button, callback = data.callback] { callback(*button); });
  }
  return holder;
}

}  // namespace

// The kind's number is used directly as the option's id, so the two enums must agree for the kinds
// passed here. The callback keeps its own copy of the option, as the local one ends with this
// function.
std::optional<AlertButton> offerButton(AlertButton::Kind kind, AdPosition position,
                                       std::function<void(Button&, const AdOptionParams&)> callback) {
  AdOption option{.id = static_cast<AdOption::Id>(kind)};
  if (!gMgr->getAdManager().positions().checkAndSetParams(position, option)) return std::nullopt;
  return AlertButton{
      .id = kind,
      .callback = [callback = std::move(callback), option](Button& button) { callback(button, option.params); },
      .params = option.params};
}

// The old buttons must go before the rebuild, since reloadView() only adds.
void AlertButtonsNode::resetData(std::vector<AlertButton> datas) {
  dataSource_ = std::move(datas);
  removeAllChildren();
  reloadView();
}

void AlertButtonsNode::reloadView() {
  const bool centered = align_ == Align::kCenter;
  const float pitch = centered ? kCenteredPitch : kHangingPitch;
  // This is the middle of the first entry. Three centred entries start at 134 * 3 / 2 - 67 = 134
  // and sit at 134, 0 and -134; a hanging column starts at -73.5, then -220.5.
  float y = (centered ? pitch * static_cast<float>(dataSource_.size()) / 2 : 0) - pitch / 2;
  for (const AlertButton& data : dataSource_) {
    addChild(newButton(data))->setPosition({0, y});
    y -= pitch;
  }
}

}  // namespace lumora
