// A fixture for the dialogs behind the farm's portrait and side menu.
#pragma once

#include "app/views/home/FarmTest.h"
#include "devserver/Account.h"
#include "devserver/StandIn.h"
#include "engine/widget/EditBox.h"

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
    click("btnProfile");
    closeDialogsAfter(seconds);
  }

  void closeDialogsAfter(double seconds) {
    driver().wait(seconds);
    alertRoot().popAllAlertLayer();
    driver().wait(0.5);
  }

  /// A click, and the pause in which a button takes no other.
  void click(std::string_view target) {
    driver().tap(target);
    driver().wait(0.4);
  }

  void openFromMenu(std::string_view entry) {
    if (driver().node(entry).worldBox().center().x < 0) click("btnMenu");
    click(entry);
  }

  /// Types over what the field holds.
  void fill(std::string_view field, std::string_view text) {
    driver().node<EditBox>(field).setText("");
    click(field);
    driver().type(text);
  }

  bool isEnabled(std::string_view button) { return driver().node<Widget>(button).isEnabled(); }
  bool toasted(const std::string& text) { return driver().shows("ToastRootLayer/text=" + text); }

  /// The parameters of each call of that method since the last time asked.
  std::vector<Json> calls(std::string_view method) {
    std::vector<Json> found;
    for (const auto& call : driver().server().takeRequests()) {
      if (call.method == method) found.push_back(call.params);
    }
    return found;
  }
};

}  // namespace lumora
