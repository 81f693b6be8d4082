/*
 * Stacks the three layers of the home screen and joins them: the frame's scroll buttons drive the
 * farm's touch part through a callback.
 */
#include "app/views/home/HomeRootLayer.h"

#include "app/uikit/dialog/AlertLayerBase.h"
#include "app/views/home/FarmTouch.h"
#include "app/views/home/HomeFrameLayer.h"
#include "app/views/home/HomeMainLayer.h"
#include "app/views/home/frame/TallScreen.h"

namespace lumora {
namespace {

enum Depth { kFarmDepth = 1, kFrameDepth = 3, kMarqueeDepth = 5 };
constexpr Vec2 kMarqueeFromTopLeft{120, -200};

}  // namespace

void HomeRootLayer::init() {
  mainLayer_ = addChild(create<HomeMainLayer>(), kFarmDepth);
  // Holds a reference into the farm's parts, so the farm must have been through init by now and
  // must outlive the frame's use of the callback.
  const auto scrollFarm = [&touch = mainLayer_->touch()](bool toTop) {
    toTop ? touch.moveToTop() : touch.moveToBottom();
  };
  profileLayer_ = addChild(create<HomeFrameLayer>(FarmOwner::kPlayer, scrollFarm), kFrameDepth);
  // Measured from the top, below the notch: with a height of 1334 and a notch of 44 the box sits
  // at y 1334 - 44 - 200 = 1090.
  addMarqueeBox(kMarqueeFromTopLeft + Vec2(0, contentSize().height - notchHeight()), kMarqueeDepth);
}

void HomeRootLayer::reloadProfile() { profileLayer_->reloadView(); }

void HomeRootLayer::setInstallAlertLayer(AlertLayerBase* alert) { installAlertLayer_ = alert; }

}  // namespace lumora
