/*
 * Looks up table rows for the pet economy, chooses pet pictures, and passes a change of cohort on
 * to the parts built from it. The list getters return references into the global tables, so
 * nothing is copied or cached. The only state is one picture drawn at construction and the
 * cohort's tag.
 */
#include "app/models/pet/PetTables.h"

#include "app/configs/Table.h"
#include "app/configs/Tables.h"
#include "app/configs/rows/EggRows.h"
#include "app/configs/rows/FarmRows.h"
#include "app/configs/rows/GoldRows.h"
#include "app/configs/rows/GuideRows.h"
#include "app/configs/rows/PetRows.h"
#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/farm/Roster.h"
#include "app/models/pet/reddiamond/Cashout.h"
#include "app/models/sign/SignManager.h"
#include "base/Runtime.h"

namespace lumora {
namespace {

int drawBeast() { return runtime().random.between(kFirstBeastPicId, kLastBeastPicId); }

}  // namespace

// The draw uses the random source alone, because the other parts cannot be reached through `pets_`
// yet.
PetTables::PetTables(PetManager& pets) : PetPart(pets), topLevelPicId_(drawBeast()) {}

// Takes the last row for the highest level, so the table must not be empty and must end with its
// top level.
int PetTables::getMaxPetLevel() const { return gTables->pets().back().level; }
const std::vector<PetRow>& PetTables::getPetConfigs() const { return gTables->pets().rows(); }
const PetRow* PetTables::getPetConfig(int level) const { return gTables->pets().find(level); }
const IntroductionRow* PetTables::getPetIntroduction(int level) const { return gTables->introductions().find(level); }
const std::vector<GuidePetRow>& PetTables::getGuidePetConfigs() const { return gTables->guidePets().rows(); }
const GuidePetRow* PetTables::getShenshouConfig(int picId) const { return gTables->guidePets().find(picId); }

const std::vector<EggRow>& PetTables::getEggConfigs() const { return gTables->eggs().rows(); }
const EggRow* PetTables::getEggConfig(int level) const { return gTables->eggs().find(level); }

const std::vector<PointRow>& PetTables::getPointConfigs() const { return gTables->points().rows(); }
const std::vector<RuleRow>& PetTables::getRuleConfigs() const { return gTables->rules().rows(); }
const GoldRow* PetTables::getGoldExchangeConfig(int level) const { return gTables->goldExchange().find(level); }

const GoldRow* PetTables::getGoldRelieveConfig() const {
  return gTables->goldRelieve().find(pets_.roster().getTopPetLevel());
}

int PetTables::getPetPicId(int level) const {
  // A level without a picture of its own gets a fresh draw, so two calls can differ; getRowPicId()
  // falls back to the stored draw instead.
  const auto own = picIdOfLevel(level);
  return own ? *own : drawBeast();
}

int PetTables::getRowPicId(int level) const { return picIdOfLevel(level).value_or(topLevelPicId_); }

void PetTables::setRdCfgTag(std::optional<std::string> tag) {
  rdCfgTag_ = std::move(tag);
  // The tag is stored before the rebuilding starts, so that a read of getRdCfgTag() during it
  // gives the new one. The wheel gets an empty string for no tag.
  pets_.cashout().initRdConfigs();
  gMgr->getSignManager().wheel().resetConfigs(rdCfgTag_.value_or(""));
}

}  // namespace lumora
