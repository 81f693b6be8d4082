// The pet economy's view of the data tables: rows by level, and the variants of the player's cohort.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/models/pet/PetPart.h"

namespace lumora {

struct EggRow;
struct GoldRow;
struct GuidePetRow;
struct IntroductionRow;
struct PetRow;
struct PointRow;
struct RuleRow;

/// A row that does not exist is null. The level of a record on the farm always has a pet row and an egg row.
class PetTables : public PetPart {
 public:
  explicit PetTables(PetManager& pets);

  int getMaxPetLevel() const;
  const std::vector<PetRow>& getPetConfigs() const;
  const PetRow* getPetConfig(int level) const;
  const IntroductionRow* getPetIntroduction(int level) const;
  const std::vector<GuidePetRow>& getGuidePetConfigs() const;
  const GuidePetRow* getShenshouConfig(int picId) const;

  const std::vector<EggRow>& getEggConfigs() const;
  const EggRow* getEggConfig(int level) const;

  const std::vector<PointRow>& getPointConfigs() const;
  const std::vector<RuleRow>& getRuleConfigs() const;
  const GoldRow* getGoldExchangeConfig(int level) const;
  /// Of the top pet's level.
  const GoldRow* getGoldRelieveConfig() const;

  /// The picture of a new pet. At the top level each call draws one of the six beasts.
  int getPetPicId(int level) const;
  /// The picture that stands for a level in the handbook and the egg store: the same throughout a run.
  int getRowPicId(int level) const;

  /// The red-diamond cohort; none before the first login.
  const std::optional<std::string>& getRdCfgTag() const { return rdCfgTag_; }
  /// Also has the cash-out tiers and the sign-in wheel built anew.
  void setRdCfgTag(std::optional<std::string> tag);

 private:
  int topLevelPicId_;
  std::optional<std::string> rdCfgTag_;
};

}  // namespace lumora
