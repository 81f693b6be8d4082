// What a finger does to a pet: it opens, merges, swaps, sells, sends out and calls back.
#pragma once

#include "app/views/home/FarmPart.h"
#include "app/views/home/seats/PetNormalNode.h"

namespace lumora {

class PetActions : public FarmPart, public PetSeatDelegate {
 public:
  explicit PetActions(HomeMainLayer& farm);

  bool getTouching() const override;
  void setTouching(bool touching) override;
  void didPetOnClicked(PetNormalNode& seat) override;
  void didPetNodeDragStart(PetNormalNode& seat) override;
  void didPetNodeDragging(Vec2 point, Vec2 delta) override;
  void didPetNodeDragEnd(std::optional<Vec2> point) override;
  void didMoveScene(Vec2 delta) override;
  void restPetNodeOnClick(PetNormalNode& seat) override;
  void didEggOpenByItself(PetNormalNode& seat) override;
  void recall(PetNormalNode& seat) override;
  bool goWork(PetNormalNode& seat, std::string_view how) override;

 private:
  /// Whether dropping the dragged record there would send it out.
  bool isDeparting(Vec2 point) const;
  void blinkSignpost(bool blink);
  void drop(PetNormalNode& from, Vec2 point);
  void dropOnSeat(PetNormalNode& from, PetNormalNode& target);
  void merge(PetNormalNode& from, PetNormalNode& target, const PetPtr& newPet);
  void showBoxHint(PetNormalNode& seat, const PetData& first, const PetData& second, const PetData& box);
  void askToRecycle(PetNormalNode& seat);
  void recycle(PetNormalNode& seat);

  Weak<Node> marker_;
  Weak<Node> signpost_;
  Weak<PetNormalNode> selectingNode_;
  /// The picture that follows the finger.
  Weak<Node> draggingNode_;
};

}  // namespace lumora
