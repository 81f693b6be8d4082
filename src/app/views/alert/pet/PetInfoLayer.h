// The card with a pet's figures that pops up beside it, on the farm, in a raid and in a fight.
#pragma once

#include "app/models/pet/PetData.h"
#include "app/views/alert/pet/PopupCardLayer.h"

namespace lumora {

class PetInfoLayer : public PopupCardLayer {
 public:
  struct Params {
    PetPtr petData;
    /// Only the player's own pets show which figures a buff has raised.
    bool mine = false;
    /// Shows the figures that hold in this fight, and nothing of the work on the farm.
    bool fighting = false;
  };

  explicit PetInfoLayer(Params params) : params_(std::move(params)) {}

  /// Stands the card on that rectangle of the screen, or hangs it below when there is no room above.
  void setItemCellRect(const Rect& rect);

 protected:
  void init() override;

 private:
  void showFightFigures(const BattleStats& ofLevel);

  Params params_;
};

/// `showPetInfo({.petData = pet, .mine = true}, seat.worldBox())`
Weak<PetInfoLayer> showPetInfo(PetInfoLayer::Params params, const Rect& tapped);

}  // namespace lumora
