// New accounts, and the bit of life that a lone player finds on the server.
#pragma once

#include <string>
#include <string_view>

#include "devserver/Call.h"

namespace lumora::devserver {

/// The client reports no plunder of a player at or below 10090000.
inline constexpr int64_t kNeighbourPid = 10'090'001;
inline constexpr std::string_view kNeighbourInviteCode = "LUMORA8888";

/// Saves the neighbour, who has a farm to take revenge on and an invitation code to enter.
void seedNeighbour(World& world);

/// With a welcome mail, a notice and a plunder report. Not saved yet.
Account newAccount(World& world);
/// The account that the very first login gets: a new one, unless a test has prepared it.
Account firstAccount(World& world);

/// 32 hexadecimal characters that never come twice, also when a seed does.
std::string newToken(World& world);
/// Mails and plunder reports share the client's list of read ids.
int64_t newMailId(World& world);

/// The reply to "getPublicMsgList".
Json::Object marqueeLines();

}  // namespace lumora::devserver
