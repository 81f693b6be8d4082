// The pet save file from outside: planted before a game starts, and read while it runs.
#pragma once

#include "base/Json.h"

namespace lumora::devserver {
class StandIn;
}

namespace lumora::drive {

/// Makes the saves of a player whom the stand-in knows, with `values` as the pet save. Needs a Runtime. The members
/// "userDefaults" and "today", when given, are added to the player's settings and to the day's counts;
/// "standIn" members are written into the stand-in's account.
void plantFarm(Json values, devserver::StandIn& server);

/// The pet save's table, once the writes that are pending have been made.
Json readFarm();

}  // namespace lumora::drive
