// A prize of the red-diamond box or the wheel found paid with its reply lost waits for the balances, and is held while
// a claim of a known amount before it is in doubt. Whatever befalls that claim (its retry refused again and again and
// its record failing, a kill while the prize is held, a restart, settled "done already" or by its record), each claim
// is paid once for its one video at most, each prize is shown once as the server paid it, the known amount never in
// the other's prize, every failure told, the figure the server's, and nothing left in doubt.
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "PrizesInDoubt.h"
#include "SeatBoxesTest.h"
#include "app/models/pet/wallet/ClaimDoubts.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/utils/MsgManager.h"
#include "common/GameState.h"

namespace lumora {
namespace {

/// What befalls the known claim while the prize is held behind it.
enum class Befalls {
  /// Its retry is answered "done already".
  kFoundDoneByItsRetry,
  /// Its record shows it paid.
  kSettledByItsRecord,
  /// Its retry and its record are refused again and again in this run; the game starts again with the network back.
  kRefusedForTheRun,
  /// The game dies while the prize is held; after the start the known claim is settled.
  kKilledWhileHeld,
  /// The game is started again while the prize is held.
  kRestarted,
  /// Midnight passes while the prize is held; the game starts again on the new day, and the known claim is settled by
  /// its record where it has one.
  kAcrossMidnight,
  /// As across midnight, but the game dies on the new day before anything waiting is written.
  kKilledAcrossMidnight,
  /// As across midnight, but the new day's first record of the farm is refused.
  kAcrossMidnightItsRecordLost,
};

constexpr std::array kBefallsNames{
    "FoundDoneByItsRetry", "SettledByItsRecord", "RefusedForTheRun",     "KilledWhileHeld",
    "Restarted",           "AcrossMidnight",     "KilledAcrossMidnight", "AcrossMidnightItsRecordLost"};

bool crossesMidnight(Befalls befalls) {
  return befalls == Befalls::kAcrossMidnight || befalls == Befalls::kKilledAcrossMidnight ||
         befalls == Befalls::kAcrossMidnightItsRecordLost;
}

struct HeldRow {
  KnownAmount known;
  PrizeInDoubt prize;
  Befalls befalls;
  /// A second prize claimed behind the same claim, held with the first.
  const PrizeInDoubt* second = nullptr;
};

void PrintTo(const HeldRow& row, std::ostream* out) {
  *out << row.known.name << " then " << row.prize.name << ", " << kBefallsNames.at(static_cast<size_t>(row.befalls))
       << (row.second ? ", two prizes" : "");
}

class HeldPrizeTest : public PrizesTest, public testing::WithParamInterface<HeldRow> {
 protected:
  /// The game dies at once: what waits to be written is lost.
  void kill() {
    GameState::abandonAll();
    restart();
  }

  void restart() {
    driver().restart();
    driver().until("HomeFrameLayer");
    watch(4);
    closeDialogs();
    driver().wait(0.5);
    closeDialogs();
  }
};

TEST_P(HeldPrizeTest, IsShownOnceWhenTheKnownClaimSettles) {
  const auto& [known, prize, befalls, second] = GetParam();
  drive::Driver& game = arriveForBoth(prize, known);
  const Account before = game.server().account();

  // The known claim is paid with its reply lost, and nothing tells of it.
  game.server().fail(known.method, "lose-reply");
  game.server().fail("getDiamond", "refuse");
  if (known.askedOnLoss) game.server().fail(known.askedOnLoss, "refuse");
  ASSERT_NO_FATAL_FAILURE(claimIntoDoubt(known));
  const int64_t knownPaid = game.server().account().redDiamond - before.redDiamond;
  ASSERT_NE(knownPaid, 0) << "the server did nothing";

  // Each prize is paid with its reply lost: found paid, it is held behind the known claim.
  std::vector<const PrizeInDoubt*> prizes{&prize};
  if (second) prizes.push_back(second);
  std::vector<int64_t> prizesPaid;
  for (const PrizeInDoubt* each : prizes) {
    const int64_t beforeIt = game.server().account().redDiamond;
    toastsSeen_.clear();
    game.server().fail(each->method, "lose-reply");
    each->claim(*this);
    watch(6);
    for (int waited = 0;
         waited < 30 && game.shows("HongzuanDrawAlertLayer/btnClose") && !isEnabled("HongzuanDrawAlertLayer/btnClose");
         ++waited) {
      watch(0.5);
    }
    EXPECT_FALSE(toastsSeen_.empty()) << "the prize's failure untold";
    closeDialogs();
    prizesPaid.push_back(game.server().account().redDiamond - beforeIt);
    ASSERT_GT(prizesPaid.back(), 0);
  }
  int64_t allPrizes = 0;
  for (const int64_t each : prizesPaid) allPrizes += each;

  switch (befalls) {
    case Befalls::kFoundDoneByItsRetry:
      known.claim();
      break;
    case Befalls::kSettledByItsRecord:
      known.record();
      break;
    case Befalls::kRefusedForTheRun:
      for (int attempt = 0; attempt < 4; ++attempt) {
        game.server().fail(known.method, "refuse");
        if (known.askedOnLoss) game.server().fail(known.askedOnLoss, "refuse");
        toastsSeen_.clear();
        known.claim();
        watch(3);
        EXPECT_FALSE(toastsSeen_.empty()) << "a refused retry untold, attempt " << attempt;
        closeDialogs();
      }
      watch(20);
      closeDialogs();
      // Held while the known claim is in doubt, the prize never shows with the other's amount in it.
      for (const std::string& shown : prizesSeen_) {
        EXPECT_TRUE(std::ranges::count(prizesPaid, shown, prizeText) > 0 || shown == prizeText(knownPaid))
            << shown << " shown in the run";
      }
      restart();
      if (!known.unoffered) known.claim();
      break;
    case Befalls::kKilledWhileHeld:
      kill();
      if (!known.unoffered) known.claim();
      break;
    case Befalls::kRestarted:
      restart();
      if (!known.unoffered) known.claim();
      break;
    case Befalls::kAcrossMidnight:
    case Befalls::kKilledAcrossMidnight:
    case Befalls::kAcrossMidnightItsRecordLost:
      game.clock().advance(static_cast<double>(ZyTime::getOneDayRemainTime(ZyTime::GetCurrentTime()) - 1));
      watch(3);
      closeDialogs();
      if (befalls == Befalls::kAcrossMidnightItsRecordLost) game.server().fail("pullData", "refuse");
      befalls == Befalls::kKilledAcrossMidnight ? kill() : restart();
      // A day's task is offered no more on the next day: the game settles yesterday's claim by itself.
      if (known.record) {
        known.record();
      } else if (!known.unoffered && known.method != std::string_view("recvDayTaskRw")) {
        known.claim();
      }
      break;
  }
  watch(6);
  closeDialogs();
  EXPECT_FALSE(pets().doubts().idInDoubt(known.method)) << "the known claim left in doubt";
  // A prize's own retry, where it is left, goes without a second video.
  for (const PrizeInDoubt* each : prizes) {
    if (!pets().doubts().idInDoubt(each->method)) continue;
    each->openAgain(*this);
    watch(8);
    closeDialogs();
  }
  watch(8);
  closeDialogs();

  const Account after = game.server().account();
  for (const PrizeInDoubt* each : prizes) {
    // The new day gives the box and the wheel their whole count again: the payment is told by the figures below.
    if (!crossesMidnight(befalls)) each->paid(*this);
    EXPECT_FALSE(pets().doubts().idInDoubt(each->method));
  }
  EXPECT_EQ(after.videos, before.videos + static_cast<int64_t>(prizes.size())) << "a second video";
  EXPECT_EQ(after.redDiamond, before.redDiamond + knownPaid + allPrizes) << "paid twice";
  SCOPED_TRACE(fmt::format("the known claim paid {}, the prizes {}; shown: {}", knownPaid, fmt::join(prizesPaid, ", "),
                           fmt::join(prizesSeen_, ", ")));
  std::multiset<std::string> paid{prizeText(knownPaid)};
  for (const int64_t each : prizesPaid) {
    EXPECT_GE(std::ranges::count(prizesSeen_, prizeText(each)), 1) << prizeText(each) << ": a prize not shown";
    paid.insert(prizeText(each));
  }
  for (const std::string& shown : prizesSeen_) {
    const auto found = paid.find(shown);
    EXPECT_NE(found, paid.end()) << shown << " shown, not paid or shown twice";
    if (found != paid.end()) paid.erase(found);
  }
  EXPECT_EQ(game.text("HomeMainLayer/labRmb"), getRmbStr(static_cast<double>(held()), ""));
  expectSettled();
}

std::vector<HeldRow> heldRows() {
  std::vector<HeldRow> rows;
  for (const KnownAmount& known : kKnownAmounts) {
    if (!known.doubted) continue;
    for (const PrizeInDoubt& prize : {kPrizesInDoubt[2], kPrizesInDoubt[3]}) {
      for (const Befalls befalls :
           {Befalls::kFoundDoneByItsRetry, Befalls::kSettledByItsRecord, Befalls::kRefusedForTheRun,
            Befalls::kKilledWhileHeld, Befalls::kRestarted, Befalls::kAcrossMidnight, Befalls::kKilledAcrossMidnight,
            Befalls::kAcrossMidnightItsRecordLost}) {
        if (befalls == Befalls::kSettledByItsRecord && !known.record) continue;
        rows.push_back({known, prize, befalls});
      }
    }
    // The box and the wheel both held behind it.
    for (const Befalls befalls : {Befalls::kFoundDoneByItsRetry, Befalls::kRefusedForTheRun, Befalls::kRestarted}) {
      rows.push_back({known, kPrizesInDoubt[2], befalls, &kPrizesInDoubt[3]});
    }
  }
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Claims, HeldPrizeTest, testing::ValuesIn(heldRows()), [](const auto& info) {
  return std::string(info.param.known.name).substr(3) + "Then" + info.param.prize.name +
         (info.param.second ? std::string("AndThe") + (info.param.second->name + 9) : std::string()) +
         kBefallsNames.at(static_cast<size_t>(info.param.befalls));
});

}  // namespace
}  // namespace lumora
