// A pet's card in a line-up: its icon, level, element and life, and how it stands in the fight.
#pragma once

#include "app/models/pet/PetData.h"
#include "app/models/pet/battle/FightRounds.h"
#include "app/uikit/ViewBase.h"

namespace lumora {

/// The picture of a pet's own element, or of the one that a trial buff has forced on it.
std::string ownElementImage(FightSide owner, const PetData& pet);
std::string trialElementImage(FightSide owner, const PetData& pet);

/// Which of the two a side shows in a fight.
struct ElementLook {
  FightSide owner = FightSide::kRival;
  FightMode fightMode = FightMode::kPlunder;

  bool hasTrialElement(const PetData& pet) const;
  /// A rival's trial element stays secret until its change has been played.
  bool showsTrialElement(const PetData& pet) const;
  std::string shownImage(const PetData& pet) const;
  std::string changedImage(const PetData& pet) const;
};

/// The level on a card or under a fighter.
std::string shownLevel(const PetData& pet);
/// From 0 to 100.
double bloodPercent(const PetData& pet);

/// Anchored at its centre. Without a record it shows nothing.
class PetCardNode : public NodeBase {
 public:
  static constexpr Size kSize{194, 246};

  PetCardNode(FightSide owner, FightMode fightMode, PetPtr pet = nullptr)
      : look_{owner, fightMode}, petData_(std::move(pet)) {}

  FightSide getOwner() const { return look_.owner; }
  void setPetData(PetPtr pet) { petData_ = std::move(pet); }
  const PetPtr& getPetData() const { return petData_; }
  void resetData(PetPtr pet);
  void reloadView();

  void setPropertyLightState(bool on);
  /// The element and the life.
  void setPetInfoVisible(bool visible);
  bool getPetInfoVisible() const { return petInfoVisible_; }
  void showBloodBar();
  void updateBlood();
  void showProperty();
  void changeProperty();

  void setDragging(bool dragging);
  bool getDragging() const { return dragging_; }
  void setFightState(FightState state);
  FightState getFightState() const { return fightState_; }
  /// For the formation dialog: marks a pet that is in the line-up.
  void reloadWarState();

 protected:
  void init() override;

 private:
  void showElement(const std::string& image);
  void showMarks(bool out, bool dead);

  ElementLook look_;
  PetPtr petData_;
  Weak<Node> layout_;
  FightState fightState_ = FightState::kReady;
  bool petInfoVisible_ = false;
  bool dragging_ = false;
};

/// The same card under its older name.
class PetSpineNode final : public PetCardNode {
 public:
  using PetCardNode::PetCardNode;
};

}  // namespace lumora
