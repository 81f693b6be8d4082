// A kind of pet, and the pieces in which the cards and the handbook show one.
#pragma once

#include "app/configs/rows/PetRows.h"

namespace lumora {

class Node;
class Skeleton;

struct PetKind {
  /// The row of its level, or that of a divine beast: it has the name, the reading and the profile.
  const PetSpecies* species = nullptr;
  int picId = 0;

  /// The picture tells the beasts of the top level apart.
  static PetKind of(int level, int picId);
  /// The kind that stands for a level in the lists.
  static PetKind ofLevel(int level);

  int level() const { return species->level; }
  int type() const { return species->type; }
  /// The figures, which all beasts share.
  const PetRow& figures() const;
};

/// Stands the idling pet on the middle of the holder's bottom edge.
Skeleton* addPetFigure(Node& holder, int type, int picId, float scale = 1);
/// Fills "labLevel", "labName" and "labPinyin".
void showPetName(const Node& root, const PetKind& kind);
/// Fills "imgType".
void showPetType(const Node& root, int type);
/// Fills the layout "node_pet_work_stats".
void showWorkFigures(const Node& root, const PetRow& row);
/// "labAttack" and "imgAttackUp", in the layout "node_pet_fight_stats".
std::string statLabelName(Stat stat);
std::string statArrowName(Stat stat);

}  // namespace lumora
