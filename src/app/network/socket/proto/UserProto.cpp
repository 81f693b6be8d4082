// The player: login, system information and the pushes that change what the hall shows.
#include "app/network/socket/proto/ProtoModules.h"

namespace lumora {
namespace {

// on_user_system_info refers to this record. Both content and actionInfo hold JSON inside a
// string, so each needs a parse of its own after the message is decoded.
constexpr std::string_view kShared = R"(.Notice {
  id 0 : integer
  model 1 : integer # display mode
  content 2 : string # JSON text
  btnTitle 3 : string
  actionInfo 4 : string # JSON text of an action id and its parameters
}
)";

// The login has no response block, so this schema offers no reply code to wait for. The push with
// the same number, on_user_system_info, is a separate message in the other direction.
constexpr std::string_view kClient = R"(
user_login 20001 {
  request {
    uid 0 : integer
    version 1 : string
    password 2 : string
    channel 3 : integer
    apn 4 : string # network kind
  }
}
)";

// The first push carries the whole state, and the smaller ones repeat parts of it:
// on_user_red_recharge the total, on_user_red_play five fields and on_user_info the group and
// package tier. The names agree but the tags don't: redPlayOpen is 30 in the large message and 0
// in the small one, so the parts can be merged by name and not by tag. Tags 7, 8 and 14 are unused
// in the large message. The message counts and the two prize flags have counterparts in
// message_get_num, where the counts are called sysNum and usrNum.
constexpr std::string_view kServer = R"(
on_user_system_info 20001 {
  request {
    .Task {
      id 0 : integer
      progress 1 : integer
      done 2 : boolean # reward claimed
    }
    .Achievement {
      id 0 : integer
      progress 1 : integer
      done 2 : boolean
    }
    relief 0 : *integer # relief gold amounts
    indexRelief 1 : integer
    maxReliefAwardTimes 2 : integer
    didReliefAwardTimes 3 : integer
    goldPerRelief 4 : integer # gold bonus percentage
    showRelief 5 : *integer # two indexes shown as not drawn
    tasks 6 : *Task
    achievements 9 : *Achievement
    contentsMarquee 10 : *string
    contentNotice 11 : string
    isSigned 12 : boolean # clients up to 2.7
    signDay 13 : integer # clients up to 2.7
    sysMessageNum 15 : integer
    usrMessageNum 16 : integer
    hasHuafei 17 : boolean # phone credit waits
    hasReal 18 : boolean # a physical prize waits
    signType 19 : integer # 0 daily, 1 newcomer
    todayIsSigned 20 : boolean
    todaySignDay 21 : integer
    notice 22 : Notice
    redSignOpen 23 : boolean # off: the new sign-in applies
    redSignStatus 24 : integer
    redSignNowDay 25 : integer
    redEnable 26 : boolean
    littleGamesOpen 27 : boolean
    redRechargeTotal 28 : integer
    redRechargeAwards 29 : *integer
    redPlayOpen 30 : boolean
    redPlayDay 31 : integer
    redPlaySign 32 : boolean
    redPlayCount 33 : integer
    maxPlayCount 34 : integer
    redTotalRemainMoney 35 : integer # only after a forced exchange of expired red packets
    maxItemVersion 36 : integer
    maxRoomVersion 37 : integer
    couponEnabled 38 : boolean
    sign02022Code 39 : integer # 200: the wheel sign-in is open
    isDrawToday 40 : boolean
    groupId 41 : integer
    loopPackageGrade 42 : integer # tier-selection mode of gift packages
    isOpenGameProp 43 : boolean
    isShoppingFreePackage 44 : boolean
  }
}

on_user_icon_change 20002 {
  request {
    icon 0 : string
    reviewIcon 1 : string # under review
  }
}

on_user_red_recharge 20003 {
  request {
    redRechargeTotal 0 : integer
  }
}

on_user_red_play 20004 {
  request {
    redPlayOpen 0 : boolean
    redPlayDay 1 : integer
    redPlaySign 2 : boolean # today's reward claimed
    redPlayCount 3 : integer # card games played today
    maxPlayCount 4 : integer
  }
}

on_user_info 20005 {
  request {
    groupId 0 : integer
    loopPackageGrade 1 : integer
    playerValue 2 : integer
    gameValue 3 : integer
    activeDays 4 : integer
    rfmValue 5 : integer
  }
}

on_user_sign02022_status 20006 {
  request {
    totalTimes 0 : integer # draws made
    activeDay 1 : integer
    status 2 : integer # 0 not claimable, 1 claimable, 2 claimed
  }
}
)";

}  // namespace

// kShared goes into both sides, and each side opens with a line break of its own, so the record's
// closing brace never touches the next message. The strings are built on the first call and the
// reference stays valid until the program ends.
const ProtoModule& user_proto() {
  static const ProtoModule module{joinTexts({kShared, kClient}), joinTexts({kShared, kServer})};
  return module;
}

}  // namespace lumora
