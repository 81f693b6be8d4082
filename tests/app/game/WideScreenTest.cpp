// A screen wider than the design: each scene's picture is drawn out to both edges, under what stands at them.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/views/fight/FightEffects.h"
#include "base/Install.h"
#include "base/SearchPaths.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "support/GameTest.h"

namespace lumora {
namespace {

/// What shows round the opening cartoon where its picture ends, and what shows where nothing is drawn.
constexpr Color kCartoonBand = Color::rgb(0x2b1a12);
constexpr Color kNothing = Color::rgb(0);
constexpr int kEdgeColumns = 3;

bool near(Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) <= 12; }

/// The first pixel, from the top, of the outermost columns that shows one of the given colours.
std::string bareEdge(const Bitmap& shot, std::initializer_list<Color> bare) {
  for (int y = 0; y < shot.size.height; ++y) {
    for (int i = 0; i < kEdgeColumns; ++i) {
      for (const int x : {i, shot.size.width - 1 - i}) {
        for (const Color colour : bare) {
          if (near(shot.at(x, y), colour)) return fmt::format("({}, {})", x, y);
        }
      }
    }
  }
  return "";
}

/// The scene's backdrops, the pictures of the scene folder, that are shown.
void collectBackdrops(const Node& node, std::vector<const Sprite*>& found) {
  if (!node.isVisible()) return;
  if (const auto* sprite = dynamic_cast<const Sprite*>(&node);
      sprite && sprite->source().starts_with("image/scene_bg/")) {
    found.push_back(sprite);
  }
  for (const auto& child : node.children()) collectBackdrops(*child, found);
}

class WideScreenTest : public GameTest {
 protected:
  drive::Driver& begin(PixelSize size = {1280, 720}) {
    return start(
        {.farm = SearchPaths().readJson((sourceDirectory() / "tests/drive/farms/mid.json").string()), .size = size});
  }

  /// The backdrop is drawn as wide as the screen: repeating it would show its landmarks twice, mirrored.
  void expectWholeBackdrops(drive::Driver& game, std::string_view where, std::string_view picture) {
    std::vector<const Sprite*> backdrops;
    collectBackdrops(game.root(), backdrops);
    ASSERT_TRUE(std::ranges::any_of(backdrops, [&](const Sprite* sprite) { return sprite->source() == picture; }))
        << where << " shows no " << picture;
    const float width = game.root().contentSize().width;
    for (const Sprite* backdrop : backdrops) {
      EXPECT_THAT(backdrop->children(), testing::IsEmpty()) << where << ": " << backdrop->source() << " is repeated";
      EXPECT_LE(backdrop->worldBox().x, 0) << where << ": " << backdrop->source();
      EXPECT_GE(backdrop->worldBox().right(), width) << where << ": " << backdrop->source();
    }
    EXPECT_EQ(bareEdge(game.engine().screenshot(), {kNothing}), "") << where;
  }
};

TEST_F(WideScreenTest, TheLoadingScreenTheFarmAndARaidShowTheirOwnPictureToBothEdges) {
  drive::Driver& game = begin();
  game.until("LoginSceneRootLayer");
  expectWholeBackdrops(game, "the loading screen", "image/scene_bg/scene_bg_03.jpg");
  game.until("HomeFrameLayer");
  for (const char* line : {"back", "wait 1"}) game.execute(line);
  expectWholeBackdrops(game, "the farm", "image/scene_bg/farm.jpg");
  for (const char* line :
       {"tap btnSearch", "gone PlunderSearchingLayer", "wait 4", "tap btnFight", "until DistAlertLayer"}) {
    ASSERT_TRUE(game.execute(line)["ok"].boolean()) << line;
  }
  expectWholeBackdrops(game, "the line-up", "image/scene_bg/fight.jpg");
  for (const char* line : {"tap DistAlertLayer/btnFight", "until FightMainLayer", "wait 0.5"}) {
    ASSERT_TRUE(game.execute(line)["ok"].boolean()) << line;
  }
  expectWholeBackdrops(game, "the fight", "image/scene_bg/fight.jpg");
  ASSERT_TRUE(game.execute("scene StoreScene")["ok"].boolean());
  expectWholeBackdrops(game, "the store", "image/scene_bg/scene_bg_03.jpg");
}

TEST_F(WideScreenTest, TheTowerShowsItsOwnPictureToBothEdges) {
  drive::Driver& game = begin();
  game.until("HomeFrameLayer");
  for (const char* line : {"back", "wait 1", "tap btnTower", "until TowerMainLayer", "wait 0.5"}) {
    ASSERT_TRUE(game.execute(line)["ok"].boolean()) << line;
  }
  expectWholeBackdrops(game, "the tower", "image/scene_bg/tower.jpg");
}

// The pictures are drawn wider than the design, for wide screens: on the design's own screen they stand as before, one
// pixel a point, with their middle 720 points on it.
TEST_F(WideScreenTest, OnTheDesignScreenTheBackdropsStandAtTheirOwnSizeInTheMiddle) {
  drive::Driver& game = begin({720, 1280});
  const auto expectInPlace = [&](std::string_view where) {
    std::vector<const Sprite*> backdrops;
    collectBackdrops(game.root(), backdrops);
    ASSERT_THAT(backdrops, testing::Not(testing::IsEmpty())) << where;
    for (const Sprite* backdrop : backdrops) {
      EXPECT_NEAR(backdrop->worldBox().center().x, 360, 0.5) << where << ": " << backdrop->source();
      EXPECT_NEAR(backdrop->worldBox().width, backdrop->contentSize().width, 0.5)
          << where << ": " << backdrop->source();
    }
  };
  game.until("LoginSceneRootLayer");
  expectInPlace("the loading screen");
  game.until("HomeFrameLayer");
  expectInPlace("the farm");
  ASSERT_TRUE(game.execute("scene StoreScene")["ok"].boolean());
  expectInPlace("the store");
}

// The battle's banner: two streaks that sweep in from beyond the edges, reach them while the tips meet in the middle,
// and leave again.
TEST_F(WideScreenTest, TheBattlesStreaksComeFromBeyondAndReachBothEdgesOfEveryScreen) {
  for (const PixelSize size : {PixelSize{1280, 720}, PixelSize{768, 1024}, PixelSize{720, 1280}}) {
    const std::string where = fmt::format("{}x{}", size.width, size.height);
    drive::Driver& game = begin(size);
    game.until("HomeFrameLayer");
    for (const char* line : {"back", "wait 1", "tap btnSearch", "gone PlunderSearchingLayer", "wait 4", "tap btnFight",
                             "until DistAlertLayer", "tap DistAlertLayer/btnFight", "until FightMainLayer"}) {
      ASSERT_TRUE(game.execute(line)["ok"].boolean()) << where << ": " << line;
    }
    const float width = game.root().contentSize().width;
    const float middle = width / 2;
    auto& fight = game.node("FightMainLayer");
    auto* banner = fight.add<FightVSNode>();
    banner->setPosition(fight.contentSize().center());
    const auto box = [&](const char* name) { return banner->findViewByName(name)->worldBox(); };
    EXPECT_LE(box("red").right(), 0) << where << ": the red streak starts in view";
    EXPECT_GE(box("blue").x, width) << where << ": the blue streak starts in view";

    game.wait(0.5);
    EXPECT_LE(box("red").x, 0) << where;
    EXPECT_GE(box("blue").right(), width) << where;
    // The tips are not stretched, and overlap behind the letters as on the design screen.
    EXPECT_NEAR(box("red").right(), middle + 40, 1) << where;
    EXPECT_NEAR(box("blue").x, middle - 40, 1) << where;
  }
}

TEST_F(WideScreenTest, TheOpeningCartoonFillsTheScreenInEachOfItsScenes) {
  drive::Driver& game = begin();
  game.until("HomeMainLayer", 60);
  ASSERT_TRUE(game.execute("scene StartScene")["ok"].boolean());
  // The garden, the flash that breaks its seal, the fiends rising, their lightning and the guardians coming down.
  for (const double wait : {4.0, 11.0, 5.0, 11.0, 10.0}) {
    game.wait(wait);
    EXPECT_EQ(bareEdge(game.engine().screenshot(), {kCartoonBand, kNothing}), "") << "after " << wait << " s more";
  }
}

}  // namespace
}  // namespace lumora
