/*
 * Builds the portrait once in init(): a picture, clipped if a subclass supplies a stencil, with an
 * optional frame on top. setSex() and setIconUrl() reach that picture through a weak handle set
 * there, so they need init() to have run.
 */
#include "app/views/legacy/HeadButtonNode.h"

#include "app/uikit/NetImage.h"
#include "app/uikit/controller/ControllerBase.h"
#include "engine/render/ClippingNode.h"

namespace lumora {
namespace {

constexpr float kPressScale = 1.05f;

}  // namespace

void HeadButtonNode::init() {
  currentController().addPlist("texture/table_public.plist");
  const Size size = getHeadSize();
  setContentSize(size);
  ZyButton::init();
  setOnScale(kPressScale);

  auto icon = create<NetImage>("", kDefaultHeadFemale, size);
  // Centred like the mask and the frame, so that the picture covers the box that is touched.
  icon->setAnchorPoint(kAnchorCenter);
  icon_ = icon.get();
  Node* holder = nullptr;
  if (auto mask = getMarkSprite()) {
    mask->setPosition(size.center());
    auto* clip = add<ClippingNode>(std::move(mask));
    clip->addChild(std::move(icon))->setPosition(size.center());
    if (auto decoration = getClippingDecorateNode()) clip->addChild(std::move(decoration))->setPosition(size.center());
    holder = clip;
  } else {
    holder = addChild(std::move(icon));
    holder->setPosition(size.center());
  }
  // The name goes to the clip node or to the bare picture, so a lookup finds the portrait's
  // outermost node in both cases.
  holder->setName("nodeHead");
  if (auto frame = getFrameSprite()) addChild(std::move(frame))->setPosition(size.center());
}

void HeadButtonNode::setSex(int sex) {
  icon_->setDefaultSpriteName(std::string(sex == kMale ? kDefaultHeadMale : kDefaultHeadFemale));
  // Hands the picture its own address again, after the new default is in place.
  icon_->setUrl(icon_->getUrl());
}

void HeadButtonNode::setIconUrl(std::string url, std::optional<std::string> defaultPicture) {
  if (defaultPicture) icon_->setDefaultSpriteName(std::move(*defaultPicture));
  icon_->setUrl(std::move(url));
}

}  // namespace lumora
