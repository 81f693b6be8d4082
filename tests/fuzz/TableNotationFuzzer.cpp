// Reads the input as a table, and applies it as the server's rule set.
#include "app/utils/OnlineRules.h"
#include "common/TableNotation.h"
#include "fuzz/Fuzzer.h"

namespace lumora {

void fuzz(std::string_view input) {
  const auto table = parseTableNotation(input);
  if (!table) return;
  requireWritable(*table);
  OnlineRules::evaluate(Json::Object{{"onlineParams", input}}, {.channel = 1, .version = "1.0.0", .location = "北京"});
}

}  // namespace lumora
