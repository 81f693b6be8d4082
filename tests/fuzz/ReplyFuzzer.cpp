// Reads the input as a server's reply, logs its data, and decodes that into records with forms of their own.
#include "app/models/pet/wallet/DiamondChange.h"
#include "app/utils/OnlineRules.h"
#include "common/Envelope.h"
#include "common/Log.h"
#include "fuzz/Fuzzer.h"

namespace lumora {

void fuzz(std::string_view input) {
  const Reply reply = Reply::fromHttp(200, input);
  requireWritable(reply.D);
  tostring(reply.D);
  dumpLines(reply.D, "reply");

  OnlineRules::evaluate(reply.D["extKwArgs"], {});
  requireWritable(toJson(fromJsonOr<DiamondChange>(reply.D["change"])));
}

}  // namespace lumora
