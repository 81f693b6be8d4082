// A phone's native side that notes every call and answers what the test has told it to.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "common/NativeSide.h"

namespace lumora {

class RecordingNativeSide : public NativeSide {
 public:
  struct Call {
    std::string method;
    /// An array on Android, an object on iOS.
    Json arguments;
    std::string descriptor;
  };

  explicit RecordingNativeSide(Platform platform) : platform_(platform) {}

  Platform platform() const override { return platform_; }
  NativeResult callAndroid(std::string_view, std::string_view method, const Json::Array& arguments,
                           std::string_view descriptor) override {
    return answer({std::string(method), arguments, std::string(descriptor)});
  }
  NativeResult callIos(std::string_view, std::string_view method, const Json::Object& arguments) override {
    return answer({std::string(method), arguments});
  }
  bool registerScriptHandler(std::string_view, ScriptHandler handler) override {
    scriptHandler = std::move(handler);
    return true;
  }
  void openUrl(const std::string& url) override { openedUrls.push_back(url); }
  Size frameSize() const override { return {1440, 2560}; }

  /// By method. The call of any other fails.
  std::map<std::string, Json> answers;
  std::vector<Call> calls;
  std::vector<std::string> openedUrls;
  ScriptHandler scriptHandler;

 private:
  NativeResult answer(const Call& call) {
    calls.push_back(call);
    const auto found = answers.find(call.method);
    return found == answers.end() ? NativeResult{} : NativeResult{true, found->second};
  }

  Platform platform_;
};

}  // namespace lumora
