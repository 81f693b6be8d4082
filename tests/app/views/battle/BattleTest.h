// A fixture with a player who is strong enough for raids and the tower.
#pragma once

#include "app/models/Managers.h"
#include "app/models/login/LoginManager.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/farm/Roster.h"
#include "app/models/pet/save/PetSave.h"
#include "app/models/pet/save/SaveKeys.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/uikit/Application.h"
#include "app/views/fight/FightMainLayer.h"
#include "base/Json.h"
#include "devserver/Account.h"
#include "devserver/StandIn.h"
#include "support/DialogTest.h"

namespace lumora {

// The usual order is begin, then raidOn, then fight, because raidOn takes its pets from the roster
// of the running game.
class BattleTest : public DialogTest {
 protected:
  static constexpr int64_t kRivalId = 47110815;
  static constexpr double kLongestFight = 600;

  /// Starts on a farm with pets of these levels and 100 diamonds.
  drive::Driver& begin(std::vector<int> levels = {12, 11, 10, 9, 8}, drive::Driver::Options options = {}) {
    // Seats count from 1 and double as ids, and the property cycles through the seats: 2, 3, 1, 2,
    // 3 for five pets. A farm or a prepareServer already in the options is replaced.
    PetList records;
    for (int seat = 1; int level : levels) {
      records.push_back(std::make_shared<PetData>(PetData{.id = seat,
                                                          .type = 2,
                                                          .level = level,
                                                          .picId = level,
                                                          .seatId = seat,
                                                          .property = PetElement{seat % 3 + 1}}));
      ++seat;
    }
    options.farm.emplace().set("mypetdatas", toJson(records));
    options.prepareServer = [](devserver::StandIn& server) {
      server.editAccount([](devserver::Account& account) { account.diamond = 100; });
    };
    drive::Driver& game = start(std::move(options));
    game.until("HomeScene");
    return game;
  }

  static PetManager& pets() { return gMgr->getPetManager(); }

  template <class Destination>
  void enter(const Destination& destination, std::string_view shown) {
    // The condition itself does the work: enterScene is tried again until it reports success. The
    // second that follows matters when one fight replaces another, since the old layer has the
    // same name and could satisfy the search at once.
    driver().waitFor("the last fade to end", [&] { return app->enterScene(destination); });
    driver().wait(1);
    driver().until(shown);
  }

  // The levels become the rival's pets in the given order, so the first level belongs to index 0
  // of kRival in the rounds.
  static FightParams raidOn(std::vector<int> levels) {
    OfflineUserData rival{.player = {.pid = kRivalId}};
    for (int level : levels) rival.warDatas.push_back(pets().roster().createPetData(level));
    return {.fightMode = FightMode::kPlunder, .himData = rival};
  }

  /// With the default line-up.
  void fight(const FightParams& params) {
    // Called for its effect on the line-up, as the result is dropped; it has to come before the
    // scene that fights with that line-up.
    pets().battle().getCanWarPetDatas(params.fightMode);
    enter(params, "FightMainLayer");
  }

  // Needed in each fight, because the automatic mode does not carry over to the next one.
  void fightToTheEnd() {
    driver().tap("btnAuto");
    driver().until("FightResultAlertLayer", kLongestFight);
  }

  // Looked up afresh on each call, since every fight has its own layer; a kept reference would
  // still mean the earlier fight.
  const FightRounds& rounds() { return driver().node<FightMainLayer>("FightMainLayer").rounds(); }

  /// The video that a button has opened, to its end and a second beyond.
  void watchVideo() {
    driver().until("ADTestAlertLayer/btnClose");
    press("ADTestAlertLayer/btnClose");
    driver().wait(1);
  }
};

}  // namespace lumora
