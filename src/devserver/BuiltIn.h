// The stand-in that a game starts inside its own process.
#pragma once

#include <memory>

#include "base/Settings.h"
#include "devserver/StandIn.h"

namespace lumora::devserver {

/// Starts one on a free port and points the settings at it. Null when the settings name a resource host already.
inline std::unique_ptr<StandIn> startBuiltIn(const Clock& clock, Settings& settings,
                                             const std::filesystem::path& dataDirectory, uint64_t seed,
                                             StandIn::Opening opening = StandIn::Opening::kAtOnce) {
  if (!settings.text("resourceHost").empty()) return nullptr;
  auto server = std::make_unique<StandIn>(
      clock, settings, StandIn::Options{.directory = dataDirectory / "stand-in", .seed = seed, .opening = opening});
  server->pointAt(settings);
  return server;
}

}  // namespace lumora::devserver
