// The stockman's dialog: how much is sold and how often, the next level and the stockman's skills.
#pragma once

#include "app/views/alert/facility/StaffAlertLayer.h"

namespace lumora {

class AdminAlertLayer : public StaffAlertLayer {
 public:
  explicit AdminAlertLayer(Weak<FarmDelegate> farm);

  void reloadView() override;

 protected:
  std::optional<AlertId> lvupAdvice() const override;
  int setLevelUp(bool checkOnly) override;
  void didLevelUp(int level) override;
  std::vector<std::string_view> currentValueLabels() const override;
  int staffLevel() const override;
  Skills::Rows skillRows() const override;
  bool isSkillEffecting() const override;
};

Weak<AdminAlertLayer> showStockmanAlert(Weak<FarmDelegate> farm);

}  // namespace lumora
