#include "app/views/alert/reddiamond/RedPacketAlertLayer.h"

#include <cmath>

#include "app/uikit/NodeEx.h"
#include "app/views/public/Offers.h"
#include "common/NativeSide.h"
#include "engine/action/Actions.h"

namespace lumora {
namespace {

// On Android the close button comes late, low and faint.
constexpr double kShyCloseDelay = 3;
constexpr float kShyCloseY = -100;
constexpr int kShyCloseOpacity = 25;

constexpr float kStampScale = 5;
constexpr double kStampSeconds = 0.3;
/// An ease-out of a rate below 1 gathers speed: the seal hangs in the air, then falls.
constexpr float kStampEaseRate = 0.3f;

}  // namespace

void RedPacketAlertLayer::initPacket(std::string_view layout, AdPosition position) {
  setLayout(layout);
  setCloseButton();
  reportOffer(position);
  if (currentPlatform() != Platform::kAndroid) return;

  Node& button = view(*this, "btnClose");
  button.setVisible(false);
  button.setPositionY(kShyCloseY);
  button.setOpacity(kShyCloseOpacity);
  button.runAction(act::sequence(act::delay(kShyCloseDelay), act::show()));
}

void RedPacketAlertLayer::stamp(Node& node) {
  node.stopAllActions();
  node.setVisible(true);
  node.setScale(kStampScale);
  node.runAction(act::tween(kStampSeconds, [&node](float progress) {
    node.setScale(std::lerp(kStampScale, 1.f, std::pow(progress, 1 / kStampEaseRate)));
  }));
  playEffect("gaizhang");
}

}  // namespace lumora
