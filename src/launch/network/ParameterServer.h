// Queries to the parameter server.
#pragma once

#include <functional>
#include <string_view>

#include "base/Json.h"
#include "base/Owner.h"

namespace lumora::launch {

/// `query` follows the server's base address. The answer is null after any failure, or when it is not a JSON object.
void askParameterServer(const Owner& owner, std::string_view query, std::function<void(const Json& answer)> done);

}  // namespace lumora::launch
