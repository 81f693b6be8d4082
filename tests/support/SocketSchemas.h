// A small pair of connection schemas for tests of the connection itself, in the form of the game's.
#pragma once

#include <string_view>

namespace lumora::test {

inline constexpr std::string_view kClientToServer = R"(.package { type 0 : integer  session 1 : integer }
keepalive 101 {}
usr_auth_token 1001 {
  request { uid 0 : integer  token 1 : string }
  response { code 0 : integer }
}
user_setting_password 1002 {
  request { uid 0 : integer  oldPassword 1 : string  newPassword 2 : string }
  response { code 0 : integer }
}
user_info 1003 {
  request { uid 0 : integer }
  response { code 0 : integer  uid 1 : integer  nickname 2 : string  lv 3 : integer }
}
big_upload 1004 {
  request { bytes 0 : binary }
}
)";

inline constexpr std::string_view kServerToClient = R"(.package { type 0 : integer  session 1 : integer }
heartbeat 1 {}
on_usr_achievement 1001 {
  request { id 0 : integer }
}
on_user_info 1002 {
  request { groupId 0 : integer  note 1 : string }
}
)";

/// Messages that the game's schemas lack, added to both sides of a test connection.
inline constexpr std::string_view kUserInfo = R"(user_info 990003 {
  request { uid 0 : integer }
  response { code 0 : integer  uid 1 : integer  nickname 2 : string  lv 3 : integer }
}
)";
inline constexpr std::string_view kBigUpload = R"(big_upload 990004 {
  request { bytes 0 : binary }
}
)";
inline constexpr std::string_view kTokenEntry = R"(token_entry 990005 {
  request { uid 0 : integer  token 1 : string }
}
)";

}  // namespace lumora::test
