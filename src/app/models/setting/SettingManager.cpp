/*
 * Builds two lists of tabs from the config tables, one for the settings screen and one for the
 * rules page. Each is built on first need and kept in an optional, where an empty list still
 * counts as built. The getters return references into these.
 */
#include "app/models/setting/SettingManager.h"

#include "app/configs/TableReader.h"
#include "app/configs/Tables.h"
#include "app/configs/rows/SettingRows.h"
#include "app/models/Managers.h"
#include "base/Json.h"
#include "base/Runtime.h"

namespace lumora {
namespace {

constexpr std::string_view kTabTable = "tables/SettingTabConfig.json";

}  // namespace

SettingManager& Managers::getSettingManager() { return getManager<SettingManager>(); }

Json SettingTabData::toTable() const {
  Json::Object table{{"tid", tid}, {"seq", seq}};
  if (name) table.emplace("name", *name);
  return table;
}

const std::vector<SettingTabData>& SettingManager::getTabDataArr() {
  // Every path through initConfig fills the optional, so the dereference below holds.
  if (!settingTabDataArr_) initConfig();
  return *settingTabDataArr_;
}

void SettingManager::initConfig() {
  std::vector<SettingTabData> tabs;
  // The tabs are deployment data: a build without them has a screen without tabs.
  if (!runtime().files.exists(kTabTable)) {
    // An empty list is stored rather than nothing, or each later call would look for the file
    // again.
    settingTabDataArr_ = std::move(tabs);
    return;
  }
  for (const SettingTabRow& row : gTables->table<SettingTabRow>("SettingTabConfig").rows()) {
    tabs.push_back({.tid = row.tid, .seq = row.seq, .name = row.name});
  }
  settingTabDataArr_ = std::move(tabs);
}

const std::vector<SettingTabData>& SettingManager::getRuleTabDataArr() {
  if (!ruleTabDataArr_) {
    std::vector<SettingTabData> tabs;
    for (const GameRuleTabRow& row : gTables->table<GameRuleTabRow>("GameRuleTabConfig").rows()) {
      // The position serves as seq: the list is still empty at the first row, which gets 1.
      tabs.push_back({.tid = row.tid, .seq = static_cast<int64_t>(tabs.size()) + 1, .name = row.name});
    }
    ruleTabDataArr_ = std::move(tabs);
  }
  return *ruleTabDataArr_;
}

}  // namespace lumora
