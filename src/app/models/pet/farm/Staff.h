// The feeder, the stockman and the hatchery: their levels, and the advice on raising them.
#pragma once

#include <optional>
#include <string_view>

#include "app/configs/AlertId.h"
#include "app/configs/rows/FacilityRows.h"
#include "app/models/pet/PetPart.h"
#include "common/Key.h"

namespace lumora {

struct ConsumedData;

class Staff : public PetPart {
 public:
  /// A level-up gives the new level, or one of these.
  static constexpr int kGoldShort = 0;
  static constexpr int kAtTopLevel = -1;

  using PetPart::PetPart;
  void load();

  /// The rows of the present levels. The references stay good, and follow each level-up.
  const FeederRow& getFeederData() const { return feeder_; }
  const StockmanRow& getStockmanData() const { return stockman_; }
  const HatcheryRow& getHatcheryData() const { return hatchery_; }

  /// Null for a level without a row.
  const FeederRow* getFeederCfg(int level) const;
  const StockmanRow* getStockmanCfg(int level) const;
  const HatcheryRow* getHatcheryCfg(int level) const;
  int getMaxFeederLevel() const;
  int getMaxStockmanLevel() const;
  int getMaxHatcheryLevel() const;

  double getCurFeedSpeed() const { return feeder_.speed; }
  /// With the feeding skills.
  double getEffectiveFeedSpeed() const;
  /// These two are the values before the latest level-up call, for re-timing what is under way.
  std::optional<double> getPrepFeedSpeed() const { return prepFeedSpeed_; }
  double getLastHatchTime() const { return lastHatchTime_; }
  double getEfficiency() const { return stockman_.frequency; }
  /// Seconds that the top pet eats.
  double getTopPetFoodTime() const;
  bool isFeederTooBusy() const;

  int setFeederLevelUp(bool checkOnly = false);
  int setStockmanLevelUp(bool checkOnly = false);
  int setHatcheryLevelUp(bool checkOnly = false);

  /// Whether the building is strong enough as it is, so that a level-up is to be confirmed.
  bool feederLvupNeedConform() const;
  /// The alert to confirm with, if any.
  std::optional<AlertId> stockmanLvupNeedConform() const;
  bool hatcheryLvupNeedConform() const;

  /// Whether the building holds the farm back, so that it shows a level-up hint.
  bool feederLvupNeedGuide() const;
  bool stockmanLvupNeedGuide() const;
  bool hatcheryLvupNeedGuide() const;

 private:
  struct Books {
    std::string_view name;
    Key<int> levelKey;
    double ConsumedData::*purpose;
  };

  template <class Row>
  int levelUp(Row& current, const Row* next, double discount, const Books& books, bool checkOnly);
  double topPetFood() const;

  FeederRow feeder_;
  StockmanRow stockman_;
  HatcheryRow hatchery_;
  std::optional<double> prepFeedSpeed_;
  double lastHatchTime_ = 0;
};

}  // namespace lumora
