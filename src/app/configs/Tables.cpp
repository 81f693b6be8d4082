/*
 * Ties each accessor to a file name, a row type and, where the rows must satisfy more than their
 * field types, a check that is mostly taken from table_rules. The accessors pass these to table()
 * or record(), and the loaded result is kept in loaded_ for later calls. Three accessors first
 * look up a cohort tag in cohorts() to learn which file to read. alerts() goes to cached()
 * directly, because it changes its rows before they become a table. loadAll() calls accessors
 * ahead of use, so that errors surface then and not in the middle of play.
 */
#include "app/configs/Tables.h"

#include "app/configs/TableReader.h"
#include "app/configs/TableRules.h"
#include "app/configs/rows/AdRows.h"
#include "app/configs/rows/BattleRows.h"
#include "app/configs/rows/ButtonRows.h"
#include "app/configs/rows/EggRows.h"
#include "app/configs/rows/FacilityRows.h"
#include "app/configs/rows/FarmRows.h"
#include "app/configs/rows/GoldRows.h"
#include "app/configs/rows/GuideRows.h"
#include "app/configs/rows/MessageRows.h"
#include "app/configs/rows/PetRows.h"
#include "app/configs/rows/QuizRows.h"
#include "app/configs/rows/RedDiamondRows.h"
#include "app/configs/rows/ShopRows.h"
#include "app/configs/rows/SignRows.h"
#include "base/Runtime.h"

namespace lumora {

// Reads no table yet. A broken file is noticed at the first access to it or in loadAll().
Tables::Tables(const SearchPaths& files, std::string downloadHost)
    : files_(files), downloadHost_(std::move(downloadHost)) {}

// The runtime must be set up before this is constructed, and its `files` must outlive the object,
// since the base class keeps a reference to it.
GameTables::GameTables() : Tables(runtime().files, runtime().settings.text("downloadHost")) {}

// The returned references are dropped on purpose: the calls matter for loading and checking. It is
// const because loaded_ is mutable. The first ResourceError leaves the function, so tables further
// down are not tried in that run.
void Tables::loadAll() const {
  pets();
  guidePets();
  introductions();
  eggs();
  hatchery();
  feeder();
  stockman();
  skills();
  points();
  areas();
  buffs();
  trialFloors();
  trialRewards();
  plunderRewards();
  goldExchange();
  goldRelieve();
  signGoldLimits();
  quizRewards();
  refineBoxes();
  dropBoxRates();
  dropBoxLimits();
  fund();
  withdrawTasks();
  cohorts();
  signDrawDiamonds();
  signDayDiamonds();
  signDayGold();
  ads();
  frogTasks();
  onlineRewards();
  tasks();
  goods();
  quiz();
  news();
  guide();
  rules();
  tips();
  alerts();
  toasts();
  BottonConfig();
  storeTabs();
  storeSubTabs();
  store();
  payTypes();
  cardGameTips();
  params();
  sensitiveWords();

  // These accessors choose their file by tag, so one call without a cohort would not reach the
  // files that the cohorts name.
  const auto loadCohort = [this](std::string_view tag) {
    petRedDiamonds(tag);
    cashout(tag);
    signDraw(tag);
  };
  // Loads the base tables, provided that no cohort has an empty tag. Players whose tag is not
  // listed get these, so they need checking even if each listed cohort names files of its own.
  loadCohort({});
  // Loading more tables inside the loop does not disturb it: adding to a std::map leaves the
  // existing entries in place, so the cohort rows stay valid.
  for (const CohortRow& cohort : cohorts()) loadCohort(cohort.tag);
}

// The string selects the file, whatever the method is called, and the row type must be given
// because nothing else in the call states it. The accessors below follow the same pattern.
const Table<PetRow>& Tables::pets() const { return table<PetRow>("PetConfig", table_rules::pets); }

const Table<GuidePetRow>& Tables::guidePets() const {
  return table<GuidePetRow>("GuidePetConfig", table_rules::guidePets);
}

const Table<IntroductionRow>& Tables::introductions() const {
  return table<IntroductionRow>("Introduction", table_rules::introductions);
}

const Table<EggRow>& Tables::eggs() const { return table<EggRow>("EggsConfig", table_rules::eggs); }

const Table<HatcheryRow>& Tables::hatchery() const {
  return table<HatcheryRow>("HatcheryConfig", table_rules::hatchery);
}

const Table<FeederRow>& Tables::feeder() const { return table<FeederRow>("FeederConfig", table_rules::feeder); }

const Table<StockmanRow>& Tables::stockman() const {
  return table<StockmanRow>("StockmanConfig", table_rules::stockman);
}

const Table<SkillRow>& Tables::skills() const { return table<SkillRow>("SkillConfig", table_rules::skills); }

const Table<PointRow>& Tables::points() const { return table<PointRow>("PointConfig", table_rules::points); }

const Table<AreaRow>& Tables::areas() const { return table<AreaRow>("AreaConfig", table_rules::areas); }

const Table<BuffRow>& Tables::buffs() const { return table<BuffRow>("BuffConfig", table_rules::buffs); }

const Table<TrialRow>& Tables::trialFloors() const { return table<TrialRow>("TrialConfig", table_rules::trialFloors); }

// everyLevel is a template; the parameter type of table() picks its version for this row. Once
// loaded, the table has a row for each level from 1 to kTopPetLevel.
const Table<TrialRewardRow>& Tables::trialRewards() const {
  return table<TrialRewardRow>("TrialReward", table_rules::everyLevel);
}

const Table<PlunderRewardRow>& Tables::plunderRewards() const {
  return table<PlunderRewardRow>("PlunderRwConfig", table_rules::everyLevel);
}

const Table<GoldRow>& Tables::goldExchange() const {
  return table<GoldRow>("GoldExchangeConfig", table_rules::everyLevel);
}

const Table<GoldRow>& Tables::goldRelieve() const {
  return table<GoldRow>("GoldRelieveConfig", table_rules::everyLevel);
}

// Shares its row type with the two gold tables above but is held only to levels(): the rows count
// up from 1 and may end at a level other than kTopPetLevel. Callers should not assume a row for
// each pet level.
const Table<GoldRow>& Tables::signGoldLimits() const {
  return table<GoldRow>("SignRwLimitConfig", table_rules::levels);
}

const Table<QuizRewardRow>& Tables::quizRewards() const {
  return table<QuizRewardRow>("QARwConfig", table_rules::everyLevel);
}

// A listed tag gives the file named in that cohort's petRewards, any other tag gives
// PetRDRwConfig. Both are held to the same rule.
const Table<PetRedDiamondRow>& Tables::petRedDiamonds(std::string_view cohortTag) const {
  // Calling cohorts() loads CohortConfig if need be, and its check has then confirmed that the
  // file named by the row exists.
  const CohortRow* cohort = cohorts().find(cohortTag);
  return table<PetRedDiamondRow>(cohort ? cohort->petRewards : "PetRDRwConfig", table_rules::petRedDiamonds);
}

const Table<CashoutRow>& Tables::cashout(std::string_view cohortTag) const {
  const CohortRow* cohort = cohorts().find(cohortTag);
  return table<CashoutRow>(cohort ? cohort->cashout : "CashoutConfig", table_rules::cashout);
}

const Table<RefineBoxRow>& Tables::refineBoxes() const {
  return table<RefineBoxRow>("LHBoxConfig", table_rules::refineBoxes);
}

const Table<DropRateRow>& Tables::dropBoxRates() const {
  return table<DropRateRow>("DPRateConfig", table_rules::dropBoxRates);
}

const Table<DropBoxRow>& Tables::dropBoxLimits() const {
  return table<DropBoxRow>("DPBoxConfig", table_rules::dropBoxLimits);
}

const Table<FundRow>& Tables::fund() const { return table<FundRow>("FoundationConfig", table_rules::ids); }

const Table<WithdrawTaskRow>& Tables::withdrawTasks() const {
  return table<WithdrawTaskRow>("WDActivityTask", table_rules::withdrawTasks);
}

const Table<WithdrawDayTaskRow>& Tables::withdrawDayTasks() const {
  return table<WithdrawDayTaskRow>("WDActivityTask_del", table_rules::withdrawDayTasks);
}

// The lambda captures nothing, so that it converts to the plain function pointer that table()
// expects; the search paths therefore come from its `tables` argument. It tests only that the
// named files exist. Their contents are checked when they are loaded.
const Table<CohortRow>& Tables::cohorts() const {
  // A cohort's tables are read only for its own players, so a wrong name would otherwise go unnoticed.
  return table<CohortRow>("CohortConfig", [](const Table<CohortRow>& cohorts, const Tables& tables) {
    for (const CohortRow& row : cohorts) {
      // Each name travels with its column, so that a refusal points to the right field: an unknown
      // cashout file in the second row is reported as row 2, "cashout". Only the first pair spells
      // out its type; the others take theirs from it.
      for (const auto& [field, name] :
           {std::pair{"petRewards", row.petRewards}, {"cashout", row.cashout}, {"signDraw", row.signDraw}}) {
        table_rules::require(table_reader::exists(tables.files_, name), cohorts, row, field, "names no table");
      }
    }
  });
}

const Table<SignDrawRow>& Tables::signDraw(std::string_view cohortTag) const {
  const CohortRow* cohort = cohorts().find(cohortTag);
  return table<SignDrawRow>(cohort ? cohort->signDraw : "SignDrawConfig", table_rules::signDraw);
}

const Table<SignDrawRow>& Tables::signDrawDiamonds() const {
  return table<SignDrawRow>("SignDrawConfig_old", table_rules::signDraw);
}

// Days must run from 1 without gaps, but the rule sets no last day.
const Table<SignRewardRow>& Tables::signDayDiamonds() const {
  return table<SignRewardRow>("SignDWConfig", table_rules::days);
}

const Table<SignGoldRow>& Tables::signDayGold() const { return table<SignGoldRow>("SignRwConfig", table_rules::days); }

const Table<AdRow>& Tables::ads() const { return table<AdRow>("AdConfig", table_rules::ads); }

// Without a check argument, the rows get no rule beyond what the reader itself demands.
const Table<FrogTaskRow>& Tables::frogTasks() const { return table<FrogTaskRow>("FrogTaskConfig"); }

const Table<OnlineRewardRow>& Tables::onlineRewards() const {
  return table<OnlineRewardRow>("OnlineRwConfig", table_rules::onlineRewards);
}

const Table<TaskRow>& Tables::tasks() const { return table<TaskRow>("TaskConfig", table_rules::tasks); }

const Table<GoodsRow>& Tables::goods() const { return table<GoodsRow>("GoodsConfig"); }

const Table<QuizRow>& Tables::quiz() const { return table<QuizRow>("QAndAConfig", table_rules::quiz); }

const Table<NewsRow>& Tables::news() const { return table<NewsRow>("NewsConfig", table_rules::news); }

const Table<GuideRow>& Tables::guide() const { return table<GuideRow>("GuideConfig", table_rules::guide); }

const Table<RuleRow>& Tables::rules() const { return table<RuleRow>("RuleConfig", table_rules::helpPages); }

const Table<TipsRow>& Tables::tips() const { return table<TipsRow>("TipsConfig"); }

// Does by hand what table() does elsewhere, since the rows can be edited only before they are
// moved into the table, which is handed out as const.
const Table<AlertRow>& Tables::alerts() const {
  constexpr std::string_view kName = "AlertConfig";
  return cached<Table<AlertRow>>(kName, [&] {
    auto rows = table_reader::read<AlertRow>(files_, kName);
    for (AlertRow& row : rows) {
      // An alert without addInfo stays without it. Otherwise the marker gives way to the host:
      // with host "h", "a#downloadHost#b" becomes "ahb".
      if (row.addInfo) row.addInfo = replaceAll(*row.addInfo, "#downloadHost#", downloadHost_);
    }
    return std::make_unique<Table<AlertRow>>(std::string(kName), std::move(rows));
  });
}

const Table<ToastRow>& Tables::toasts() const { return table<ToastRow>("ToastConfig"); }

const Table<ButtonRow>& Tables::BottonConfig() const { return table<ButtonRow>("ButtonConfig"); }

const Table<StoreTabRow>& Tables::storeTabs() const { return table<StoreTabRow>("StoreTabConfig"); }

const Table<StoreSubTabRow>& Tables::storeSubTabs() const { return table<StoreSubTabRow>("StoreSubTabConfig"); }

const Table<StoreRow>& Tables::store() const { return table<StoreRow>("StoreConfig"); }

const Table<PayTypeRow>& Tables::payTypes() const { return table<PayTypeRow>("PayTypeConfig"); }

// TipConfig is a different file from the TipsConfig that tips() reads; the names differ by one
// letter.
const Table<CardGameTipRow>& Tables::cardGameTips() const { return table<CardGameTipRow>("TipConfig"); }

const EconomyParams& Tables::params() const { return record<EconomyParams>("ParamsConfig", table_rules::params); }

// Returns the whole list as one string; splitting it at the commas is left to the caller.
const std::string& Tables::sensitiveWords() const { return record<std::string>("SensitiveWordConfig"); }

}  // namespace lumora
