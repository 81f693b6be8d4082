// The schema texts of the game server's messages, one pair a module: what the client sends (`c2s`) and what the
// server sends unasked (`s2c`). Either text may be empty; every other one ends with a line break, since the texts of a
// direction are joined without anything between them (see Proto.h).
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

namespace lumora {

struct ProtoModule {
  std::string c2s;
  std::string s2c;
};

/// Texts side by side, as a module whose two directions begin with one shared block builds them.
std::string joinTexts(std::initializer_list<std::string_view> texts);

// The socket pair. The first is the header and the connection's own messages.
const ProtoModule& socket_proto();
const ProtoModule& friend_proto();
const ProtoModule& rankmatch_proto();
const ProtoModule& customized_proto();
const ProtoModule& package_proto();
const ProtoModule& activity_proto();
const ProtoModule& bag_proto();
const ProtoModule& shop_proto();
const ProtoModule& user_proto();
const ProtoModule& msg_proto();
const ProtoModule& test_proto();
const ProtoModule& minigame_proto();
const ProtoModule& advertisement_proto();
const ProtoModule& votematch_proto();

// The HTTP pair.
const ProtoModule& http_proto();
const ProtoModule& res_server_proto();

/// The record types that every socket message of both directions may use; it defines no message.
std::string_view proto_struct();

/// Texts of single messages by name, to add to a direction's text when it does not know them yet.
struct ProtoMap {
  std::map<std::string, std::string> socket_c2s_map;
  std::map<std::string, std::string> socket_s2c_map;
};

/// A sample of that form; nothing joins it.
const ProtoMap& test_proto_map();

}  // namespace lumora
