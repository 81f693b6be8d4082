/*
 * Builds the four schema strings of ProtoTexts from the modules' accessors. `joined` starts from a
 * head text and appends one side of each module, chosen by a member pointer. Both socket texts
 * start with the records of proto_struct(), while the HTTP texts start empty.
 */
#include "app/network/socket/proto/Proto.h"

#include <array>
#include <functional>

#include "app/network/socket/proto/ProtoModules.h"

namespace lumora {
namespace {

using ModuleOf = const ProtoModule& (*)();

/// In the order of the join. Names resolve once a whole text is read, so the order changes no meaning.
constexpr std::array<ModuleOf, 14> kSocketModules = {
    socket_proto,   friend_proto,   rankmatch_proto,     customized_proto, package_proto,
    activity_proto, bag_proto,      shop_proto,          user_proto,       msg_proto,
    test_proto,     minigame_proto, advertisement_proto, votematch_proto};
// The size must match the number of entries: with 3 here the last element would be a null pointer,
// which `joined` would call.
constexpr std::array<ModuleOf, 2> kHttpModules = {http_proto, res_server_proto};

template <size_t N>
std::string joined(std::string_view head, const std::array<ModuleOf, N>& modules, std::string ProtoModule::*side) {
  std::string text(head);
  for (ModuleOf module : modules) text += module().*side;
  return text;
}

}  // namespace

std::string joinTexts(std::initializer_list<std::string_view> texts) {
  std::string text;
  for (std::string_view each : texts) text += each;
  return text;
}

const ProtoTexts& protoTexts() {
  static const ProtoTexts texts{
      .http_c2s = joined({}, kHttpModules, &ProtoModule::c2s),
      .http_s2c = joined({}, kHttpModules, &ProtoModule::s2c),
      .socket_c2s = joined(proto_struct(), kSocketModules, &ProtoModule::c2s),
      .socket_s2c = joined(proto_struct(), kSocketModules, &ProtoModule::s2c),
  };
  return texts;
}

}  // namespace lumora
