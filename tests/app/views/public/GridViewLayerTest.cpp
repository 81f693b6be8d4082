/*
 * Checks where a grid puts its cells, how it builds them over several frames, when it can be
 * scrolled and which presses reach a cell. gridOf sets up the grids alike: it hands over a cell
 * factory, sets the count and then calls reloadView, which starts the build. The cells are buttons
 * that add their index to clicked when pressed.
 */
#include "app/uikit/NodeEx.h"
#include "app/views/public/GridViewLayer.h"
#include "engine/widget/Button.h"
#include "engine/widget/ScrollView.h"
#include "support/UiTest.h"

namespace lumora {
namespace {

class GridViewLayerTest : public UiTest {
 protected:
  /// A window of 300 x 300 at the screen's origin, on buttons of 100 x 100.
  GridViewLayer& gridOf(size_t count, GridViewLayer::Layout layout, std::optional<size_t> scrollIndex = std::nullopt) {
    layout.cellSize = {100, 100};
    const auto makeCell = [this](size_t index) {
      auto cell = create<Button>();
      cell->setContentSize({100, 100});
      setClickHandler(*cell, [this, index] { clicked.push_back(index); });
      return cell;
    };
    GridViewLayer& grid = place(create<GridViewLayer>(Size(300, 300), layout, makeCell), {});
    grid.setCellNumber(count);
    // The count must be set first, as the reload builds that many cells.
    grid.reloadView(scrollIndex, false);
    return grid;
  }

  std::vector<size_t> clicked;
};

TEST_F(GridViewLayerTest, PlacesCellsOnTheirSlots) {
  // Centres are in screen coordinates with y counted upwards, so the top row of the 300 high
  // window lies at 250. In the last case the padding widens a slot to 110 x 120 and the cell sits
  // in its middle. Index 4 is the second cell of the second row: x = 5 + 1.5 * 110 = 170 and y =
  // 300 - 7 - 1.5 * 120 = 113.
  const struct {
    GridViewLayer::Layout layout;
    size_t index;
    Vec2 center;
  } cases[] = {
      {{.column = 3}, 3, {50, 150}},
      {{.column = 3}, 5, {250, 150}},
      {{.row = 2}, 2, {150, 250}},
      {{.row = 2, .column = 3}, 1, {50, 150}},
      {{}, 2, {250, 250}},
      {{.column = 1}, 0, {250, 250}},
      {{.column = 1, .isFillLeftRight = true}, 0, {50, 250}},
      {{.row = 1, .isFillTopDown = false}, 0, {50, 50}},
      {{.column = 3, .cellPaddingSize = {10, 20}, .viewPadding = {.left = 5, .top = 7}}, 4, {170, 113}},
  };
  // The case is copied, so its layout can be changed here. Building all at once makes the cell
  // available without waiting for frames.
  for (auto [layout, index, center] : cases) {
    layout.onceUpdateCellCount = GridViewLayer::kAllAtOnce;
    const Vec2 found = gridOf(7, layout).getCell(index)->worldPosition();
    EXPECT_EQ(found, center) << found.x << ", " << found.y;
  }
}

TEST_F(GridViewLayerTest, BuildsOverFramesAndScrollsOnlyAfterTheLastCell) {
  GridViewLayer& grid = gridOf(30, {.column = 1, .onceUpdateCellCount = 2}, 20);
  EXPECT_EQ(grid.getCell(0), nullptr);
  game.frame();
  EXPECT_NE(grid.getCell(1), nullptr);
  EXPECT_EQ(grid.getCell(2), nullptr);
  // The build is still running, so this upward drag must leave cell 0 in place.
  stroke({{250, 100}, {250, 200}});
  EXPECT_EQ(grid.getCell(0)->worldPosition().y, 250);

  game.wait(1);
  // Thirty cells at two a frame take fifteen frames. The scroll to index 20 then puts that cell in
  // the middle of the window, and the same drag now moves it.
  EXPECT_EQ(grid.getCell(20)->worldPosition().y, 150);
  stroke({{250, 100}, {250, 200}});
  EXPECT_GT(grid.getCell(20)->worldPosition().y, 200);
}

TEST_F(GridViewLayerTest, AReloadCancelsTheBuildAndContentThatFitsStandsStill) {
  GridViewLayer& grid = gridOf(30, {.column = 1, .autoEnableScroll = true});
  game.wait(0.2);
  grid.setCellNumber(3);
  grid.reloadView();
  // Time enough for anything left of the first build to turn up. Just the three new cells may
  // remain, and at 300 high they fill the window exactly, so there is nothing to scroll.
  game.wait(2);
  EXPECT_EQ(grid.getContainer().children().size(), 3u);
  stroke({{250, 100}, {250, 200}});
  EXPECT_EQ(grid.getCell(0)->worldPosition().y, 250);
}

TEST_F(GridViewLayerTest, TheHiddenHalfOfACellTakesNoPress) {
  // Nine cells are 900 high, so an offset of -550 puts their top at 350. Cell 0 then spans 250 to
  // 350 and the window's edge at 300 cuts it in half: a press at 320 falls on the hidden part, one
  // at 280 on the visible part.
  gridOf(9, {.column = 1, .onceUpdateCellCount = GridViewLayer::kAllAtOnce})
      .getScrollView()
      .setContentOffset({0, -550});
  stroke({{250, 320}});
  EXPECT_THAT(clicked, testing::IsEmpty());
  stroke({{250, 280}});
  EXPECT_THAT(clicked, testing::ElementsAre(0));
}

}  // namespace
}  // namespace lumora
