// A fixture with a running, empty scene and nothing to draw it with.
#pragma once

#include "engine/scene/Stage.h"
#include "support/RuntimeTest.h"

namespace lumora {

class StageTest : public RuntimeTest {
 protected:
  StageTest() {
    stage.replaceScene(create<Scene>());
    stage.update(0);
  }

  void step() override {
    stage.update(kFrame);
    RuntimeTest::step();
    stage.endFrame();
  }

  Scene& scene() { return *stage.runningScene(); }

  void tap(Vec2 point) {
    stage.input().touchBegan(point);
    stage.input().touchEnded(point);
  }

  Stage stage;
};

}  // namespace lumora
