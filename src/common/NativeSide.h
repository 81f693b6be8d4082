// The one door to the platform: which one it is, and the calls into a phone's native code.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/Geometry.h"
#include "base/Json.h"
#include "base/Service.h"

namespace lumora {

enum class Platform { kLinux, kWindows, kMac, kAndroid, kIos };

struct NativeResult {
  bool ok = false;
  Json value;
};

/// A phone's shell, or a test, makes one before the launcher starts. A run without one is a Linux desktop, on which
/// every native call fails.
class NativeSide : public Service<NativeSide> {
 public:
  using ScriptHandler = std::function<void(std::string_view eventKey, std::string_view line)>;

  virtual ~NativeSide() = default;

  virtual Platform platform() const = 0;

  /// Calls a static Java method.
  virtual NativeResult callAndroid(std::string_view className, std::string_view method, const Json::Array& arguments,
                                   std::string_view descriptor) = 0;
  /// Calls an Objective-C class method.
  virtual NativeResult callIos(std::string_view className, std::string_view method, const Json::Object& arguments) = 0;
  /// Hands the iOS side the function through which it calls back. Android calls Event_callBack() by name.
  virtual bool registerScriptHandler(std::string_view className, ScriptHandler handler) = 0;

  virtual void openUrl(const std::string& url) = 0;
  /// The game's view in device pixels.
  virtual Size frameSize() const = 0;
};

Platform currentPlatform();
bool isPhone();

/// The platform field of requests: "1" on Android and Windows, else "2".
std::string getOSPlatformType();

}  // namespace lumora
