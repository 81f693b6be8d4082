/*
 * Checks signed JSON requests and builds the text of replies. Both openers hand their own layout
 * to one check, which recomputes the digest and parses the body only once the signature matches.
 */
#include "devserver/Envelope.h"

#include <fmt/format.h>

#include "base/Crypto.h"

namespace lumora::devserver {
namespace {

Json parseOrNull(std::string_view text) { return Json::parse(text).value_or(Json()); }

/// `header` holds `tp` and `sign`; the signature is over `prefix`, the body as sent, `tp` and the salt.
Envelope verify(const Json& header, std::string_view prefix, const Json& bodyText, std::string_view salt) {
  if (!header["tp"].isNumber() || !bodyText.isString()) return {Code::kBadRequest};
  const std::string text = *bodyText.string();
  // Compared against the text as received, since writing parsed JSON out again could change its
  // spacing. A missing `sign` equals no digest and is refused here.
  if (header["sign"].string() != md5Hex(fmt::format("{}{}{}{}", prefix, text, header["tp"].dump(), salt))) {
    return {Code::kBadSignature};
  }
  Json body = parseOrNull(text);
  if (!body.isObject()) return {Code::kBadRequest};
  return {Code::kOk, header["session"].string().value_or(""), std::move(body)};
}

}  // namespace

Envelope openEnvelope(std::string_view request, std::string_view salt) {
  const Json outer = parseOrNull(request);
  return verify(parseOrNull(outer["H"].string().value_or("")), "", outer["B"], salt);
}

Envelope openSdkRequest(std::string_view request, std::string_view salt) {
  const Json outer = parseOrNull(request);
  // A string `t` enters the digest without quotes, which dump() would add: "7" and 7 both give the
  // prefix 7.
  return verify(outer, outer["t"].string().value_or(outer["t"].dump()), outer["body"], salt);
}

std::string replyText(std::string_view method, const Reply& reply) {
  return Json(Json::Object{{"E", reply.code}, {"F", method}, {"D", reply.data}}).dump();
}

}  // namespace lumora::devserver
