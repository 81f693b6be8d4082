// A fixture with an engine that has no window, and an empty scene already running.
#pragma once

#include "base/Files.h"
#include "engine/Engine.h"
#include "support/RuntimeTest.h"

namespace lumora {

/// GL is started only by a test that draws.
class EngineTest : public RuntimeTest {
 protected:
  EngineTest() {
    run.files.addFront(resourceDirectory.path());
    engine.stage().replaceScene(create<Scene>());
    engine.step(0);
  }

  /// A reply takes exactly one frame.
  void step() override {
    engine.http().waitForReplies();
    engine.step(kFrame);
  }

  Scene& scene() { return *engine.stage().runningScene(); }

  void tap(Vec2 point) {
    engine.input().touchBegan(point);
    engine.input().touchEnded(point);
  }
  void tap(const Node& node) { tap(node.worldBox().center()); }

  /// Puts a file in front of the packaged resources.
  void writeResource(const std::string& name, std::string_view bytes) {
    ASSERT_TRUE(writeFileAtomic(resourceDirectory / name, bytes));
  }

  TempDirectory resourceDirectory;
  Engine engine{{}};
};

}  // namespace lumora
