#include "app/views/alert/sign/SignViews.h"

#include "app/uikit/ViewRegistry.h"
#include "app/views/alert/sign/SignAlertLayer.h"

namespace lumora {

void registerSignViews(ViewRegistry& views) {
  // No parameters: the wheel, the streak and the mode are the player's own.
  views.add<SignAlertLayer>("SignAlertLayer");
}

}  // namespace lumora
