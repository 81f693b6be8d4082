// Mail: counts, user and system messages, their rewards, and feedback.
#include "app/network/socket/proto/ProtoModules.h"

namespace lumora {
namespace {

// Message numbers and field tags identify data in this schema form, so a renumbered entry no
// longer matches a peer that holds the old text. Each Msg and Item is nested in its own response,
// which lets the two Msg records differ: timestamp has tag 3 in a user message and tag 1 in a
// system message. Only the system record carries a claimed flag. Its content is itself JSON and
// needs a second parse. In message_send_sys a call that leaves uids out addresses every player,
// not none.
constexpr std::string_view kClient = R"(message_get_num 20601 {
  request {
    uid 0 : integer
    sysLastTime 1 : integer # last fetch of system messages
    usrLastTime 2 : integer # last fetch of user messages
  }
  response {
    code 0 : integer
    sysNum 1 : integer
    usrNum 2 : integer
    hasHuafei 3 : boolean # phone credit waits
    hasReal 4 : boolean # a physical prize waits
  }
}

message_get_usr 20602 {
  request {
    uid 0 : integer
    lastTimestamp 1 : integer
  }
  response {
    .Msg {
      id 0 : integer
      nickname 1 : string # the sender's
      from 2 : integer
      timestamp 3 : integer
      content 4 : string
    }
    code 0 : integer
    msgs 1 : *Msg
    sysTime 2 : integer
  }
}

message_get_sys 20603 {
  request {
    uid 0 : integer
    lastTimestamp 1 : integer
  }
  response {
    .Msg {
      id 0 : integer
      timestamp 1 : integer
      content 2 : string # JSON text
      get 3 : boolean # reward claimed
    }
    code 0 : integer
    msgs 1 : *Msg
    sysTime 2 : integer
  }
}

message_send_usr 20604 {
  request {
    fromUid 0 : integer
    toUid 1 : integer
    content 2 : string
  }
  response {
    code 0 : integer
  }
}

message_send_sys 20605 {
  request {
    uids 0 : *integer # absent, or -1 alone: every player
    content 1 : string # JSON text
  }
  response {
    code 0 : integer
  }
}

message_get_award 20606 {
  request {
    uid 0 : integer
    id 1 : integer # the message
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

message_submit_feedback 20607 {
  request {
    uid 0 : integer
    content 1 : string
    uuid 2 : string
    device 3 : string
    sysVer 4 : string
    channel 5 : integer
    apn 6 : string # network kind
    operator 7 : string # carrier
    version 8 : string
  }
  response {
    code 0 : integer
  }
}

message_get_all_award 20608 {
  request {
    uid 0 : integer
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

// The second text stays empty because this module defines no pushes, so it adds nothing to the
// server's direction when protoTexts() joins the sides.
const ProtoModule& msg_proto() {
  static const ProtoModule module{std::string(kClient), {}};
  return module;
}

}  // namespace lumora
