// What the runtime services need of the layers above them.
#pragma once

#include <cstdint>
#include <string>
#include <system_error>

#include "app/configs/ToastId.h"
#include "base/Service.h"
#include "common/Outlet.h"

namespace lumora {

struct AdRequest;

/// The application object's side. Without a current scene controller, what would be shown is dropped.
class AppHost {
 public:
  virtual ~AppHost() = default;

  virtual void addToast(const std::string& /*text*/) {}
  virtual void addToastFor(const std::string& /*text*/, double /*seconds*/) {}
  virtual void addToastById(ToastId /*id*/) {}
  /// Opens the advertisement simulator.
  virtual void showAdAlertLayer(const AdRequest& /*request*/) {}
  /// A save file has been written, or could not be: then `error` says why.
  virtual void saveWritten(const std::string& /*path*/, std::error_code /*error*/) {}

  /// Books the open play interval and gives today's total in seconds.
  virtual int64_t updatePlayTime() { return 0; }
  /// The orderly way out: books the play time, then utils::exit().
  virtual void exit() {}
  virtual void endMainLoop() {}
};

/// The models' side.
class ModelHost {
 public:
  virtual ~ModelHost() = default;

  /// The server has let the session expire.
  virtual void requestAuth() {}
  virtual void stLENetworkError(const std::string& /*text*/) {}
  /// Whether a video is on screen or its reward is still pending.
  virtual bool isVideoShowing() { return false; }
  /// The login's logged-in flag; false without a login.
  virtual bool isLogin() { return false; }
};

/// `gHooks->app.plug(this, *this)` plugs a side in; `gHooks->app->addToast(text)` calls it.
struct Hooks : Service<Hooks> {
  Hooks() = default;

  Outlet<AppHost> app;
  Outlet<ModelHost> models;
};

inline constexpr Global<Hooks> gHooks;

}  // namespace lumora
