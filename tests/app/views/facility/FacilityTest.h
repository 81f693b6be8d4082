// A fixture that starts on the farm of a player who has finished the tutorial.
#pragma once

#include "app/configs/rows/PetRows.h"
#include "app/models/Managers.h"
#include "app/models/advertisement/RewardedVideo.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/farm/EggShop.h"
#include "app/models/pet/farm/Roster.h"
#include "app/models/pet/farm/Staff.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "base/Json.h"
#include "devserver/Account.h"
#include "devserver/StandIn.h"
#include "engine/Engine.h"
#include "engine/widget/Button.h"
#include "support/GameTest.h"

namespace lumora {

class FacilityTest : public GameTest {
 protected:
  struct Farm {
    /// One resting pet for each, from seat 1 on.
    std::vector<int> levels{20};
    double gold = 1e30;
    int64_t diamonds = 1000;
    /// Of the feeder, the stockman and the hatchery.
    int facilityLevel = 7;
  };

  drive::Driver& begin(const Farm& farm) {
    PetList records;
    for (const int level : farm.levels) {
      const int seat = static_cast<int>(records.size()) + 1;
      const int picId = picIdOfLevel(level).value_or(kLastBeastPicId);
      records.push_back(std::make_shared<PetData>(
          PetData{.id = seat, .type = 2, .level = level, .picId = picId, .seatId = seat, .property = Trait::kHammer}));
    }
    drive::Driver::Options options;
    Json& save = options.farm.emplace();
    save.set("mypetdatas", toJson(records));
    save.set("kLastPetId", std::ssize(records));
    save.set("kGold", farm.gold);
    save.set("feederlevel", farm.facilityLevel);
    save.set("stockmanlevel", farm.facilityLevel);
    save.set("hatcherylevel", std::min(farm.facilityLevel, 100));
    for (const char* key : {"isGuideFinish", "isAllGuideFinish", "kHongzuanAlertShowed", "kLjbAutoShowed"}) {
      save.set(key, true);
    }
    Json guides;
    for (const int step : {11, 12, 13, 14, 15, 16, 21, 22, 23, 24, 31, 32, 33, 94})
      guides.set(std::to_string(step), true);
    save.set("guideProgress", guides);
    options.prepareServer = [&farm](devserver::StandIn& server) {
      server.editAccount([&farm](devserver::Account& account) { account.diamond = farm.diamonds; });
    };
    drive::Driver& game = start(std::move(options));
    game.until("HomeFrameLayer");
    game.wait(2);
    closeDialogs();
    return game;
  }

  static PetManager& pets() { return gMgr->getPetManager(); }
  static double gold() { return pets().wallet().getGold(); }
  static int64_t diamonds() { return pets().wallet().getDiamond(); }

  /// Also those that open as others close.
  void closeDialogs() {
    do {
      alertRoot().popAllAlertLayer();
      driver().wait(1);
    } while (alertRoot().isExistsAlert());
  }

  /// Taps, and waits for a reply to come and for the button to take touches again.
  void press(std::string_view target) {
    driver().tap(target);
    driver().wait(0.4);
  }

  void watchVideo() {
    driver().until("ADTestAlertLayer/btnClose");
    press("ADTestAlertLayer/btnClose");
  }

  /// Taps the seat on which the pet or the egg stands.
  void pressSeat(const PetData& pet) { press("seat" + std::to_string(pet.seatId)); }

  /// Buys an egg that takes many minutes to hatch.
  PetPtr buyEgg() {
    press("btnStore");
    press("egg15/btnGold");
    closeDialogs();
    return pets().roster().records().back();
  }

  bool hasPlayed(const std::string& sound) { return std::ranges::count(driver().engine().audio().played(), sound) > 0; }
  bool isEnabled(std::string_view button) { return driver().node<Button>(button).isEnabled(); }
  bool showsText(const std::string& text) { return driver().shows("text=" + text); }
};

}  // namespace lumora
