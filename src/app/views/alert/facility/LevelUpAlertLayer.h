// The level-up that the dialogs of the feeder, the stockman and the hatchery share.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "app/uikit/dialog/AlertLayerBase.h"
#include "app/views/alert/facility/FarmDelegate.h"

namespace lumora {

class ImgValueNode;

/// A level that would be wasted on the present farm is bought only after the player has read why, and insisted.
class LevelUpAlertLayer : public AlertLayerBase {
 public:
  LevelUpAlertLayer(AlertId id, Weak<FarmDelegate> farm) : AlertLayerBase(id), farm_(std::move(farm)) {}

  virtual void reloadView() = 0;
  void lvUpOnClicked() { onLvupConform(lvupAdvice()); }
  /// With an advice, only checks the level-up and then opens that alert.
  void onLvupConform(std::optional<AlertId> advice = std::nullopt);

 protected:
  static constexpr const char* kTopLevelText = "已满级";

  /// The layout has "btnClose", "labLevel" and the button of "node_level_up".
  void setLevelUpLayout(std::string_view name);
  /// There is no price at the top level.
  void showLevel(int level, std::optional<double> price, bool needsGuide);
  void setLabel(std::string_view name, std::string text);
  const Weak<FarmDelegate>& farm() const { return farm_; }

  virtual std::optional<AlertId> lvupAdvice() const = 0;
  /// Answers as the level-ups of Staff do.
  virtual int setLevelUp(bool checkOnly) = 0;
  /// Tells the farm, and updates whatever reloadView() does not.
  virtual void didLevelUp(int level) = 0;
  /// The labels that pulse with "labLevel".
  virtual std::vector<std::string_view> currentValueLabels() const { return {"labCurValue"}; }

 private:
  void celebrate(int level);
  void offerGold() const;

  Weak<FarmDelegate> farm_;
  Weak<ImgValueNode> price_;
};

}  // namespace lumora
