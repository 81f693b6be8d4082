// The schema texts of each direction, joined from the modules in a fixed order: the two socket texts that the socket
// client reads, and the HTTP pair, which nothing reads.
#pragma once

#include <string>

namespace lumora {

struct ProtoTexts {
  std::string http_c2s;
  std::string http_s2c;
  std::string socket_c2s;
  std::string socket_s2c;
};

/// Joined on the first call, then kept.
const ProtoTexts& protoTexts();

}  // namespace lumora
