// The formation dialog: the enemy's fighters, the choice and order of the player's, and the way into the fight.
#pragma once

#include "app/uikit/dialog/AlertLayerBase.h"
#include "app/views/fight/DistDragNode.h"
#include "app/views/public/FightParams.h"

namespace lumora {

class GridViewLayer;

/// It marks the line-up in the pets' records, where the battle finds it. Every opening starts from the default one.
class DistAlertLayer : public AlertLayerBase, public DistDragDelegate {
 public:
  explicit DistAlertLayer(FightParams params) : params_(std::move(params)) {}

  void cancelOutFight(PetData& pet) override;
  void setChangeFlag(bool changed) override { changeFlag_ = changed; }

 protected:
  void init() override;

 private:
  void initHeader();
  void initEnemyRow();
  void initGrid();
  std::unique_ptr<Node> gridCellAtIndex(size_t index);
  void petOnClicked(PetData& pet);
  void reloadView();

  void distOnClicked();
  void autoOnClicked();
  void okOnClicked();
  /// Moves the rows to their places for changing the line-up, or back.
  void slideRows(bool compact, std::function<void()> arrived);
  void showNodes(std::initializer_list<const char*> names, bool visible);
  void reportClick(std::string_view button) const;

  FightParams params_;
  PetList candidates_;
  Weak<DistDragNode> slots_;
  std::vector<Weak<PetCardNode>> gridCards_;
  bool changeFlag_ = false;
};

Weak<DistAlertLayer> showDistAlert(FightParams params);

}  // namespace lumora
