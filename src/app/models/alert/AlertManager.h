// Hands out the configured message boxes with their placeholders filled in.
#pragma once

#include "app/configs/rows/MessageRows.h"
#include "app/models/ManagerBase.h"
#include "app/models/alert/MessageTexts.h"

namespace lumora {

class AlertManager : public ManagerBase {
 public:
  /// Null for an id without a row. Without `params` the message is that of the last look-up.
  const AlertRow* getAlertData(AlertId id, const std::optional<Placeholders>& params = std::nullopt);

  /// What a purchase gave besides the goods. Either description may be empty.
  std::string getAllGiftDesc(const std::string& giftItemStr, const std::string& firstItemStr) const;

  const std::map<AlertId, AlertRow>& getAlertDataDict();
  void setAlertDataDict(std::map<AlertId, AlertRow> rows) { alerts_.setRows(std::move(rows)); }

 private:
  MessageTexts<AlertRow, &AlertRow::msg> alerts_;
};

}  // namespace lumora
