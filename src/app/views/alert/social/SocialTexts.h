// The texts and the input rule of the mailbox and the invitations.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lumora {

/// Cut between whole characters, with "..." when something is left out. An ASCII character is 1 wide, any other 2.
std::string shortened(std::string_view text, int width);

/// A row of the mailbox has one line for each text.
std::string withoutLineBreaks(std::string_view text);

/// A mail's title as its row shows it: shortened to 20 units, on one line.
std::string mailTitle(std::string_view title);

/// The beginning of a mail's content, on one line and without its mark-up.
std::string mailPreview(std::string_view content);

/// How long ago, in its two largest units down to minutes; empty for a start that has no date to show.
std::string getPassTime(int64_t start, int64_t now);

/// Why a trimmed invitation code is refused, as the player reads it; nothing for one that is worth sending.
std::optional<std::string_view> inviteCodeRefusal(std::string_view code, std::string_view ownCode);

}  // namespace lumora
