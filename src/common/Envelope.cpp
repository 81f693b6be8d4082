/*
 * Builds the signed request text and the statistics batch, and reads an answer down to a code and
 * its data. Both kinds of batch entry become lines through lineOf().
 */
#include "common/Envelope.h"

#include <fmt/format.h>

#include "base/Crypto.h"
#include "base/JsonFields.h"
#include "base/Runtime.h"
#include "common/WallClock.h"

namespace lumora {
namespace {

std::string lineOf(const LogPackage::Event& event) {
  return fmt::format("{};{};{};{}", dateString(event.time), event.seq, event.id, event.label);
}

std::string lineOf(const LogPackage::Count& count) {
  // A count of 3 for id 7 from time 100 to 200 becomes an event with seq 0 and label "3,200",
  // dated by 100.
  return lineOf(LogPackage::Event{
      .id = count.id, .time = count.beginTime, .label = fmt::format("{},{}", count.count, count.endTime)});
}

}  // namespace

std::string sealEnvelope(const Json& body, int64_t tp, Json header) {
  // Dumped once, so that the text signed below and the text sent as B are the same bytes.
  const std::string bodyText = body.dump();
  header.set("tp", tp);
  header.set("sign", md5Hex(fmt::format("{}{}{}", bodyText, tp, runtime().settings.text("signatureSalt"))));
  return Json(Json::Object{{"H", header.dump()}, {"B", bodyText}}).dump();
}

Reply Reply::fromHttp(int status, std::string_view body) {
  // Another status leaves a null here, which fails the check below as a body without E does.
  const Json object = status == 200 ? Json::parse(body).value_or(nullptr) : Json();
  const auto result = fromJson<int>(object["E"]);
  // A fraction cut to 0 would pass for success.
  if (!result || *result != object["E"].number()) return {kTransportFailure, Json::Object{}};
  return {*result, object["D"]};
}

Json LogPackage::toJson() const {
  Json::Array lines;
  for (const auto& event : events) lines.push_back(std::visit([](const auto& kind) { return lineOf(kind); }, event));
  Json package = Json::Object{{"uid", uid}, {"ver", ver}, {"chn", chn}, {"events", std::move(lines)}};
  if (uuid) package.set("uuid", *uuid);
  return package;
}

}  // namespace lumora
