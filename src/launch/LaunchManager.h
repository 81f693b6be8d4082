// Owns the launcher's managers, which go on serving while the game runs, and answers the game's calls.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Scheduler.h"
#include "base/Service.h"
#include "common/LaunchState.h"
#include "common/Log.h"
#include "launch/models/bundle/BundleManifest.h"
#include "launch/models/regeng/RegengFallback.h"
#include "launch/models/regeng/RegengLaunchManager.h"
#include "launch/models/st/STManager.h"
#include "launch/models/update/UpdateManager.h"
#include "launch/network/LaunchHttpManager.h"
#include "launch/utils/LaunchAppMiddleManager.h"
#include "launch/utils/LaunchOnlineParamManager.h"
#include "launch/utils/LaunchUserDefaultManager.h"

namespace lumora {
class SearchPaths;
}

namespace lumora::launch {

class LaunchManager final : public Service<LaunchManager>, public Owner, private AppToLaunch {
 public:
  /// Alerts that were due while the game allowed none. They outlive the scene, for the next one to show.
  struct DueAlerts {
    bool update = false;
    bool regeng = false;
  };

  LaunchManager();

  LogFile& getLogFile() { return logFile_; }
  LaunchAppMiddleManager& getAppMiddleManager() { return bridge_; }
  LaunchUserDefaultManager& getUserDefaultManager() { return store_; }
  LaunchOnlineParamManager& getOnlineParamManager() { return onlineParams_; }
  LaunchHttpManager& getHttpManager() { return http_; }
  STManager& getSTManager() { return statistics_; }
  UpdateManager& getUpdateManager() { return update_; }
  RegengLaunchManager& getRegengManager() { return regeng_; }
  DueAlerts& dueAlerts() { return dueAlerts_; }

  /// The farm has shown: this start has not failed on the resources in use. From now on the hot update in use is
  /// blamed only for what names one of its files, as the bundle is.
  void didShowFarm();
  /// The bundle is in use from now on: should an error or a missing resource of this run name one of its files, the
  /// fallback notes it, and the next start goes without it.
  void useBundle(const RegengFallback& fallback, const BundleManifest& manifest);

  /// Reads the named files of an update through `files` as the game will read them, and answers the first fault, so
  /// that an update that would break a start is never put in place. The game plugs it in; unset, every file passes.
  std::function<std::optional<std::string>(const SearchPaths& files, const std::vector<std::string>& names)>
      checkUpdateContent;

 private:
  void checkUpdate(bool isAuto) override { update_.requestVersion(isAuto); }
  std::optional<OnlineParams> getOnlineParam(int64_t leastTime) override;
  /// Notes the update of `code` once an error or a missing resource of this run names one of `files`.
  /// On while an update's files are watched; the next watch of its kind turns it off.
  using Watch = std::shared_ptr<bool>;
  void blameFor(Watch& watch, std::vector<std::string> files, const RegengFallback& fallback, std::string code);
  Json readStore(std::string_view name) override { return store_.read(name); }
  void writeStore(std::string_view name, const Json& value) override { store_.write(name, value); }

  LogFile logFile_;
  LaunchAppMiddleManager bridge_;
  LaunchUserDefaultManager store_;
  LaunchOnlineParamManager onlineParams_;
  LaunchHttpManager http_;
  STManager statistics_;
  UpdateManager update_;
  RegengLaunchManager regeng_;
  DueAlerts dueAlerts_;
  Timer failureWatch_;
  Watch updateWatch_;
  Watch bundleWatch_;
};

inline constexpr Global<LaunchManager> gLaunchMgr;

}  // namespace lumora::launch
