#include "launch/network/LaunchHttpManager.h"

#include "base/Runtime.h"
#include "common/LaunchState.h"
#include "engine/net/HttpService.h"
#include "launch/utils/LaunchLog.h"

namespace lumora::launch {

SendResult LaunchHttpManager::sendLogServer(LogPackage package, Callback callback, std::string name) {
  print_launch("--> LaunchHttpManager:sendLogServer");
  if (name.empty() || gLaunch->LaunchLogUrl.empty()) {
    print_launch(SendResult::refused().message);
    return SendResult::refused();
  }

  const int64_t session = ++session_;
  const Json body = package.toJson();
  dump_launch(body, "log content");
  print_launch("session:{} name:{} url:{}", session, name, gLaunch->LaunchLogUrl);

  auto onRequestFinished =
      [session, callback = std::move(callback),
       request = LaunchRequestBase{std::move(name), std::move(package)}](const HttpResponse& response) mutable {
        print_launch("<-- LaunchHttpManager:onRequestFinished session:{} statusCode:{}", session, response.status);
        request.responseModel = Reply::fromHttp(response.status, response.body);
        request.code = request.responseModel.code();
        dump_launch(request.responseModel.D, request.name);
        if (callback) callback(request);
      };
  HttpService::current().send(*this,
                              {.method = HttpMethod::kPost,
                               .url = gLaunch->LaunchLogUrl,
                               .headers = {{"Content-type", std::string(kEnvelopeContentType)}},
                               .body = sealEnvelope(body, runtime().clock.seconds())},
                              std::move(onRequestFinished));
  return {};
}

}  // namespace lumora::launch
