/*
 * Turns one request into one response: a POST is matched by its path to a game call, a log batch,
 * an SDK login or a share reply, and other requests fetch the channel document, the version offer
 * or a file. The handlers pass their work as a lambda to plain() or enveloped(), which first take
 * the fault waiting for that name. A fault code becomes the HTTP status of a plain reply but the
 * result code inside an enveloped one; the other faults go on to suffer(), which decides whether
 * the work runs at all.
 */
#include "devserver/Routes.h"

#include <fmt/format.h>

#include "base/Crypto.h"
#include "base/Files.h"
#include "base/JsonFields.h"
#include "base/Settings.h"
#include "devserver/CustomizedBundle.h"
#include "devserver/Envelope.h"
#include "devserver/ServedFiles.h"

namespace lumora::devserver {
namespace {

constexpr std::string_view kEnvironments[] = {"/resfile/lumora/dev/", "/resfile/lumora/pdenv/"};

/// What follows the folder of a server environment; empty for any other path.
std::string_view belowEnvironment(std::string_view path) {
  // "/resfile/lumora/dev/channel/a.json" gives "channel/a.json". The result is a view into `path`,
  // so it must not outlive that string.
  for (const std::string_view folder : kEnvironments) {
    if (path.starts_with(folder)) return path.substr(folder.size());
  }
  return {};
}

// Changes only the record: gameCall() still hands the real params to the game. The whole object is
// replaced, so further fields of such a call are not recorded either.
Json withoutSecrets(std::string_view method, Json params) {
  if (method != "realNameAuth") return params;
  return Json::Object{{"name", "***"}, {"IDCard", "***"}};
}

Json serverList(const std::string& url) { return Json::Array{Json::Object{{"url", url}, {"wt", 1}}}; }

// Returns its argument so that a member can be initialised with it. A failure throws out of the
// constructor and leaves no Routes behind.
std::filesystem::path made(std::filesystem::path directory) {
  if (std::error_code error; !makeFolder(directory, error)) {
    throw std::filesystem::filesystem_error("cannot make the folder", directory, error);
  }
  return directory;
}

}  // namespace

// In this list `address` means the parameter, which has been moved from after the first line, so
// later initialisers must not read it.
Routes::Routes(const Clock& clock, const Settings& settings, const StandIn::Options& options, std::string address)
    : address(std::move(address)),
      servedDirectory(made(options.directory / "www")),
      game(clock, options.directory / "accounts.sqlite", options.seed),
      faults(clock),
      itemPictures_(settings),
      signatureSalt_(settings.text("signatureSalt")),
      sdkAuthSalt_(settings.text("sdkAuthSalt")) {}

Routes::Response Routes::answer(const Request& request) {
  if (!request.isPost) return get(request.path);
  if (request.path == kAuthPath || request.path == kPlayerPath) return gameCall(request);
  if (request.path == kLogPath) return logBatch(request);
  if (request.path == kSdkAuthPath) return sdkAuth(request);
  if (request.path == kSharePath) return share(request);
  return {.status = HttpExchange::kNotFound};
}

// Replaces the earlier overrides as a whole; nothing is merged with them.
void Routes::setChannelDocument(Json overrides) {
  const std::scoped_lock lock(documentMutex_);
  documentOverrides_ = std::move(overrides);
}

Routes::Response Routes::get(const std::string& path) {
  // Recorded before the fault is taken, so a refused fetch is listed too.
  fetches.add(path);
  const std::string_view name = belowEnvironment(path);
  const bool isChannel = name.starts_with("channel/") && name.ends_with(".json");
  // Faults for files go by the last part of the path: "/resfile/lumora/dev/update/flist.zip" meets
  // those ordered for "flist.zip". Without a slash, rfind() gives npos, and npos + 1 is 0, which
  // keeps the whole path.
  return plain(isChannel ? "channel" : path.substr(path.rfind('/') + 1), [&]() -> Response {
    if (isChannel) return {channelDocument().dump()};
    if (name != "version_update") {
      // A file laid into the served folder stands in front of the edition's bundle.
      Response served = serveFile(servedDirectory, path);
      if (served.status != HttpExchange::kNotFound) return served;
      Response picture = itemPictures_.answer(path);
      if (picture.status != HttpExchange::kNotFound) return picture;
      // The 404 from the served folder is kept as the answer for when the bundle has nothing
      // either.
      return serveCustomizedBundle(name).value_or(std::move(served));
    }
    const Json offer = Json::Object{{"upd", channelDocument()["upd"]}};
    return {Json(Json::Object{{"code", HttpExchange::kOk}, {"params", offer}}).dump()};
  });
}

Routes::Response Routes::gameCall(const Request& request) {
  const Envelope envelope = openEnvelope(request.body, signatureSalt_);
  // A bad envelope is answered before anything is recorded and without using up a fault, as its
  // method name cannot be relied on.
  if (envelope.fault != Code::kOk) return {replyText("", envelope.fault)};
  const std::string method = envelope.body["F"].string().value_or("");
  const Json& params = envelope.body["D"];
  if (!params.isObject() && !isEmptyTable(params)) return {replyText(method, Code::kBadRequest)};

  calls.add({method, withoutSecrets(method, params)});
  return enveloped(method, [&]() -> Reply {
    // The path decides which methods exist: the auth path knows only "auth", whose reply is given
    // the player address for the calls that follow.
    if (request.path == kPlayerPath) return game.call(envelope.session, method, params);
    if (method != "auth") return Code::kUnknownMethod;
    return game.authorise(params, address + kPlayerPath);
  });
}

Routes::Response Routes::logBatch(const Request& request) {
  const Envelope envelope = openEnvelope(request.body, signatureSalt_);
  return enveloped("log", [&] {
    // Runs inside the work, so a refused batch leaves no events while one whose reply is lost
    // does. An event that is not a string is kept as its JSON text.
    for (const Json& event : envelope.body["events"].elements()) logEvents.add(event.string().value_or(event.dump()));
    return envelope.fault;
  });
}

Routes::Response Routes::sdkAuth(const Request& request) {
  constexpr const char* kMethod = "SdkAuthLogin";
  const Envelope envelope = openSdkRequest(request.body, sdkAuthSalt_);
  if (envelope.fault != Code::kOk) return {replyText(kMethod, envelope.fault)};

  calls.add({kMethod, envelope.body});
  return enveloped(kMethod, [&]() -> Reply {
    // There is no platform to ask, so a ticket stands for one account.
    const auto ticket = envelope.body["ticket"].string();
    if (!ticket) return Code::kBadRequest;
    // Both values depend on the ticket alone, so they come out the same after a restart. The
    // prefixes keep the two hashes apart.
    return Json::Object{{"uuid", md5Hex("account:" + *ticket)}, {"svr_ticket", md5Hex("ticket:" + *ticket)}};
  });
}

Routes::Response Routes::share(const Request& request) {
  calls.add({"share", Json::Object{{"form", request.body}}});
  return plain("share", [&]() -> Response {
    const Json option = Json::Object{{"title", "来我的农场看看吧"},
                                     {"desc", "孵蛋、合成，养出独一无二的小伙伴！"},
                                     {"link", address + "/invite.html"}};
    return {Json(Json::Object{{"data", Json::Object{{"option", option}}}}).dump()};
  });
}

// Built anew for each request in three layers, the later ones winning: the default addresses,
// channel.json, then the overrides set at run time. An edited channel.json therefore counts from
// the next fetch on.
Json Routes::channelDocument() {
  Json document = Json::Object{{"loginList", serverList(address + kAuthPath)},
                               {"dtlogUrl", serverList(address + kLogPath)},
                               {"sdkLoginList", serverList(address + kSdkAuthPath)}};
  const auto apply = [&](const Json& overrides) {
    for (const auto& [key, value] : overrides.members()) {
      document.set(key, value);
      // An override of {"dtlogUrl": null} removes that member instead of sending a null.
      if (value.isNull()) document.erase(key);
    }
  };
  apply(Json::parse(serveFile(servedDirectory, "channel.json").body).value_or(Json()));
  // Taken only after the file has been read, and held while the overrides are walked, so that
  // setChannelDocument() cannot swap them midway.
  const std::scoped_lock lock(documentMutex_);
  apply(documentOverrides_);
  return document;
}

Routes::Response Routes::plain(std::string_view name, const std::function<Response()>& work) {
  const Fault fault = faults.take(name);
  // The work is skipped: a fault code of 503 gives an HTTP 503 and changes nothing.
  if (fault.kind == Fault::Kind::kCode) return {.status = fault.code};
  return suffer(fault, work);
}

Routes::Response Routes::enveloped(std::string_view name, const std::function<Reply()>& work) {
  const Fault fault = faults.take(name);
  if (fault.kind == Fault::Kind::kCode) return {replyText(name, static_cast<Code>(fault.code))};
  return suffer(fault, [&]() -> Response {
    // The catch sits inside the work, so an exception from a game method becomes a kServerError
    // reply that still passes through the fault.
    try {
      return {replyText(name, work())};
    } catch (const std::exception& error) {
      fmt::print(stderr, "stand-in: {}\n", error.what());
      return {replyText(name, Code::kServerError)};
    }
  });
}

// The order matters: refusing and garbage return before work() and so leave the game unchanged,
// while a lost or delayed reply comes after the call has been applied. A delayed reply is dropped
// as well when hold() returns false.
Routes::Response Routes::suffer(const Fault& fault, const std::function<Response()>& work) {
  if (fault.kind == Fault::Kind::kRefuse) return {.dropped = true};
  if (fault.kind == Fault::Kind::kGarbage) return {"<html>Bad gateway</html>", "text/html"};
  Response response = work();
  if (fault.kind == Fault::Kind::kLoseReply) response.dropped = true;
  if (fault.kind == Fault::Kind::kDelay) response.dropped = !faults.hold(fault.delay);
  return response;
}

}  // namespace lumora::devserver
