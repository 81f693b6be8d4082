#include "app/views/alert/loginhelp/LoginHelpViews.h"

#include "app/uikit/ViewRegistry.h"
#include "app/views/alert/loginhelp/LoginHelpAlertLayer.h"

namespace lumora {

void registerLoginHelpViews(ViewRegistry& views) {
  // No parameters: the entries come from the help table.
  views.add<LoginHelpAlertLayer>("LoginHelpAlertLayer");
}

}  // namespace lumora
