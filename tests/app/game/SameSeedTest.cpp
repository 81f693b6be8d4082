/*
 * Plays the game twice from one seed with the same script and compares the saves as text, then
 * checks that another seed gives a different save.
 */
#include "base/Install.h"
#include "base/SearchPaths.h"
#include "support/GameTest.h"

namespace lumora {
namespace {

std::string saveAfterPlay(uint64_t seed) {
  drive::Driver game(
      {.seed = seed, .farm = SearchPaths().readJson((sourceDirectory() / "tests/drive/farms/mid.json").string())});
  for (const char* command : {"until HomeFrameLayer", "monkey 150", "restart 3600", "monkey 150 faults"}) {
    const Json answer = game.execute(command);
    EXPECT_EQ(answer["ok"], true) << answer.dump();
  }
  return game.save().dump();
}

TEST(SameSeedTest, TheSameSeedAndScriptGiveTheSameSave) {
  const std::string save = saveAfterPlay(3);
  EXPECT_EQ(saveAfterPlay(3), save);
  // Without this, a game that ignored its seed would pass the check above.
  EXPECT_NE(saveAfterPlay(4), save);
}

}  // namespace
}  // namespace lumora
