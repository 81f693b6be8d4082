// The player's farm. It loads the layout, owns the parts that bring it to life, and tells them of the game's events.
#pragma once

#include <memory>

#include "app/uikit/ViewBase.h"
#include "app/views/alert/facility/FarmDelegate.h"

namespace lumora {

class EggBuyer;
class EventEntries;
class Facilities;
class FarmDisplay;
class FarmGuides;
class FarmTouch;
class HomeGuideNode;
class HomeTick;
class PetActions;
class SeatGrid;
class Tutorial;
class Warehouse;
class WorkPath;
struct PetData;

/// Built anew on every visit, from what the models hold. docs/farm.md has a map.
class HomeMainLayer : public LayerBase, public FarmDelegate {
 public:
  /// The top levels from which the two other places are open.
  static constexpr int kPlunderLevel = 8;
  static constexpr int kTowerLevel = 10;

  HomeMainLayer();
  ~HomeMainLayer() override;

  /// Refills every seat and every counter.
  void reloadView();
  /// Draws the farm anew from a model that has been replaced under it: seats, hunters, buildings, prices and figures.
  void redrawReplacedFarm();
  /// These two answer whether the player is on the way there.
  bool searchOnClicked();
  bool towerOnClicked();

  void buyPetByGold(int level) override;
  void buyPetByDiamond(int level) override;
  bool getFreePetEgg(int level) override;
  void handleFeederLvUp() override;
  void handleAdminLvUp() override;
  void handleHatcheryLvUp(int level) override;
  void checkForShowGoldRelieve() override;

  Node& layout() const { return *layout_; }
  HomeGuideNode& hints() const { return *hints_; }
  SeatGrid& seats() const;
  PetActions& petActions() const;
  EggBuyer& eggs() const;
  WorkPath& path() const;
  Warehouse& warehouse() const;
  Facilities& facilities() const;
  EventEntries& entries() const;
  FarmTouch& touch() const;
  FarmDisplay& display() const;
  Tutorial& tutorial() const;
  FarmGuides& guides() const;
  HomeTick& tick() const;

 protected:
  void init() override;
  void onEnterTransitionFinish() override;

 private:
  struct Parts;

  void initButtons();
  void listenToFarm();
  void listenToBalances();
  void handleGotNewPet(const std::shared_ptr<PetData>& pet);

  Weak<Node> layout_;
  Weak<HomeGuideNode> hints_;
  std::unique_ptr<Parts> parts_;
  /// The first visit since the farm was loaded.
  bool firstEnter_ = false;
};

}  // namespace lumora
