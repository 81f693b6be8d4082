// Posts the launcher's statistics to the log server, without time-out, retry or queue.
#pragma once

#include <functional>
#include <string>

#include "base/Owner.h"
#include "common/Envelope.h"

namespace lumora::launch {

/// A request together with its reply.
struct LaunchRequestBase {
  std::string name;
  LogPackage requestModel;
  /// 200 for success, 300 for a broken transport, else the server's.
  int code = 0;
  Reply responseModel;
};

class LaunchHttpManager : public Owner {
 public:
  using Callback = std::function<void(const LaunchRequestBase&)>;

  /// Signed with the device's time. Refused without a name or a log server.
  SendResult sendLogServer(LogPackage package, Callback callback, std::string name);

 private:
  int64_t session_ = 0;
};

}  // namespace lumora::launch
