// Which address is answered by what.
#pragma once

#include <mutex>

#include "devserver/Faults.h"
#include "devserver/GameServer.h"
#include "devserver/ItemPictures.h"
#include "devserver/LoopbackServer.h"
#include "devserver/Recent.h"
#include "devserver/StandIn.h"

namespace lumora::devserver {

// Holds the game, the ordered faults and the records of what arrived. StandIn works on the public
// members directly, without a request.
class Routes {
 public:
  using Request = HttpExchange::Request;
  using Response = HttpExchange::Response;

  static constexpr const char* kAuthPath = "/auth";
  static constexpr const char* kPlayerPath = "/player";
  static constexpr const char* kLogPath = "/log";
  static constexpr const char* kSdkAuthPath = "/sdk-auth";
  static constexpr const char* kSharePath = "/x/gapp/nlx-share";

  Routes(const Clock& clock, const Settings& settings, const StandIn::Options& options, std::string address);

  /// Safe from several threads at once.
  Response answer(const Request& request);
  void setChannelDocument(Json overrides);

  // Members are made in this order: the served folder exists before `game` is given its database
  // path in the same directory.
  const std::string address;
  const std::filesystem::path servedDirectory;
  GameServer game;
  Faults faults;
  Recent<RecordedCall> calls;
  Recent<std::string> fetches;
  Recent<std::string> logEvents;

 private:
  Response get(const std::string& path);
  Response gameCall(const Request& request);
  Response logBatch(const Request& request);
  Response sdkAuth(const Request& request);
  Response share(const Request& request);
  // Locks documentMutex_ itself, so a caller must not hold it.
  Json channelDocument();

  /// These two answer with `work`, unless a fault is waiting for `name`.
  Response plain(std::string_view name, const std::function<Response()>& work);
  Response enveloped(std::string_view name, const std::function<Reply()>& work);
  // Expects any fault but kCode, which both callers have answered by then; here it would run the
  // work as if nothing were wrong.
  Response suffer(const Fault& fault, const std::function<Response()>& work);

  const ItemPictures itemPictures_;
  const std::string signatureSalt_;
  const std::string sdkAuthSalt_;
  // Guards documentOverrides_, which one thread may replace while others answer fetches.
  std::mutex documentMutex_;
  Json documentOverrides_;
};

}  // namespace lumora::devserver
