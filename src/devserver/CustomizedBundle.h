// The resource bundle of the handset maker's edition, as the parameter server offers it: a version file, a manifest
// and the files, all made from the small source folder res/standin/customized/.
#pragma once

#include <optional>
#include <string_view>

#include "devserver/LoopbackServer.h"

namespace lumora::devserver {

/// The version that the sign-in state names and that the bundle's manifest carries.
inline constexpr std::string_view kCustomizedBundleVersion = "2";

/// `name` is the path below the environment's folder. Nothing unless it lies below "customized/"; a file that is not
/// there is not found.
std::optional<HttpExchange::Response> serveCustomizedBundle(std::string_view name);

}  // namespace lumora::devserver
