// What the card game's dialogs and views tell the controller's handlers about themselves. A dialog of that kind derives
// from one of these, and finds the handlers on its controller with findHandlers().
#pragma once

#include "app/controllers/protocals/CardGameServices.h"
#include "app/uikit/Application.h"
#include "app/uikit/dialog/AlertLayerBase.h"

namespace lumora {

/// The handlers of that kind on the current controller, or null: then the dialog takes its own way out.
template <class Handlers>
Handlers* findHandlers() {
  return dynamic_cast<Handlers*>(&currentController());
}

/// A cell of the bag's lists, of the equipment slots and of the equipment picker.
class BagCellView : public Node {
 public:
  /// Null for an empty cell.
  virtual const CardItem* getItem() const = 0;
  /// The equipment part of a slot or of the picker.
  virtual int getPart() const { return 0; }
  /// The picker's cell that takes the part's equipment off.
  virtual bool isUninstallCell() const { return false; }
};

/// The equipment picker of one part.
class EquipPickerAlertLayer : public AlertLayerBase {
 public:
  using AlertLayerBase::AlertLayerBase;
  virtual int getPart() const = 0;
};

/// The controller of a bag scene derives from this; on it a slot with equipment shows that item.
class BagScene {
 protected:
  ~BagScene() = default;
};

/// A dialog about one item: its detail, its sale, an exchange.
class ItemAlertLayer : public AlertLayerBase {
 public:
  using AlertLayerBase::AlertLayerBase;
  virtual const CardItem& getItem() const = 0;
};

class SaleItemAlertLayer : public ItemAlertLayer {
 public:
  using ItemAlertLayer::ItemAlertLayer;
  virtual int64_t getChosenCount() const = 0;
  virtual int64_t getMaxCount() const = 0;
  virtual double getPrice() const = 0;
};

class MergeFragmentAlertLayer : public AlertLayerBase {
 public:
  using AlertLayerBase::AlertLayerBase;
  virtual const FragmentMerge& getMerge() const = 0;
};

/// A gift package, or the purchase of one goods item.
class GoodsAlertLayer : public AlertLayerBase {
 public:
  using AlertLayerBase::AlertLayerBase;
  virtual CardGoods& getGoods() = 0;
  /// The goods paid with money that buy diamonds, when the purchase is one of those.
  virtual std::optional<CardGoods> getRechargeGoods() const { return std::nullopt; }
  virtual std::string getReason() const { return {}; }
};

/// A chat box aimed at one player.
class ChatAlertLayerBase : public AlertLayerBase {
 public:
  using AlertLayerBase::AlertLayerBase;
  virtual int64_t getUid() const = 0;
};

/// A row of the message box.
class MessageCellView : public Node {
 public:
  virtual int64_t getMessageId() const = 0;
};

}  // namespace lumora
