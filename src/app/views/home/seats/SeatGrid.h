// The twenty seats of the yard: where they stand, which are open, and which holds what.
#pragma once

#include <functional>
#include <vector>

#include "app/views/home/FarmPart.h"
#include "app/views/home/seats/PetNormalNode.h"

namespace lumora {

/// Nodes change places when pets do, and take the number of their new place. A record's `seatId` is always that of the
/// node which shows it. A finder gives null when nothing fits.
class SeatGrid : public FarmPart {
 public:
  static constexpr int kSeatCount = 20;
  using Seats = std::vector<PetNormalNode*>;

  using FarmPart::FarmPart;

  void build();
  /// Gives every open seat its record anew.
  void refill();
  /// The same, for the seats that show nothing.
  void showUnseenRecords();
  void redraw(const PetPtr& pet);
  /// Opens the seats that the top level allows.
  void reloadLocks();
  void exchange(PetNormalNode& a, PetNormalNode& b);
  /// For a developer: toasts the first seat that holds two records, or holds one though it is locked.
  void checkPetSeat() const;

  /// A seat of this farm that has no place yet.
  std::unique_ptr<PetNormalNode> newNormalPet(PetPtr pet = nullptr) const;

  /// A seat's centre in the farm.
  Vec2 placeOf(int seatId) const;
  /// Puts a seat that has been moved away back on its place.
  void seatback(PetNormalNode& seat) const { seat.setPosition(placeOf(seat.getSeatId())); }
  PetNormalNode* getTouchedNode() const { return touchedNode_.get(); }
  void setTouchedNode(PetNormalNode* seat) { touchedNode_ = seat; }
  /// In the order of their numbers.
  const Seats& all() const { return seats_; }
  PetNormalNode& at(int seatId) const { return *seats_.at(static_cast<size_t>(seatId - 1)); }
  Seats holding(const std::function<bool(const PetData&)>& fits) const;

  /// These two look at the open seats only.
  PetNormalNode* getPetNodeWithWorldPoint(Vec2 point) const;
  PetNormalNode* getEmptySeatNode() const;
  /// The seat that a new record belongs on, while that is empty.
  PetNormalNode* getPetDataNode(const PetData& record) const;

 private:
  PetNormalNode* firstThat(const std::function<bool(const PetNormalNode&)>& fits) const;

  Vec2 firstPlace_;
  /// These are never removed from the layout.
  Seats seats_;
  std::vector<Weak<Node>> locks_;
  Weak<PetNormalNode> touchedNode_;
};

}  // namespace lumora
