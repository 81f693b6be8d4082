// The tabs of the tabbed settings screen, one record a row of their table.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/models/ManagerBase.h"

namespace lumora {

class Json;

struct SettingTabData {
  int64_t tid = 0;
  /// Carried from the table; the tabs keep the table's order whatever it says.
  int64_t seq = 0;
  std::optional<std::string> name;

  int64_t getTId() const { return tid; }
  void setTId(int64_t id) { tid = id; }
  int64_t getSeq() const { return seq; }
  void setSeq(int64_t order) { seq = order; }
  const std::optional<std::string>& getName() const { return name; }
  void setName(std::optional<std::string> title) { name = std::move(title); }

  // For the log.
  Json toTable() const;
  std::string tostring() const { return "<SettingTabData>"; }
};

class SettingManager : public ManagerBase {
 public:
  /// Built from the table on the first call, and kept for the run.
  const std::vector<SettingTabData>& getTabDataArr();
  /// One record a row, in the table's order; none without the table.
  void initConfig() override;

  /// The tab that the settings screen showed last in this run, where the next one opens; the first at start.
  int64_t getMarkTabId() const { return markTabId_; }
  void setMarkTabId(int64_t id) { markTabId_ = id; }

  /// The sub-tabs of the rules page, one a row of the rule-tab table, with its title as the name.
  const std::vector<SettingTabData>& getRuleTabDataArr();

 private:
  std::optional<std::vector<SettingTabData>> settingTabDataArr_;
  std::optional<std::vector<SettingTabData>> ruleTabDataArr_;
  int64_t markTabId_ = 1;
};

}  // namespace lumora
