// The game's central model: the farm, its currencies and what the player server knows of them.
#pragma once

#include <memory>

#include "app/models/ManagerBase.h"

namespace lumora {

class Activities;
class BattleRules;
class Cashout;
class ClaimDoubts;
class DiamondLedger;
class EggShop;
class FarmSync;
class Invitations;
class Mailbox;
class PetSave;
class PetTables;
class PlayerFlags;
class Plunder;
class Production;
class RedDiamondRewards;
class Roster;
class SeatBoxes;
class Skills;
class SkyDrop;
class Staff;
class TamperGuard;
class Tower;
class Wallet;

/// Only owns the parts; include the header of each that you use. docs/models.md has a map.
///
///     gMgr->getPetManager().wallet().addGold(reward);
class PetManager : public ManagerBase {
 public:
  /// Has no pushes of its own: it only drops earlier subscriptions.
  void initPublishListener() override { clearPublishListener(); }
  PetManager();
  ~PetManager() override;

  void init() override;
  void didChangeDay() override;

  /// Loads every part from the save table. While `loading`, the top level that is found does not count as news.
  void initData(bool loading);
  /// Forgets the farm: the server has named another player.
  void clearLocalData();

  PetTables& tables() const;
  PlayerFlags& flags() const;
  FarmSync& sync() const;

  // save/
  PetSave& save() const;
  TamperGuard& guard() const;

  // wallet/
  Wallet& wallet() const;
  DiamondLedger& diamonds() const;
  ClaimDoubts& doubts() const;

  // farm/
  Roster& roster() const;
  EggShop& eggs() const;
  SkyDrop& skyDrop() const;
  Staff& staff() const;
  Skills& skills() const;
  Production& production() const;

  // battle/
  BattleRules& battle() const;
  Tower& tower() const;
  Plunder& plunder() const;

  // social/
  Mailbox& mailbox() const;
  Invitations& invitations() const;

  // reddiamond/
  RedDiamondRewards& rewards() const;
  Activities& activities() const;
  SeatBoxes& boxes() const;
  Cashout& cashout() const;

 private:
  struct Parts;

  std::unique_ptr<Parts> parts_;
};

}  // namespace lumora
