// Hands out the configured toasts with their placeholders filled in.
#pragma once

#include "app/configs/rows/MessageRows.h"
#include "app/models/ManagerBase.h"
#include "app/models/alert/MessageTexts.h"

namespace lumora {

class ToastManager : public ManagerBase {
 public:
  /// Null for an id without a row. Without `params` the content is that of the last look-up.
  const ToastRow* getToastData(ToastId id, const std::optional<Placeholders>& params = std::nullopt);

  const std::map<ToastId, ToastRow>& getToastDataDict();
  void setToastDataDict(std::map<ToastId, ToastRow> rows) { toasts_.setRows(std::move(rows)); }

 private:
  MessageTexts<ToastRow, &ToastRow::content> toasts_;
};

}  // namespace lumora
