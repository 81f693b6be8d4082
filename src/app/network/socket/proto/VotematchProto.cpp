// Vote matches: players back one side and collect points for it.
#include "app/network/socket/proto/ProtoModules.h"

namespace lumora {
namespace {

// DataItem and DataActiveTab are not defined here; they come from proto_struct(), which stands at
// the head of both socket texts. Ranges are lists of two numbers whose order matters: a rank of 4
// and 10 covers places 4 to 10, and pointRange works the same way. The field playerRank holds a
// DataPlayerInfo, the player's own standing, while DataPlayerRank describes a row of a side's
// board. Before the match is over isWin is not set, so its absence does not mean a loss.
constexpr std::string_view kShared = R"(.DataPoint {
  pointType 0 : integer
  dayPoint 1 : integer
  totalPoint 2 : integer
}

# The player's own standing.
.DataPlayerInfo {
  voteId 0 : integer
  point 1 : integer
  pointList 2 : *DataPoint
  rank 3 : integer # absent before the start
}

.DataVoteItem {
  itemId 0 : integer
  name 1 : string
  voteTips 2 : string
}

.DataVotePoint {
  pointType 0 : integer # 1 sign-in, 2 card game
  hallIds 1 : *integer
  roomLevels 2 : *integer
  basePoint 3 : integer
  addPoint 4 : integer
}

.DataVoteVIPPoint {
  vipLevel 0 : integer
  buffer 1 : integer # point bonus rate
}

.DataVoteRankAward {
  rank 0 : *integer # first and last place
  items 1 : *DataItem
}

.DataVotePointAward {
  isWinRank 0 : boolean # for the winning side
  pointRange 1 : *integer # lowest and highest points
  items 2 : *DataItem
}

.DataActivityVote {
  matchId 0 : integer
  dataActivty 1 : DataActiveTab
  banner 2 : string
  ruleMsg 3 : string
  prizeMsg 4 : string
  voteItems 5 : *DataVoteItem
  pointConf 6 : *DataVotePoint
  vipPointConf 7 : *DataVoteVIPPoint
  rankAwardItems 8 : *DataVoteRankAward
  pointAwardItems 9 : *DataVotePointAward
  playerRank 10 : DataPlayerInfo
}

.DataPlayerRank {
  uid 0 : integer
  sex 1 : integer
  icon 2 : string
  nickname 3 : string
  lv 4 : integer
  city 5 : string
  vipLevel 6 : integer
  point 7 : integer
  rank 8 : integer
}

# The board of one side.
.DataItemRank {
  id 0 : integer
  point 1 : integer
  rank 2 : integer
  players 3 : *DataPlayerRank
  isWin 4 : boolean # set once the match is over
}
)";

// Backing a side returns only a code; the changed standings have to come from
// votematch_get_rank_info or from the push.
constexpr std::string_view kClient = R"(
votematch_get_info 9500 {
  request {
    uid 0 : integer
  }
  response {
    code 0 : integer
    activityInfo 1 : DataActivityVote
  }
}

# Once a day.
votematch_support_item 9501 {
  request {
    uid 0 : integer
    id 1 : integer # the side backed
  }
  response {
    code 0 : integer
  }
}

votematch_get_rank_info 9502 {
  request {
    uid 0 : integer
  }
  response {
    code 0 : integer
    itemRanks 1 : *DataItemRank
    playerRank 2 : DataPlayerInfo
  }
}
)";

// This carries the same two records as the reply of votematch_get_rank_info, but numbered from 0,
// because there is no code in front of them.
constexpr std::string_view kServer = R"(
on_votematch_profile_update 9500 {
  request {
    itemRanks 0 : *DataItemRank
    playerRank 1 : DataPlayerInfo
  }
}
)";

}  // namespace

const ProtoModule& votematch_proto() {
  static const ProtoModule module{joinTexts({kShared, kClient}), joinTexts({kShared, kServer})};
  return module;
}

}  // namespace lumora
