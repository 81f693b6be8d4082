/*
 * Resolves a level and picture to a table row, and writes such rows into named nodes that several
 * layouts share. PetKind points into the tables held by gTables rather than copying, so a kind is
 * cheap to pass about but must not outlive them. The show functions look labels up by name under
 * the given root, so a layout has to use the same names.
 */
#include "app/views/alert/pet/PetKind.h"

#include <array>

#include <fmt/format.h>

#include "app/configs/Table.h"
#include "app/configs/Tables.h"
#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/PetTables.h"
#include "app/uikit/NodeEx.h"
#include "app/utils/NumberText.h"
#include "app/utils/ResourceNames.h"
#include "engine/anim/Skeleton.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace lumora {
namespace {

/// In the order of Stat.
constexpr std::array<std::string_view, kStats.size()> kStatNames{"Attack", "Defense", "Blood",
                                                                 "Dodge",  "Crit",    "Speed"};

std::string_view nameOf(Stat stat) { return kStatNames[static_cast<size_t>(stat)]; }

void setText(const Node& root, std::string_view label, std::string text) {
  view<Label>(root, label).setText(std::move(text));
}

}  // namespace

// Below the top level the row follows from the level alone, and picId is merely carried along. At
// the top level picId is the key, since several beasts share that level.
PetKind PetKind::of(int level, int picId) {
  if (level >= kTopPetLevel) return {&gTables->guidePets().at(picId), picId};
  return {&gTables->pets().at(level), picId};
}

PetKind PetKind::ofLevel(int level) { return of(level, gMgr->getPetManager().tables().getRowPicId(level)); }

// Looks up the level again instead of using species, because at the top level species points to a
// beast's own row, which is not a PetRow of figures.
const PetRow& PetKind::figures() const { return gTables->pets().at(level()); }

// Each call adds another figure and leaves earlier ones in the holder, so call it once per holder.
Skeleton* addPetFigure(Node& holder, int type, int picId, float scale) {
  auto* figure = holder.add<Skeleton>("spines/" + getSpineName(type, picId) + ".json");
  figure->setPosition({holder.contentSize().width / 2, 0});
  figure->setScale(scale);
  figure->play("idle", /*loop=*/true);
  return figure;
}

void showPetName(const Node& root, const PetKind& kind) {
  setText(root, "labLevel", std::to_string(kind.level()));
  setText(root, "labName", kind.species->name);
  setText(root, "labPinyin", kind.species->read);
}

void showPetType(const Node& root, int type) {
  view<Sprite>(root, "imgType").setImage(fmt::format("#public_icon_type_{}.png", type));
}

void showWorkFigures(const Node& root, const PetRow& row) {
  // The times are in milliseconds: a bring of 50 over 2000 ms gives 50 * 1000 / 2000 = 25 per
  // second. Taking the time as a double keeps the division from truncating.
  const auto rate = [&row](double milliseconds) { return getNumberStr(row.bring * 1000 / milliseconds) + "/秒"; };
  setText(root, "labFood", getNumberStr(row.food));
  setText(root, "labWSpeed", getNumberStr(row.wspeed));
  setText(root, "labBring", getNumberStr(row.bring));
  setText(root, "labDTime", rate(row.dTime));
  setText(root, "labUTime", rate(row.uTime));
}

std::string statLabelName(Stat stat) { return fmt::format("lab{}", nameOf(stat)); }

std::string statArrowName(Stat stat) { return fmt::format("img{}Up", nameOf(stat)); }

}  // namespace lumora
