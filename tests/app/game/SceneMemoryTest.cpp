// A scene's pictures go when it ends: back on the farm after the opening cartoon and its tutorial fight, the card holds
// about what the farm held before, not the cartoon's clips and the fight beside it.
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "base/Install.h"
#include "base/SearchPaths.h"
#include "engine/Engine.h"
#include "engine/render/ResourceCache.h"
#include "engine/render/Sheet.h"
#include "support/GameTest.h"

namespace lumora {
namespace {

constexpr double kMostGrowth = 1.5;

TEST(SceneMemoryTest, TheFarmAfterTheCartoonHoldsAboutTheTexturesThatItHeldBefore) {
  drive::Driver game({.farm = SearchPaths().readJson((sourceDirectory() / "tests/drive/farms/mid.json").string())});
  std::ifstream script(sourceDirectory() / "tests/drive/tour-cartoon.txt");
  size_t farmBefore = 0;
  for (std::string line; std::getline(script, line) && !line.starts_with("# The overlay");) {
    if (line.empty() || line.starts_with('#')) continue;
    // Each step is drawn, as a window would show it, in place of the tour's pictures.
    if (!line.starts_with("shot ")) {
      ASSERT_EQ(game.execute(line)["ok"], true) << line;
    }
    const size_t held = game.engine().draw().textureBytes();
    if (farmBefore == 0 && line.starts_with("until HomeMainLayer")) farmBefore = held;
  }
  ASSERT_GT(farmBefore, 0);
  ASSERT_EQ(game.execute("wait 30")["ok"], true);
  const size_t farmAfter = game.engine().draw().textureBytes();
  EXPECT_LE(static_cast<double>(farmAfter), kMostGrowth * static_cast<double>(farmBefore))
      << farmAfter << " bytes after the cartoon, " << farmBefore << " before";
}

// A sheet that the next scene read ahead stays, though its first frame did not draw it; any other such goes.
TEST(SceneMemoryTest, TheNextScenesOwnSheetsStayWhenAnotherEnds) {
  constexpr std::string_view kSheet = "texture/setting.plist";
  constexpr int kMostFrames = 30;
  drive::Driver game({.farm = SearchPaths().readJson((sourceDirectory() / "tests/drive/farms/mid.json").string())});
  ASSERT_EQ(game.execute("until HomeFrameLayer")["ok"], true);
  ResourceCache& resources = game.engine().resources();
  resources.loadSheet(kSheet);
  const Texture& texture = *resources.load<Sheet>("sheet", kSheet)->frames.begin()->second->texture;
  for (int frame = 0; frame < kMostFrames && !texture.isLoaded(); ++frame) {
    resources.waitForPictures();
    game.engine().draw();
  }
  ASSERT_TRUE(texture.isLoaded());
  game.engine().draw();

  const auto throughTheFirstSeconds = [&] {
    game.engine().draw();
    game.wait(ResourceCache::kSceneFirstSeconds);
    game.engine().draw();
  };
  resources.endScene({std::string(kSheet)});
  throughTheFirstSeconds();
  EXPECT_TRUE(texture.isLoaded());
  resources.endScene({});
  throughTheFirstSeconds();
  EXPECT_FALSE(texture.isLoaded());
}

// Back after an absence, the login leads to the farm again, at once or after a login slower than a scene's first
// seconds: the farm's backdrop and sheets stay on the card in every frame of the road, and none of the farm's pictures
// is missing when it shows again.
TEST(SceneMemoryTest, TheFarmsPicturesStayThroughTheLoginAfterAnAbsence) {
  for (const char* login : {"", "delay=5"}) {
    SCOPED_TRACE(login);
    drive::Driver game({.farm = SearchPaths().readJson((sourceDirectory() / "tests/drive/farms/mid.json").string())});
    ASSERT_EQ(game.execute("until HomeFrameLayer")["ok"], true);
    game.engine().draw();
    ResourceCache& resources = game.engine().resources();
    const std::shared_ptr<Texture> backdrop = resources.texture("image/scene_bg/farm.jpg");
    const Texture& sheet = *resources.load<Sheet>("sheet", "texture/home.plist")->frames.begin()->second->texture;
    ASSERT_TRUE(backdrop && backdrop->isLoaded() && sheet.isLoaded());

    int frames = 0;
    int lostAt = -1;
    game.afterEachFrame([&] {
      game.engine().draw();
      if (lostAt < 0 && !(backdrop->isLoaded() && sheet.isLoaded())) lostAt = frames;
      ++frames;
    });
    if (*login) game.server().fail("switch", login);
    ASSERT_EQ(game.execute("away 400")["ok"], true);
    ASSERT_EQ(game.execute("until LoginSceneRootLayer")["ok"], true);
    ASSERT_EQ(game.execute("until HomeFrameLayer 20")["ok"], true);
    game.wait(ResourceCache::kSceneFirstSeconds);
    game.afterEachFrame({});
    EXPECT_EQ(lostAt, -1) << "freed " << lostAt << " frames after the return";
  }
}

// Through the tower, its fight and back to the farm, every frame drawn as a window draws it, with everything that was
// asked for decoded by the next frame: what a scene makes as its fade ends (the fight's count-down and VS, the pets
// that step in, the farm's visitors) must have been read ahead, for a picture first asked for in the frame that shows
// it is missing there. Nothing may be missing once the curtain has lifted, in the scene's first seconds.
TEST(SceneMemoryTest, NothingIsMissingOnceTheCurtainLiftsOnTheTowerItsFightAndTheFarm) {
  drive::Driver game({.farm = SearchPaths().readJson((sourceDirectory() / "tests/drive/farms/mid.json").string())});
  ASSERT_EQ(game.execute("until HomeFrameLayer")["ok"], true);
  ResourceCache& resources = game.engine().resources();
  game.engine().setDrawsWait(false);
  const int firstFrames = static_cast<int>(ResourceCache::kSceneFirstSeconds / Engine::kFrameSeconds);
  // Since the last change of scene ended; the farm's own first seconds are not on any road.
  int framesInScene = firstFrames;
  std::map<std::string, int> missing;
  std::string road;
  game.afterEachFrame([&] {
    resources.waitForPictures();
    const Stage& stage = game.engine().stage();
    const Renderer& renderer = game.engine().draw();
    framesInScene = stage.isSwitching() ? 0 : framesInScene + 1;
    if (!road.empty() && framesInScene > 0 && framesInScene <= firstFrames) {
      missing[road] += renderer.picturesOnTheirWay();
    }
  });
  const auto take = [&](std::string name, std::string_view arrival, const std::vector<std::string>& lines) {
    road = std::move(name);
    for (const std::string& line : lines) ASSERT_EQ(game.execute(line)["ok"], true) << road << ": " << line;
    game.until(arrival);
    game.wait(ResourceCache::kSceneFirstSeconds);
  };
  take("tower", "TowerMainLayer", {"back", "wait 1", "tap btnTower"});
  take("towerFight", "FightMainLayer",
       {"tap nodeGk1/btnGk", "until DistAlertLayer", "wait 0.5", "tap DistAlertLayer/btnFight"});
  take("towerBack", "TowerMainLayer", {"until btnGiveUp", "tap btnGiveUp", "wait 2", "back"});
  take("towerHome", "HomeFrameLayer", {"tap btnReturn"});
  game.afterEachFrame({});
  for (const char* name : {"tower", "towerFight", "towerBack", "towerHome"}) {
    EXPECT_EQ(missing[name], 0) << "pictures missing after the curtain on the road " << name;
  }
}

}  // namespace
}  // namespace lumora
