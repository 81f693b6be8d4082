// A fixture for the dialogs that are opened from the farm. Its pets rest, so its gold stands still.
#pragma once

#include "app/models/pet/farm/EggShop.h"
#include "app/models/pet/farm/Staff.h"
#include "app/views/home/FarmTest.h"
#include "devserver/Account.h"

namespace lumora {

class FarmDialogTest : public FarmTest {
 protected:
  struct Farm {
    /// One pet for each, from seat 1 on.
    std::vector<int> levels{20};
    double gold = 1e30;
    int64_t diamonds = 1000;
    /// Of the feeder, the stockman and the hatchery.
    int facilityLevel = 7;
    /// The stand-in's documents, where they matter.
    std::string onlineRules;
    std::string channelDocument;
  };

  drive::Driver& begin(const Farm& setup) {
    std::vector<PetData> records;
    for (const int level : setup.levels) records.push_back(pet(level));
    Json save = saveWith(std::move(records));
    save.set("kGold", setup.gold);
    for (const char* key : {"feederlevel", "stockmanlevel"}) save.set(key, setup.facilityLevel);
    save.set("hatcherylevel", std::min(setup.facilityLevel, 100));

    const auto prepare = [&setup](devserver::StandIn& server) {
      server.editAccount([&setup](devserver::Account& account) { account.diamond = setup.diamonds; });
      if (!setup.onlineRules.empty()) server.setOnlineRules(setup.onlineRules);
      if (const auto document = Json::parse(setup.channelDocument)) server.setChannelDocument(*document);
    };
    play(std::move(save), {.prepareServer = prepare}).wait(2);
    closeDialogs();
    return driver();
  }

  static double gold() { return pets().wallet().getGold(); }
  static int64_t diamonds() { return pets().wallet().getDiamond(); }

  void pressSeat(const PetData& record) { press(seat(record.seatId)); }

  /// Buys an egg that takes many minutes to hatch.
  PetPtr buyEgg() {
    press("btnStore");
    press("egg15/btnGold");
    closeDialogs();
    return pets().roster().records().back();
  }

  /// Asks for the recommended egg with empty pockets.
  void buyWithoutGold() {
    pets().wallet().addGold(-gold());
    press("btnBuy");
  }

  bool hasPlayed(const std::string& sound) { return std::ranges::count(driver().engine().audio().played(), sound) > 0; }
};

}  // namespace lumora
