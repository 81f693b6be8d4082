// A fixture with the game's runtime services, without a launcher, a window or a server.
#pragma once

#include <optional>

#include "app/network/Services.h"
#include "common/LaunchState.h"
#include "engine/audio/Audio.h"
#include "engine/net/HttpService.h"
#include "support/RuntimeTest.h"

namespace lumora {

/// Notes what the services ask of the application object.
class RecordingAppHost : public AppHost, public Owner {
 public:
  void addToast(const std::string& text) override { toasts.push_back(text); }
  void addToastFor(const std::string& text, double) override { toasts.push_back(text); }
  void addToastById(ToastId id) override { toastIds.push_back(id); }
  void showAdAlertLayer(const AdRequest& request) override { simulatedAds.push_back(request); }
  int64_t updatePlayTime() override { return playTime; }
  void exit() override { ++exits; }
  void endMainLoop() override { ++mainLoopEnds; }
  void saveWritten(const std::string& path, std::error_code error) override {
    if (error) unwritten.push_back(path);
  }

  std::vector<std::string> toasts;
  std::vector<ToastId> toastIds;
  std::vector<AdRequest> simulatedAds;
  int64_t playTime = 0;
  int exits = 0;
  int mainLoopEnds = 0;
  /// The save files whose writes failed, once a failure.
  std::vector<std::string> unwritten;
};

class ServicesTest : public RuntimeTest {
 protected:
  explicit ServicesTest(bool isRelease = true, Settings settings = Settings::load())
      : RuntimeTest(isRelease, std::move(settings)) {
    startServices();
  }

  /// As a new start on the same data directory. Saves that are still pending are lost.
  void startServices() {
    services.emplace();
    gHooks->app.plug(&host, host);
  }

  /// Each reply takes one frame.
  void step() override {
    RuntimeTest::step();
    http.waitForReplies();
    http.poll();
  }

  HttpService http;
  Audio audio;
  LaunchState launch;
  RecordingAppHost host;
  std::optional<Services> services;
};

}  // namespace lumora
