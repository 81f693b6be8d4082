/*
 * Holds the order push back for kDelay seconds, then passes a copy of it to receive.
 */
#include "app/network/socket/publish/Publishers.h"

#include "app/utils/Logging.h"
#include "base/Runtime.h"

namespace lumora {

void PublishOrder::handleResponse(const SocketPush& push) {
  printInfo("PublishOrder:handleResponse");
  runtime().scheduler.after(*this, kDelay, [this, push] {
    printInfo("PublishOrder delay handleResponse");
    receive(push);
  });
}

}  // namespace lumora
