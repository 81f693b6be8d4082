/*
 * Logs the creation of the event bus and drops all listeners of an owner on request.
 */
#include "app/utils/MsgManager.h"

#include "app/utils/Logging.h"

namespace lumora {

MsgManager::MsgManager() { print_app("...........MsgManager:init()................."); }

void unregAllMsg(const Owner* target) {
  // An owner may outlive the bus, and then there is nothing left to remove.
  if (MsgManager* bus = MsgManager::currentOrNull()) bus->removeAll(target);
}

}  // namespace lumora
