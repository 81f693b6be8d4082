/*
 * Runs the launcher frame by frame on a virtual clock and looks at the nodes on show. Each start
 * builds a fresh Run, while the settings, data folder and server live on in the fixture, so a
 * later start meets what an earlier one left behind.
 */
#include "launch/LauncherTest.h"

#include "launch/views/AppVersionRootLayer.h"

namespace lumora::launch {
namespace {

// Searches depth first and skips a hidden node with its whole subtree, so a visible child of a
// hidden parent is not found.
Node* findShown(Node& node, std::string_view name) {
  if (!node.isVisible()) return nullptr;
  if (node.name() == name) return &node;
  for (const auto& child : node.children()) {
    if (Node* found = findShown(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

LauncherTest::Run::Run(LauncherTest& test, uint64_t seed)
    : runtime(test.clock, {.settings = test.settings, .writablePath = test.data, .seed = seed}), launcher([&test] {
        ++test.handOvers;
        test.enterGameScene();
      }) {
  state.launchToApp.plug(&test, test);
  test.server.forgetHeldReplies();
  engine.http().setHeldReplies([&test] { return test.server.heldReplies(); });
}

LauncherTest::LauncherTest() { server.pointAt(settings); }

void LauncherTest::kill() {
  if (!run_) return;
  // The error records belong to the runtime, so they are checked before the reset destroys it.
  EXPECT_THAT(runtime().errors.errors(), testing::IsEmpty());
  EXPECT_THAT(runtime().errors.missing(), testing::IsEmpty());
  run_.reset();
}

void LauncherTest::start() {
  kill();
  handOvers = 0;
  run_.emplace(*this, ++starts_);
}

void LauncherTest::advance(double seconds) {
  for (long frames = std::lround(seconds / Engine::kFrameSeconds); frames > 0; --frames) {
    // Waiting in real time before each step keeps the frame in which a reply lands independent of
    // the machine's speed.
    gEngine->http().waitForReplies();
    clock.advance(Engine::kFrameSeconds);
    gEngine->step(Engine::kFrameSeconds);
  }
}

void LauncherTest::launch() {
  start();
  advance(2.5);
}

void LauncherTest::enterGameScene() {
  auto scene = create<Scene>();
  scene->add<AppVersionRootLayer>(scene->add<Node>());
  scene->performWithDelay([] { gLaunch->appToLaunch->autoShowUpdateAlert(); }, 0.1);
  gEngine->stage().replaceScene(std::move(scene));
}

int LauncherTest::fetches(std::string_view ending) {
  // Taking the fetches empties the server's record, so a call for one ending also drops the count
  // of all others.
  return static_cast<int>(
      std::ranges::count_if(server.takeFetches(), [&](const std::string& path) { return path.ends_with(ending); }));
}

Node* LauncherTest::shown(std::string_view name) const { return findShown(*gEngine->stage().runningScene(), name); }

std::string LauncherTest::textOf(std::string_view name) const {
  const Node* node = shown(name);
  return node ? node->plainText().value_or("") : "";
}

std::string LauncherTest::buttons() const { return textOf("Button_green") + "|" + textOf("Button_yellow"); }

void LauncherTest::tap(std::string_view name) {
  const Node* node = shown(name);
  // A failed assertion leaves only this method; the calling test goes on.
  ASSERT_TRUE(node) << name;
  const Vec2 point = node->worldBox().center();
  gEngine->input().touchBegan(point);
  gEngine->input().touchEnded(point);
  advance(0.3);
}

}  // namespace lumora::launch
