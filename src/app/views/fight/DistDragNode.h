// The player's three slots in the formation dialog, whose cards trade places by dragging.
#pragma once

#include <array>

#include "app/views/public/PetCardNode.h"

namespace lumora {

class DistDragDelegate {
 public:
  /// The pet leaves the line-up.
  virtual void cancelOutFight(PetData& pet) = 0;
  virtual void setChangeFlag(bool changed) = 0;

 protected:
  ~DistDragDelegate() = default;
};

/// The line-up itself is the pets' `soldier` marks.
class DistDragNode : public NodeBase, public HasTarget<DistDragDelegate> {
 public:
  static constexpr Size kSize{652, 248};

  explicit DistDragNode(FightMode fightMode) : fightMode_(fightMode) {}

  /// The centre of the card at a position, from 1, in a row of this size.
  static Vec2 placeOf(int position) { return kSize.at({(2 * position - 1) / (2.0 * kTeamSize), 0.5}); }

  /// On: a tap takes a pet out.
  void setDisting(bool disting) { disting_ = disting; }
  /// Each card shows the pet that is marked with its position.
  void resetData(const PetList& deployed);
  /// The position of the first empty card, in the order in which the cards were made.
  std::optional<int> getEmptyWarPosition() const;

 protected:
  void init() override;

 private:
  struct Slot {
    Weak<PetCardNode> card;
    int position = 0;
  };

  Slot* slotAt(Vec2 world);
  void onTouchMoved(const Touch& touch);
  void onTouchEnded(const Touch& touch, bool cancelled);
  void exchange(Slot& a, Slot& b);

  FightMode fightMode_;
  std::array<Slot, kTeamSize> slots_;
  bool disting_ = false;
  Slot* touched_ = nullptr;
  /// There while a card is dragged.
  Weak<Node> ghost_;
};

}  // namespace lumora
