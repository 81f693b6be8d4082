// The user migration of the handset maker's customised edition.
#include "app/network/socket/proto/ProtoModules.h"

namespace lumora {
namespace {

// Item is declared twice, inside QianyiAward and inside the second reply, each for its own block,
// which keeps it apart from a top-level Item. The rewards also sit at different depths: under
// award.items in the first reply, directly under items in the second.
constexpr std::string_view kClient = R"(pemo_qianyi_get_info 12001 {
  request {
    uid 0 : integer
    channel 1 : integer
    udid 2 : string
  }
  response {
    .QianyiAward {
      .Item {
        id 0 : integer
        count 1 : integer
      }
      items 0 : *Item
      tipUpdateMsg 1 : string
      forceUpdateMsg 2 : string # blocks the login
      qianyiGetAwardMsg 3 : string
      qianyiUrl 4 : string # where the migrated package downloads from
      qianyiPackage 5 : string
      qianyiChannel 6 : integer
      qianyiName 7 : string
      force 8 : boolean
    }
    code 0 : integer
    match 1 : boolean # eligible
    didAward 2 : boolean
    award 3 : QianyiAward
  }
}

pemo_qianyi_get_award 12002 {
  request {
    uid 0 : integer
    channel 1 : integer
    udid 2 : string
  }
  response {
    .Item {
      id 0 : integer
      count 1 : integer
    }
    code 0 : integer
    items 1 : *Item
  }
}
)";

}  // namespace

const ProtoModule& customized_proto() {
  // Both exchanges start with the client, and their replies are described there, so the server's
  // text stays empty.
  static const ProtoModule module{std::string(kClient), {}};
  return module;
}

}  // namespace lumora
