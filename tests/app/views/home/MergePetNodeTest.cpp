/*
 * Drags one pet onto its twin and compares the change in the wallet's red diamonds with the gain
 * that the merge view displays, first for an ordinary pair and then for a level 100 pair, which
 * becomes a box.
 */
#include "app/views/home/FarmTest.h"

namespace lumora {
namespace {

using MergePetNodeTest = FarmTest;

TEST_F(MergePetNodeTest, AMergeEarnsTheRedDiamondsThatItShowsAndARefineBoxNone) {
  // The third level 100 pet is needed, because with only two of them a drag swaps instead of
  // merging.
  drive::Driver& game = playWith({pet(100), pet(100), pet(100), pet(95), pet(95)});
  const auto merge = [&](int from, int to) {
    const int64_t before = pets().wallet().getRedDiamond();
    game.drag(seat(from), seat(to));
    game.until("MergePetNode", 0.2);
    game.wait(0.5);
    return pets().wallet().getRedDiamond() - before;
  };

  const int64_t earned = merge(4, 5);
  EXPECT_GT(earned, 0);
  EXPECT_TRUE(game.shows(fmt::format("MergePetNode/text=+{}", earned)));
  game.gone("MergePetNode", 1);
  closeDialogs();

  EXPECT_EQ(merge(1, 2), 0);
  EXPECT_TRUE(on(2)->isBox());
  EXPECT_FALSE(game.shows("MergePetNode/Label"));
}

}  // namespace
}  // namespace lumora
