// What the dialogs that offer a reward at an ad position have in common.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/views/public/AlertButtonsNode.h"

namespace lumora {

AdPositions& adPositions();

/// Tells the statistics that the player has been shown the offer.
void reportOffer(AdPosition position, int index = 0);

/// "今日剩余：3次"
std::string remainTodayText(int count);

using WayCallback = std::function<void(Button&, const AdOptionParams&)>;
/// The diamond button and then the video button, as far as the position offers them now.
std::vector<AlertButton> diamondAndVideoWays(AdPosition position, WayCallback byDiamonds, WayCallback byVideo);

/// Stamps "doubled" in the place of the column's buttons.
void stampDoubled(AlertButtonsNode& column);

}  // namespace lumora
