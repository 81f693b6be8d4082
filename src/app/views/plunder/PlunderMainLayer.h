// A rival's farm: its hunters and staff at work, its three defenders, and the way into a raid.
#pragma once

#include "app/models/pet/battle/Plunder.h"
#include "app/views/home/hunt/WorkPath.h"
#include "app/views/home/seats/PetNormalNode.h"
#include "app/views/public/PlunderSceneParams.h"

namespace lumora {

/// It is empty until it is given a rival.
class PlunderMainLayer : public LayerBase {
 public:
  explicit PlunderMainLayer(const PlunderSceneParams& params) : mailId_(params.mailId) {}

  void showRival(const OfflineUserData& rival);

 protected:
  void init() override;
  void onEnterTransitionFinish() override;

 private:
  void removeHomeControls();
  void initDefenders();
  void initButtons();
  void showChances(int chances);
  /// Gives the level as it is shown: no higher than the tables go.
  int showBuildingLevel(std::string_view building, int level, int highest);
  /// The coins and their sound only; no gold moves.
  void startSellOff(double period);

  void fightOnClicked();
  static void searchOnClicked();

  std::optional<int64_t> mailId_;
  OfflineUserData rival_;
  std::vector<Weak<PetNormalNode>> defenders_;
  std::optional<WorkPath> path_;
  Weak<Node> stockman_;
  Weak<Action> sellOff_;
};

}  // namespace lumora
