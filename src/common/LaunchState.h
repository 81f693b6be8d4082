// What the launcher and the game share: the choices of this run, the launcher's bus, and their calls to each other.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/JsonFields.h"
#include "base/Service.h"
#include "common/ChannelAds.h"
#include "common/EventBus.h"
#include "common/Key.h"
#include "common/Outlet.h"

namespace lumora {

inline constexpr std::string_view kDevelopmentServer = "dev";
inline constexpr std::string_view kProductionServer = "pdenv";

/// The keys of the launcher's store that the game writes.
inline constexpr Key<int64_t> kLuanchUid{"uid"};
inline constexpr Key<std::string> kLuanchUuid{"uuid"};
inline constexpr Key<bool> kLuanchSplashOpen{"splashOpen"};
inline constexpr Key<int64_t> kLuanchOnlineTime{"onlineTime"};
inline constexpr Key<std::string> kLaunchSrvPath{"kLaunchSrvPath"};
/// In the launcher's store and in the game's: a channel that replaces the build's on the development server.
inline constexpr Key<int> kDebugChannelId{"debugChannelId"};

/// The folder below the writable path that keeps the pictures and videos fetched from the network. Only the code that
/// shows them finds them there, by their full paths: no resource name of the game resolves into it.
inline constexpr std::string_view kDownloadCacheFolder = "image";

/// On the launcher's bus: a scene has come up, so a pending update alert may be shown.
inline constexpr Event<> EVENT_APP_AUTO_SHOW_ALERT{"e_app_auto_show_alert"};

/// The game's calls into the launcher, which plugs in the virtual ones.
class AppToLaunch {
 public:
  struct OnlineParams {
    Json params;
    int64_t time = 0;
  };

  virtual ~AppToLaunch() = default;

  /// For the current scene controller, once its scene has entered.
  void autoShowUpdateAlert();
  /// Starts the store-update check.
  virtual void checkUpdate(bool /*isAuto*/) {}
  /// The launcher's online parameters, when they are at least that recent.
  virtual std::optional<OnlineParams> getOnlineParam(int64_t /*leastTime*/) { return std::nullopt; }

  /// The launcher's own store.
  template <class T>
  T getValueForKey(Key<T> key) {
    return fromJsonOr(readStore(key.name), key.defaultValue());
  }
  template <class T>
  void setValueForKey(Key<T> key, const std::type_identity_t<T>& value) {
    writeStore(key.name, toJson(value));
  }

 protected:
  virtual Json readStore(std::string_view /*name*/) { return {}; }
  virtual void writeStore(std::string_view /*name*/, const Json& /*value*/) {}
};

/// The launcher's calls into the game, which plugs them in.
class LaunchToApp {
 public:
  virtual ~LaunchToApp() = default;

  virtual bool shouldAutoShowUpdateAlert() { return true; }
  virtual bool shouldExit() { return true; }
  virtual void showToast(const std::string& /*text*/) {}
};

/// Made before the launcher starts and destroyed after the game. A test without a launcher fills it in itself.
class LaunchState : public Service<LaunchState> {
 public:
  static constexpr std::string_view kAppVersion = "1.26";
  static constexpr int64_t kPackagedResVersion = 126101;

  /// Takes the environment from the settings.
  LaunchState();

  bool isDevelopmentServer() const { return LaunchSrvPath == kDevelopmentServer; }

  /// The hot-update folder, with its separator.
  std::string kRegengPath() const;
  /// This product's files on the resource host.
  std::string LaunchSrvHeader() const;
  /// The parameter server's base, without a separator at its end.
  std::string LaunchParamHttpUrl() const { return LaunchSrvHeader() + LaunchSrvPath; }
  /// Where promotion pictures, videos and the share icon lie.
  std::string LaunchResPath() const { return LaunchSrvHeader() + "pres/"; }

  /// The packaged resource version, or that of the installed hot update.
  int64_t kResVersion = kPackagedResVersion;
  /// The server environment.
  std::string LaunchSrvPath;
  /// The time of the first start on this device.
  std::optional<int64_t> LaunchDeviceNo;

  /// The authorisation, statistics and SDK-authorisation servers; empty until chosen.
  std::string LaunchUserUrl;
  std::string LaunchLogUrl;
  std::string LaunchSdkAuthUrl;

  std::vector<SdkConfig> LaunchSDKConfigs;
  QrGameConfigs LaunchQrGameConfigs;

  /// Milestones that are reported to the publishing platform once a process.
  struct {
    bool role_loaded = false;
  } LaunchReportState;

  EventBus bus;
  Outlet<AppToLaunch> appToLaunch;
  Outlet<LaunchToApp> launchToApp;
  /// Takes the lines of Event_callBack(): the launcher's bridge at first, then the game's.
  std::function<void(std::string_view line)> eventEntry;
};

inline constexpr Global<LaunchState> gLaunch;

template <class Payload, class Handler>
void regLaunchMsg(const Owner* target, Handler handler, Event<Payload> event) {
  gLaunch->bus.listen(target, std::move(handler), event);
}

/// One handler for each of a list of events, as for every status of a download.
template <class Payload, size_t N, class Handler>
void regLaunchMsg(const Owner* target, const Handler& handler, const Event<Payload> (&events)[N]) {
  for (const Event<Payload>& event : events) regLaunchMsg(target, handler, event);
}

template <class Payload>
void unregLaunchMsg(const Owner* target, Event<Payload> event) {
  gLaunch->bus.remove(target, event.name);
}

inline void unregAllLaunchMsg(const Owner* target) { gLaunch->bus.removeAll(target); }

template <class Payload>
void sendLaunchMsg(Event<Payload> event, const std::type_identity_t<Payload>& payload = {}) {
  gLaunch->bus.send(event, payload);
}

/// The address of a setting that falls back on the resource host, without a separator at its end.
std::string hostSetting(std::string_view key);

}  // namespace lumora
