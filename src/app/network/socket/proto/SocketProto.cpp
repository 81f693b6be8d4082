// The header of every message and the connection's own messages: keepalive and heartbeat, the authorisation, and
// the first pushes.
#include "app/network/socket/proto/ProtoModules.h"

namespace lumora {
namespace {

constexpr std::string_view kClient = R"(.package {
  type 0 : integer
  session 1 : integer
}

# Sent every few seconds once the connection is authorised; the server does not answer it.
keepalive 101 {}

usr_auth_token 1001 {
  request {
    uid 0 : integer
  }
}
)";

constexpr std::string_view kServer = R"(.package {
  type 0 : integer
  session 1 : integer
}

heartbeat 1 {}

on_usr_achievement 1001 {
  request {
    id 0 : integer # the achievement reached
  }
}

# A task was completed.
on_usr_task 1002 {}
)";

}  // namespace

const ProtoModule& socket_proto() {
  static const ProtoModule module{std::string(kClient), std::string(kServer)};
  return module;
}

}  // namespace lumora
