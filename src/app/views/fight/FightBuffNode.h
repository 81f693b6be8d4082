// A grid of the trial buffs that the player holds.
#pragma once

#include <vector>

#include "app/uikit/ViewBase.h"

namespace lumora {

struct BuffRow;

/// Empty, and without a size, while none is held.
class FightBuffNode : public NodeBase {
 public:
  const std::vector<const BuffRow*>& getDataSource() const { return dataSource_; }
  void setDataSource(std::vector<const BuffRow*> buffs) { dataSource_ = std::move(buffs); }
  void closeOnClicked() { setVisible(false); }

 protected:
  void init() override;

 private:
  std::unique_ptr<Node> gridCellAtIndex(size_t index) const;

  std::vector<const BuffRow*> dataSource_;
};

}  // namespace lumora
