/*
 * Collects the trial buffs that the tower counts as bought and shows them as buttons in a
 * three-column grid. The grid asks for a cell by index, and that index leads straight into
 * dataSource_.
 */
#include "app/views/fight/FightBuffNode.h"

#include "app/configs/rows/BattleRows.h"
#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/battle/Tower.h"
#include "app/uikit/button/ButtonHelper.h"
#include "app/views/alert/battle/TrialBuffLook.h"
#include "app/views/public/GridViewLayer.h"
#include "engine/render/Sprite.h"

namespace lumora {
namespace {

constexpr Size kSize{600, 200};
constexpr Size kCellSize{173, 66};

}  // namespace

void FightBuffNode::init() {
  const Tower& tower = gMgr->getPetManager().tower();
  for (const BuffRow& buff : tower.getTrialBuffConfigs()) {
    // The row's address is kept, not a copy, so the rows must outlive this node.
    if (tower.getTrialBoughtCount(buff.id) > 0) dataSource_.push_back(&buff);
  }
  if (dataSource_.empty()) return;
  setContentSize(kSize);
  // Three cells of 173 take 519 of the 600 points of width, which leaves 81 for gaps and padding.
  const GridViewLayer::Layout layout{
      .column = 3, .cellSize = kCellSize, .cellPaddingSize = {20, 20}, .viewPadding = {2, 2, 2, 2}};
  auto* grid = add<GridViewLayer>(kSize, layout, [this](size_t index) { return gridCellAtIndex(index); });
  grid->setCellNumber(dataSource_.size());
  grid->reloadView();
}

std::unique_ptr<Node> FightBuffNode::gridCellAtIndex(size_t index) const {
  auto icon = create<Sprite>(buffIcon(dataSource_[index]->id), Size{kCellSize.height, kCellSize.height});
  return ButtonHelper::createScaleButton(std::move(icon), 0.95f, kCellSize);
}

}  // namespace lumora
