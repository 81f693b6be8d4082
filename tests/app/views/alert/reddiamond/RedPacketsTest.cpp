#include <fmt/format.h>

#include "RedDiamondTest.h"
#include "app/models/pet/reddiamond/Activities.h"
#include "app/models/pet/wallet/ClaimDoubts.h"
#include "app/models/pet/wallet/DiamondLedger.h"
#include "app/utils/MsgManager.h"
#include "app/utils/NetworkManager.h"
#include "app/utils/NumberText.h"
#include "app/views/alert/reddiamond/NewPetHongzuanAlertLayer.h"
#include "app/views/alert/reddiamond/RegisterHongzuanAlertLayer.h"
#include "support/RecordingNativeSide.h"

namespace lumora {
namespace {

using RedPacketsTest = RedDiamondTest;

TEST_F(RedPacketsTest, ANewPlayerIsGreetedWithAPacketThatPaysOnce) {
  drive::Driver& game = start();
  game.until("HomeFrameLayer");
  game.until("RegisterHongzuanAlertLayer");
  watchVideo("btnOpen");
  ASSERT_GT(held(), 0);
  // Nothing else has paid this player, so the whole balance is the packet's prize.
  EXPECT_EQ(game.text("labRmb"), getRmbStr(static_cast<double>(held())));
  press("btnOK");
  EXPECT_FALSE(game.shows("RegisterHongzuanAlertLayer"));

  game.restart();
  game.until("HomeFrameLayer");
  // Absence can't be waited for with `until`, so the dialog gets two seconds in which it could
  // come up.
  game.wait(2);
  EXPECT_FALSE(game.shows("RegisterHongzuanAlertLayer"));
}

// Past the second day nothing offers the packet again: a claim of it left in doubt goes by itself, for the one video,
// also when the reply to that send is lost in turn, and is shown once.
TEST_F(RedPacketsTest, APacketInDoubtWhoseOfferIsGoneIsPaidByItselfForItsVideo) {
  const struct {
    const char* how;
    // Seconds until the next start; 0 stays in the same run.
    double later;
    bool lostAgain;
  } cases[] = {{"500", 2 * 86400.0, false}, {"refuse", 2 * 86400.0, false}, {"500", 0, false}, {"500", 0, true}};
  for (const auto& [how, later, lostAgain] : cases) {
    SCOPED_TRACE(fmt::format("{} and {} s later{}", how, later, lostAgain ? ", lost again" : ""));
    drive::Driver& game = start();
    game.until("RegisterHongzuanAlertLayer");
    game.server().fail("newRecvRd", how);
    watchVideo("btnOpen");
    game.wait(1);
    press("RegisterHongzuanAlertLayer/btnClose");
    ASSERT_FALSE(game.server().account().newcomerPacketTaken);
    // Read after the first video, so that an equal count at the end shows the resend added none.
    const int64_t videos = game.server().account().videos;

    if (later > 0) {
      game.restart(later);
      game.until("HomeFrameLayer");
    } else {
      // The dialog is offered once a run: the network coming back sends it.
      if (lostAgain) {
        // This send is paid but its reply is lost, so the claim stays in doubt and the next
        // network event has to send it a third time.
        game.server().fail("newRecvRd", "lose-reply");
        sendMsg(EVENT_NETWORK_STATUS_CHANGE, {kCCNetworkStatusReachableViaWiFi});
        game.wait(3);
        ASSERT_TRUE(pets().doubts().inDoubt({"newRecvRd"}));
      }
      sendMsg(EVENT_NETWORK_STATUS_CHANGE, {kCCNetworkStatusReachableViaWiFi});
    }
    game.wait(3);
    EXPECT_TRUE(game.server().account().newcomerPacketTaken) << "not sent again";
    EXPECT_EQ(game.server().account().videos, videos);
    EXPECT_EQ(held(), game.server().account().redDiamond);
    EXPECT_GT(held(), 0);
    EXPECT_EQ(game.text("GotItemAlertLayer/labValue"), getRmbStr(static_cast<double>(held())));
    game.back();
    game.wait(0.5);
    EXPECT_FALSE(game.shows("GotItemAlertLayer")) << "shown twice";
    EXPECT_FALSE(game.shows("RegisterHongzuanAlertLayer"));
    EXPECT_FALSE(pets().doubts().inDoubt({"newRecvRd"}));
    // A key left in the save would bring the settled claim back at a later start.
    EXPECT_FALSE(game.save().contains("kClaimsInDoubt"));
    stop();
  }
}

TEST_F(RedPacketsTest, TheHomeFiguresFollowEveryChangeOfTheBalances) {
  drive::Driver& game = begin();
  // The order matters: the second row spends from the balances that the first one set.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"asked for",
       [&] {
         game.server().editAccount([](Account& account) {
           account.redDiamond = 123456;
           account.diamond = 77;
         });
         // The edit touches the server's account alone; this ask brings it to the game.
         pets().diamonds().requestGetDiamond();
       }},
      {"spent on the fund", [] { pets().activities().requestHongzuanInvest(); }},
  };
  for (const auto& [change, make] : changes) {
    make();
    game.wait(0.5);
    EXPECT_EQ(held(), game.server().account().redDiamond) << change;
    EXPECT_EQ(game.text("HomeMainLayer/labRmb"), getRmbStr(static_cast<double>(held()), "")) << change;
    EXPECT_EQ(game.text("HomeFrameLayer/labDiamond"),
              getNumberStr(static_cast<double>(game.server().account().diamond)))
        << change;
  }
}

TEST_F(RedPacketsTest, ALowLevelPaysAtOnceAndAHigherOneMultipliedForAVideo) {
  drive::Driver& game = begin();
  showNewPetHongzuanAlert(3);
  EXPECT_EQ(game.text("labCount"), "+0.03元");
  EXPECT_FALSE(game.shows("btnRecv/nodeVideo"));
  // The delayed reply keeps the first claim on its way while the second tap lands, which must send
  // nothing.
  game.server().fail("recvMergePetRw", "delay=1");
  press("btnRecv");
  press("btnRecv");
  game.until("imgYlq");
  EXPECT_EQ(calls("recvMergePetRw").size(), 1);
  EXPECT_EQ(held(), 300);
  game.back();
  game.wait(0.5);

  showNewPetHongzuanAlert(6);
  EXPECT_EQ(game.text("labCount"), "+0.04元");
  watchVideo("btnRecv");
  // The 300 from level 3 and 450 for this level.
  EXPECT_EQ(held(), 750);
  EXPECT_FALSE(game.shows("btnRecv"));
}

TEST_F(RedPacketsTest, ALevelThatWasPaidBeforeLeavesOnlyOkAndClosingUploads) {
  // Level 4, shown below, is under this mark and so counts as paid already.
  drive::Driver& game = begin([](Account& account) { account.highestPacketLevel = 12; });
  showNewPetHongzuanAlert(999);
  EXPECT_FALSE(alertRoot().isExistsAlert());

  showNewPetHongzuanAlert(4);
  press("btnRecv");
  EXPECT_FALSE(game.shows("btnRecv"));
  EXPECT_FALSE(game.shows("imgYlq"));
  // Empties the recorded requests, so that only an upload made by closing is counted.
  game.server().takeRequests();
  press("btnOK");
  EXPECT_EQ(calls("updateData").size(), 1);
}

TEST_F(RedPacketsTest, OnAndroidTheCloseButtonComesAfterThreeSeconds) {
  drive::Driver& game = begin();
  {
    // The Android side lasts only while the dialog opens; the button's delay is settled then and
    // runs on after this block.
    const RecordingNativeSide phone(Platform::kAndroid);
    showRegisterHongzuanAlert();
  }
  // Looks at 2.8 and 3.2 seconds, 0.2 on either side of the three-second mark.
  game.wait(2.8);
  EXPECT_FALSE(game.shows("RegisterHongzuanAlertLayer/btnClose"));
  game.wait(0.4);
  press("RegisterHongzuanAlertLayer/btnClose");
  EXPECT_FALSE(game.shows("RegisterHongzuanAlertLayer"));
}

}  // namespace
}  // namespace lumora
