// Reads the table notation of the server's rule sets and of the hot-update lists. It is data only: nothing is run.
//
//     { shenhe = 1, ["holidays"] = {"10-01", '10-02'}; sdkOff = {{type = 2, channel = {-1}}}, }
#pragma once

#include <optional>
#include <string_view>

#include "base/Json.h"

namespace lumora {

/// Takes a table alone, "return" and a table, or "local name = table return name". Texts have no escapes.
///
/// A table whose keys are the positions 1 to n, the empty one included, becomes an array; any other an object, with
/// number keys as texts. Nothing for malformed or absurdly nested text.
std::optional<Json> parseTableNotation(std::string_view text);

}  // namespace lumora
