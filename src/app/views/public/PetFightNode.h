// A pet at its duel spot: it plays its own strikes, and takes the other pet's blows.
#pragma once

#include "app/views/public/PetCardNode.h"

namespace lumora {

class Skeleton;

class PetFightDelegate {
 public:
  /// The node's pet has died.
  virtual void change() = 0;

 protected:
  ~PetFightDelegate() = default;
};

/// The origin is at the pet's feet. One node serves all the pets of its side, and is hidden between them.
class PetFightNode : public NodeBase, public HasTarget<PetFightDelegate> {
 public:
  PetFightNode(FightSide owner, FightMode fightMode, int speed = 1) : look_{owner, fightMode}, speed_(speed) {}

  const PetPtr& getPetData() const { return petData_; }
  void setPetNode(PetCardNode& card) { petNode_ = &card; }
  const Weak<PetCardNode>& getPetNode() const { return petNode_; }
  /// For a duel, when both nodes hold their pets.
  void setAttacker(PetFightNode& other);
  /// Shows a pet, or empties the node.
  void resetData(PetPtr pet);

  void setPetInfoVisible(bool visible);
  void setSpeed(int speed);
  void showProperty();
  void changeProperty();

  /// The duel begins: nothing is secret any more.
  void start();
  void onGuessWin();
  /// One strike. At its end the other node strikes back, or dies.
  void fight();
  void startHurt();
  void die();
  void fightEnd();
  void stopFight();

 protected:
  void init() override;

 private:
  void createSpine();
  void playClip(std::string_view clip, bool loop = false);
  void attackDidEnd();
  void showElement(const std::string& image);
  void updateBlood();
  void createLoseLabel(const AttackResult& result);

  ElementLook look_;
  int speed_;
  int actCount_ = 1;
  PetPtr petData_;
  PetPtr attackerData_;
  Weak<PetFightNode> attacker_;
  Weak<PetCardNode> petNode_;
  Weak<Skeleton> petSpine_;
  Weak<Node> animBaoqi_;
};

}  // namespace lumora
