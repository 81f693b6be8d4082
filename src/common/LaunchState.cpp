/*
 * Supplies the server environment, addresses and paths that the launcher and the game build on,
 * and announces the update-alert event on the launcher's bus.
 */
#include "common/LaunchState.h"

#include "base/Runtime.h"

namespace lumora {

void AppToLaunch::autoShowUpdateAlert() { sendLaunchMsg(EVENT_APP_AUTO_SHOW_ALERT); }

LaunchState::LaunchState()
    : LaunchSrvPath(runtime().settings["serverEnvironment"].string().value_or(std::string(kProductionServer))) {}

std::string LaunchState::kRegengPath() const { return runtime().writablePath / "regeng/"; }

std::string LaunchState::LaunchSrvHeader() const { return hostSetting("resourceHost") + "/resfile/lumora/"; }

std::string hostSetting(std::string_view key) {
  std::string host = runtime().settings.text(key);
  if (host.empty()) host = runtime().settings.text("resourceHost");
  // LaunchSrvHeader() adds its own separator: a host set as "h/" gives "h/resfile/lumora/",
  // without a doubled slash.
  if (host.ends_with('/')) host.pop_back();
  return host;
}

}  // namespace lumora
