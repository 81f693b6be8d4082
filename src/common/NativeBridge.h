// How an operation reaches the native side, and the operations that the launcher's bridge and the game's both have.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/JsonFields.h"
#include "base/Owner.h"
#include "common/NativeSide.h"

namespace lumora {

enum class NetworkType { kNotReachable = 0, kWiFi = 1, kWWAN = 2 };

/// No operation fails towards its caller: a failed native call gives the default of its row in NativeMethods.h, and a
/// desktop answers with fixed values.
class NativeBridge : public Owner {
 public:
  virtual ~NativeBridge() = default;

  int64_t getResVersion() const;
  /// The version name, a point and the resource version.
  std::string getVersion();
  std::string getOperatorName();
  std::string getApnTypeName();
  /// 1 on Android and Windows, else 2.
  int getPlatform() const;
  std::string getAudioFileSuffix() const;

  /// The native side is asked for each of these once a run; a failure fixes the default.
  std::string device_getVersion();
  int device_getVersionCode();
  int device_getOperator();
  virtual int device_getApnType();
  std::string device_getDeviceInfo();
  int device_getChannelId();
  /// Ends with its separator.
  std::string device_getUserDataSavePath();

  std::string device_getUDID();
  std::string device_getIDFA();
  std::string device_getIMEI();

  std::string config_getStringForKey(const std::string& key, const std::string& defaultValue);
  NetworkType app_getNetworkType();
  /// The ids of the advertising networks in the native build, joined by commas.
  std::optional<std::string> ad_getSurportSdkIds();
  /// Tells the publishing platform that a milestone was reached.
  void report_brel_info(const std::string& event, const std::string& data);

 protected:
  struct Answer : NativeResult {
    /// The default of the operation's row.
    Json fallback;

    /// The value after a call that succeeded with one of this type, else the default.
    template <class T>
    T as() const {
      const T otherwise = fromJsonOr<T>(fallback);
      return ok ? fromJsonOr(value, otherwise) : otherwise;
    }
  };

  /// Sends those of the arguments that the platform's row names. Nothing where there is no row: the caller then
  /// answers as a desktop.
  std::optional<Answer> call(std::string_view operation, const Json::Object& arguments = {});

  template <class T>
  T ask(std::string_view operation, T desktopAnswer, const Json::Object& arguments = {}) {
    const auto answer = call(operation, arguments);
    return answer ? answer->as<T>() : desktopAnswer;
  }

  /// As call(), but only the first call of an operation reaches the native side.
  const std::optional<Answer>& callOnce(std::string_view operation);

  template <class T>
  T askOnce(std::string_view operation, T desktopAnswer) {
    const auto& answer = callOnce(operation);
    return answer ? answer->as<T>() : desktopAnswer;
  }

  /// Makes handleEvent() the way in for the iOS side.
  void registerScriptHandler();
  virtual void handleEvent(std::string_view eventKey, std::string_view resultStr) = 0;

  /// Whether developers' channel overrides apply, and the one that is stored (0 for none).
  virtual bool isDebugBuild() const = 0;
  virtual int debugChannelId() const = 0;
  /// The device identifier as the native side gives it.
  virtual std::optional<Answer> callForUDID() { return call("device_getUDID"); }
  /// The device identifier where the native side gives none.
  std::string fallbackUDID();

  void showSplash(int sdkId, const std::string& adId);

 private:
  std::map<std::string, std::optional<Answer>, std::less<>> cache_;
};

}  // namespace lumora
