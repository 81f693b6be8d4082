// Rank matches: the player's profile.
#include "app/network/socket/proto/ProtoModules.h"

namespace lumora {
namespace {

// There is no response block, so the profile can't arrive as a reply; its fields are in the push
// below.
constexpr std::string_view kClient = R"(rankmatch_get_profile 9001 {
  request {
    uid 0 : integer
    id 1 : integer # the rank match
    channel 2 : integer
  }
}
)";

// The number 9001 is used in both directions without a clash, since each direction has its own
// text. DataBuff comes from proto_struct(). Readers must tell an absent rank or value from 0.
constexpr std::string_view kServer = R"(on_rankmatch_profile_update 9001 {
  request {
    id 0 : integer
    modelId 1 : integer # absent when not signed up
    roundId 2 : integer # absent when not signed up
    rank 3 : integer # absent before the start, as are the next three
    value 4 : integer
    previousRank 5 : integer
    previousValue 6 : integer
    point 7 : integer # base trophies for playing
    winPoint 8 : integer
    totalPoint 9 : integer # on the overall board
    buffList 10 : *DataBuff
  }
}
)";

}  // namespace

const ProtoModule& rankmatch_proto() {
  static const ProtoModule module{std::string(kClient), std::string(kServer)};
  return module;
}

}  // namespace lumora
