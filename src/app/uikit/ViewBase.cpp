/*
 * Clears what messages, the scheduler and actions hold for one node.
 */
#include "app/uikit/ViewBase.h"

#include "base/Runtime.h"

namespace lumora {

void stopListening(Node& view) {
  unregAllMsg(&view);
  runtime().scheduler.cancelAll(view);
  view.stopAllActions();
}

}  // namespace lumora
