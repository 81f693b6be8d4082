// The top prizes that the dialogs advertise to the player's cohort. What is paid is up to the server.
#pragma once

#include <string>

namespace lumora {

/// Of the box activity and of a sky-drop box.
std::string boxPrizeText();
/// The headline of the newcomer's packet.
std::string newcomerPrizeImage();

}  // namespace lumora
