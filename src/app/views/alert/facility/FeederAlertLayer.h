// The feeder's dialog: the speed of feeding, its next level and the feeder's skills.
#pragma once

#include "app/views/alert/facility/StaffAlertLayer.h"

namespace lumora {

class FeederAlertLayer : public StaffAlertLayer {
 public:
  explicit FeederAlertLayer(Weak<FarmDelegate> farm);

  void reloadView() override;

 protected:
  std::optional<AlertId> lvupAdvice() const override;
  int setLevelUp(bool checkOnly) override;
  void didLevelUp(int level) override;
  int staffLevel() const override;
  Skills::Rows skillRows() const override;
  bool isSkillEffecting() const override;
};

Weak<FeederAlertLayer> showFeederAlert(Weak<FarmDelegate> farm);

}  // namespace lumora
