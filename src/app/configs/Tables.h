// The game's data tables, read from res/tables/. Include the header in rows/ of those that you use.
//
//     const PetRow& pet = gTables->pets().at(level);
//     if (const AdRow* ad = gTables->ads().find(kAdPosFrog)) ...
#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "base/Service.h"

namespace lumora {

class SearchPaths;
template <class Row>
class Table;

struct AdRow;
struct AlertRow;
struct AreaRow;
struct BuffRow;
struct ButtonRow;
struct CardGameTipRow;
struct CashoutRow;
struct CohortRow;
struct DropBoxRow;
struct DropRateRow;
struct EconomyParams;
struct EggRow;
struct FeederRow;
struct FrogTaskRow;
struct FundRow;
struct GoldRow;
struct GoodsRow;
struct GuidePetRow;
struct GuideRow;
struct HatcheryRow;
struct IntroductionRow;
struct NewsRow;
struct OnlineRewardRow;
struct PayTypeRow;
struct PetRedDiamondRow;
struct PetRow;
struct PlunderRewardRow;
struct PointRow;
struct QuizRewardRow;
struct QuizRow;
struct RefineBoxRow;
struct RuleRow;
struct SignDrawRow;
struct SignGoldRow;
struct SignRewardRow;
struct SkillRow;
struct StockmanRow;
struct StoreRow;
struct StoreSubTabRow;
struct StoreTabRow;
struct TaskRow;
struct TipsRow;
struct ToastRow;
struct TrialRewardRow;
struct TrialRow;
struct WithdrawTaskRow;
struct WithdrawDayTaskRow;

/// Loads each table on first use; its rows then stay where they are for as long as this object lives. A file with a
/// missing row, a wrong type or a broken reference is refused with a ResourceError that names row and field.
/// Several threads may share one only after loadAll().
///
/// A `cohortTag` is the player server's `rdCfgTag`. One that CohortConfig does not list gives the base table.
class Tables {
 public:
  /// `files` must outlive this. `downloadHost` goes into the links of the share alerts.
  explicit Tables(const SearchPaths& files, std::string downloadHost = {});
  explicit Tables(SearchPaths&&, std::string = {}) = delete;

  void loadAll() const;

  // rows/PetRows.h
  const Table<PetRow>& pets() const;                    ///< PetConfig
  const Table<GuidePetRow>& guidePets() const;          ///< GuidePetConfig
  const Table<IntroductionRow>& introductions() const;  ///< Introduction

  // rows/EggRows.h
  const Table<EggRow>& eggs() const;  ///< EggsConfig

  // rows/FacilityRows.h
  const Table<HatcheryRow>& hatchery() const;  ///< HatcheryConfig
  const Table<FeederRow>& feeder() const;      ///< FeederConfig
  const Table<StockmanRow>& stockman() const;  ///< StockmanConfig
  const Table<SkillRow>& skills() const;       ///< SkillConfig

  // rows/FarmRows.h
  const Table<PointRow>& points() const;  ///< PointConfig
  const Table<AreaRow>& areas() const;    ///< AreaConfig
  const EconomyParams& params() const;    ///< ParamsConfig

  // rows/BattleRows.h
  const Table<BuffRow>& buffs() const;                    ///< BuffConfig
  const Table<TrialRow>& trialFloors() const;             ///< TrialConfig
  const Table<TrialRewardRow>& trialRewards() const;      ///< TrialReward
  const Table<PlunderRewardRow>& plunderRewards() const;  ///< PlunderRwConfig

  // rows/GoldRows.h
  const Table<GoldRow>& goldExchange() const;       ///< GoldExchangeConfig
  const Table<GoldRow>& goldRelieve() const;        ///< GoldRelieveConfig
  const Table<GoldRow>& signGoldLimits() const;     ///< SignRwLimitConfig
  const Table<QuizRewardRow>& quizRewards() const;  ///< QARwConfig

  // rows/RedDiamondRows.h
  const Table<PetRedDiamondRow>& petRedDiamonds(std::string_view cohortTag) const;  ///< PetRDRwConfig
  const Table<CashoutRow>& cashout(std::string_view cohortTag) const;               ///< CashoutConfig
  const Table<RefineBoxRow>& refineBoxes() const;                                   ///< LHBoxConfig
  const Table<DropRateRow>& dropBoxRates() const;                                   ///< DPRateConfig
  const Table<DropBoxRow>& dropBoxLimits() const;                                   ///< DPBoxConfig
  const Table<FundRow>& fund() const;                                               ///< FoundationConfig
  const Table<WithdrawTaskRow>& withdrawTasks() const;                              ///< WDActivityTask
  const Table<WithdrawDayTaskRow>& withdrawDayTasks() const;                        ///< WDActivityTask_del
  const Table<CohortRow>& cohorts() const;                                          ///< CohortConfig

  // rows/SignRows.h
  const Table<SignDrawRow>& signDraw(std::string_view cohortTag) const;  ///< SignDrawConfig
  const Table<SignDrawRow>& signDrawDiamonds() const;                    ///< SignDrawConfig_old
  const Table<SignRewardRow>& signDayDiamonds() const;                   ///< SignDWConfig
  const Table<SignGoldRow>& signDayGold() const;                         ///< SignRwConfig

  // rows/AdRows.h
  const Table<AdRow>& ads() const;                      ///< AdConfig
  const Table<FrogTaskRow>& frogTasks() const;          ///< FrogTaskConfig
  const Table<OnlineRewardRow>& onlineRewards() const;  ///< OnlineRwConfig
  const Table<TaskRow>& tasks() const;                  ///< TaskConfig
  const Table<GoodsRow>& goods() const;                 ///< GoodsConfig

  // rows/QuizRows.h
  const Table<QuizRow>& quiz() const;  ///< QAndAConfig
  const Table<NewsRow>& news() const;  ///< NewsConfig

  // rows/GuideRows.h
  const Table<GuideRow>& guide() const;  ///< GuideConfig
  const Table<RuleRow>& rules() const;   ///< RuleConfig
  const Table<TipsRow>& tips() const;    ///< TipsConfig

  // rows/MessageRows.h
  const Table<AlertRow>& alerts() const;  ///< AlertConfig
  const Table<ToastRow>& toasts() const;  ///< ToastConfig

  // rows/ButtonRows.h
  const Table<ButtonRow>& BottonConfig() const;  ///< ButtonConfig

  // rows/ShopRows.h
  const Table<StoreTabRow>& storeTabs() const;        ///< StoreTabConfig
  const Table<StoreSubTabRow>& storeSubTabs() const;  ///< StoreSubTabConfig
  const Table<StoreRow>& store() const;               ///< StoreConfig
  const Table<PayTypeRow>& payTypes() const;          ///< PayTypeConfig
  const Table<CardGameTipRow>& cardGameTips() const;  ///< TipConfig

  /// SensitiveWordConfig: the words that a nickname may not hold, separated by commas.
  const std::string& sensitiveWords() const;

  /// For a feature that declares its rows itself. Defined in TableReader.h.
  template <class Row>
  const Table<Row>& table(std::string_view name, void (*check)(const Table<Row>&, const Tables&) = nullptr) const;
  /// Likewise, for a file that holds one record.
  template <class Record>
  const Record& record(std::string_view name, void (*check)(const Record&, const Tables&) = nullptr) const;

 private:
  template <class T, class Load>
  const T& cached(std::string_view name, Load load) const;

  const SearchPaths& files_;
  std::string downloadHost_;
  mutable std::map<std::string, std::any, std::less<>> loaded_;
};

/// The tables of the running game, found through the run's search paths.
class GameTables : public Tables, public Service<GameTables> {
 public:
  GameTables();
};

inline constexpr Global<GameTables> gTables;

}  // namespace lumora
