// The card game's equipment dialog, from its bag: one piece of equipment, with a close button.
#pragma once

#include <optional>

#include "app/models/item/ItemData.h"
#include "app/uikit/dialog/AlertLayerBase.h"

namespace lumora {

class EquipInfoAlertLayer;

/// Whoever shows equipment; the same target hears the dialog and its equipment node.
class EquipInfoDelegate {
 public:
  virtual void equipInfoAlertDidClickedClose(EquipInfoAlertLayer& alert);

 protected:
  ~EquipInfoDelegate() = default;
};

/// The bag's picture of one piece of equipment: its cell, name and description, on a panel of its own size.
class BagEquipNode : public NodeBase, public HasTarget<EquipInfoDelegate> {
 public:
  BagEquipNode(Size size, std::optional<ItemData> equip) : size_(size), equip_(std::move(equip)) {}

 protected:
  void init() override;

 private:
  Size size_;
  std::optional<ItemData> equip_;
};

class EquipInfoAlertLayer : public AlertLayerBase {
 public:
  static constexpr Size kContentSize{440, 515};

  /// {"equip": an item}; shown at once.
  explicit EquipInfoAlertLayer(const Json& params);
  explicit EquipInfoAlertLayer(std::optional<ItemData> equip)
      : AlertLayerBase(AlertId::kEquipInfo), equip_(std::move(equip)) {}

  template <class Target>
  void setEquipTarget(Target* target) {
    equipTarget_ = target ? Weak<EquipInfoDelegate>(target, *target) : nullptr;
    if (equipNode_) equipNode_->setTarget(equipTarget_);
  }
  BagEquipNode* getEquipNode() const { return equipNode_.get(); }

  void close() override;

 protected:
  void init() override;

 private:
  std::optional<ItemData> equip_;
  Weak<BagEquipNode> equipNode_;
  Weak<EquipInfoDelegate> equipTarget_;
};

}  // namespace lumora
