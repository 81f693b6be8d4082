// A dealing test, and a sample of the form in which messages are added to a direction at run time.
#include "app/network/socket/proto/ProtoModules.h"

namespace lumora {
namespace {

// The order of `cards` carries meaning, so a reader must not sort the list.
constexpr std::string_view kClient =
    R"(# Deals the cards of a model; an id past the last model wraps round to the first.
test_deal_card 30001 {
  request {
    id 0 : integer # the deal model
    hallId 1 : integer
  }
  response {
    code 0 : integer
    id 1 : integer
    name 2 : string
    cards 3 : *integer # in the order dealt
  }
}
)";

// The fields match the relief part of on_user_system_info, but under other names and tags: index
// here is indexRelief there. The push on_user_red_play also has number 20004, which does not clash
// because it belongs to the other direction.
constexpr std::string_view kReliefInfo = R"(
  user_get_relief_info 20004 {
    request {
      uid 0 : integer
    }
    response {
      code 0 : integer
      relief 1 : *integer # relief gold amounts
      index 2 : integer # of the relief drawn
      maxAwardTimes 3 : integer
      didAwardTimes 4 : integer
      goldPer 5 : integer # gold bonus percentage
      show 6 : *integer # two indexes shown as not drawn
    }
  }
)";

constexpr std::string_view kSettingPassword = R"(
  user_setting_password 20039 {
    request {
      uid 0 : integer
      oldPassword 1 : string
      newPassword 2 : string
    }
    response {
      code 0 : integer
    }
  }
)";

// UserProto.cpp already defines this push with the same number and fields, so under the rule of
// ProtoMap it would not be added to the joined text.
constexpr std::string_view kIconChange = R"(
  on_user_icon_change 20002 {
    request {
      icon 0 : string
      reviewIcon 1 : string
    }
  }
)";

}  // namespace

const ProtoModule& test_proto() {
  static const ProtoModule module{std::string(kClient), {}};
  return module;
}

// Each key repeats the message name inside its text. The two must stay equal, since a lookup sees
// only the key.
const ProtoMap& test_proto_map() {
  static const ProtoMap map{
      .socket_c2s_map = {{"user_get_relief_info", std::string(kReliefInfo)},
                         {"user_setting_password", std::string(kSettingPassword)}},
      .socket_s2c_map = {{"on_user_icon_change", std::string(kIconChange)}},
  };
  return map;
}

}  // namespace lumora
