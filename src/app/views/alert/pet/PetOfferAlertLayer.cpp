/*
 * Gives the offer dialogs their common opening, with layout, title, glow and sound, and a button
 * that ties the video to its reward. A subclass calls setOfferLayout first, since the nodes it
 * looks up come from that layout.
 */
#include "app/views/alert/pet/PetOfferAlertLayer.h"

#include "app/uikit/NodeEx.h"
#include "app/uikit/root/ToastRootLayer.h"
#include "engine/layout/Timeline.h"
#include "engine/render/Sprite.h"
#include "engine/widget/Button.h"

namespace lumora {

void PetOfferAlertLayer::setOfferLayout(std::string_view name, std::string_view titleFrame) {
  setLayout(name);
  Node& title = view(*this, "nodeTitleAnim");
  view<Sprite>(title, "spriteTitle").setImage(titleFrame);
  playCsbNodeAnim(title, "ccs/app/vfxs/node_superlvup", 1);
  playTimeline(view(*this, "nodeGlowAnim"), "ccs/app/vfxs/node_get_pets_0", {.from = 20, .to = 60, .loop = true});
  playEffect("vfx_newpet");
}

AlertButton PetOfferAlertLayer::videoButton(VideoButton::Request request, ToastId toast, Placeholders values) {
  const auto rewarded = [this, toast, values = std::move(values)] {
    showToast(toast, values);
    hide();
  };
  // The button's handler holds the request and the reward callback by value, so they outlive this
  // call and serve a second click too.
  return {AlertButton::kVedioUpFree, [this, request = std::move(request), rewarded](Button& button) {
            video_.play(button, request, {.rewarded = rewarded});
          }};
}

}  // namespace lumora
