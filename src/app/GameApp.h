// The game from the launcher's hand-over on: it owns the services and models, switches scenes, and handles the trips
// to the background.
#pragma once

#include <optional>

#include "app/ModelScreens.h"
#include "app/SaveFailureReport.h"
#include "app/configs/Tables.h"
#include "app/models/Models.h"
#include "app/network/Services.h"
#include "app/uikit/Application.h"
#include "common/LaunchState.h"

namespace lumora {

/// Needs the Runtime, the Engine and the LaunchState. Its scenes must have been taken off before it is destroyed.
class GameApp final : public Owner, public Application, private AppHost, private LaunchToApp {
 public:
  GameApp();
  ~GameApp() override;

  /// Enters the first scene.
  void run();
  /// Books what is still open at the end of the run, once the scenes have gone.
  void finish();

  ControllerBase* getController() const override;
  void setController(ControllerBase& controller) override;
  void checkIsSameDay() override;
  std::string_view gAppName() const override;
  std::unique_ptr<GuideHostLayer> createGuideRootLayer() override;
  std::unique_ptr<Node> createDebugRootLayer() override;
  std::optional<SceneId> sceneIdNamed(std::string_view name) const override;
  void showGainAward(const std::vector<Item>& items) override;

  /// Books the open play interval, whole, on today, and gives today's total in seconds.
  int64_t updatePlayTime() override;
  void exit() override;
  /// Drops the login and goes back to the login scene.
  void relogin();

 private:
  bool switchScene(SceneId scene, const std::any& params, double fadeSeconds) override;
  void releaseSceneLock();

  void onEnterBackground();
  void onEnterForeground();
  void markFarmLeft();
  /// The error hook: logs the message with the calls that led to it, and reports it. Gives back what it logged.
  std::string debugTrace(const std::string& message);

  void addToast(const std::string& text) override { addToastFor(text, kToastSeconds); }
  void addToastFor(const std::string& text, double seconds) override;
  void addToastById(ToastId id) override;
  void showToast(const std::string& text) override { addToast(text); }
  void showAdAlertLayer(const AdRequest& request) override;
  void saveWritten(const std::string& path, std::error_code error) override { saveReport_.written(path, error); }
  void endMainLoop() override;

  /// Before the models, whose files are written until they have gone.
  SaveFailureReport saveReport_;
  GameTables tables_;
  Services services_;
  ModelScreens modelScreens_;
  Models models_;

  Weak<ControllerBase> controller_;
  /// The start of the play interval that has not been booked yet.
  std::optional<int64_t> enterTime_;
  /// When the game last went to the background.
  std::optional<int64_t> outTime_;
  bool sceneLocked_ = false;
  bool reloginWaiting_ = false;
};

}  // namespace lumora
