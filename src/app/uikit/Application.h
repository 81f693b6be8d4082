// What screens need of the application above them: the current controller and the way to another scene.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/Service.h"

namespace lumora {

class AlertRootLayer;
class ControllerBase;
class GuideHostLayer;
class LoadingRootLayer;
class Node;
struct Item;

enum class SceneId {
  kLoginScene,
  kAuthorizeScene,
  kHomeScene,
  kPlunderScene,
  kTowerScene,
  kFightScene,
  kStartScene,
  kStoreScene,
};

inline constexpr double kSceneFadeSeconds = 0.5;
inline constexpr double kToastSeconds = 3;

/// Shortly after the return from the background, unless that has started a new login.
inline constexpr Event<> APP_ENTER_FOREGROUND_EVENT{"APP_ENTER_FOREGROUND_EVENT"};

struct DebugMessage {
  std::string msg;
};
/// An error has reached the error hook.
inline constexpr Event<DebugMessage> EVENT_ON_DEBUG{"on.debug"};

/// GameApp implements it.
class Application : public Service<Application> {
 public:
  /// Builds the scene at once, so that its controller is the current one on return, and fades to it. Refused, with
  /// false, during the fade of the switch before; after one without a fade, until the next frame.
  bool enterScene(SceneId scene, double fadeSeconds = kSceneFadeSeconds) { return switchScene(scene, {}, fadeSeconds); }
  /// A scene's parameter struct names its scene in `kScene`: `app->enterScene(HomeSceneParams{.toast = "..."})`.
  template <class Params>
  bool enterScene(const Params& params, double fadeSeconds = kSceneFadeSeconds) {
    return switchScene(Params::kScene, params, fadeSeconds);
  }
  /// Goes back one step in the scene history.
  void popScene();

  /// That of the scene being built or shown; null before the first.
  virtual ControllerBase* getController() const = 0;
  virtual void setController(ControllerBase& controller) = 0;

  /// Announces a change of the server's day.
  virtual void checkIsSameDay() = 0;
  /// "lumora", or "kivo" in the second edition.
  virtual std::string_view gAppName() const = 0;

  /// The two views that every controller needs.
  virtual std::unique_ptr<GuideHostLayer> createGuideRootLayer() = 0;
  /// The developers' layer of a scene, with the release flag off; null without one.
  virtual std::unique_ptr<Node> createDebugRootLayer();
  /// The scene whose node has that name ("HomeScene").
  virtual std::optional<SceneId> sceneIdNamed(std::string_view /*name*/) const { return std::nullopt; }
  virtual void showGainAward(const std::vector<Item>& items) = 0;

  /// The scenes from the last home scene to the current one; SceneProtocal keeps it.
  std::vector<SceneId> sceneArr;
  /// Whether the public notices have been asked for in this run.
  bool marqueeFetched = false;

 protected:
  ~Application() = default;
  virtual bool switchScene(SceneId scene, const std::any& params, double fadeSeconds) = 0;
};

inline constexpr Global<Application> app;

/// The current controller and its layers, for code that runs inside a scene.
ControllerBase& currentController();
AlertRootLayer& alertRoot();
LoadingRootLayer& loadingRoot();

}  // namespace lumora
