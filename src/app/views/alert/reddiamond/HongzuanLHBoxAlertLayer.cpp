/*
 * Fills the dialog of a refine box with a looping glow, a picture chosen by quality, two texts and
 * a column of two buttons. The box and the handling of the video click come from the base class,
 * which the constructor gives the ad position, the request and the answer event to use.
 */
#include "app/views/alert/reddiamond/HongzuanLHBoxAlertLayer.h"

#include <fmt/format.h>

#include "app/uikit/NodeEx.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/views/public/AlertButtonsNode.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace lumora {
namespace {

constexpr Timeline::Range kGlowLoop{.from = 20, .to = 60, .loop = true};

}  // namespace

void HongzuanLHBoxAlertLayer::init() {
  setLayout("ccs/app/alert/layer_hongzuan_lhbox");
  playTimeline(view(*this, "nodeGlowAnim"), "ccs/app/vfxs/node_get_pets_0.csb", kGlowLoop);
  playEffect("vfx_newpet");

  // Both texts are optional in the pet data; a missing one leaves its label empty.
  view<Label>(*this, "labQuality").setText(petData_->boxName.value_or(""));
  view<Label>(*this, "labWord").setText(petData_->luckWord.value_or(""));
  // A box of quality 3 shows "#home_icon_lhbx_3.png".
  view<Sprite>(*this, "imgSprite").setImage(fmt::format("#home_icon_lhbx_{}.png", petData_->quality));

  const std::vector<AlertButton> buttons{
      {AlertButton::kVedioUpFree, [this](Button& button) { vedioOnClicked(button); }},
      {AlertButton::kClose, [this](Button&) { close(); }},
  };
  // The caption below can be changed only after the column has been added, since its button nodes
  // are looked up by name inside it.
  Node& column = *view(*this, "nodeBottom").add<AlertButtonsNode>(buttons, AlertButtonsNode::Align::kTopCenter);
  // The column's own caption is that of a level-up.
  view<Button>(view(column, "node_btn_vedio_upfree"), "button").title().setText("免费开启");
}

void showHongzuanLHBoxAlert(PetPtr box) {
  playEffect("click");
  showAlert<HongzuanLHBoxAlertLayer>(std::move(box));
}

}  // namespace lumora
