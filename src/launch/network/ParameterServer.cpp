#include "launch/network/ParameterServer.h"

#include "common/Envelope.h"
#include "common/LaunchState.h"
#include "engine/net/HttpService.h"
#include "launch/utils/LaunchLog.h"

namespace lumora::launch {

void askParameterServer(const Owner& owner, std::string_view query, std::function<void(const Json& answer)> done) {
  // The server expects the header's name once more in its value.
  HttpRequest request{.url = gLaunch->LaunchParamHttpUrl().append(query),
                      .headers = {{"Content-type", "Content-Type=application/x-www-form-urlencoded"}}};
  print_launch(request.url);
  HttpService::current().send(owner, std::move(request), [done = std::move(done)](const HttpResponse& response) {
    if (!isGoodStatus(response.status)) {
      print_launch("Error:statusCode {} {}", response.status, response.error);
      return done(nullptr);
    }
    const Json answer = Json::parse(response.body).value_or(nullptr);
    done(answer.isObject() ? answer : nullptr);
  });
}

}  // namespace lumora::launch
