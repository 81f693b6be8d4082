/*
 * Owns the parts that make up the pet farm and gives access to them, so that they can work with
 * one another through the manager. Loading runs through initData(), at the start, after the local
 * data is cleared and after a farm is restored from the server's copy. Its order matters, since
 * some parts read what others have loaded.
 */
#include "app/models/pet/PetManager.h"

#include "app/models/Managers.h"
#include "app/models/pet/FarmSync.h"
#include "app/models/pet/PetTables.h"
#include "app/models/pet/PlayerFlags.h"
#include "app/models/pet/battle/BattleRules.h"
#include "app/models/pet/battle/Plunder.h"
#include "app/models/pet/battle/Tower.h"
#include "app/models/pet/farm/EggShop.h"
#include "app/models/pet/farm/Production.h"
#include "app/models/pet/farm/Roster.h"
#include "app/models/pet/farm/Skills.h"
#include "app/models/pet/farm/SkyDrop.h"
#include "app/models/pet/farm/Staff.h"
#include "app/models/pet/reddiamond/Activities.h"
#include "app/models/pet/reddiamond/Cashout.h"
#include "app/models/pet/reddiamond/RedDiamondRewards.h"
#include "app/models/pet/reddiamond/SeatBoxes.h"
#include "app/models/pet/save/PetSave.h"
#include "app/models/pet/save/TamperGuard.h"
#include "app/models/pet/social/Invitations.h"
#include "app/models/pet/social/Mailbox.h"
#include "app/models/pet/wallet/ClaimDoubts.h"
#include "app/models/pet/wallet/DiamondLedger.h"
#include "app/models/pet/wallet/Wallet.h"

namespace lumora {

PetManager& Managers::getPetManager() { return getManager<PetManager>(); }

// The parts are built in the order of their declaration and destroyed in reverse. A new part needs
// a member here and an accessor below, and a call in initData() if it has something to load.
struct PetManager::Parts {
  // Must stay first: the initialisers of the members below it read this reference.
  PetManager& pets;

  PetTables tables{pets};
  TamperGuard guard{pets};
  PetSave save{pets};
  Wallet wallet{pets};
  DiamondLedger diamonds{pets};
  ClaimDoubts doubts{pets};
  Roster roster{pets};
  EggShop eggs{pets};
  SkyDrop skyDrop{pets};
  Staff staff{pets};
  Skills skills{pets};
  Production production{pets};
  BattleRules battle{pets};
  Tower tower{pets};
  Plunder plunder{pets};
  Mailbox mailbox{pets};
  Invitations invitations{pets};
  RedDiamondRewards rewards{pets};
  Activities activities{pets};
  SeatBoxes boxes{pets};
  Cashout cashout{pets};
  PlayerFlags flags{pets};
  FarmSync sync{pets};
};

// `parts_` is set only once the whole of Parts has been built, so a part's constructor may keep
// the reference to the manager but must not call its accessors.
PetManager::PetManager() : parts_(new Parts{*this}) {}

// Defined here because Parts has to be a complete type where it is destroyed.
PetManager::~PetManager() = default;

void PetManager::init() {
  ManagerBase::init();
  // Done once per init(), and not repeated when initData() runs again.
  cashout().initRdConfigs();
  initData(true);
}

void PetManager::didChangeDay() { mailbox().requestPullMails(); }

// `loading` reaches the roster alone: true at the start and after clearing, false when FarmSync
// has just put a restored farm into the save.
void PetManager::initData(bool loading) {
  wallet().load();
  diamonds().load();
  doubts().load();
  activities().load();
  rewards().load();
  eggs().load();
  skyDrop().load();
  // Before the roster, whose report of a new top level names the buildings' levels.
  staff().load();
  roster().load(loading);
  skills().load();
  production().load();
  tower().load();
  plunder().load();
  mailbox().load();
  // Last: the red points and the sign-in level follow from the rest.
  flags().load();
}

// The order counts. Pending pulls are disowned first, so that a late reply for the earlier player
// sets nothing; then the save is reset, and only then do the parts load from it. Loading before
// the reset would bring the earlier player's values back into memory.
void PetManager::clearLocalData() {
  sync().forgetThePlayer();
  save().initLocalData();
  initData(true);
}

// The accessors are const yet return parts that can be changed, which lets code holding a const
// PetManager, such as the helpers that apply a pulled record, update them. The references stay
// valid as long as the manager lives.
PetTables& PetManager::tables() const { return parts_->tables; }
TamperGuard& PetManager::guard() const { return parts_->guard; }
PetSave& PetManager::save() const { return parts_->save; }
Wallet& PetManager::wallet() const { return parts_->wallet; }
DiamondLedger& PetManager::diamonds() const { return parts_->diamonds; }
ClaimDoubts& PetManager::doubts() const { return parts_->doubts; }
Roster& PetManager::roster() const { return parts_->roster; }
EggShop& PetManager::eggs() const { return parts_->eggs; }
SkyDrop& PetManager::skyDrop() const { return parts_->skyDrop; }
Staff& PetManager::staff() const { return parts_->staff; }
Skills& PetManager::skills() const { return parts_->skills; }
Production& PetManager::production() const { return parts_->production; }
BattleRules& PetManager::battle() const { return parts_->battle; }
Tower& PetManager::tower() const { return parts_->tower; }
Plunder& PetManager::plunder() const { return parts_->plunder; }
Mailbox& PetManager::mailbox() const { return parts_->mailbox; }
Invitations& PetManager::invitations() const { return parts_->invitations; }
RedDiamondRewards& PetManager::rewards() const { return parts_->rewards; }
Activities& PetManager::activities() const { return parts_->activities; }
SeatBoxes& PetManager::boxes() const { return parts_->boxes; }
Cashout& PetManager::cashout() const { return parts_->cashout; }
PlayerFlags& PetManager::flags() const { return parts_->flags; }
FarmSync& PetManager::sync() const { return parts_->sync; }

}  // namespace lumora
