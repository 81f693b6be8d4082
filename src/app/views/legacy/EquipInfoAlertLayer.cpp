/*
 * Builds a dialog around one piece of equipment and routes its closing through an optional target.
 * The layer creates the frame, the equipment node and the close button in one go and then shows
 * itself. The same target is handed on to the equipment node, whether it is set before or after
 * that node exists.
 */
#include "app/views/legacy/EquipInfoAlertLayer.h"

#include "app/uikit/NodeEx.h"
#include "app/uikit/button/ButtonHelper.h"
#include "app/uikit/controller/ControllerBase.h"
#include "app/views/public/ItemNode.h"
#include "base/JsonFields.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace lumora {
namespace {

constexpr float kCloseScale = 1.06f;
constexpr Color kBodyColor{139, 91, 17};

}  // namespace

// A target that overrides this takes over the closing, and the dialog stays until the target hides
// it.
void EquipInfoDelegate::equipInfoAlertDidClickedClose(EquipInfoAlertLayer& alert) { alert.hide(); }

void BagEquipNode::init() {
  NodeBase::init();
  setContentSize(size_);
  setAnchorPoint(kAnchorCenter);
  add<Sprite>("#alert_frame.png", size_)->setPosition(size_.center());
  auto* panel = add<Sprite>("#alert_panel.png", Size{size_.width - 80, 220});
  panel->setPosition({size_.width / 2, 150});
  // Without equipment only the frame and the empty panel are drawn.
  if (!equip_) return;
  auto* cell = add<ItemNode>(equip_, true);
  // At 440 by 515 the cell is centred at height 385 and the name at 287, just above the panel,
  // which reaches from 40 to 260.
  cell->setPosition({size_.width / 2, size_.height - 130});
  auto* name = add<Label>(equip_->name.value_or(""),
                          TextStyle{.size = 30, .color = {105, 73, 25}, .bold = true, .fitWidth = size_.width - 80});
  name->setName("labName");
  name->setPosition({size_.width / 2, size_.height - 228});
  auto* detail = add<Label>(equip_->detail.value_or(""), TextStyle{.size = 24,
                                                                   .color = kBodyColor,
                                                                   .align = TextAlign::kCenter,
                                                                   .valign = TextVAlign::kCenter,
                                                                   .lineHeight = 32,
                                                                   .dimensions = {size_.width - 120, 200}});
  detail->setName("labDetail");
  detail->setPosition({size_.width / 2, 150});
}

EquipInfoAlertLayer::EquipInfoAlertLayer(const Json& params)
    : EquipInfoAlertLayer(fromJson<ItemData>(params["equip"])) {}

void EquipInfoAlertLayer::init() {
  currentController().addPlist("texture/bag.plist");
  setEnableBackKeyToClose(true);
  setEnableOutside(true);
  addBlockLayer();
  Node& content = setRootNode(create<Node>());
  content.setContentSize(kContentSize);
  content.setAnchorPoint(kAnchorCenter);
  content.setPosition(contentSize().center());
  content.setAnchoring({.position = kAnchorCenter});
  content.setName("pnlMain");
  setBlock(content);

  equipNode_ = content.add<BagEquipNode>(kContentSize, equip_);
  equipNode_->setPosition(kContentSize.center());
  equipNode_->setTarget(equipTarget_);

  auto close = ButtonHelper::createScaleButton(create<Sprite>("#btn_close_1.png"), kCloseScale);
  close->setName("btnClose");
  close->setPosition({kContentSize.width - 12, kContentSize.height - 12});
  // The local `close` has the same name as the method, so the lambda has to go through `this`. The
  // button is set up completely before it is moved into the content.
  close->onButtonClicked([this] { this->close(); });
  content.addChild(std::move(close));
  show();
}

void EquipInfoAlertLayer::close() {
  // With a target the dialog does not hide itself; the target's callback decides, and its default
  // does hide.
  if (equipTarget_) return equipTarget_->equipInfoAlertDidClickedClose(*this);
  hide();
}

}  // namespace lumora
