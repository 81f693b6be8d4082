// The launcher against the stand-in, with an empty scene in place of the game. A test may start it several times.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Runtime.h"
#include "devserver/StandIn.h"
#include "engine/Engine.h"
#include "launch/LaunchMain.h"
#include "launch/LaunchManager.h"
#include "launch/Launcher.h"
#include "support/RecordingNativeSide.h"
#include "support/TempDirectory.h"

namespace lumora::launch {

class LauncherTest : public testing::Test, public Owner, private LaunchToApp {
 protected:
  LauncherTest();
  ~LauncherTest() override { kill(); }

  /// Ends the run before, if any, as a kill would.
  void start();
  void advance(double seconds);
  /// Starts, and lets the logo and any quick update pass.
  void launch();
  /// Puts a new scene with a version layer up, as each of the game's controllers does.
  void enterGameScene();

  LaunchStatus status() const { return run_->launcher.main().status(); }
  /// `overrides` is JSON text; see StandIn::setChannelDocument().
  void setDocument(std::string_view overrides) { server.setChannelDocument(Json::parse(overrides).value()); }
  /// How often a path with that ending was fetched since the server was last asked.
  int fetches(std::string_view ending);

  /// The node of that name that is on show, or null.
  Node* shown(std::string_view name) const;
  std::string textOf(std::string_view name) const;
  /// The titles of an alert's buttons from the left, joined by "|".
  std::string buttons() const;
  /// A real touch, and the time that the click takes.
  void tap(std::string_view name);

  TempDirectory home;
  const std::filesystem::path data = home / "data";
  VirtualClock clock;
  Settings settings = Settings::load();
  TempDirectory serverDirectory;
  devserver::StandIn server{clock, settings, {.directory = serverDirectory.path()}};
  std::optional<RecordingNativeSide> phone;

  int handOvers = 0;
  bool gameAllowsAlerts = true;
  std::vector<std::string> toasts;

 private:
  struct Run {
    Run(LauncherTest& test, uint64_t seed);
    ~Run() { engine.shutDown(); }

    Runtime runtime;
    Engine engine{{}};
    LaunchState state;
    Launcher launcher;
  };

  void kill();
  bool shouldAutoShowUpdateAlert() override { return gameAllowsAlerts; }
  void showToast(const std::string& text) override { toasts.push_back(text); }

  std::optional<Run> run_;
  uint64_t starts_ = 0;
};

}  // namespace lumora::launch
