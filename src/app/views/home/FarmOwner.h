// Whose farm a seat, a hunter or the frame belongs to.
#pragma once

namespace lumora {

/// A rival's farm is only looked at: it takes no touches and knows nothing of the player's skills.
enum class FarmOwner { kRival = 0, kPlayer = 1 };

}  // namespace lumora
