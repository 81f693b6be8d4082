// Feeds the input to the models' own handlers as the reply of one player-server method: its first line names the
// method, the rest is the reply's data, put into the reply text as it stands, so that a number keeps its spelling
// (2^63, 1e308, "12" in quotes). The name "account" puts the data into the stand-in's account instead, and the game
// then plays against the stand-in's own methods. All the models and the stand-in are set up once, as in the model
// tests, and a fresh game on the same install logs in every so many runs: in between, the runs pile up on one game,
// as the replies of a long session would. Each run makes its calls, lets the game add up what it read (the day's
// draw, an egg for diamonds, the roster's next id, the coin task's end), and then checks that every balance lies within
// its bounds, that of a seat box whose claim is on its way too, that every pet has an id of its own and that no error
// reached the error hook.
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <set>

#include "app/configs/AdPosition.h"
#include "app/configs/rows/RedDiamondRows.h"
#include "app/models/pet/FarmSync.h"
#include "app/models/pet/PlayerFlags.h"
#include "app/models/pet/battle/Plunder.h"
#include "app/models/pet/farm/Roster.h"
#include "app/models/pet/reddiamond/Activities.h"
#include "app/models/pet/reddiamond/Cashout.h"
#include "app/models/pet/reddiamond/RedDiamondRewards.h"
#include "app/models/pet/reddiamond/SeatBoxes.h"
#include "app/models/pet/social/Invitations.h"
#include "app/models/pet/social/Mailbox.h"
#include "app/models/pet/wallet/ClaimDoubts.h"
#include "app/models/pet/wallet/DiamondLedger.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/models/sign/SignManager.h"
#include "app/network/HttpClient.h"
#include "common/WallClock.h"
#include "devserver/Account.h"
#include "fuzz/Fuzzer.h"
#include "support/LoopbackServer.h"
#include "support/ModelTest.h"

namespace lumora {
namespace {

/// Answers every call to the player server with the reply text that the run has set.
struct ScriptedServer {
  ScriptedServer() {
    http.Post("/", [this](const httplib::Request&, httplib::Response& response) {
      const std::lock_guard lock(mutex);
      response.set_content(body, "application/json");
    });
    http.start();
  }

  void answer(std::string_view method, std::string_view data) {
    const std::lock_guard lock(mutex);
    body = fmt::format(R"({{"E":{},"F":"{}","D":{}}})", Reply::kSuccess, method, data);
  }

  std::mutex mutex;
  std::string body;
  LoopbackServer http;
};

class Harness : public ModelTest {
 public:
  /// RUNS_PER_GAME=1 in the environment gives each run a game of its own, to tell a finding that one reply makes
  /// from one that needs those before it.
  static int runsPerGame() {
    static const int runs = [] {
      const char* given = std::getenv("RUNS_PER_GAME");
      return given ? std::max(1, std::atoi(given)) : 50;
    }();
    return runs;
  }

  Harness() { login(); }
  ~Harness() override { run.errors.clear(); }

  void TestBody() override {}

  void feed(std::string_view method, std::string_view data) {
    const auto send = sends().find(method);
    if (send == sends().end()) return;
    // A login takes some 50 ms under the sanitizers, twenty runs' worth.
    if (runs_++ > 0 && runs_ % runsPerGame() == 0) {
      kill();
      login();
    }
    const size_t before = run.errors.errors().size();
    putClaimOnItsWay();
    if (method != kAccount) {
      scripted_.answer(method, data);
      gHttpClient->PlayerUrl = scripted_.http.host + "/";
    }
    send->second(*this, data);
    settle();
    addUp();
    settle();
    check(before);
  }

 private:
  using Send = void (*)(Harness&, std::string_view data);

  /// Not a method: the data's members replace those of the stand-in's account, and the game then logs in, restores,
  /// pulls and claims from the stand-in itself, whose methods add up what the account holds.
  static constexpr std::string_view kAccount = "account";

  static void playAgainstStandIn(Harness& h, std::string_view data) {
    const auto edits = Json::parse(data);
    if (!edits || !edits->isObject()) return;
    h.server.editAccount([&](devserver::Account& account) {
      Json record = toJson(account);
      for (const auto& [key, value] : edits->members()) record.set(key, value);
      account = fromJsonOr<devserver::Account>(record, account);
    });
    h.kill();
    h.login();
    gMgr->getLoginManager().requestDownload();
    h.settle();
    h.pets().sync().requestPullData();
    h.settle();
    Mailbox& mailbox = h.pets().mailbox();
    mailbox.requestPullMails();
    h.settle();
    for (const MailData& mail : mailbox.getMailDatas().value_or(std::vector<MailData>{})) {
      mailbox.requestRCMailAttachment(mail);
    }
    h.pets().diamonds().requestGetDiamond();
    h.pets().activities().requestRecRdBoxRw();
    h.pets().rewards().requestGetSignDrawAward(1);
    h.pets().plunder().requestMatchPlunderData();
  }

  /// How the game comes to make each call. Some read the same data twice, as a farm or a list and then as the reply
  /// to a claim on it.
  static const std::map<std::string_view, Send, std::less<>>& sends() {
    static const std::map<std::string_view, Send, std::less<>> table{
        {kAccount, playAgainstStandIn},
        {"switch", [](Harness&, std::string_view) { gMgr->getLoginManager().requestSwitch(); }},
        {"getData", [](Harness&, std::string_view) { gMgr->getLoginManager().requestDownload(); }},
        {"pullData",
         [](Harness& h, std::string_view) {
           h.pets().sync().requestPullData();
           h.pets().activities().requestHongzuanInvestData();
         }},
        {"pullMails", [](Harness& h, std::string_view) { h.pets().mailbox().requestPullMails(); }},
        {"rcMailAttachment",
         [](Harness& h, std::string_view) {
           Mailbox& mailbox = h.pets().mailbox();
           mailbox.requestPullMails();
           h.settle();
           for (const MailData& mail : mailbox.getMailDatas().value_or(std::vector<MailData>{})) {
             mailbox.requestRCMailAttachment(mail);
           }
         }},
        {"matchPlunderData", [](Harness& h, std::string_view) { h.pets().plunder().requestMatchPlunderData(); }},
        {"chgDiamond",
         [](Harness& h, std::string_view) {
           h.pets().diamonds().requestChangeDiamond({.actId = kDiamondBuyEgg, .chgValue = -10, .level = 1});
           h.settle();
           h.pets().diamonds().requestChangeDiamond({.actId = kDiamondAddOfflineRw, .chgValue = 10, .gold = 1000});
         }},
        {"getDiamond", [](Harness& h, std::string_view) { h.pets().diamonds().requestGetDiamond(); }},
        {"rcDwnBox",
         [](Harness& h, std::string_view data) {
           if (const auto farm = Json::parse(data)) h.pets().sync().didDownloadComplete(*farm);
           for (const PetPtr& pet : h.pets().roster().records()) {
             if (pet->isSkyDropBox()) h.pets().boxes().requestRecRdDpBoxRw(*pet);
           }
         }},
        {"getInviteChildList", [](Harness& h, std::string_view) { h.pets().invitations().requestGetFriends(); }},
        {"redPacketPullOrders", [](Harness& h, std::string_view) { h.pets().cashout().requestRedPacketOrders(); }},
        {"getChessData", [](Harness& h, std::string_view) { h.pets().activities().requestGetRDRichData(); }},
        {"rcRdBox", [](Harness& h, std::string_view) { h.pets().activities().requestRecRdBoxRw(); }},
        {"rcRdDraw", [](Harness& h, std::string_view) { h.pets().activities().requestRecRdDrawRw(); }},
        {"rotDw", [](Harness& h, std::string_view) { h.pets().activities().requestRotDraw(); }},
        {"signIn2", [](Harness& h, std::string_view) { h.pets().rewards().requestGetSignDrawAward(1); }},
        {"newRecvRd", [](Harness& h, std::string_view) { h.pets().rewards().requestRegisterRw(); }},
        {"recvMergePetRw", [](Harness& h, std::string_view) { h.pets().rewards().requestRecvMergePetRw(3, 1, true); }},
        {"signInRetOpenAd2", [](Harness& h, std::string_view) { h.pets().rewards().requestSignAdAward(1, 1); }},
        {"recvDayTaskRw",
         [](Harness& h, std::string_view) {
           h.pets().rewards().requestRecvTaskRw(TaskId::kMergePet, TaskType::kDaily);
         }},
        {"realNameAuth",
         [](Harness& h, std::string_view) { h.pets().flags().requestAttest("我", "110101199001011234"); }},
        {"buyFund", [](Harness& h, std::string_view) { h.pets().activities().requestHongzuanInvest(); }},
        {"chessThrowDice",
         [](Harness& h, std::string_view) { h.pets().activities().requestRichPointData(1, BoardMove::kByThrow); }},
        // The cash-outs read the same data first as the tiers' record.
        {"brlWithdraw",
         [](Harness& h, std::string_view) {
           h.pullCashout();
           h.pets().cashout().requestBrelCashout(kOneTimeCashoutId, kBrelAuthWX);
         }},
        {"redPacketWxCashout",
         [](Harness& h, std::string_view) {
           h.pullCashout();
           h.pets().cashout().requestWxCashout(kOneTimeCashoutId, 1);
         }},
        {"redPacketAlipayCashout",
         [](Harness& h, std::string_view) {
           h.pullCashout();
           h.pets().cashout().requestAliCashout("a@b.cn", "李雷", kOneTimeCashoutId, 1);
         }},
    };
    return table;
  }

  /// A seat box whose claim went unanswered: what other claims pay meanwhile moves the balance that it was sent with.
  static constexpr std::string_view kBoxOnItsWay = "rcLhBox";
  static constexpr int64_t kBoxOnItsWayId = 7;

  void putClaimOnItsWay() {
    ClaimDoubts& doubts = pets().doubts();
    const ClaimKey box{std::string(kBoxOnItsWay), kBoxOnItsWayId};
    if (!doubts.inDoubt(box)) doubts.send(box, [] { return SendResult{}; });
  }

  void pullCashout() {
    pets().cashout().requestRedPacketPullData();
    settle();
  }

  /// What the game adds to what it has read: the day's draw, a spend and a new pet.
  void addUp() {
    gMgr->getSignManager().signDrawSuccess(1);
    pets().diamonds().requestChangeDiamond({.actId = kDiamondBuyEgg, .chgValue = -10, .level = 1});
    pets().roster().getPet(1);
    pets().cashout().isNeedShowLjb();
  }

  void check(size_t errorsBefore) {
    const Wallet& wallet = pets().wallet();
    const auto isCount = [](int64_t value) { return value >= 0 && value <= kWholeLimit<int64_t>; };
    require(isCount(wallet.getDiamond()) && isCount(wallet.getRedDiamond()), "a balance out of bounds");
    for (const double amount : {wallet.getGold(), wallet.getStorage(), wallet.getTrial(), wallet.getRmb()}) {
      require(std::isfinite(amount) && amount >= 0, "an amount out of bounds");
    }
    std::set<PetId> ids;
    for (const PetPtr& pet : pets().roster().records()) {
      require(pet->id > 0 && pet->id <= kWholeLimit<PetId>, "a pet without an id that the save can keep");
      require(ids.insert(pet->id).second, "two pets of one id");
    }
    require(gMgr->getSignManager().activity().getSignCount() >= 0, "a streak below zero");
    const auto asSent = pets().doubts().asSent({std::string(kBoxOnItsWay), kBoxOnItsWayId});
    require(!asSent || !asSent->redDiamond || isCount(*asSent->redDiamond), "a balance in doubt out of bounds");
    const auto coinTaskEnd = pets().cashout().coinTaskEnd();
    require(!coinTaskEnd || *coinTaskEnd <= kLatestShownTime, "a coin task that ends past the calendar");
    if (run.errors.errors().size() > errorsBefore) throw std::logic_error(run.errors.errors().back());
  }

  ScriptedServer scripted_;
  int64_t runs_ = 0;
};

}  // namespace

void fuzz(std::string_view input) {
  static Harness harness;
  const size_t end = input.find('\n');
  if (end == std::string_view::npos) return;
  try {
    harness.feed(input.substr(0, end), input.substr(end + 1));
  } catch (const std::exception& error) {
    // libFuzzer shows the stack of an uncaught exception, but not what it says.
    fmt::print(stderr, "finding: {}\n", error.what());
    std::abort();
  }
}

}  // namespace lumora
