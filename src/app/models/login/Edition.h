// The second edition of the game, which some channels get.
#pragma once

namespace lumora {

/// These channels log in through the publishing platform first, and choose their ad networks themselves.
constexpr bool isSecondEdition(int channelId) { return channelId >= 32 && channelId <= 35; }

}  // namespace lumora
