// Raids on other players' farms: the chances to raid, the rival, and the report of the result.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "app/models/ServerCall.h"
#include "app/models/pet/PetData.h"
#include "app/models/pet/PetPart.h"

namespace lumora {

struct PlunderRewardRow;

struct BuildingLevel {
  int level = 1;

  static void fields(auto& self, auto&& field) { field("level", self.level); }
};

/// A rival's farm. Copies share the pets' records.
struct OfflineUserData {
  struct Player {
    int64_t pid = 0;
    std::string name;
    int level = 1;
    std::string location;

    static void fields(auto& self, auto&& field) {
      field("pid", self.pid);
      field("name", self.name);
      field("level", self.level);
      field("location", self.location);
    }
  };

  Player player;
  PetList pets;
  BuildingLevel feeder;
  BuildingLevel hatchery;
  BuildingLevel stockman;
  /// The three best of `pets`, once the rival has been matched.
  PetList warDatas;

  static void fields(auto& self, auto&& field) {
    field("player", self.player);
    field("pets", self.pets);
    field("feeder", self.feeder);
    field("hatchery", self.hatchery);
    field("stockman", self.stockman);
  }
};

inline constexpr Event<> EVENT_ADD_PLUNDER_COUNT{"event_add_plunder_count"};
/// When the server has no rival, one is made up and the answer is a success all the same.
inline constexpr Event<Answer<OfflineUserData>> EVENT_RESPONSE_MATCH_PLUNDER_DATA{"responseMatchPlunderData"};
inline constexpr Event<Answer<>> EVENT_RESPONSE_FINISH_PLUNDER{"responseFinishPlunder"};

class Plunder : public PetPart {
 public:
  static constexpr int kMaxChances = 10;
  static constexpr int64_t kSecondsPerChance = 3600;

  using PetPart::PetPart;
  void load();

  int getPlunderCount() const { return chances_; }
  /// Adds a chance for each full hour since the last change, and gives the count.
  int addPlunderCount();
  void plunderReward(int64_t chances);
  /// Uses up a chance. A revenge names the report that it answers.
  void plunderOfflineUser(std::optional<int64_t> mailId = {});

  /// Whether the report has been avenged, on whatever day.
  bool isTodayPlunded(int64_t mailId) const { return avenged_.contains(mailId); }
  void updatePlundedData(std::optional<int64_t> mailId);

  const PlunderRewardRow* getPlunderRwCfg(int level) const;
  /// Makes up a rival, near the top pet's level unless one is given.
  OfflineUserData getOfflineUserData(std::optional<int> level = {}) const;
  /// Sends some of a rival's pets out on the path.
  void setNPCWorkingPet(int level, const PetList& pets) const;

  /// A revenge names its rival.
  SendResult requestMatchPlunderData(std::optional<int64_t> pid = {});
  /// Nothing is sent for a made-up rival.
  void requestFinishPlunder(int64_t pid, double gold);

 private:
  void responseMatchPlunderData(Answer<OfflineUserData> answer) const;
  void prepareRival(OfflineUserData& rival) const;
  void setChances(int chances);

  int chances_ = kMaxChances;
  std::map<int64_t, int> avenged_;
};

}  // namespace lumora
