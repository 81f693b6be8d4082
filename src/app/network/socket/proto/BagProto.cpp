// The bag: its item configuration.
#include "app/network/socket/proto/ProtoModules.h"

namespace lumora {
namespace {

constexpr std::string_view kClient = R"(# Only the configuration rows newer than the version that the client holds.
backpack_get_config 20200 {
  request {
    uid 0 : integer
    ver 1 : integer
  }
}
)";

}  // namespace

const ProtoModule& bag_proto() {
  // The empty second text means that the bag declares nothing for the server's direction; its one
  // message travels from the client.
  static const ProtoModule module{std::string(kClient), {}};
  return module;
}

}  // namespace lumora
