// The claims whose prizes the balances tell, and the claims of a known amount beside them, for the tables that
// drive them together.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "SeatBoxesTest.h"
#include "app/models/Managers.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/advertisement/AdTasks.h"
#include "app/models/pet/FarmSync.h"
#include "app/models/pet/farm/Roster.h"
#include "app/models/pet/reddiamond/Activities.h"
#include "app/models/pet/reddiamond/Cashout.h"
#include "app/models/pet/reddiamond/RedDiamondRewards.h"
#include "app/models/pet/social/Invitations.h"
#include "app/models/pet/social/Mailbox.h"
#include "app/models/sign/SignManager.h"
#include "app/utils/ZyTime.h"

namespace lumora {
namespace {

/// A claim whose amount the game knows as it goes: what the server must hold for it, and the claim.
struct KnownAmount {
  const char* name;
  const char* method;
  std::function<void(drive::Driver&)> prepare;
  std::function<void()> claim;
  /// Asks the record that shows the claim paid; none where no record shows it.
  std::function<void()> record = {};
  /// The record that its lost reply asks at once, refused where the claim's retry is to settle it.
  const char* askedOnLoss = nullptr;
  /// Whether a lost reply leaves it in doubt, for its retry or its record to settle; a merge's is the balances' alone.
  bool doubted = true;
  /// Whether it waits, refused, while a seat box in doubt waits for the balances that are to judge it: a day's task,
  /// the draw and its doubling, and the sign activity's rewards, whose doubt can end without its outcome known (the day
  /// turned, a later draw, the activity over), must not stand between the box's figure and those balances.
  bool waitsForTheBoxes = false;
  /// Whether no screen offers it again once its dialog is closed, so that the game sends it by itself.
  bool unoffered = false;
  /// Whether the server's own failure leaves it in doubt; a mail's is a plain refusal, and the mail stays to be taken.
  bool faultInDoubt = true;
};

/// Its reply is lost, and neither the balances nor the record that the loss asks at once tell of it.
inline void loseTheReplyOf(drive::Driver& game, const KnownAmount& claim) {
  game.server().fail(claim.method, "lose-reply");
  game.server().fail("getDiamond", "refuse");
  if (claim.askedOnLoss) game.server().fail(claim.askedOnLoss, "refuse");
}

constexpr int64_t kRedDiamondMail = 900;
constexpr std::string_view kAnotherClaimUnsettledText = "上一笔红钻操作尚未确认，请稍后再试";

inline void sendRedDiamondMail(drive::Driver& game) {
  game.server().editAccount([now = ZyTime::GetCurrentTime()](devserver::Account& account) {
    account.mails.push_back(
        {.id = kRedDiamondMail, .time = now, .title = "红钻补偿", .attachment = {{ItemId::kRedDiamond, 50}}});
  });
  gMgr->getPetManager().mailbox().requestPullMails();
}

// Tapped again, it is the mail that the open mailbox showed, also once a pull of the whole farm has emptied the list.
inline void claimRedDiamondMail() {
  static std::optional<MailData> shown;
  Mailbox& mailbox = gMgr->getPetManager().mailbox();
  const std::vector<MailData> mails = mailbox.getMailDatas().value_or(std::vector<MailData>{});
  if (const auto mail = std::ranges::find(mails, kRedDiamondMail, &MailData::id); mail != mails.end()) shown = *mail;
  ASSERT_TRUE(shown && shown->id == kRedDiamondMail);
  mailbox.requestRCMailAttachment(*shown);
}

const KnownAmount kKnownAmounts[] = {
    {"AndTheSignInDraw", "signIn2", [](drive::Driver&) {},
     [] { gMgr->getPetManager().rewards().requestGetSignDrawAward(1); },
     // The pull's sign day, moved since the draw went, shows it taken.
     [] { gMgr->getPetManager().sync().requestPullData(); }, nullptr, /*doubted=*/true, /*waitsForTheBoxes=*/true},
    {"AndTheDoubling",
     "signInRetOpenAd2",
     [](drive::Driver&) { gMgr->getPetManager().rewards().requestGetSignDrawAward(1); },
     [] { gMgr->getPetManager().rewards().requestSignAdAward(1, 1); },
     {},
     nullptr,
     /*doubted=*/true,
     /*waitsForTheBoxes=*/true,
     /*unoffered=*/true},
    {"AndTheTwoDayReward", "rcSignActivityReward",
     [](drive::Driver& game) {
       game.server().editAccount([](devserver::Account& account) { account.sign.count = 2; });
       gMgr->getSignManager().activity().requestContinuousSignData();
     },
     [] { gMgr->getSignManager().activity().requestRecSignActReward(2); },
     [] { gMgr->getSignManager().activity().requestContinuousSignData(); }, nullptr, /*doubted=*/true,
     /*waitsForTheBoxes=*/true},
    {"AndAFundDay", "recvFundItem",
     [](drive::Driver& game) {
       game.server().editAccount([](devserver::Account& account) {
         account.loginDays = std::max<int64_t>(account.loginDays, 3);
         account.fund = {.bought = true, .loginDaysBefore = account.loginDays - 3, .received = {1}};
       });
       gMgr->getPetManager().activities().requestHongzuanInvestData();
     },
     [] { gMgr->getPetManager().activities().requestGetHongzuanbonus(2); },
     [] { gMgr->getPetManager().activities().requestHongzuanInvestData(); }},
    {"AndACashout", "redPacketWxCashout",
     [](drive::Driver& game) {
       game.server().editAccount([](devserver::Account& account) {
         account.redDiamond = 60'000;
         account.videos = 5;
         account.levelSeen = 12;
       });
       gMgr->getPetManager().diamonds().requestGetDiamond();
     },
     [] { gMgr->getPetManager().cashout().requestWxCashout(99, 1); },
     [] { gMgr->getPetManager().cashout().requestRedPacketPullData(); }},
    {"AndAMail", "rcMailAttachment", sendRedDiamondMail, claimRedDiamondMail,
     [] { gMgr->getPetManager().mailbox().requestPullMails(); }, "pullMails", /*doubted=*/true,
     /*waitsForTheBoxes=*/false, /*unoffered=*/false, /*faultInDoubt=*/false},
    {"AndADayTask",
     "recvDayTaskRw",
     [](drive::Driver&) {
       for (int step = 0; step < 2; ++step) gMgr->getAdManager().tasks().taskProgressUp(TaskId::kFrogRw);
     },
     [] { gMgr->getPetManager().rewards().requestRecvTaskRw(TaskId::kFrogRw, TaskType::kDaily); },
     {},
     nullptr,
     /*doubted=*/true,
     /*waitsForTheBoxes=*/true},
    {"AndAnInviteAchievement", "rcInviteAchieve",
     [](drive::Driver& game) {
       game.server().editAccount(aFriendInvited);
       gMgr->getPetManager().invitations().requestGetInviteData();
     },
     [] { gMgr->getPetManager().invitations().requestRecInviteAchieve(1, 5); }},
    {"AndANewLevelPacket",
     "recvMergePetRw",
     [](drive::Driver&) {},
     [] { gMgr->getPetManager().rewards().requestRecvMergePetRw(6, 5, true); },
     {},
     nullptr,
     /*doubted=*/true,
     /*waitsForTheBoxes=*/false,
     /*unoffered=*/true},
    {"AndAMerge",
     "rcWtMergePetRw",
     [](drive::Driver&) {},
     [] {
       PetManager& pets = gMgr->getPetManager();
       pets.rewards().requestRecvMergePetReward(pets.roster().getTopPetLevel() - 1, 7);
     },
     {},
     nullptr,
     /*doubted=*/false},
};

/// Whether its answer comes, or is lost and its retry answered "done already", or lost and its record, asked again,
/// shows it paid; or is lost and stays in doubt while the other is settled, its own retry settling it after (a merge's
/// the balances alone).
enum class KnownRoad { kAnswered, kFoundDoneByItsRetry, kSettledByItsRecord, kLost };

constexpr KnownRoad kKnownRoads[] = {KnownRoad::kAnswered, KnownRoad::kFoundDoneByItsRetry,
                                     KnownRoad::kSettledByItsRecord, KnownRoad::kLost};

/// Whether the claim has that road.
inline bool hasRoad(const KnownAmount& claim, KnownRoad road) {
  switch (road) {
    case KnownRoad::kAnswered:
    case KnownRoad::kLost:
      return true;
    case KnownRoad::kFoundDoneByItsRetry:
      return claim.doubted;
    case KnownRoad::kSettledByItsRecord:
      return claim.doubted && bool(claim.record);
  }
  return false;
}

[[maybe_unused]] constexpr std::array kKnownRoadNames{"Answered", "FoundDoneByItsRetry", "SettledByItsRecord", "Lost"};

/// What a prize of `amount` red diamonds shows.
inline std::string prizeText(int64_t amount) { return getRmbStr(static_cast<double>(amount)); }

struct PrizeInDoubt;

/// The steps of the claims below, for the tables that drive them.
class PrizesTest : public TwoSeatBoxesTest {
 public:
  /// Arrives where `prize` is claimed, with `known` made ready to claim: the dialogs that greet the player closed, and
  /// the calls of `prize` and the prizes shown counted from here.
  drive::Driver& arriveForBoth(const PrizeInDoubt& prize, const KnownAmount& known);

  /// Claims `known`, its send meeting the faults made ready for it: it is left in doubt, its failure told, and its
  /// dialogs closed.
  void claimIntoDoubt(const KnownAmount& known) {
    toastsSeen_.clear();
    known.claim();
    watch(0.5);
    ASSERT_TRUE(pets().doubts().idInDoubt(known.method));
    EXPECT_FALSE(toastsSeen_.empty()) << "the known claim's failure untold";
    closeDialogs();
  }

  using TwoSeatBoxesTest::arriveWithTwoBoxes;
  using TwoSeatBoxesTest::begin;
  using TwoSeatBoxesTest::closeDialogs;
  using TwoSeatBoxesTest::driver;
  using TwoSeatBoxesTest::heldOfKind;
  using TwoSeatBoxesTest::leaveSevenInDoubt;
  using TwoSeatBoxesTest::press;
  using TwoSeatBoxesTest::refuseBalancesTwice;
  using TwoSeatBoxesTest::watchVideo;
};

/// A claim whose prize only the balances tell, as it is left in doubt and then sent again.
struct PrizeInDoubt {
  const char* name;
  const char* method;
  /// A seat box, on seat 7: the farm that holds it is the one to arrive on.
  bool onASeat;
  void (*arrive)(PrizesTest&);
  /// Meets `fault`, with its record and the balances that follow refused, as is their first ask again.
  void (*leaveInDoubt)(PrizesTest&, const char* fault);
  /// Sends it again, which asks no second video, unless it is settled already.
  void (*openAgain)(PrizesTest&);
  /// Whether the server holds it as paid, and the screen what it shows after.
  void (*paid)(PrizesTest&);
  /// Claims it for its video, as a player does, with no fault of its own.
  void (*claim)(PrizesTest&) = nullptr;
};

template <size_t kKind>
constexpr PrizeInDoubt seatBox() {
  return {kSeatBoxKinds[kKind].name,
          kSeatBoxKinds[kKind].method,
          true,
          [](PrizesTest& test) { test.arriveWithTwoBoxes(kSeatBoxKinds[kKind]); },
          [](PrizesTest& test, const char* fault) { test.leaveSevenInDoubt(kSeatBoxKinds[kKind], fault); },
          [](PrizesTest& test) {
            // Settled by the balances already, it has left its seat.
            if (!gMgr->getPetManager().roster().getPetDataById(7)) return;
            test.press("seat7");
            test.press(kSeatBoxKinds[kKind].button);
            EXPECT_FALSE(test.driver().shows("ADTestAlertLayer")) << "a second video";
          },
          [](PrizesTest& test) {
            EXPECT_FALSE(gMgr->getPetManager().roster().getPetDataById(7));
            // The server holds the boxes of the kind that the farm shows: box 8, and any dropped since.
            const PetList pets = gMgr->getPetManager().roster().getPetDatas(false);
            EXPECT_EQ(test.heldOfKind(kSeatBoxKinds[kKind].quality), std::ranges::count_if(pets, [](const PetPtr& pet) {
                        return pet->isBox() && pet->quality == kSeatBoxKinds[kKind].quality;
                      }));
          },
          [](PrizesTest& test) {
            test.press("seat7");
            test.watchVideo(kSeatBoxKinds[kKind].button);
          }};
}

/// The box or the wheel, opened from the farm: its record shows the rest that the claim began.
template <devserver::TimedActivity devserver::Account::*kActivity>
constexpr PrizeInDoubt timedActivity(const char* name, const char* method) {
  constexpr bool kBox = kActivity == &devserver::Account::box;
  return {name,
          method,
          false,
          [](PrizesTest& test) { test.begin(); },
          [](PrizesTest& test, const char* fault) {
            test.press(kBox ? "nodeRdBox/button" : "nodeRdDraw/button");
            test.driver().server().fail(kBox ? "rcRdBox" : "rcRdDraw", fault);
            test.driver().server().fail(kBox ? "getRdBoxData" : "getRdDrawData", "refuse");
            test.refuseBalancesTwice();
            test.watchVideo("btnVideo");
            test.driver().wait(2.5);
            test.closeDialogs();
          },
          [](PrizesTest& test) {
            test.press(kBox ? "nodeRdBox/button" : "nodeRdDraw/button");
            test.press("btnVideo");
            EXPECT_FALSE(test.driver().shows("ADTestAlertLayer")) << "a second video";
          },
          [](PrizesTest& test) { EXPECT_EQ((test.driver().server().account().*kActivity).left, 9); },
          [](PrizesTest& test) {
            test.press(kBox ? "nodeRdBox/button" : "nodeRdDraw/button");
            test.watchVideo("btnVideo");
          }};
}

inline drive::Driver& PrizesTest::arriveForBoth(const PrizeInDoubt& prize, const KnownAmount& known) {
  prize.arrive(*this);
  drive::Driver& game = driver();
  known.prepare(game);
  game.wait(1);
  // A draw made without its dialog is shown on the farm.
  closeDialogs();
  game.wait(0.5);
  closeDialogs();
  calls(prize.method);
  prizesSeen_.clear();
  return game;
}

const PrizeInDoubt kPrizesInDoubt[] = {
    seatBox<0>(),
    seatBox<1>(),
    timedActivity<&devserver::Account::box>("RedDiamondBox", "rcRdBox"),
    timedActivity<&devserver::Account::wheel>("RedDiamondWheel", "rcRdDraw"),
};

}  // namespace
}  // namespace lumora
