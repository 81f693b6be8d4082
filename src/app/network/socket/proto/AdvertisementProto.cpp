// Advertising positions: what they offer, their rewards, and the report of an ad shown or clicked.
#include "app/network/socket/proto/ProtoModules.h"

namespace lumora {
namespace {

// The only top-level `Item` of either joined text.
constexpr std::string_view kShared = R"(.Item {
  id 0 : integer
  count 1 : integer
}

.DataAdPosition {
  id 0 : integer # serial
  positionId 1 : integer
  adId 2 : string
  exposureTimes 3 : integer
  awardTimes 4 : integer # claims left
  items 5 : *Item
  loseGoldRange 6 : *integer
  adType 7 : integer
  adStyle 8 : integer # layout scheme of native ads
  hasBlock 9 : boolean
  bgIndex 10 : integer # the custom background
  needConform 11 : boolean # asks for a second confirmation
}

.DataPosAd {
  uiId 0 : integer
  adNo 1 : integer
  weight 2 : integer
}

.DataAdInfo {
  adNo 0 : integer
  adType 1 : integer
  adId 2 : string
  isPreLoad 3 : boolean
  isShowLastAd 4 : boolean # when loading fails
}

.DataAdPositionInfo {
  id 0 : integer
  positionId 1 : integer
  exposureTimes 2 : integer
  awardTimes 3 : integer
  loseGoldRange 4 : *integer
  infoList 5 : *DataPosAd
  items 6 : *Item
  goodsId 7 : integer
  winGoldRange 8 : *integer
  lastAwardTime 9 : integer
  dayGameTimeRange 10 : *integer
}
)";

// 14003 and 14004 are the forms of 14000 and 14001 since client version 2.29.
constexpr std::string_view kClient = R"(
advertisement_get_info 14000 {
  request {
    uid 0 : integer
  }
  response {
    code 0 : integer
    maxAwardTimes 1 : integer # a day
    awardedTimes 2 : integer
    postionList 3 : *DataAdPosition
    isRelief 4 : boolean
  }
}

advertisement_get_award 14001 {
  request {
    uid 0 : integer
    id 1 : integer # serial of the position
  }
  response {
    code 0 : integer
    items 2 : *Item
  }
}

advertisement_update_info 14002 {
  request {
    uid 0 : integer
    id 1 : integer
    actionId 2 : integer # 0 shown once, 1 clicked once
  }
  response {
    code 0 : integer
  }
}

advertisement_get_info_229 14003 {
  request {
    uid 0 : integer
  }
  response {
    code 0 : integer
    maxAwardTimes 1 : integer
    awardedTimes 2 : integer
    posList 3 : *DataAdPositionInfo
    reliefs 4 : integer # relief claims left
    adInfoList 5 : *DataAdInfo
  }
}

advertisement_get_award_229 14004 {
  request {
    uid 0 : integer
    id 1 : integer
  }
  response {
    code 0 : integer
    items 2 : *Item
    lastAwardTime 3 : integer
  }
}
)";

}  // namespace

const ProtoModule& advertisement_proto() {
  // The shared types go into both texts because each direction is parsed as a separate schema and
  // cannot see the other's types. The client's text needs them for its replies: in
  // advertisement_get_award, items is a list of Item, each with an id and a count. The server's
  // text gets the types alone and declares no push. The two generations of calls are not
  // interchangeable: 14000 answers with postionList, made of DataAdPosition, while 14003 answers
  // with posList, made of DataAdPositionInfo, whose numbering differs. There items is field 6
  // instead of 5, and adInfoList describes the ads separately.
  static const ProtoModule module{joinTexts({kShared, kClient}), std::string(kShared)};
  return module;
}

}  // namespace lumora
