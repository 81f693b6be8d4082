// The methods of the phone's native class, as one table for Android and one for iOS.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "base/Json.h"

namespace lumora {

inline constexpr std::string_view kAndroidBridgeClass = "com.tavri.util.JNI";

/// An operation without a row on a platform answers there as it does on a desktop.
struct NativeMethod {
  /// An operation that this platform answers with a fixed value, without a call.
  static NativeMethod fixed(std::string_view name, Json answer = {}) {
    return {.name = name, .fallback = std::move(answer), .isFixed = true};
  }

  std::string_view name;
  /// The arguments that are sent: on Android in this order, on iOS under these names.
  std::vector<std::string_view> arguments;
  /// The answer when the call fails.
  Json fallback;
  /// The JNI method descriptor.
  std::string_view descriptor;
  bool isFixed = false;
};

std::span<const NativeMethod> androidMethods();
std::span<const NativeMethod> iosMethods();

}  // namespace lumora
