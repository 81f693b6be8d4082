// Activities: the customised sign-in, and the pushes of their progress.
#include "app/network/socket/proto/ProtoModules.h"

namespace lumora {
namespace {

// A request block without a response block: the call declares no reply fields of its own.
constexpr std::string_view kClient = R"(activity_tcp_pemo_sign_info 20801 {
  request {
    uid 0 : integer
    resVer 1 : string # the client's resource version, for statistics
    enableAward 2 : boolean
  }
}
)";

// Messages that the server starts. SocketClient re-sends each on the bus under the name written
// here, so a listener must use exactly that name. The number 20801 also belongs to a client
// message; the two do not meet, because each direction is loaded as a schema of its own.
constexpr std::string_view kServer = R"(# A partner bank's card application.
on_zhaoshangcard_status 20801 {
  request {
    status 0 : integer # 0 not started, 1 form filled in, 2 card approved
  }
}

on_recharge_carnival_status 20802 {
  request {
    awardId 0 : integer
    status 1 : integer # -1 expired, 0 open, 1 done, 2 claimed, 3 make-up claimed
    backupCount 2 : integer # make-up claims
  }
}

# The player's own place on the piggy-bank board.
on_money_pool_rank_update 20803 {
  request {
    .RankData {
      rank 0 : integer
      value 1 : integer
      uid 2 : integer
      icon 3 : string
      nickname 4 : string
      sex 5 : integer
      lv 6 : integer
      city 7 : string
      vipLevel 8 : integer
    }
    myRank 0 : RankData
  }
}

on_felka_task_day_win_progress 20804 {
  request {
    progress 0 : integer
  }
}

# Only the activity that was asked for.
on_activity_rebate_update 20805 {
  request {
    activityInfo 0 : DataActivityRebate
  }
}
)";

}  // namespace

const ProtoModule& activity_proto() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. The client's text comes first and the server's second; both are strings, so swapping
  // them would still compile.
  static const ProtoModule module{std::string(kClient), std::string(kServer)};
  return module;
}

}  // namespace lumora
