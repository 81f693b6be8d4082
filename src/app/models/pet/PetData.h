// What stands on a seat or in a line-up: a pet, an egg or a red-diamond box.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/configs/BattleStats.h"
#include "base/JsonFields.h"

namespace lumora {

struct PetSpecies;

using PetId = int64_t;
using PetElement = Trait;

enum class PetState {
  kLanding = -1,  ///< Falling from the sky, or breaking out of its egg.
  kNormal = 0,
  kHatching = 1,
  kHatched = 2,  ///< An egg that waits for a tap.
  kBox = 3,
};

/// From kWalk on, the numbers are those of the path point last reached (PathAction).
enum class PetAction { kRest = 0, kSentToWork = 1, kWalk = 2, kEat = 4, kDig = 5, kCarry = 6, kUnload = 7 };

/// What the server knows of a box. A value below kRefused is minus the code that its report failed with.
enum class BoxSyncFlag { kRefused = -1, kUnreported = 0, kReporting = 1, kAccepted = 2 };

/// The figures that a pet fights with.
struct FightConfig : BattleStats {
  FightConfig() = default;
  explicit FightConfig(const PetSpecies& row);

  /// How much of each figure a trial buff has added.
  BattleStats addValue;
  /// How many attack clips there are; without it the level's row tells.
  std::optional<int> action;
  /// Shown in place of the level in the tutorial fight.
  std::optional<int> level2;

  static void fields(auto& self, auto&& field) {
    BattleStats::fields(self, field);
    BattleStats::fields(self.addValue,
                        [&](std::string_view stat, auto&& value) { field(std::string(stat) + "AddValue", value); });
    field("action", self.action);
    field("level2", self.level2);
  }
};

/// Records are shared: screens change them in place, and the next save of any key writes them as they then are.
struct PetData {
  PetId id = 0;
  int type = 0;
  int level = 0;
  int picId = 0;
  /// Hit points. A box keeps its flag here: see boxFlag().
  double blood = 0;
  /// From 1; 0 for none.
  int seatId = 0;
  PetState state = PetState::kNormal;
  double hatchEndTime = 0;
  /// 1 on the record that first reached a new top level.
  std::optional<int> newFlag;

  // At work. The times are the server's, except that of the digging, which is the device's.
  PetAction action = PetAction::kRest;
  /// The path point last reached, from 1; 0 off the path.
  int posId = 0;
  std::optional<int> waitIndex;
  std::optional<double> curFood;
  double foodEndTime = 0;
  double digEndTime = 0;
  double putEndTime = 0;

  // In a fight.
  PetElement property{};
  /// The element that a trial buff forces, if any.
  PetElement property2{};
  /// 1 to 3 in the line-up, else 0.
  int soldier = 0;
  std::optional<FightConfig> config;
  /// A tower guardian's combat power.
  std::optional<double> sword;
  /// A tutorial beast's row, 1 to 6.
  std::optional<int> index;
  /// A rival's change of element has been shown.
  std::optional<bool> changed;
  std::optional<int> attackIndex;

  // A box.
  /// 0 for a sky-drop box, else the id of the refine box's row.
  int quality = 0;
  std::optional<std::string> boxName;
  std::optional<std::string> luckWord;

  // The offer of a super evolution.
  std::optional<int> superLevel;
  std::optional<int> superType;
  std::optional<int> superPicId;

  bool isPet() const { return state == PetState::kNormal; }
  bool isBox() const { return state == PetState::kBox; }
  bool isSkyDropBox() const { return isBox() && quality == 0; }
  bool isWorking() const { return action != PetAction::kRest; }

  BoxSyncFlag boxFlag() const;
  void setBoxFlag(BoxSyncFlag flag) { blood = static_cast<int>(flag); }

  /// Its `config`, or else the figures of its level.
  FightConfig stats() const;
};

using PetPtr = std::shared_ptr<PetData>;
using PetList = std::vector<PetPtr>;

template <>
struct JsonForm<PetPtr> {
  static bool read(const Json& json, PetPtr& pet);
  static Json write(const PetPtr& pet);
};

/// False for none, and for nonsense from a file or a reply.
bool isElement(PetElement element);

/// Strongest first; pets of one level keep their order.
void sortByLevel(PetList& pets);

}  // namespace lumora
