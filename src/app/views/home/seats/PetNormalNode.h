// One seat: it shows a pet, an egg or a box, hatches the egg by itself, and reports touches to its delegate.
#pragma once

#include <optional>

#include "app/models/pet/PetData.h"
#include "app/uikit/ViewBase.h"
#include "app/views/home/FarmOwner.h"

namespace lumora {

class Label;
class PetNormalNode;

class PetSeatDelegate {
 public:
  /// Whether a touch is being handled anywhere on the farm.
  virtual bool getTouching() const = 0;
  virtual void setTouching(bool touching) = 0;
  /// A finger has come down on the seat, whatever stands there.
  virtual void didPetOnClicked(PetNormalNode& seat) = 0;
  virtual void didPetNodeDragStart(PetNormalNode& seat) = 0;
  virtual void didPetNodeDragging(Vec2 point, Vec2 delta) = 0;
  /// Without a point the touch was taken away, and nothing is dropped.
  virtual void didPetNodeDragEnd(std::optional<Vec2> point) = 0;
  virtual void didMoveScene(Vec2 delta) = 0;
  virtual void restPetNodeOnClick(PetNormalNode& seat) = 0;
  /// The egg has begun to open without a tap.
  virtual void didEggOpenByItself(PetNormalNode& seat) = 0;
  virtual void recall(PetNormalNode& seat) = 0;
  /// `how` is for the statistics.
  virtual bool goWork(PetNormalNode& seat, std::string_view how) = 0;

 protected:
  ~PetSeatDelegate() = default;
};

/// Anchored at its centre.
class PetNormalNode : public NodeBase, public HasTarget<PetSeatDelegate> {
 public:
  static constexpr Size kSize{150, 150};
  /// A finger that has gone further than this no longer taps.
  static constexpr float kDragThreshold = 10;

  explicit PetNormalNode(FarmOwner owner = FarmOwner::kRival, PetPtr pet = nullptr)
      : owner_(owner), petData_(std::move(pet)) {}

  /// Does not redraw.
  void setPetData(PetPtr pet) { petData_ = std::move(pet); }
  const PetPtr& getPetData() const { return petData_; }
  bool holds(PetState state) const { return petData_ && petData_->state == state; }

  /// The number of the place that the node stands on now. It also names the node: "seat7".
  void setSeatId(int seatId);
  int getSeatId() const { return seatId_; }
  void setLock(bool lock) { lock_ = lock; }
  bool getLock() const { return lock_; }
  /// While its record is still on the way down, the seat takes no tap or drag. A redraw ends that.
  void setAwaitingLanding() { awaitingLanding_ = true; }

  /// Shows the record, or nothing. Once the tutorial has explained eggs, a hatched one soon opens by itself.
  void resetData(PetPtr pet = nullptr, bool withWorkState = false);
  /// A hatched egg opens after `openDelay` seconds; without one it waits for a tap.
  void reloadView(std::optional<double> openDelay = std::nullopt);
  void reloadWorkState();
  /// Breaks a hatched egg open.
  void receiptPet();

  /// What the work button does, to a pet that works and to one that rests.
  void recallOnClicked();
  void goWorkOnClicked();

  void setDragging(bool dragging);
  bool getDragging() const { return dragging_; }
  void setCanMerge(bool canMerge);
  void showProperty();
  void showBloodBar(bool show);
  void updateBlood();

 protected:
  void init() override;

 private:
  struct Press {
    bool onPet = false;
    bool onButton = false;
    bool moved = false;
  };

  Node& part(std::string_view name) const;
  void clearView();
  void showPet();
  void showTreasureBox();
  void startHatching();
  void tickHatching();
  void hatchEnd(std::optional<double> openDelay);
  void didPetComeOut();

  bool touchBegan(const Touch& touch);
  void touchMoved(const Touch& touch);
  void touchFinished(std::optional<Vec2> point);
  void tapped(bool onButton);
  bool isDraggable() const { return holds(PetState::kNormal) || holds(PetState::kBox); }

  FarmOwner owner_;
  PetPtr petData_;
  Weak<Node> layout_;
  /// Its actions are the countdown and the pending opening.
  Weak<Label> labTime_;
  Weak<Node> picture_;
  Press press_;
  int seatId_ = 0;
  bool lock_ = false;
  bool dragging_ = false;
  bool awaitingLanding_ = false;
};

}  // namespace lumora
