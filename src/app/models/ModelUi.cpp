/*
 * Passes toasts to the application through its hook, and asks the native side about the
 * connection.
 */
#include "app/models/ModelUi.h"

#include "app/models/Managers.h"
#include "app/models/toast/ToastManager.h"
#include "app/utils/AppMiddleManager.h"
#include "app/utils/Hooks.h"

namespace lumora {

bool ModelUi::checkNetword() { return gAppMiddleMgr->app_isNetworkConnected(); }

void addToast(const std::string& text) { gHooks->app->addToast(text); }

void addToastByConfigId(ToastId id) { gHooks->app->addToastById(id); }

void addToastByConfigId(ToastId id, const Placeholders& params) {
  // A null row shows nothing; otherwise the text and its duration both come from the row.
  if (const ToastRow* toast = gMgr->getToastManager().getToastData(id, params)) {
    gHooks->app->addToastFor(toast->content, toast->showTime);
  }
}

}  // namespace lumora
