/*
 * Looks toasts up through MessageTexts, which is handed the toast table on each call.
 */
#include "app/models/toast/ToastManager.h"

#include "app/configs/Tables.h"
#include "app/models/Managers.h"
#include "app/utils/Logging.h"

namespace lumora {

ToastManager& Managers::getToastManager() { return getManager<ToastManager>(); }

const std::map<ToastId, ToastRow>& ToastManager::getToastDataDict() { return toasts_.rows(gTables->toasts()); }

const ToastRow* ToastManager::getToastData(ToastId id, const std::optional<Placeholders>& params) {
  const ToastRow* row = toasts_.lookUp(gTables->toasts(), id, params);
  // Only logged: the caller gets null and must check for it before reading the content.
  if (!row) print_manager("Error: not found toast config");
  return row;
}

}  // namespace lumora
