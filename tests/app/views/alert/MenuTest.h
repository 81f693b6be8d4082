// A fixture for the dialogs behind the farm's portrait and side menu.
#pragma once

#include "app/views/home/FarmTest.h"
#include "devserver/Account.h"
#include "devserver/StandIn.h"

namespace lumora {

class MenuTest : public FarmTest {
 protected:
  struct Setup {
    int level = 12;
    std::string onlineRules = "{}";
    std::function<void(devserver::Account&)> account = [](devserver::Account&) {};
  };

  drive::Driver& begin() { return begin(Setup{}); }

  /// Starts on the farm of a player who is through the tutorial.
  drive::Driver& begin(const Setup& setup) {
    start({.farm = saveWith({pet(setup.level)}), .prepareServer = [&setup](devserver::StandIn& server) {
             server.setOnlineRules(setup.onlineRules);
             server.editAccount(setup.account);
           }});
    arrive();
    return driver();
  }

  /// Waits for the farm, and closes what greets the player there.
  void arrive() {
    driver().until("HomeScene");
    closeDialogsAfter(2);
  }

  /// Lets time pass behind a dialog, where the farm gives no hints.
  void idle(double seconds) {
    press("btnProfile");
    closeDialogsAfter(seconds);
  }

  void closeDialogsAfter(double seconds) {
    driver().wait(seconds);
    alertRoot().popAllAlertLayer();
    driver().wait(0.5);
  }
};

}  // namespace lumora
