// A fixture with the whole game logged in behind an empty scene, for widgets and dialogs on their own.
#pragma once

#include "app/models/Managers.h"
#include "app/models/login/LoginManager.h"
#include "app/uikit/controller/ControllerBase.h"
#include "app/uikit/controller/SceneBase.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "support/DialogTest.h"

namespace lumora {

class UiTest : public DialogTest {
 protected:
  class EmptyController : public ControllerBase {
   public:
    EmptyController() : ControllerBase(SceneId::kTowerScene) {}
    void backOnClicked() override { ++backKeys; }

    int backKeys = 0;
  };

  static constexpr Vec2 kMiddle{360, 640};

  UiTest() : game(start()) {
    game.waitFor("the login", [] { return gMgr && gMgr->getLoginManager().getIsLogin(); });
    game.engine().stage().replaceScene(create<SceneBase>([] { return create<EmptyController>(); }, ""), 0);
    game.frame();
  }

  static EmptyController& controller() { return static_cast<EmptyController&>(currentController()); }

  template <class T>
  static T& place(std::unique_ptr<T> node, Vec2 position = kMiddle) {
    node->setPosition(position);
    return *controller().getSceneRootLayer().addChild(std::move(node));
  }

  /// One finger: down on the first point, through the others, and up.
  void stroke(std::initializer_list<Vec2> points) {
    Input& input = game.engine().input();
    input.touchBegan(*points.begin());
    for (const Vec2 point : points) input.touchMoved(point);
    input.touchEnded(points.end()[-1]);
    game.frame();
  }

  drive::Driver& game;
};

}  // namespace lumora
