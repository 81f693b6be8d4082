// The HTTP pair's login module: login, registration, account binding, feedback and the card table's treasure box.
#include "app/network/socket/proto/ProtoModules.h"

namespace lumora {
namespace {

// Kept apart from the calls because both directions need the same envelope and each is parsed by
// itself. One constant keeps the two copies equal.
constexpr std::string_view kHeader = R"(.package {
  type 0 : integer
  session 1 : integer
}
)";

// The replies look alike but are numbered differently. In usr_login http is field 5 and errorMsg
// 7; in usr_register uid and password take 5 and 6, which moves http to 7 and errorMsg to 9.
// usr_uuid_banding answers with the same layout as usr_register, so a change to one breaks that
// match unless the other follows. The requests differ too: version is field 1 in the first two, 2
// in usr_uuid_banding and 8 in msg_submit_feedback. The number 5001 of seat_get_treasure is also
// friend_list's, so this module and the friends' must stay in separate schema pairs.
constexpr std::string_view kClient = R"(
usr_login 1001 {
  request {
    uid 0 : integer
    version 1 : string
    password 2 : string
    channel 3 : integer
    apn 4 : string # network kind
    operator 5 : string # carrier
    platform 6 : string
    appVerison 7 : string # internal version
    uuid 8 : string # the account's device id
    udid 9 : string # the device's id
    idfa 10 : string # advertising id
  }
  response {
    code 0 : integer
    sysTime 1 : integer
    ip 2 : string # of the socket server
    port 3 : integer # of the socket server
    token 4 : string # for the socket's authorisation
    http 5 : integer # HTTP port
    registerTime 6 : integer
    errorMsg 7 : string
    isGuest 8 : boolean
  }
}

usr_register 1002 {
  request {
    version 1 : string
    uuid 2 : string
    device 3 : string
    sysVer 4 : string
    channel 5 : integer
    apn 6 : string
    operator 7 : string
    platform 8 : string
    udid 9 : string
    appVerison 10 : string
    idfa 11 : string
  }
  response {
    code 0 : integer
    sysTime 1 : integer
    ip 2 : string
    port 3 : integer
    token 4 : string
    uid 5 : integer
    password 6 : string
    http 7 : integer
    registerTime 8 : integer
    errorMsg 9 : string
    isGuest 10 : boolean
  }
}

# Binds the game account to a new device id (client version 2.28).
usr_uuid_banding 1039 {
  request {
    newUuid 0 : string
    oldUuid 1 : string
    version 2 : string
    password 3 : string
    device 4 : string
    sysVer 5 : string
    channel 6 : integer
    apn 7 : string
    operator 8 : string
    platform 9 : string
    udid 10 : string
    appVerison 11 : string
    idfa 12 : string
  }
  response {
    code 0 : integer
    sysTime 1 : integer
    ip 2 : string
    port 3 : integer
    token 4 : string
    uid 5 : integer
    password 6 : string
    http 7 : integer
    registerTime 8 : integer
    errorMsg 9 : string
    isGuest 10 : boolean
  }
}

msg_submit_feedback 4007 {
  request {
    uid 0 : integer
    content 1 : string
    uuid 2 : string
    device 3 : string
    sysVer 4 : string
    channel 5 : integer
    apn 6 : string
    operator 7 : string
    version 8 : string
  }
  response {
    code 0 : integer
  }
}

seat_get_treasure 5001 {
  request {
    uid 0 : integer
  }
  response {
    code 0 : integer
    progress 1 : integer # of the current treasure box
  }
}

seat_open_treasure 5002 {
  request {
    uid 0 : integer
    hall 1 : integer
    room 2 : integer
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

const ProtoModule& http_proto() {
  // The server's text is the envelope alone. Replies to these calls are described by the response
  // blocks in the client's text, and the server starts no message of its own here.
  static const ProtoModule module{joinTexts({kHeader, kClient}), std::string(kHeader)};
  return module;
}

}  // namespace lumora
