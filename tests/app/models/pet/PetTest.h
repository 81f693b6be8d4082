// A fixture for the pet economy: a new player who has just logged in, with red diamonds open.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "app/models/pet/farm/Roster.h"
#include "app/models/pet/save/PetSave.h"
#include "app/models/pet/wallet/Wallet.h"
#include "support/ModelTest.h"

namespace lumora {

class PetTest : public ModelTest {
 protected:
  explicit PetTest(std::optional<double> replyTimeout = {});
  ~PetTest() override;

  Roster& roster() { return pets().roster(); }
  Wallet& wallet() { return pets().wallet(); }
  PetSave& save() { return pets().save(); }

  static Json json(std::string_view text) { return Json::parse(text).value(); }

  /// Puts a pet of each level on the next free seat.
  PetList seat(const std::vector<int>& levels);
  /// Loads the farm from a save table with just these keys.
  void loadSave(std::string_view table);

  /// Both log in again.
  void quitAndReturn(double secondsAway);
  void killAndRestart();

  /// From now on the player server gives this answer to every call, for replies that the stand-in would never make.
  void answerWith(std::string_view data, int code = 200);

 private:
  struct ScriptedServer;

  std::unique_ptr<ScriptedServer> scripted_;
};

}  // namespace lumora
