// The static side of the parameter server: hot-update files, pictures and pages.
#pragma once

#include <filesystem>
#include <string_view>

#include "devserver/LoopbackServer.h"

namespace lumora::devserver {

/// Looks in `directory`, then among the pages that ship in res/standin/. No path leads out of the two.
HttpExchange::Response serveFile(const std::filesystem::path& directory, std::string_view path);

}  // namespace lumora::devserver
