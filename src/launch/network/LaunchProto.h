// The launcher's message schemas, for a schema-serialised channel to the log server. Statistics travel as JSON over
// HTTP instead (LaunchHttpManager), so nothing sends these yet; they stay in step with the JSON package, and go through
// the same schema reader as the game's.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/schema/Schema.h"

namespace lumora::launch {

/// Each side's schema: what the client sends, and what the server sends.
struct ProtoText {
  std::string_view c2s;
  std::string_view s2c;
};

/// The header of every message, both ways.
inline constexpr ProtoText http_proto{.c2s = R"(
.package {
  type 0 : integer
  session 1 : integer
}
)",
                                      .s2c = R"(
.package {
  type 0 : integer
  session 1 : integer
}
)"};

/// The statistics package of the launcher. The server sends nothing of its own.
inline constexpr ProtoText launch_res_proto{.c2s = R"(
.Event {
  uid 0 : integer
  ver 1 : string
  chn 2 : integer
  id 3 : integer
  time 4 : integer
  label 5 : string
  seq 6 : integer
}

launch_client_event 7005 {
  request {
    uid 0 : integer
    ver 1 : string
    chn 2 : integer
    events 3 : *Event
    udid 4 : string
  }
  response {
    code 0 : integer
  }
}
)",
                                            .s2c = ""};

/// Both schemas joined, side by side, as a schema reader takes them.
struct LaunchProto {
  std::string http_c2s = std::string(http_proto.c2s) + std::string(launch_res_proto.c2s);
  std::string http_s2c = std::string(http_proto.s2c) + std::string(launch_res_proto.s2c);

  /// Each joined text, read; one that breaks a rule of the notation throws schema::SchemaError.
  std::shared_ptr<const schema::Schema> readC2s() const { return schema::Schema::load(http_c2s); }
  std::shared_ptr<const schema::Schema> readS2c() const { return schema::Schema::load(http_s2c); }
};

}  // namespace lumora::launch
