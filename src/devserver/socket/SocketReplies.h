// What the stand-in's game server answers to each request that the client builds.
#pragma once

#include <string_view>

#include "base/Json.h"

namespace lumora::devserver {

/// The response record; {code = 404} for a request that the stand-in does not know.
Json standInReply(std::string_view name, const Json& request);

}  // namespace lumora::devserver
