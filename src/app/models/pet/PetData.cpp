/*
 * Converts pet records to and from JSON and works out the values that a record holds indirectly: a
 * box's flag and a pet's fighting figures. Both directions go through one field list, so what is
 * written under a name is read back under the same one.
 */
#include "app/models/pet/PetData.h"

#include <algorithm>

#include "app/configs/Table.h"
#include "app/configs/Tables.h"
#include "app/configs/rows/PetRows.h"

namespace lumora {
namespace {

/// Gives a record its field list here, so that only this file has to compile it.
struct SavedPet : PetData {
  // A member of PetData that is not listed here is lost on saving.
  static void fields(auto& self, auto&& field) {
    field("id", self.id);
    field("type", self.type);
    field("level", self.level);
    field("picId", self.picId);
    field("blood", self.blood);
    field("seatId", self.seatId);
    field("state", self.state);
    field("hatchEndTime", self.hatchEndTime);
    field("newFlag", self.newFlag);
    field("action", self.action);
    field("posId", self.posId);
    field("waitIndex", self.waitIndex);
    field("curFood", self.curFood);
    field("foodEndTime", self.foodEndTime);
    field("digEndTime", self.digEndTime);
    field("putEndTime", self.putEndTime);
    field("property", self.property);
    field("property2", self.property2);
    field("soldier", self.soldier);
    field("config", self.config);
    field("sword", self.sword);
    field("index", self.index);
    field("changed", self.changed);
    field("attackIndex", self.attackIndex);
    field("quality", self.quality);
    field("boxName", self.boxName);
    field("luckWord", self.luckWord);
    field("superLevel", self.superLevel);
    field("superType", self.superType);
    field("superPicId", self.superPicId);
  }
};

}  // namespace

FightConfig::FightConfig(const PetSpecies& row) : BattleStats(row), action(row.action) {}

// A number that cannot be read as a flag counts as unreported.
BoxSyncFlag PetData::boxFlag() const { return fromJsonOr(blood, BoxSyncFlag::kUnreported); }

FightConfig PetData::stats() const { return config ? *config : FightConfig(gTables->pets().at(level)); }

// On failure `pet` keeps what it pointed to. Moving the SavedPet into a plain PetData loses
// nothing, as it adds no data of its own.
bool JsonForm<PetPtr>::read(const Json& json, PetPtr& pet) {
  auto saved = fromJson<SavedPet>(json);
  if (saved) pet = std::make_shared<PetData>(std::move(*saved));
  return saved.has_value();
}

Json JsonForm<PetPtr>::write(const PetPtr& pet) {
  if (!pet) return {};
  Json json = toJson(SavedPet{*pet});
  // Only boxes have a quality; a sky-drop box still writes its 0.
  if (!pet->isBox()) json.erase("quality");
  return json;
}

bool isElement(PetElement element) { return element >= PetElement::kScissors && element <= PetElement::kCloth; }

// Levels 3, 5, 3 become 5, 3, 3. The comparison reads through each pointer, so the list must hold
// no null.
void sortByLevel(PetList& pets) { std::ranges::stable_sort(pets, std::greater{}, &PetData::level); }

}  // namespace lumora
