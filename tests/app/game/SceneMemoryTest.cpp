// A scene's pictures go when it ends: back on the farm after the opening cartoon and its tutorial fight, the card holds
// about what the farm held before, not the cartoon's clips and the fight beside it.
#include <fstream>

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

  resources.endScene({std::string(kSheet)});
  game.engine().draw();
  EXPECT_TRUE(texture.isLoaded());
  resources.endScene({});
  game.engine().draw();
  EXPECT_FALSE(texture.isLoaded());
}

}  // namespace
}  // namespace lumora
