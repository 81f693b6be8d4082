// Claims of an earlier player answered after another player has logged in: whatever the answer, the player who is
// logged in now sees no prize of it, no toast and no figure of it, and their own claims of the kind still go.

#include <string>
#include <vector>

#include "PrizesInDoubt.h"
#include "RedDiamondTest.h"
#include "app/models/Managers.h"
#include "app/models/login/LoginManager.h"
#include "app/models/pet/FarmSync.h"
#include "app/models/pet/PlayerFlags.h"
#include "app/models/pet/reddiamond/RedDiamondRewards.h"
#include "app/models/pet/wallet/ClaimDoubts.h"

namespace lumora {
namespace {

/// The earlier player's claims whose answers come late: the attestation, and each claim of a known amount.
struct LateClaim {
  std::string name;
  const char* method;
  std::function<void(drive::Driver&)> prepare;
  std::function<void()> claim;
};

std::vector<LateClaim> lateClaims() {
  std::vector<LateClaim> all{{"Attestation", "realNameAuth", [](drive::Driver&) {},
                              [] { gMgr->getPetManager().flags().requestAttest("我", "110101199001011234"); }}};
  for (const KnownAmount& known : kKnownAmounts) {
    // Named "AndThe..." beside a seat box: here it is alone.
    std::string name = known.name;
    if (name.starts_with("And")) name.erase(0, 3);
    all.push_back({name, known.method, known.prepare, known.claim});
  }
  return all;
}

struct LateRoad {
  friend void PrintTo(const LateRoad& road, std::ostream* out) { *out << road.name; }
  std::string name;
  LateClaim claim;
  /// Whether the new player's own record fails meanwhile.
  bool recordFails;
  /// A fault of the game's that the row shows, which skips it.
  const char* fault = nullptr;
};

std::vector<LateRoad> lateRoads() {
  std::vector<LateRoad> all;
  for (const LateClaim& claim : lateClaims()) {
    for (const auto& [fails, failsName] : {std::pair{false, "TheirRecordFirst"}, {true, "TheirRecordFailing"}}) {
      all.push_back(
          {.name = "TheEarlierPlayers" + claim.name + "Late" + failsName, .claim = claim, .recordFails = fails});
    }
  }
  return all;
}

class AnEarlierPlayersClaimsAnsweredLateTest : public RedDiamondTest, public testing::WithParamInterface<LateRoad> {};

// The claim goes for the earlier player, another logs in and their record comes, then the claim's answer: nothing of it
// shows to the new player, nothing of theirs is left in doubt by it, and the figures are the server's.
TEST_P(AnEarlierPlayersClaimsAnsweredLateTest, ShowsTheNewPlayerNothing) {
  const LateRoad& road = GetParam();
  if (road.fault) GTEST_SKIP() << road.fault;
  drive::Driver& game = begin([](Account& account) { account.birthYear.reset(); });
  game.wait(2);
  road.claim.prepare(game);
  watch(3);
  closeDialogs();
  game.server().takeRequests();
  game.server().fail(road.claim.method, "delay=6");
  road.claim.claim();
  game.wait(1);
  ASSERT_FALSE(calls(road.claim.method).empty()) << "the claim did not go";
  game.server().editAccount([](Account& account) {
    account.birthYear.reset();
    account.redDiamond += 300;
    account.diamond += 20;
  });
  gMgr->getLoginManager().clearUserCache();
  if (road.recordFails) game.server().failUntilLifted("pullData", "500");
  pets().sync().requestPullData();
  prizesSeen_.clear();
  toastsShown_.clear();
  watch(15);
  if (road.recordFails) {
    game.server().lift("pullData");
    watch(70);
  }
  EXPECT_TRUE(prizesSeen_.empty()) << "a prize of the earlier player's shown: " << testing::PrintToString(prizesSeen_);
  // The new player's own record failing is told once.
  EXPECT_LE(toastsShown_.size(), road.recordFails ? 1u : 0u) << testing::PrintToString(toastsShown_);
  EXPECT_FALSE(pets().flags().getPlayerIDCard()) << "the earlier player's card";
  EXPECT_FALSE(game.save().contains("kClaimsInDoubt"));
  EXPECT_EQ(held(), game.server().account().redDiamond);
  EXPECT_EQ(pets().wallet().getDiamond(), game.server().account().diamond);

  // The new player's own claim of the kind goes, and is paid and shown once.
  SCOPED_TRACE("the new player's own claim");
  road.claim.prepare(game);
  watch(3);
  closeDialogs();
  game.server().takeRequests();
  prizesSeen_.clear();
  road.claim.claim();
  watch(8);
  EXPECT_EQ(calls(road.claim.method).size(), 1u) << "the new player's claim did not go";
  EXPECT_LE(prizesSeen_.size(), 1u) << testing::PrintToString(prizesSeen_);
  closeDialogs();
  watch(3);
  EXPECT_FALSE(game.save().contains("kClaimsInDoubt"));
  EXPECT_EQ(held(), game.server().account().redDiamond);
  EXPECT_EQ(pets().wallet().getDiamond(), game.server().account().diamond);
}

INSTANTIATE_TEST_SUITE_P(Roads, AnEarlierPlayersClaimsAnsweredLateTest, testing::ValuesIn(lateRoads()), kRowName);

}  // namespace
}  // namespace lumora
