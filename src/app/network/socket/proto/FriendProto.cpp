// Friends: the list, and the pushes of their presence, requests and chat.
#include "app/network/socket/proto/ProtoModules.h"

namespace lumora {
namespace {

// The number 5001 is also that of on_friend_status in the server's text; the direction tells them
// apart.
constexpr std::string_view kClient = R"(friend_list 5001 {
  request {
    uid 0 : integer
  }
  response {
    .Player {
      uid 0 : integer
      icon 1 : string
    }
    code 0 : integer
  }
}
)";

// The two status fields use different scales. In on_friend_status 0 means undetermined, while in
// on_friend_apply_add 0 means idle and -1 undetermined; 1 and 2 agree in both. A handler that
// shared one mapping would show an idle applicant as undetermined. The empty nickname and the
// newtitle of -1 mark values to leave as they are, so neither may be stored as it arrives.
constexpr std::string_view kServer = R"(on_friend_status 5001 {
  request {
    uid 0 : integer
    online 1 : boolean
    status 2 : integer # 0 undetermined, 1 playing at a table, 2 watching
    nickname 3 : string # new when not empty
    icon 4 : string
    title 5 : integer
    sex 6 : integer
    newtitle 7 : integer
    lv 8 : integer
    gold 9 : integer
    arenaLv 10 : integer
  }
}

# The profile of the player who asks.
on_friend_apply_add 5002 {
  request {
    .HallGameInfo {
      hall 0 : integer
      win 1 : integer
      lose 2 : integer
      tie 3 : integer
    }
    .Equip {
      .Item {
        id 0 : integer
        count 1 : integer
      }
      partId 0 : integer # equipment slot
      item 1 : Item
    }
    fromuid 0 : integer
    touid 1 : integer
    icon 2 : string
    nickname 3 : string
    sex 4 : integer
    title 5 : integer
    lv 6 : integer
    exp 7 : integer
    maxExp 8 : integer # for the next level
    win 9 : integer
    lose 10 : integer
    tie 11 : integer
    gold 12 : integer
    wins 13 : integer # winning streak
    city 14 : string
    gameId 15 : integer # the weak-network game played now
    roomId 16 : integer
    vipLevel 17 : integer
    vipPoint 18 : integer
    newtitle 19 : integer # -1 leave unchanged, 0 never set, above 0 the chosen title
    hallGameInfo 20 : *HallGameInfo
    maxLv 21 : integer
    arenaLv 22 : integer
    arenaPoint 23 : integer
    online 24 : boolean
    status 25 : integer # -1 undetermined, 0 idle, 1 playing at a table, 2 watching
    equips 26 : *Equip
  }
}

on_friend_deal_apply_add 5003 {
  request {
    fromuid 0 : integer
    touid 1 : integer
    result 2 : boolean # accepted
  }
}

on_friend_send_message 5004 {
  request {
    fromuid 0 : integer
    touid 1 : integer
    msgId 2 : string
    msgType 3 : integer # 1 text, 2 emoticon, 3 voice
    time 4 : integer
    content 5 : string
    voiceTime 6 : integer
  }
}

on_friend_delete 5005 {
  request {
    uid 0 : integer
  }
}
)";

}  // namespace

const ProtoModule& friend_proto() {
  // Both directions are filled here: the client's text holds the one call with a reply, the
  // server's the five pushes, which reach listeners through the event bus and not through a
  // requester's callback.
  static const ProtoModule module{std::string(kClient), std::string(kServer)};
  return module;
}

}  // namespace lumora
