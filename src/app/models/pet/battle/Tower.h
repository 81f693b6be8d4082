// The trial tower: its floors, how far the player has climbed, and the buffs held until the next reset.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/models/pet/PetData.h"
#include "app/models/pet/PetPart.h"
#include "base/JsonFields.h"

namespace lumora {

struct BuffRow;
struct TrialRow;

/// Copies share the guardians' records.
struct TowerFloorData {
  /// The figure that stands for the floor: its weakest guardian.
  struct Player {
    std::string name = "npcs";
    int64_t uid = 0;
    int type = 0;
    int level = 0;
    int picId = 0;

    static void fields(auto& self, auto&& field) {
      field("name", self.name);
      field("uid", self.uid);
      field("type", self.type);
      field("level", self.level);
      field("picId", self.picId);
    }
  };

  int ID = 0;
  int star = 0;
  Player player;
  /// Highest level first.
  PetList warDatas;
  double tSword = 0;
  double gReward = 0;
  double tReward = 0;

  static void fields(auto& self, auto&& field) {
    field("ID", self.ID);
    field("star", self.star);
    field("player", self.player);
    field("warDatas", self.warDatas);
    field("tSword", self.tSword);
    field("gReward", self.gReward);
    field("tReward", self.tReward);
  }
};

struct HeldBuff {
  int id = 0;
  int count = 0;

  static void fields(auto& self, auto&& field) {
    field("id", self.id);
    field("count", asCount(self.count));
  }
};

struct TrialData {
  std::vector<TowerFloorData> npcDatas;
  int passedId = 0;
  std::vector<HeldBuff> buffDatas;

  static void fields(auto& self, auto&& field) {
    field("npcDatas", self.npcDatas);
    field("passedId", self.passedId);
    field("buffDatas", self.buffDatas);
  }
};

/// What all the held pieces of one buff add up to.
struct BuffAddInfo {
  int id = 0;
  /// None for the buffs that change an element.
  std::optional<Stat> buffKey;
  int buffCount = 0;
  double addValue = 0;
  double addPercent = 0;
};

struct RandomLineUp {
  int uid = 0;
  int level = 0;
  PetList warDatas;
};

enum class BuffPayment { kDiamonds = 1, kTrialCoins = 2 };
enum class BuffPurchase { kNoSuchBuff = -1, kBought = 0, kCoinsShort = 2, kBeingPaid = 3 };

class Tower : public PetPart {
 public:
  static constexpr int kFloorCount = 15;

  using PetPart::PetPart;
  void load();

  /// Until the first floor is ever won, each call resets the tower, to match the top pet.
  const std::vector<TowerFloorData>& getTowerNpcDatas();
  const TowerFloorData* getTowerNpcDataById(int id) const;
  /// New floors, and no progress, buffs or trial elements: the player's reset, and every generation.
  void resetTowerNpcDatas();
  RandomLineUp getTowerNpcData() const;

  int getPassedTowerId() const { return data_.passedId; }
  bool isTowerPassed() const { return data_.passedId >= kFloorCount; }
  /// Not twice a day, and not on the day of the first win.
  bool canResetToday() const;
  /// Records a won floor and pays its trial coins.
  void saveTowerData(int floorId, double trialCoins);

  const std::vector<BuffRow>& getTrialBuffConfigs() const;
  const BuffRow* getTrialBuffConfig(int buffId) const;
  /// Diamonds have been paid already, through the DiamondLedger. Coins buy nothing that diamonds may yet pay for.
  BuffPurchase buyTrialBuff(int buffId, BuffPayment payment);
  /// Whether a diamond change on its way or in doubt buys this buff, or one that it would replace.
  bool isBeingPaid(int buffId) const;
  const HeldBuff* getTrialBuffData(int buffId) const;
  int getTrialBoughtCount(int buffId) const;
  /// The held buff that buying this one would replace, or 0.
  int getSameBuffTypeID(int buffId) const;
  /// Nothing unless the buff is held.
  std::optional<BuffAddInfo> getBuffAddInfo(int buffId) const;

  /// Applies a held buff that converts guardians.
  void changePetsProperty(const PetList& pets, int buffId) const;
  /// Applies a held buff that forces an element, in place of the one that the pet wears.
  void changePetProperty(PetData& pet, int buffId);
  /// Gives up the buff behind the pet's trial element.
  void delTrialData(const PetData& pet);

 private:
  TowerFloorData makeFloor(const TrialRow& row) const;
  const BuffRow* heldBuffRow(int buffId) const;
  void saveTrialData();

  TrialData data_;
};

}  // namespace lumora
