// The hatchery's dialog: the time that it cuts from every hatch, and its next level.
#pragma once

#include "app/views/alert/facility/LevelUpAlertLayer.h"

namespace lumora {

class ClockNode;

class HatcheryAlertLayer : public LevelUpAlertLayer {
 public:
  explicit HatcheryAlertLayer(Weak<FarmDelegate> farm) : LevelUpAlertLayer(AlertId::kHatcheryInfo, std::move(farm)) {}

  void reloadView() override;

 protected:
  void init() override;
  std::optional<AlertId> lvupAdvice() const override;
  int setLevelUp(bool checkOnly) override;
  void didLevelUp(int level) override;

 private:
  Weak<ClockNode> clock_;
};

Weak<HatcheryAlertLayer> showHatcheryAlert(Weak<FarmDelegate> farm);

}  // namespace lumora
