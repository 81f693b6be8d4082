#include "drive/driver/Farm.h"

#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/save/PetSave.h"
#include "app/utils/GameStateConfig.h"
#include "base/JsonFields.h"
#include "base/Runtime.h"
#include "common/LaunchState.h"
#include "devserver/Account.h"
#include "devserver/StandIn.h"
#include "drive/driver/DriveError.h"

namespace lumora::drive {
namespace {

GameState saveFile(std::string_view name) {
  return GameState(GameState::Options::standard(runtime().writablePath / name));
}

/// The farm's own members that go to the other two stores, and not into the pet save.
constexpr std::string_view kUserDefaults = "userDefaults";
constexpr std::string_view kToday = "today";
/// Members of the stand-in's account, for what the server alone keeps: balances, counts of videos and days.
constexpr std::string_view kStandIn = "standIn";

GameState petSave() {
  const std::string environment = gLaunch ? gLaunch->LaunchSrvPath : LaunchState().LaunchSrvPath;
  return saveFile("lm_" + environment + ".data");
}

}  // namespace

void plantFarm(Json values, devserver::StandIn& server) {
  if (!values.isObject()) throw DriveError("a farm must be a JSON object");
  const Json userDefaults = values[kUserDefaults];
  Json today = values[kToday];
  const Json standIn = values[kStandIn];
  values.erase(kUserDefaults);
  values.erase(kToday);
  values.erase(kStandIn);
  server.editAccount([&standIn](devserver::Account& account) {
    if (standIn.isObject()) readJson(standIn, account);
    // An earlier upload of a higher level would be restored over this farm.
    account.upload = nullptr;
    account.newcomerPacketTaken = true;
  });

  // The login clears the pet save of anybody whose id it has not seen before.
  const devserver::Account account = server.account();
  const GameState userFile = saveFile(kUserDefaultFileName);
  Json user = userFile.exists() ? userFile.load().value_or(Json()) : Json();
  user.set(kPid.name, account.pid);
  user.set(kUuid.name, account.uuid);
  user.set("kAgreeSrvAndSct", true);
  for (const auto& [key, value] : userDefaults.members()) user.set(key, value);
  // The day's counts hold while they were written today.
  if (today.isObject()) today.set("lastTime", runtime().clock.seconds());
  const bool saved =
      userFile.save(user) && petSave().save(values) && (!today.isObject() || saveFile(kTodayDataFileName).save(today));
  if (!saved) throw DriveError("cannot write the farm's save files");
}

Json readFarm() {
  GameState::flushAll();
  // A running game keeps its farm in the file of the server it started on, whatever the server panel has chosen since.
  const GameState file =
      gMgr ? GameState(GameState::Options::standard(gMgr->getPetManager().save().getGameStatePath())) : petSave();
  auto values = file.load();
  if (!values) throw DriveError("there is no pet save yet");
  return std::move(*values);
}

}  // namespace lumora::drive
