// The pets, eggs and boxes on the seats: how they arrive, move, merge and leave.
#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "app/models/pet/PetData.h"
#include "app/models/pet/PetPart.h"
#include "base/Event.h"

namespace lumora {

struct PetEvent {
  PetPtr data;
};

/// A pet of a new top level has been obtained. Sent from inside merge().
inline constexpr Event<PetEvent> EVENT_GOT_NEW_PET{"event_got_new_pet"};
/// A pet has been put on a seat from outside the farm's own roads, so the seats must be drawn again.
inline constexpr Event<> EVENT_ADD_PET{"event_add_pet"};

enum class MergeCode { kOk = 0, kInvalid = 1, kLevelsDiffer = 2, kWorking = 3, kHatching = 4, kTopLevel = 5 };

struct MergeResult {
  MergeCode code = MergeCode::kOk;
  std::string_view text;
  /// What merge() has made.
  PetPtr pet;

  explicit operator bool() const { return code == MergeCode::kOk; }
};

/// A level that has been obtained.
struct GotPetRecord {
  int level = 0;
  int type = 0;
  int gotFlag = 1;
  /// Merge rewards claimed at this level.
  int64_t mergeRdCount = 0;

  static void fields(auto& self, auto&& field) {
    field("level", self.level);
    field("type", self.type);
    field("gotFlag", self.gotFlag);
    field("mergeRdCount", self.mergeRdCount);
  }
};

/// Records are taken by value where listeners may run meanwhile and drop the caller's reference.
class Roster : public PetPart {
 public:
  static constexpr int kMaxSeats = 20;
  static constexpr int kMaxHunters = 12;

  using PetPart::PetPart;
  void load(bool loading);
  /// Puts the server's copy into the save table, for the next load().
  void restore(const PetList& pets);

  /// A copy of the list, safe to walk while the farm changes. Boxes are left out while red diamonds are closed.
  PetList getPetDatas(bool withoutBoxes = false) const;
  /// Every record, boxes too. Not to be walked across a change or an event.
  const PetList& records() const { return list_; }
  PetPtr getPetDataById(PetId id) const;

  /// Eggs and boxes count. 1 on an empty farm.
  int getTopPetLevel() const { return topLevel_; }
  /// 0 on an empty farm.
  int getLowestPetLevel() const { return lowestLevel_; }

  static constexpr int getMaxPetCount() { return kMaxSeats; }
  /// These two are of the top level unless another is given.
  int getMaxSeatCount(std::optional<int> level = {}) const;
  int getMaxRunCount(std::optional<int> level = {}) const;
  /// 0 when every seat is taken.
  int getEmptySeatId() const;
  bool isCanGetPet() const;
  /// Whether the farm is clogged with low pets, and the player has hardly ever sold one.
  bool isNeedCollectNotice() const;

  /// A record that is stored nowhere. Null for a level without a row.
  PetPtr createPetData(int level, PetId id = 0, int seatId = 0, std::optional<int> picId = {}) const;
  /// Puts a new record on the first free seat. Null when there is none.
  PetPtr getPet(int level, PetState state = PetState::kNormal);
  void setPetWork(const PetPtr& pet);
  void changeSeat(const PetPtr& pet, int seatId);
  void exchange(const PetPtr& a, const PetPtr& b);

  MergeResult isCanMerge(const PetPtr& dragged, const PetPtr& target) const;
  MergeResult merge(PetPtr dragged, PetPtr target);
  /// Sells a record.
  void recycle(PetPtr pet);
  /// Neither saves nor re-indexes.
  void removePetData(PetPtr pet);

  /// Works out the top and lowest levels again. `newPet` is flagged when it has raised the top level.
  void resetPetDataDict(bool loading = false, const PetPtr& newPet = nullptr);
  /// Saves the list, and now as the last moment on the farm.
  void savePetDatas();

  /// Marks the record's level as obtained; `source` is for the statistics.
  void setPetGotFlag(PetPtr pet, std::string_view source = {});
  bool isLevelGot(int level) const;
  int64_t getMergeRdCount(int level) const;
  void setMergeRdCount(int level, int64_t count);

 private:
  void repair(PetData& pet) const;
  void removeErrPetBox();
  bool holds(const PetPtr& pet) const;
  void add(const PetPtr& pet);

  PetList list_;
  PetId lastPetId_ = 0;
  int topLevel_ = 1;
  int lowestLevel_ = 0;
  std::vector<GotPetRecord> gotLevels_;
  std::map<int, int64_t> mergeRdCounts_;
};

}  // namespace lumora
