// Mini games; game 202 is the super turret.
#include "app/network/socket/proto/ProtoModules.h"

namespace lumora {
namespace {

// DataRhythm ties the last types together: an event id, the conditions to check and the actions to
// run, with seq giving the order. Both bounds of a condition count, so min 3 and max 5 admit 3, 4
// and 5.
constexpr std::string_view kShared = R"(.GameInfo {
  id 0 : integer
  name 1 : string
  desc 2 : string
  playdesc 3 : string # how to play
  configVersion 4 : integer # of the prizes
  newPlayerCount 5 : integer
  settleCount 6 : integer
  seq 7 : integer
}

# One turret settlement.
.SettleInfo {
  baseGold 0 : integer
  shotCount 1 : integer
  gold 2 : integer # 0 when nothing dropped
  deltaGold 3 : integer # negative when nothing dropped
}

# One turret prize row.
.AwardInfo {
  id 0 : integer
  showName 1 : string
  lianziId 2 : integer
  rate 3 : integer
  newPlayerOdds 4 : integer
  normalOdds 5 : integer
  newPlayerWeight 6 : integer
  normalWeight 7 : integer
  message 8 : string
}

.DataMiniGame202Info {
  date 0 : integer # of the upload
  roundTimes 1 : integer
  dayRoundTimes 2 : integer
}

.DataCondition {
  id 0 : integer
  min 1 : integer # inclusive
  max 2 : integer # inclusive
}

.DataAction {
  id 0 : integer
  operateKey 1 : string
  paramsJson 2 : string
}

.DataRhythm {
  id 0 : integer
  seq 1 : integer # order of execution
  eventId 2 : integer # the moment that triggers it
  conditionList 3 : *DataCondition
  actionList 4 : *DataAction
}
)";

// DataMiniGame202Info travels both ways: the configuration reply brings it and a settlement sends
// it. The settlement also carries a seq, and its reply has one as well. One request can hold
// several SettleInfo rows.
constexpr std::string_view kClient = R"(
minigame_get_gamelist 21300 {
  request {}
  response {
    code 0 : integer
    games 1 : *GameInfo
  }
}

minigame_game202_get_config 21301 {
  request {
    configVersion 0 : integer # the one held
  }
  response {
    code 0 : integer
    awards 1 : *AwardInfo
    minigame202Info 2 : DataMiniGame202Info
  }
}

minigame_game202_settle 21302 {
  request {
    settles 0 : *SettleInfo
    seq 1 : integer
    minigame202Info 2 : DataMiniGame202Info
  }
  response {
    code 0 : integer
    seq 1 : integer
  }
}

minigame_game202_drop_config 21303 {
  request {
    uid 0 : integer
  }
  response {
    code 0 : integer
    thythmList 1 : *DataRhythm
  }
}
)";

}  // namespace

const ProtoModule& minigame_proto() {
  // The server's text holds only the shared types and a closing line break; in the client's text
  // the break comes from the start of kClient.
  static const ProtoModule module{joinTexts({kShared, kClient}), joinTexts({kShared, "\n"})};
  return module;
}

}  // namespace lumora
