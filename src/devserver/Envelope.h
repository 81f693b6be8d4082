// Opens the signed requests of the game and of the launcher.
#pragma once

#include <string>
#include <string_view>

#include "devserver/Reply.h"

namespace lumora::devserver {

struct Envelope {
  /// Why the request must be refused; the other members are then empty.
  Code fault = Code::kOk;
  std::string session;
  Json body;
};

/// {`H`, `B`}, as the authorisation, player and log servers get it. The time of sending may be any.
Envelope openEnvelope(std::string_view request, std::string_view salt);
/// {`tp`, `t`, `body`, `sign`}, as the SDK-authorisation server gets it.
Envelope openSdkRequest(std::string_view request, std::string_view salt);

/// {`E`, `F`, `D`}
std::string replyText(std::string_view method, const Reply& reply);

}  // namespace lumora::devserver
