// The privileged sign-in of the handset maker's edition: the day's rewards for a player who starts the game from the
// maker's game centre, its rules, and the cell of one reward.
#pragma once

#include <optional>
#include <vector>

#include "app/models/item/ItemData.h"
#include "app/uikit/button/ZyButton.h"
#include "app/uikit/dialog/AlertLayerBase.h"

namespace lumora {

class CustomizedSignAlertLayer;
class CustomizedSignHelpLayer;
class GridViewLayer;
class ItemNode;
class Label;
class RichLabel;

/// What a controller may do with the dialogs' buttons; without it each button closes its dialog.
class CustomizedSignDelegate {
 public:
  virtual void customizedSignAlertDidClickedRule(CustomizedSignAlertLayer& dialog) = 0;
  virtual void customizedSignAlertDidClickedConfirm(CustomizedSignAlertLayer& dialog) = 0;
  virtual void customizedSignAlertDidClickedClose(CustomizedSignAlertLayer& dialog) = 0;
  virtual void customizedSignAlertDidClickedGoto(CustomizedSignAlertLayer& dialog) = 0;
  virtual void customizedSignHelpDidClickedClose(CustomizedSignHelpLayer& dialog) = 0;

 protected:
  ~CustomizedSignDelegate() = default;
};

/// One reward: its picture with the count, and its name below. The look of both states is the item itself.
class CustomizedSignItemCell : public ZyButton {
 public:
  static constexpr Size kSize{170, 190};

  explicit CustomizedSignItemCell(Size size = kSize) : ZyButton(/*isSwallowTouches=*/false), size_(size) {}

  /// Nothing for the item shown already. With `needAction` the cell starts jumping (position - 1) × 0.2 s from now.
  void resetData(const ItemData& item, int position, bool needAction);
  const std::optional<ItemData>& getData() const { return data_; }
  ItemNode* getItemNode() const { return itemNode_.get(); }
  Label* getNameLabel() const { return nameLabel_.get(); }
  Node* getRootNode() const { return rootNode_.get(); }

 protected:
  void init() override;

 private:
  Size size_;
  std::optional<ItemData> data_;
  Weak<Node> rootNode_;
  Weak<ItemNode> itemNode_;
  Weak<Label> nameLabel_;
};

class CustomizedSignAlertLayer : public AlertLayerBase {
 public:
  /// `isAuto`: opened by the game rather than by the player.
  explicit CustomizedSignAlertLayer(bool isAuto = false) : isAuto_(isAuto) {}

  const std::vector<ItemData>& getItemList() const { return itemList_; }
  Label* getTipsLabel() const { return tipsLabel_.get(); }
  Label* getAwardLabel() const { return awardLabel_.get(); }
  ZyButton* getConfirmBtn() const { return confirmBtn_.get(); }
  GridViewLayer* getGrid() const { return grid_.get(); }
  Node* getConfirmNode() const { return confirmNode_.get(); }
  Node* getGotoNode() const { return gotoNode_.get(); }
  bool getNeedAction() const { return needAction_; }
  /// The light that turns behind the rewards; null until the award is open to the player.
  Node* getGuan() const { return guan_.get(); }

  void reloadData(bool isAuto);
  /// Grows the dialog from that point of the screen, when a scale animation plays on its root.
  void setStartShowPos(Vec2 point);
  /// Asks the controller's close handler, and sends no statistic.
  void close() override;

 protected:
  void init() override;
  void onExit() override;

 private:
  void initLayout();
  std::unique_ptr<Label> newTipsLabel();
  std::unique_ptr<Label> newAwardTipsLabel();
  std::unique_ptr<Label> newGotoTipsLabel();
  std::unique_ptr<Node> newItemCell(size_t index);
  void showGuan();

  void ruleOnClicked();
  void confirmOnClicked();
  void closeOnClicked();
  void gotoOnClicked();
  void cellOnClicked(CustomizedSignItemCell& cell);
  /// Runs the controller's handler, or hides the dialog.
  void askDelegate(void (CustomizedSignDelegate::*handler)(CustomizedSignAlertLayer&));

  bool isAuto_;
  std::vector<ItemData> itemList_;
  Weak<Node> root_;
  Weak<Label> tipsLabel_;
  Weak<Label> awardLabel_;
  Weak<ZyButton> confirmBtn_;
  Weak<GridViewLayer> grid_;
  Weak<Node> confirmNode_;
  Weak<Node> gotoNode_;
  Weak<Node> guan_;
  bool needAction_ = false;
  bool didSendShowStatistic_ = false;
};

/// The rules of the privileged sign-in.
class CustomizedSignHelpLayer : public AlertLayerBase {
 public:
  void close() override;

 protected:
  void init() override;

 private:
  std::unique_ptr<Label> newTitleLabel();
  std::unique_ptr<RichLabel> newDetailLabel();
};

/// A reward's name and count beside it; `rect` is the item's place on the screen, lower left corner first.
class SignCellInfoLayer : public AlertLayerBase {
 public:
  SignCellInfoLayer(ItemData item, Rect rect) : item_(std::move(item)), rect_(rect) {}

 protected:
  void init() override;

 private:
  ItemData item_;
  Rect rect_;
};

Weak<CustomizedSignAlertLayer> showCustomizedSignAlertLayer(bool isAuto);
/// Asks for the award while it is open to the player. False, with a toast, when that could not be sent.
bool requestCustomizedSignAward();
Weak<CustomizedSignHelpLayer> showCustomizedSignHelpLayer();

}  // namespace lumora
