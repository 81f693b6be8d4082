// Record types that the socket messages of both directions share.
#include "app/network/socket/proto/ProtoModules.h"

namespace lumora {
namespace {

// The three settlement records look alike but are numbered differently. DataRSettle and
// DataSSettle agree on tags 0 to 3, then tag 4 is status in one and equipAddGold in the other,
// while DataPlayerSettle puts deltaGold before gold. Units differ too: payCount is in fen, so six
// yuan is 600, and the wheel's buff is in per cent, so 150 means one and a half times. An absent
// maxDayLotteryTime means no limit, so it must not be read as 0.
constexpr std::string_view kStructs = R"(.DataItem {
  id 0 : integer
  count 1 : integer
}

# A bonus of the card game and the items it applies to.
.DataBuffItem {
  itemId 0 : integer
  actionKey 1 : string
  value 2 : integer
}

.DataBuff {
  id 0 : integer
  value 1 : integer # ratio
  buffItems 2 : *DataBuffItem
  status 3 : integer # 0 not in effect, 1 in effect
  addItems 4 : *DataItem
}

.DataPlayerSettle {
  uid 0 : integer
  deltaGold 1 : integer
  gold 2 : integer
  points 3 : *integer # scoring patterns
  winStatus 4 : integer # 1 win, 0 draw, -1 loss
}

# Settlement, as the client reports it.
.DataRSettle {
  uid 0 : integer
  gold 1 : integer
  deltaGold 2 : integer
  items 3 : *DataItem
  status 4 : integer # 1 win, 0 draw, -1 loss
}

# What one equipment item (VIP included) adds.
.DataEquipBuff {
  id 0 : integer
  addItems 4 : *DataItem
}

# Settlement, as the server pushes it.
.DataSSettle {
  uid 0 : integer
  gold 1 : integer
  deltaGold 2 : integer
  items 3 : *DataItem
  equipAddGold 4 : integer
  equipAddExp 5 : integer
  vipAddExp 6 : integer
  buffList 7 : *DataBuff
  equipAddGoldList 8 : *DataEquipBuff
  equipAddExpList 9 : *DataEquipBuff
}

# One active day.
.DataDayStatement {
  date 0 : integer # start of the day
  payTimes 1 : integer
  payCount 2 : integer # in fen
  gameTimes 3 : integer
  settleTimes 4 : integer
  adShowTimes 5 : integer
  adClickTimes 6 : integer
}

# An activity's tab.
.DataActiveTab {
  id 0 : integer
  showStartTimestamp 1 : integer
  showEndTimestamp 2 : integer
  startTimestamp 3 : integer
  endTimestamp 4 : integer
  name 5 : string
  icon 6 : string
}

.DataActivityRebate {
  activeId 0 : integer
  dataActivty 1 : DataActiveTab
  banner 2 : string
  help 3 : string # text of the rules dialog
  maxDayLotteryTime 4 : integer # absent: no daily limit
  maxLotteryTime 5 : integer
  dayLotteryTime 6 : integer
  totalLotteryTime 7 : integer
  buffTimes 8 : integer # current multiplier
  buffTimestamp 9 : integer # the multiplier holds until then
  hallActivityTips 10 : string
}

# A multiplier of the wheel.
.DataRoullete {
  pos 0 : integer
  buff 1 : integer # in per cent
}
)";

}  // namespace

// The view points at a string literal, so it stays valid for the whole run. protoTexts() puts it
// before the socket modules only; an HTTP module can't use these records.
std::string_view proto_struct() { return kStructs; }

}  // namespace lumora
