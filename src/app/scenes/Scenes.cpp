/*
 * Builds a scene from its id and finds an id by its name. createScene picks the controller, the
 * node name and the music, and makeScene wraps the controller in a factory that the scene
 * receives. The parameters travel as std::any, and paramsOf turns them back into the struct that
 * the chosen controller takes.
 */
#include "app/scenes/Scenes.h"

#include "app/controllers/FightController.h"
#include "app/controllers/HomeController.h"
#include "app/controllers/LoginController.h"
#include "app/controllers/OutingController.h"
#include "app/controllers/StartController.h"
#include "app/controllers/StoreController.h"
#include "app/scenes/AuthorizeScene.h"
#include "app/scenes/HomeScene.h"
#include "app/utils/ResourceNames.h"

namespace lumora {
namespace {

// An empty any gives the struct's defaults. A filled one must hold exactly Params, or any_cast
// throws std::bad_any_cast.
template <class Params>
Params paramsOf(const std::any& params) {
  return params.has_value() ? std::any_cast<Params>(params) : Params{};
}

template <class Controller, class Scene = SceneBase, class... Args>
std::unique_ptr<SceneBase> makeScene(std::string name, std::string_view music, Args... args) {
  // The factory keeps its own copies of the arguments, so it can run after this call has returned.
  auto scene = create<Scene>([args...] { return create<Controller>(args...); }, music.empty() ? "" : musicFile(music));
  scene->setName(std::move(name));
  return scene;
}

}  // namespace

std::unique_ptr<SceneBase> createScene(SceneId scene, const std::any& params) {
  switch (scene) {
    case SceneId::kLoginScene:
      return makeScene<LoginController>("LoginScene", "");

    case SceneId::kAuthorizeScene:
      // This scene sets its own name and controller in its constructor, so it does not go through
      // makeScene.
      return create<AuthorizeScene>();

    case SceneId::kHomeScene:
      return makeScene<HomeController, HomeScene>("HomeScene", "hall", paramsOf<HomeSceneParams>(params));

    case SceneId::kPlunderScene:
      return makeScene<PlunderController>("PlunderScene", "hall", paramsOf<PlunderSceneParams>(params));

    case SceneId::kTowerScene:
      return makeScene<TowerController>("TowerScene", "hall", paramsOf<TowerSceneParams>(params));

    case SceneId::kFightScene:
      return makeScene<FightController>("FightScene", "fight", paramsOf<FightParams>(params));

    case SceneId::kStartScene:
      return makeScene<StartController>("StartScene", "fight", paramsOf<StartSceneParams>(params));

    case SceneId::kStoreScene:
      return makeScene<StoreController>("StoreScene", "hall", paramsOf<StoreSceneParams>(params));
  }
  // Reached only by a value outside the enumerators, since each of them returns above.
  throw std::logic_error("no such scene");
}

std::optional<SceneId> sceneNamed(std::string_view name) {
  // These names must match the ones the scenes are given when they are built; nothing checks that
  // the two agree.
  static constexpr std::pair<std::string_view, SceneId> kNames[] = {
      {"LoginScene", SceneId::kLoginScene}, {"AuthorizeScene", SceneId::kAuthorizeScene},
      {"HomeScene", SceneId::kHomeScene},   {"PlunderScene", SceneId::kPlunderScene},
      {"TowerScene", SceneId::kTowerScene}, {"FightScene", SceneId::kFightScene},
      {"StartScene", SceneId::kStartScene}, {"StoreScene", SceneId::kStoreScene},
  };
  for (const auto& [known, scene] : kNames) {
    if (known == name) return scene;
  }
  // The comparison is exact: "HomeScene" is found, "homescene" is not.
  return std::nullopt;
}

}  // namespace lumora
