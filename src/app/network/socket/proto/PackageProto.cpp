// Gift packages: their kinds, what triggers them and how their offers change.
#include "app/network/socket/proto/ProtoModules.h"

namespace lumora {
namespace {

// `status` of a tier: -1 moved down, 0 unchanged, 1 moved up.
constexpr std::string_view kShared = R"(.DataFixedGold {
  pid 0 : integer
  endTimestamp 1 : integer
  gid 2 : integer
  price 3 : integer
  status 4 : integer
  level 5 : integer
}

.DataGoldItems {
  pid 0 : integer
  endTimestamp 1 : integer
  gid 2 : integer
  level 3 : integer
  status 4 : integer
}

.DataRandomGold {
  .Item {
    id 0 : integer
    count 1 : integer
  }
  pid 0 : integer
  endTimestamp 1 : integer
  gid 2 : integer
  diamond 3 : integer # to open one more
  items 4 : *Item
  level 5 : integer
  status 6 : integer
}

.DataOutlet {
  pid 0 : integer
  endTimestamp 1 : integer
  startTimestamp 2 : integer
  lastPayTimestamp 3 : integer
  gids 4 : *integer # the goods shown today
  price 5 : integer # the lowest tier now
  progress 6 : integer
  maxProgress 7 : integer
  status 8 : integer # 0 open, 1 claimable
}

.DataOutlet2 {
  .Item {
    id 0 : integer
    count 1 : integer
  }
  pid 0 : integer
  endTimestamp 1 : integer
  startTimestamp 2 : integer
  lastPayTimestamp 3 : integer
  gids 4 : *integer
  price 5 : integer
  status 6 : integer # 0 open, 1 claimable
  payQuota 7 : integer # of the current reward tier
  totalMoney 8 : integer
  awardItems 9 : *Item
}

.DataBargain {
  pid 0 : integer
  endTimestamp 1 : integer
  startTimestamp 2 : integer
  lastPayTimestamp 3 : integer
  gids 4 : *integer # the bargains bought today
  price 5 : integer
}

.DataLucky3 {
  .Item {
    id 0 : integer
    count 1 : integer
  }
  .DataRoullete {
    pos 0 : integer
    items 1 : *Item
  }
  pid 0 : integer
  drawTimes 1 : integer
  progress 2 : integer
  maxProgress 3 : integer
  gid 4 : integer
  luckyId 5 : integer
  roulleteList 6 : *DataRoullete
  drawPosition 7 : integer
  isDayEnd 8 : boolean # the day's purchases are used up
}

.DataSuperAtm {
  .DataAwardSuperAtm {
    .Item {
      id 0 : integer
      count 1 : integer
    }
    gid 0 : integer
    minGold 1 : integer # claimable while the player's gold is below this
    items 2 : *Item
    overTimer 3 : integer
  }
  pid 0 : integer
  gid 1 : integer
  endTimestamp 2 : integer # claim deadline
  awardList 3 : *DataAwardSuperAtm
  awardTimes 4 : integer
  golds 5 : integer
  totalPrice 6 : integer
}

.DataLuckyChoose {
  .Item {
    id 0 : integer
    count 1 : integer
    pos 2 : integer # 1 is the default choice
  }
  pid 0 : integer
  gid 1 : integer
  chooseItems 2 : *Item
  progress 3 : integer
  maxProgress 4 : integer
  isAbleBuy 5 : boolean
}

.DataAvenger {
  pid 0 : integer
  isAble 1 : boolean
}

# One field a package kind, named after the package id; a message sets only that of its `pid`.
.DataPackageInfo {
  data23 1 : DataFixedGold
  data24 2 : DataFixedGold
  data25 3 : DataFixedGold
  data26 4 : DataGoldItems
  data27 5 : DataGoldItems
  data28 6 : DataGoldItems
  data29 7 : DataRandomGold
  data30 8 : DataRandomGold
  data31 9 : DataRandomGold
  data32 10 : DataOutlet
  data33 11 : DataBargain
  data34 12 : DataLucky3
  data36 13 : DataOutlet2
  data37 14 : DataSuperAtm
  data38 15 : DataLuckyChoose
  data39 16 : DataAvenger
}

.DataVersionInfo {
  pid 0 : integer
  ver 1 : integer # the client's package version
}
)";

// The opening line break leaves a blank line after kShared, which joinTexts puts directly in front
// of this text.
constexpr std::string_view kClient = R"(
package_kuanghuan_get_info 13001 {
  request {
    uid 0 : integer
  }
  response {
    code 0 : integer
    gid 1 : integer
  }
}
)";

// These messages have a request block but no response block, so the schema gives the client
// nothing to answer with. on_package_trigger and on_package_update have the same shape, and a
// reader takes pid first and then the one field named after it. The tag can't be computed from the
// id, because there is no data35: data34 has tag 12, which is 34 minus 22, but data36 has tag 13
// and not 14. A new kind needs its own record in kShared, a field in DataPackageInfo and an unused
// tag there.
constexpr std::string_view kServer = R"(
on_package_jubaopen_achieve 13021 {
  request {
    .JubaopenAward {
      .Item {
        id 0 : integer
        count 1 : integer
      }
      id 0 : integer
      items 1 : *Item
      icon 2 : string
      didAward 3 : integer
    }
    gid 1 : integer
    endTimestamp 2 : integer
    didBuy 3 : integer
    today 4 : integer # day number of today
    awardList 5 : *JubaopenAward
  }
}

on_package_zhuanyun_achieve 13051 {
  request {
    gold 0 : integer # to be topped up
    gid 1 : integer
  }
}

on_package_xingyun_update_award_times 13053 {
  request {
    awardTimes 0 : integer # chances left
  }
}

on_package_charge_relay_update_status 13054 {
  request {
    .DayStatus {
      id 0 : integer # day number
      status 1 : integer
    }
    statusList 0 : *DayStatus
  }
}

on_package_goldness 13055 {
  request {
    endTimestamp 0 : integer
  }
}

on_package_atm 13056 {
  request {
    status 0 : integer
    endTimestamp 1 : integer
  }
}

on_package_trigger 13057 {
  request {
    pid 0 : integer
    packageInfo 1 : DataPackageInfo
  }
}

on_package_update 13058 {
  request {
    pid 0 : integer
    packageInfo 1 : DataPackageInfo
  }
}
)";

}  // namespace

// Both sides begin with kShared because the two directions become separate texts, and a type name
// has to be found within the text that uses it. DataLucky3 declares a nested DataRoullete with a
// list of items, while ProtoStruct.cpp has a top-level record of that name with a percentage. The
// nested one applies inside DataLucky3, so moving it out to the top level would make the two names
// collide.
const ProtoModule& package_proto() {
  // The first member is the client's side and the second the server's. Both are plain strings, so
  // swapping them would still compile, but the pushes would land in the client's text. The views
  // given to joinTexts point at literals and are copied into new strings here, once, on the first
  // call.
  static const ProtoModule module{joinTexts({kShared, kClient}), joinTexts({kShared, kServer})};
  return module;
}

}  // namespace lumora
