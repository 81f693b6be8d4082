/*
 * Checks what becomes of the farm's state on its ways in and out: the save file, the upload, the
 * restore of an uploaded farm and the pull from the server. Tests feed in replies through
 * answerWith() or didDownloadComplete(), then compare wallet, roster and counters. Three rules run
 * through them: a number out of range is brought within its bounds, a garbled field leaves the old
 * value alone, and what is restored can be saved and uploaded again.
 */
#include <set>

#include "app/models/guide/GuideManager.h"
#include "app/models/login/LoginManager.h"
#include "app/models/pet/FarmSync.h"
#include "app/models/pet/PetTest.h"
#include "app/models/pet/PlayerFlags.h"
#include "app/models/pet/battle/BattleRules.h"
#include "app/models/pet/battle/Plunder.h"
#include "app/models/pet/battle/Tower.h"
#include "app/models/pet/farm/EggShop.h"
#include "app/models/pet/farm/Production.h"
#include "app/models/pet/farm/Staff.h"
#include "app/models/pet/reddiamond/Activities.h"
#include "app/models/pet/reddiamond/Cashout.h"
#include "app/models/pet/reddiamond/RedDiamondRewards.h"
#include "app/models/pet/reddiamond/SeatBoxes.h"
#include "app/models/pet/social/Invitations.h"
#include "app/models/pet/social/Mailbox.h"
#include "app/models/pet/wallet/ClaimDoubts.h"
#include "app/models/pet/wallet/DiamondLedger.h"
#include "app/models/sign/SignManager.h"
#include "app/utils/ZyTime.h"
#include "devserver/Account.h"

namespace lumora {
namespace {

using SyncTest = PetTest;

TEST_F(SyncTest, AFirstSessionEarnsWhileAwayAndOutlivesItsSaveFile) {
  for (int egg = 0; egg < 3; ++egg) {
    const PetPtr pet = roster().getPet(1, PetState::kHatched);
    pets().eggs().buyPetByGold(1, true);
    pet->state = PetState::kNormal;
    roster().setPetGotFlag(pet);
  }
  // In the order of purchase: the first two merge into the level 2 hunter, the third is recycled.
  const PetList hatched = roster().getPetDatas();
  const PetPtr hunter = roster().merge(hatched[0], hatched[1]).pet;
  roster().setPetWork(hunter);
  roster().recycle(hatched[2]);
  pets().staff().setStockmanLevelUp();
  pets().production().getProductSpeed();
  roster().savePetDatas();
  // Three eggs at rising prices, 200 back for the recycled pet and 1000 for the stockman's
  // level-up: 12000 - 649 + 200 - 1000 is 10551.
  const double gold = 12000 - (200 + 216 + 233) + 200 - 1000;

  quitAndReturn(3600);
  const int64_t away = ZyTime::GetCurrentTime() - save().getValueForKey(petkey::kExitHomeTime);
  EXPECT_NEAR(away, 3600, 2);
  const OfflineData income = pets().production().calOfflineData(away, true);
  // Level 2 brings 10200 in 26.1667 s, and 27 per cent of that is paid.
  EXPECT_NEAR(income.score / static_cast<double>(away), 105.248, 0.001);
  EXPECT_EQ(income.detail.at(0).data->id, hunter->id);
  // The upload has to be complete before the save file is removed below, as the server's copy is
  // then all that the farm can be restored from.
  pets().sync().requestUpload();
  settle();
  EXPECT_FALSE(pets().sync().hasUnsentChanges());

  std::filesystem::remove(save().getGameStatePath());
  killAndRestart();
  EXPECT_TRUE(pets().flags().isReInstallPlayer());
  EXPECT_TRUE(gMgr->getGuideManager().isMainlineGuideFinish());
  EXPECT_DOUBLE_EQ(wallet().getGold(), gold + income.score);
  EXPECT_EQ(pets().staff().getStockmanData().level, 2);
  // The fourth price after 200, 216 and 233: the count of eggs bought came back too, or the price
  // would be 200 again.
  EXPECT_EQ(pets().eggs().getGoldPrice(1).price, 251);
  ASSERT_EQ(roster().records().size(), 1u);
  EXPECT_EQ(roster().records()[0]->level, 2);
  EXPECT_EQ(roster().records()[0]->property, hunter->property);
}

TEST_F(SyncTest, APlayerClimbsRaidsSignsInAndCashesOut) {
  seat({10, 10, 9});
  const TowerFloorData floor = pets().tower().getTowerNpcDatas()[0];
  pets().tower().saveTowerData(floor.ID, floor.tReward);

  Heard matched(EVENT_RESPONSE_MATCH_PLUNDER_DATA);
  Heard reported(EVENT_RESPONSE_FINISH_PLUNDER);
  const std::vector<MailData> mails = pets().mailbox().getMailDatas().value();
  const MailData report = *std::ranges::find(mails, MailKind::kPlunderReport, &MailData::t);
  pets().plunder().requestMatchPlunderData(report.pid);
  settle();
  EXPECT_EQ(matched.at(0).data.warDatas.size(), 3u);
  pets().plunder().plunderOfflineUser(report.id);
  pets().plunder().requestFinishPlunder(matched[0].data.player.pid, 4.5e6);
  settle();
  EXPECT_TRUE(reported.at(0).ok());

  server.editAccount([](devserver::Account& account) { account.redDiamond = 10000; });
  Heard drawn(EVENT_RESPONSE_GET_SIGN_DRAW_AWARD);
  pets().rewards().requestGetSignDrawAward(1);
  pets().cashout().requestRedPacketPullData();
  settle();
  EXPECT_EQ(drawn.at(0).data.items.size(), 1u);
  EXPECT_EQ(gMgr->getSignManager().getSignInfo().rdSignDay, 1);
  // Read after the draw, whose prize may have changed it, so that the difference below is the
  // cash-out's 10000 alone.
  const int64_t balance = wallet().getRedDiamond();
  pets().cashout().requestBrelCashout(99, kBrelAuthWX);
  settle();
  EXPECT_EQ(wallet().getRedDiamond(), balance - 10000);
  EXPECT_EQ(pets().cashout().getRedPacketData()->onceOpt, 1);
  EXPECT_EQ(pets().cashout().findTier(99)->level, TierLimits::kUsedUp);

  // From here on the values come from the save. The floor's first opponent must have the same
  // stats as before.
  quitAndReturn(0);
  EXPECT_EQ(pets().tower().getTowerNpcDatas()[0].warDatas[0]->stats(), floor.warDatas[0]->stats());
  EXPECT_EQ(pets().tower().getPassedTowerId(), 1);
  EXPECT_EQ(wallet().getTrial(), 100);
  EXPECT_EQ(pets().plunder().getPlunderCount(), 9);
  EXPECT_TRUE(pets().plunder().isTodayPlunded(report.id));
}

// Level 30 is the player's, and of the purchases at levels 9 and 10 only the one at 10 is sent.
// The seated box appears nowhere in the upload. The expected text is parsed and dumped again, so
// that its spacing does not count.
TEST_F(SyncTest, TheUploadLeavesOutBoxesAndOldPurchases) {
  pets().boxes().makeBox(*seat({30})[0], 0, BoxSyncFlag::kAccepted);
  for (const int level : {9, 10}) pets().eggs().addEggBought(level, true, false);
  pets().sync().requestUpload();
  settle();
  EXPECT_EQ(
      server.account().upload.dump(),
      json(R"({"player": {"level": 30}, "feeder": {"level": 1}, "stockman": {"level": 1}, "hatchery": {"level": 1},
                     "total": {"gold": 12000, "storage": 0, "trial": 0},
                     "boughts": [{"level": 10, "gCount": 1, "dCount": 0}]})")
          .dump());
}

// The pet of level 4 seated before gives way to the restored ones. The row of level 400 is dropped
// and leaves no gap: ids 7, 2 and 9 take seats 1 to 3. The boxes follow with the next free ids, 10
// to 12: one of quality 0 for dwnBoxCount, then two of quality 2 for the row with t 2 and c 2.
// They take level 6, as the player has.
TEST_F(SyncTest, ARestoreSeatsThePetsAndThenTheBoxes) {
  seat({4});
  pets().sync().didDownloadComplete(json(R"({"player": {"level": 6}, "feeder": {"level": 0}, "total": {"trial": 3},
      "pets": [{"id": 7, "level": 6}, {"id": 2, "level": 1}, {"id": 30, "level": 400}, {"id": 9, "level": 2}],
      "dwnBoxCount": 1, "lhBoxs": [{"t": 2, "c": 2}]})"));
  std::vector<std::array<int64_t, 4>> seats;
  for (const PetPtr& pet : roster().records()) {
    seats.push_back({pet->seatId, pet->id, pet->level, pet->isBox() ? pet->quality : -1});
    EXPECT_TRUE(pet->isPet() || pet->boxFlag() == BoxSyncFlag::kAccepted);
  }
  EXPECT_EQ(seats, (decltype(seats){
                       {1, 7, 6, -1}, {2, 2, 1, -1}, {3, 9, 2, -1}, {4, 10, 6, 0}, {5, 11, 6, 2}, {6, 12, 6, 2}}));
  // A level of 0 is raised to 1. Gold is absent from a total that is otherwise well formed, and so
  // reads as 0.
  EXPECT_EQ(pets().staff().getFeederData().level, 1);
  EXPECT_EQ(wallet().getGold(), 0);
  EXPECT_EQ(wallet().getTrial(), 3);
}

// The save is loaded first, so that there is something to keep. A total that is no object leaves
// the gold at 77, where a well-formed one without gold would set it to 0.
TEST_F(SyncTest, ARestoreKeepsWhatItsReplyHasGarbled) {
  loadSave(R"({"kGold": 77, "feederlevel": 3, "mypetdatas": [{"id": 1, "level": 4, "seatId": 1}]})");
  pets().sync().didDownloadComplete(
      json(R"({"total": "x", "feeder": {"level": "x"}, "pets": 5, "lhBoxs": [{"c": 9}]})"));
  EXPECT_EQ(wallet().getGold(), 77);
  EXPECT_EQ(pets().staff().getFeederData().level, 3);
  EXPECT_EQ(roster().getTopPetLevel(), 4);
}

// With -1000 read as 0, the price of a level 1 egg is that of a first purchase. The count of level
// 2 is already the largest int, and one more purchase leaves it there instead of wrapping below
// zero.
TEST_F(SyncTest, APurchaseCountBelowZeroInARestoreReadsAsNone) {
  const double newPrice = pets().eggs().getGoldPrice(1).price;
  pets().sync().didDownloadComplete(
      json(R"({"boughts": [{"level": 1, "gCount": -1000, "dCount": -3}, {"level": 2, "gCount": 2147483647}]})"));
  EXPECT_EQ(pets().eggs().getGoldPrice(1).price, newPrice);
  EXPECT_EQ(pets().eggs().getEggBoughtData(1)->dCount, 0);
  pets().eggs().addEggBought(2, true, false);
  EXPECT_EQ(pets().eggs().getEggBoughtData(2)->gCount, 2147483647);
}

// The pet's id is the largest int64_t, after which no higher one could be given. It gets a new id
// instead, and the two boxes and the pet made later count on from that.
TEST_F(SyncTest, ARestoreReadsNoAmountBelowZeroAndNoIdAtTheEndOfItsRange) {
  pets().sync().didDownloadComplete(json(R"({"total": {"gold": -1e9, "storage": -5, "trial": -7},
      "pets": [{"id": 9223372036854775807, "level": 3}], "dwnBoxCount": 2})"));
  EXPECT_EQ(wallet().getGold(), 0);
  EXPECT_EQ(wallet().getStorage(), 0);
  EXPECT_EQ(wallet().getTrial(), 0);
  std::vector<PetId> ids;
  for (const PetPtr& pet : roster().records()) ids.push_back(pet->id);
  ASSERT_THAT(ids, testing::SizeIs(3));
  EXPECT_GT(ids[0], 0);
  EXPECT_EQ(ids[1], ids[0] + 1);
  EXPECT_EQ(ids[2], ids[0] + 2);
  EXPECT_GT(roster().getPet(1)->id, ids[2]);

  pets().sync().requestUpload();
  settle();
  EXPECT_EQ(server.account().upload["total"].dump(), R"({"gold":0,"storage":0,"trial":0})");
}

// The save keeps numbers as doubles, which hold whole numbers exactly only up to 2^53: an id past that would be read
// back as another's.
TEST_F(SyncTest, ARestoredPetWhoseIdIsNoneOrAnothersOrTooHighGetsOneOfItsOwn) {
  pets().sync().didDownloadComplete(json(R"({"pets": [{"id": 9223372036854775807, "level": 3},
      {"id": 9007199254740992, "level": 3}, {"id": -3, "level": 2}, {"level": 2}, {"id": 7, "level": 1},
      {"id": 7, "level": 1}], "dwnBoxCount": 1})"));
  // Made after the restore, so that the check for distinct ids covers new pets as well. The eight
  // are six restored pets, one box and this one.
  roster().getPet(1);
  const auto ids = [&] {
    std::vector<PetId> listed;
    for (const PetPtr& pet : roster().records()) listed.push_back(pet->id);
    return listed;
  };
  const std::vector<PetId> before = ids();
  ASSERT_THAT(before, testing::SizeIs(8));
  // The first row with id 7 keeps it; the second is given another.
  EXPECT_EQ(before[4], 7);
  EXPECT_EQ(std::set(before.begin(), before.end()).size(), before.size());
  for (const PetId id : before) EXPECT_TRUE(id > 0 && id < kWholeLimit<PetId>) << id;

  // The ids pass through the save and its doubles here, and have to come back unchanged.
  quitAndReturn(0);
  EXPECT_EQ(ids(), before);
}

// Both ends are tried: the lowest diamond balance reads as 0, and 1e30 red diamonds as the limit.
// The draw then adds to a streak pulled as the largest int, and the sign count must not wrap below
// zero.
TEST_F(SyncTest, APulledStreakOrBalanceAtTheEndOfItsRangeOverflowsNoSum) {
  answerWith(R"({"sign": {"total": 2147483647}, "total": {"diamond": -9223372036854775808, "rDiamond": 1e30}})");
  pets().sync().requestPullData();
  settle();
  EXPECT_EQ(wallet().getDiamond(), 0);
  EXPECT_EQ(wallet().getRedDiamond(), kWholeLimit<int64_t>);
  SignManager& sign = gMgr->getSignManager();
  sign.signDrawSuccess(1);
  EXPECT_GT(sign.activity().getSignCount(), 0);

  // Spending 10 from a balance of 0 is turned down in the call itself, with the message that there
  // are not enough diamonds, so no settle() is needed.
  const SendResult spend =
      pets().diamonds().requestChangeDiamond({.actId = kDiamondBuyEgg, .chgValue = -10, .level = 1});
  EXPECT_FALSE(spend);
  EXPECT_EQ(spend.message, "钻石不足");
}

// The retry of a day's draw in doubt counts the day after the pulled one.
TEST_F(SyncTest, APulledSignDayAtTheEndOfItsRangeOverflowsNoSum) {
  // Puts the draw of day 1 in doubt, as a lost reply would. Only then does the answer of already
  // drawn, given below, count as a success and move the day on.
  pets().doubts().settle({"signIn2", 1}, Reply::kTransportFailure, {});
  answerWith(R"({"sign": {"day": 2147483647}})");
  pets().sync().requestPullData();
  settle();
  answerWith("{}", RedDiamondRewards::kAlreadyDrawn);
  pets().rewards().requestGetSignDrawAward(1);
  settle();
  const std::optional<int> day = gMgr->getSignManager().getSignInfo().rdSignDay;
  ASSERT_TRUE(day);
  EXPECT_GT(*day, 0);
  // The pulled day is read as kWholeLimit<int> at most, so the day after it is the highest value
  // allowed.
  EXPECT_LE(*day, kWholeLimit<int> + 1);
}

// Both sides of the comparison are bounded: the player's own counts, taken from the pull, and the
// limits of a tier. Below zero reads as 0, and the largest int64_t as kWholeLimit.
TEST_F(SyncTest, TheCountsThatACashOutLimitIsCheckedAgainstAreNoneBelowZero) {
  answerWith(R"({"loginDayTl": -9223372036854775808, "adTl": -5})");
  pets().sync().requestPullData();
  settle();
  EXPECT_EQ(pets().flags().getLoginDay(), 0);
  EXPECT_EQ(gMgr->getAdManager().getAdTotal(), 0);
  const auto option = fromJsonOr<TierOption>(json(R"({"loginDayTl": 9223372036854775807, "adTl": -5})"));
  EXPECT_EQ(option.loginDayTl, kWholeLimit<int64_t>);
  EXPECT_EQ(option.adTl, 0);
}

// The same six numbers go into each time field in turn. Those past the range, such as 2^64, 2^53 +
// 1 or -1e300, end at the limit of their sign, and an ordinary time passes through unchanged.
TEST_F(SyncTest, EveryTimeFromOutsideIsReadWithinTheRangeOfATime) {
  constexpr int64_t kLimit = kWholeLimit<int64_t>;
  const std::pair<std::string_view, int64_t> ends[] = {
      {"-9223372036854775808", -kLimit}, {"9223372036854775807", kLimit},
      {"18446744073709551616", kLimit},  {"-1e300", -kLimit},
      {"9007199254740993", kLimit},      {"1800000000", 1'800'000'000}};
  for (const auto& [end, expected] : ends) {
    const auto at = [end](std::string_view name) { return json(fmt::format(R"({{"{}": {}}})", name, end)); };
    const auto activity = fromJsonOr<TimedActivity>(at("endTp"));
    const auto cooling = fromJsonOr<TimedActivity>(at("rcEndTp"));
    const auto friendRow = fromJsonOr<FriendRow>(at("inviteTp"));
    const auto seen = fromJsonOr<FriendRow>(at("loginTp"));
    const int64_t times[] = {fromJsonOr<MailData>(at("tp")).tp,
                             fromJsonOr<CashoutOrder>(at("tp")).tp,
                             friendRow.inviteTp,
                             seen.loginTp,
                             activity.endTp,
                             cooling.rcEndTp,
                             fromJsonOr<TierOption>(at("endTp")).endTp};
    for (const int64_t time : times) EXPECT_EQ(time, expected) << end;

    // The switch's time of registering, which the days since then are counted from.
    answerWith(fmt::format(R"({{"pid": 1, "ct": {}}})", end));
    gMgr->getLoginManager().requestSwitch();
    settle();
    EXPECT_EQ(gMgr->getLoginManager().getRegisterTime(), expected) << end;
    const int days = gMgr->getLoginManager().getRegisterDay();
    // Counting days from a time at either limit must not wrap round: the far past gives at least
    // 1, and the positive times here at most 1.
    EXPECT_TRUE(expected > 0 ? days <= 1 : days >= 1) << end;
  }
}

// A number for IDCard or a string for loginDayTl is garbled and keeps the old value. The empty
// reply is well formed but lacks the fields, which clears them and sets the login days to 0.
TEST_F(SyncTest, APullClearsWhatIsMissingButNotWhatIsGarbled) {
  pets().flags().setPlayerIDCard("110101199001010000");
  answerWith(R"({"IDCard": 5, "loginDayTl": "x", "rdBox": 1, "ljbData": true})");
  pets().sync().requestPullData();
  settle();
  EXPECT_TRUE(pets().flags().getPlayerIDCard() && pets().activities().getRdBoxData() && pets().cashout().getLjbData());
  EXPECT_EQ(pets().flags().getLoginDay(), 1);

  answerWith("{}");
  pets().sync().requestPullData();
  settle();
  EXPECT_FALSE(pets().flags().getPlayerIDCard() || pets().activities().getRdBoxData() || pets().cashout().getLjbData());
  EXPECT_EQ(pets().flags().getLoginDay(), 0);
}

// Good values are set first; then each bad reply answers a whole round of requests, and the values
// must outlast it. The replies are a null, an array, an object with no fields and one whose fields
// have wrong types. Unlike the identity card in the test above, a balance that is missing keeps
// its value.
TEST_F(SyncTest, NoEmptyOrGarbledReplyWipesAGoodValue) {
  // Sent before answerWith() is first called, so the invitation code comes from the server's own
  // account.
  pets().invitations().requestGetInviteData();
  settle();
  pets().cashout().setAlipayData("me@example.com", "我");
  pets().diamonds().setTotalData({.diamond = 50, .rDiamond = 900});
  const PetData box{.id = 99};
  for (const char* data : {"null", "[1]", "{}", R"({"diamond": "x", "rDiamond": [], "total": {"diamond": true},
      "addRd": {}, "count": "x", "index": 1e99, "rds": [{}], "cfg": 1, "opt": [2], "opts": [1, {}], "ach": "x",
      "achs": 3, "childs": [[]], "mails": "x", "pets": [{"level": "x"}], "player": 2, "fund": {"recvIds": 1}, "sign": 1})"}) {
    answerWith(data);
    pets().sync().requestPullData();
    pets().diamonds().requestGetDiamond();
    // The balance is still 50 afterwards: a change of 1 counts only when a reply states the new
    // balance, and is not added on the client's own account.
    pets().diamonds().requestChangeDiamond({.actId = kDebugAddDiamond, .chgValue = 1});
    pets().flags().requestAttest("", "");
    pets().plunder().requestMatchPlunderData();
    pets().mailbox().requestPullMails();
    pets().mailbox().requestRCMailAttachment({.id = 1});
    pets().invitations().requestGetInviteData();
    pets().invitations().requestRecInviteAchieve(1, 1);
    pets().invitations().requestGetCwdFriendCount(1);
    pets().invitations().requestGetFriends();
    pets().rewards().requestRecvMergePetReward(1, 1);
    pets().rewards().requestRecvMergePetRw(1, 1, true);
    pets().rewards().requestGetSignDrawAward(1);
    pets().rewards().requestSignAdAward(1, 1);
    pets().rewards().requestRecvTaskRw(TaskId::kMergePet, TaskType::kDaily);
    pets().rewards().requestRegisterRw();
    pets().activities().requestRecRdBoxRw();
    pets().activities().requestGetRdDrawData();
    pets().activities().requestRecRdDrawRw();
    pets().activities().requestGetHongzuanbonus(99);
    pets().activities().requestRotDraw();
    pets().activities().requestRichPointData(1, BoardMove::kByThrow);
    pets().boxes().requestRecRdDpBoxRw(box);
    pets().cashout().requestRedPacketPullData();
    pets().cashout().requestWxCashout(1, 1);
    pets().cashout().requestGetLjbCode();
    settle();
    EXPECT_EQ(wallet().getDiamond(), 50) << data;
    EXPECT_EQ(wallet().getRedDiamond(), 900) << data;
    EXPECT_EQ(pets().invitations().getInviteInfoData()->code, server.account().invitation.code) << data;
    EXPECT_EQ(pets().cashout().getAlipayData()->name, "我") << data;
  }
}

}  // namespace
}  // namespace lumora
