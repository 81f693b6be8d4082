/*
 * Builds a dimmed dialog around whatever node the given maker returns, centred on a full-screen
 * root, with a close button in the top right corner. Outside touches are switched off, so the
 * button is the way out that this layer offers.
 */
#include "app/views/test/layers/vfx/TestVfxAlertLayer.h"

#include "app/uikit/button/ButtonHelper.h"
#include "engine/render/Sprite.h"

namespace lumora {
namespace {

constexpr float kClosePressedScale = 1.03f;
constexpr Vec2 kCloseInset{70, 120};
/// Darker than a dialog's usual dim, so that the gallery below does not compete with the animation.
constexpr Color kHostDim{0, 0, 0, 225};

}  // namespace

void TestVfxAlertLayer::init() {
  AlertLayerBase::init();
  addBlockLayer(kHostDim);
  setEnableOutside(false);
  const Size screen = contentSize();
  auto root = create<Node>();
  root->setContentSize(screen);
  root->setAnchorPoint(kAnchorCenter);
  root->setPosition(screen.center());
  root->addTouchListener({.began = [](const Touch&) { return true; }});
  Node& content = setRootNode(std::move(root));

  if (makeNode_) {
    // An empty maker or a null node is allowed: the dialog then opens with the close button alone.
    if (std::unique_ptr<Node> shown = makeNode_()) {
      shown->setPosition(screen.center());
      content.addChild(std::move(shown))->setName("nodeShown");
    }
  }
  ZyButton* closeButton =
      content.addChild(ButtonHelper::createScaleButton(create<Sprite>("#btn_close.png"), kClosePressedScale), 1);
  closeButton->setName("btnClose");
  // Measured from the top right corner; a screen 750 wide puts the button at x 680.
  closeButton->setPosition({screen.width - kCloseInset.x, screen.height - kCloseInset.y});
  closeButton->onButtonClicked([this] { close(); });
}

}  // namespace lumora
