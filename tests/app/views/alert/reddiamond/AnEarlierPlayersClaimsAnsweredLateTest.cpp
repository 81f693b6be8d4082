// Claims of an earlier player answered after another player has logged in: whatever the answer, the player who is
// logged in now sees no prize of it, no toast and no figure of it, and their own claims of the kind still go.

#include <string>
#include <vector>

#include "RedDiamondTest.h"
#include "app/models/Managers.h"
#include "app/models/login/LoginManager.h"
#include "app/models/pet/FarmSync.h"
#include "app/models/pet/PlayerFlags.h"
#include "app/models/pet/reddiamond/RedDiamondRewards.h"
#include "app/models/pet/wallet/ClaimDoubts.h"

namespace lumora {
namespace {

/// The earlier player's claim whose answer comes late.
enum class Claim { kAttestation, kDraw, kDoubling };

struct LateRoad {
  friend void PrintTo(const LateRoad& road, std::ostream* out) { *out << road.name; }
  std::string name;
  Claim claim;
  /// Whether the new player's own record fails meanwhile.
  bool recordFails;
  /// A fault of the game's that the row shows, which skips it.
  const char* fault = nullptr;
};

std::vector<LateRoad> lateRoads() {
  const std::pair<Claim, const char*> claims[] = {
      {Claim::kAttestation, "Attestation"}, {Claim::kDraw, "SignInDraw"}, {Claim::kDoubling, "SignInDoubling"}};
  std::vector<LateRoad> all;
  for (const auto& [claim, claimName] : claims) {
    for (const auto& [fails, failsName] : {std::pair{false, "TheirRecordFirst"}, {true, "TheirRecordFailing"}}) {
      all.push_back({.name = std::string("TheEarlierPlayers") + claimName + "Late" + failsName,
                     .claim = claim,
                     .recordFails = fails});
    }
  }
  return all;
}

class AnEarlierPlayersClaimsAnsweredLateTest : public RedDiamondTest, public testing::WithParamInterface<LateRoad> {
 protected:
  static const char* methodOf(Claim claim) {
    switch (claim) {
      case Claim::kAttestation:
        return "realNameAuth";
      case Claim::kDraw:
        return "signIn2";
      case Claim::kDoubling:
        return "signInRetOpenAd2";
    }
    return "";
  }
  void send(Claim claim) {
    switch (claim) {
      case Claim::kAttestation:
        pets().flags().requestAttest("我", "110101199001011234");
        break;
      case Claim::kDraw:
        pets().rewards().requestGetSignDrawAward(1);
        break;
      case Claim::kDoubling:
        pets().rewards().requestSignAdAward(1, 1);
        break;
    }
  }
  /// What the claim needs first: the doubling, today's draw.
  void prepare(Claim claim) {
    if (claim != Claim::kDoubling) return;
    pets().rewards().requestGetSignDrawAward(1);
    watch(2);
    closeDialogs();
  }
};

// The claim goes for the earlier player, another logs in and their record comes, then the claim's answer: nothing of it
// shows to the new player, nothing of theirs is left in doubt by it, and the figures are the server's.
TEST_P(AnEarlierPlayersClaimsAnsweredLateTest, ShowsTheNewPlayerNothing) {
  const LateRoad& road = GetParam();
  if (road.fault) GTEST_SKIP() << road.fault;
  drive::Driver& game = begin([](Account& account) { account.birthYear.reset(); });
  game.wait(2);
  prepare(road.claim);
  game.server().fail(methodOf(road.claim), "delay=6");
  send(road.claim);
  game.wait(1);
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
}

INSTANTIATE_TEST_SUITE_P(Roads, AnEarlierPlayersClaimsAnsweredLateTest, testing::ValuesIn(lateRoads()), kRowName);

}  // namespace
}  // namespace lumora
